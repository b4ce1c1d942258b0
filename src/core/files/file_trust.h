#pragma once

#include "core/text/velinor_error.h"

#include <filesystem>
#include <optional>
#include <string>

namespace velinor {

// The drill judges answers with the teacher's files (the bank, the accepted forms, the
// folder's settings). In a class folder a pupil could otherwise plant or rewrite one and
// have every answer judged right, so a file is trusted only when nobody but its owner,
// the owner of its folder and the system's administrators could have written, replaced
// or deleted it.

// Why others could have changed the file at `path`, one French clause (Windows-1252)
// naming what lets them; nullopt when nobody else could, and for a name that leads to no
// file. POSIX: a group or other write bit on the file (the owner's own private group
// aside), an owner other than the folder's or root, a folder that others may write
// without the sticky bit (the folder of the name and, for a link, of the file it leads
// to). Windows: the same read from the access lists.
std::optional<std::string> whyOthersMayChange(const std::filesystem::path& path);

// Whether others than the folder's owner and the administrators could create files in
// `folder`, a file of the bank there being missing: one French clause, or nullopt.
std::optional<std::string> whyOthersMayCreateIn(const std::filesystem::path& folder);

// "Le fichier X n'est pas utilisé : ..." with what the teacher must do.
VelinorError untrustedFile(const std::string& displayName, const std::string& why);

// Reads a teacher's file whole (readFileBytes); throws untrustedFile when others could
// have changed it.
std::string readTeacherFile(const std::filesystem::path& path, const std::string& displayName);

} // namespace velinor
