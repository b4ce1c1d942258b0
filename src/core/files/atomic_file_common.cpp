#include "core/files/atomic_file.h"

#if defined(_WIN32)
#include "core/files/windows_handle.h"
#endif

namespace velinor {

namespace {

namespace fs = std::filesystem;

// Only what a killed save can have left: a regular file, never a link someone planted.
bool strayFile(const fs::directory_entry& entry, std::error_code& error) {
#if defined(_WIN32)
    // A junction or another reparse point may call itself a regular file.
    if (windowsFileKind(entry.path()).isLink()) {
        return false;
    }
#endif
    return entry.symlink_status(error).type() == fs::file_type::regular;
}

} // namespace

void removeStrayTemporaries(const fs::path& path, std::chrono::seconds olderThan) {
    const fs::path::string_type dot = fs::path(".").native();
    const fs::path::string_type prefix = dot + path.filename().native() + dot;
    const auto folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    const auto now = fs::file_time_type::clock::now();
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code entryError;
        if (it->path().filename().native().starts_with(prefix) && strayFile(*it, entryError) &&
            now - it->last_write_time(entryError) > olderThan && !entryError) {
            fs::remove(it->path(), entryError);
        }
    }
}

void writeFileAtomically(const fs::path& target, std::string_view bytes,
                         const std::string& displayName) {
    const auto path = resolveSaveTarget(target, displayName);
    requireReplaceable(path, displayName);
    replaceFileContents(path, bytes, displayName);
}

} // namespace velinor
