#pragma once

// What the start does to files and folders, and how it says what failed.

#include <filesystem>
#include <string>
#include <system_error>

namespace velinor {

// "Ne peut WHAT PATH [WHERE] (reason)": what a folder or file of the start could not be
// made to do, the system's reason in French for those a pupil or a technician may meet.
std::string cannot(const std::string& what, const std::filesystem::path& path,
                   const std::string& where, const std::error_code& error);

// A path as the message shows it, in UTF-8 on every system.
std::string shown(const std::filesystem::path& path);

// Copies `from` to `to`, written beside and renamed, so that an interrupted start never
// leaves half a file; the copy is writable by its owner, whatever the installed file.
std::error_code copyBesideThenRename(const std::filesystem::path& from,
                                     const std::filesystem::path& to);

} // namespace velinor
