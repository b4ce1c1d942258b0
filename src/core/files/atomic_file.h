#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

namespace velinor {

// The file a save of `target` really replaces. A symlink is followed only when the
// caller or the owner of the folder holding the link made it, the rule Linux applies
// in shared sticky folders: in a class folder anyone may plant a link, and following
// a pupil's link would let one pupil's drill overwrite another pupil's files. Throws
// cannotCreateFile(displayName) for a link that is not trusted or leads nowhere, and
// for anything that is not a regular file.
std::filesystem::path resolveSaveTarget(const std::filesystem::path& target,
                                        const std::string& displayName);

// Throws cannotCreateFile(displayName) unless the caller may replace the regular file
// `path` (resolved already): it must be writable by the caller, carry at least one
// write bit (a table made read-only stays so, even for an administrator) and have one
// name only, since replacing a file with several names would silently detach the others.
// A missing file may be created.
void requireReplaceable(const std::filesystem::path& path, const std::string& displayName);

// The permission bits and owner a replacement gives the new file: those of the file it
// replaces, read from that file itself and never through a link.
struct ReplacedAttributes {
    unsigned permissions = 0666;
    long long owner = -1;
    long long group = -1;
};

// Replaces the regular file `path` (resolved already) with `bytes` in one step: a
// temporary file of a unique name is created beside it, never through a symlink, is
// written and flushed to the disk, then renamed over `path`, and the folder is flushed
// so that the new name survives a power cut. The new file takes `kept`; the owner only
// where the caller may give it, the group where the caller belongs to it. On any failure
// the old file is left byte for byte and cannotCreateFile(displayName) is thrown.
void replaceFileContents(const std::filesystem::path& path, std::string_view bytes,
                         const std::string& displayName, const ReplacedAttributes& kept);

// The same, keeping the attributes of the regular file now at `path` itself (a link is
// not followed); a new file gets the usual bits of a new file.
void replaceFileContents(const std::filesystem::path& path, std::string_view bytes,
                         const std::string& displayName);

// Removes what killed saves of `path` left beside it: regular files named after it
// with a leading "." (temporaries and lock drafts) untouched for `olderThan`, every one
// for zero (the caller holds the lock of `path`, so no save is in flight), never one a
// live save still holds locked. A stray name never blocks a save; this only keeps the
// folder tidy.
void removeStrayTemporaries(const std::filesystem::path& path, std::chrono::seconds olderThan);

// resolveSaveTarget, requireReplaceable and replaceFileContents in turn.
void writeFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                         const std::string& displayName);

} // namespace velinor
