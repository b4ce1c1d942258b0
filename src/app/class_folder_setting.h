#pragma once

#include <filesystem>
#include <optional>

namespace velinor {

// Where a school sets, for every start from the menu, the class folder the drill plays
// in: the key ClassFolder, as the registry holds it on Windows (app/windows_start.h).
inline constexpr const char* kClassFolderKey = "ClassFolder";

// The machine's settings file on Linux.
inline constexpr const char* kMachineSettingsFile = "/etc/velinor/velinor.conf";

// The class folder of a settings file of `key=value` lines (UTF-8; blanks around the key
// and the value ignored, lines starting with # and lines without = skipped, the last
// ClassFolder line winning); none when the file is missing, unreadable or sets no
// folder, or sets a relative one, which would depend on where the menu starts the drill.
std::optional<std::filesystem::path> classFolderInSettings(const std::filesystem::path& file);

} // namespace velinor
