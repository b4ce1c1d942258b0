#pragma once

#include "app/command_line.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>

namespace velinor {

// The question files the drill reads from the folder it plays in.
inline constexpr std::array<const char*, 3> kDrillFiles{"famille.txt", "formule.txt", "score.txt"};

// The user's own folder, "velinor" in the XDG data home: $XDG_DATA_HOME when it is an
// absolute path, else $HOME/.local/share. Empty when neither gives a folder. Either
// argument may be null (variable not set).
std::filesystem::path userFolder(const char* xdgDataHome, const char* home);

// Makes `folder` if need be and copies into it each file of kDrillFiles it lacks from
// `shipped`, each written beside and renamed, so that an interrupted start never leaves
// a half-copied file and a file the user already has is never touched. Returns one French
// message (UTF-8) a line for what could not be done, empty when all went well.
std::string seedFolder(const std::filesystem::path& folder, const std::filesystem::path& shipped);

// Where the drill is to play, and what went wrong choosing it. With no folder, the drill
// must play where no question file is, as it does when its files are missing.
struct PlayFolder {
    std::optional<std::filesystem::path> folder;
    std::string problem;
};

// `shipped` is the folder of the installed question files, `xdgDataHome` and `home` the
// environment's values (null when not set).
PlayFolder choosePlayFolder(const StartRequest& request, const std::filesystem::path& shipped,
                            const char* xdgDataHome, const char* home);

} // namespace velinor
