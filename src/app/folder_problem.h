#pragma once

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

} // namespace velinor
