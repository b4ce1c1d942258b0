#pragma once

#include "app/command_line.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>

namespace velinor {

// The question files of a play folder.
inline constexpr std::array<const char*, 3> kDrillFiles{"famille.txt", "formule.txt", "score.txt"};

// Makes `folder` if need be and copies into it each file of kDrillFiles it lacks from
// `shipped` (copyBesideThenRename), a file already there never touched: a folder of the
// user's own to edit a bank in. Returns one French message (UTF-8) a line for what could
// not be done, empty when all went well.
std::string seedFolder(const std::filesystem::path& folder, const std::filesystem::path& shipped);

// The folders the drill plays with: the teacher's files (famille.txt, formule.txt,
// variantes.txt) are read from `bank`, the records (score.txt) read and written in
// `records`.
struct PlayPlace {
    std::filesystem::path bank;
    std::filesystem::path records;
};

// Where the drill is to play, and what went wrong choosing it (French, UTF-8, one line
// each). With no place, the drill must play where no question file is, as it does when
// its files are missing.
struct PlayFolder {
    std::optional<PlayPlace> place;
    std::string problem;
};

// What the machine says about where to play, gathered by the system's own start
// (app/start_environment.h on Linux, app/windows_start.h on Windows).
struct StartEnvironment {
    // The installed question files: PREFIX/share/velinor, or beside velinor.exe.
    std::filesystem::path installed;
    // The user's own folder; empty when the system gives none, `userProblem` saying why.
    std::filesystem::path user;
    std::string userProblem;
    // The class folder a school set for every start from the menu.
    std::optional<std::filesystem::path> classFolder;
    // The program was not installed (the portable copy): started with no folder, it plays
    // on the files beside it rather than in its working folder.
    bool portable = false;
};

// The user's own folder on Linux, "velinor" in the XDG data home: $XDG_DATA_HOME when it
// is an absolute path, else $HOME/.local/share. Empty when neither gives a folder. Either
// argument may be null (variable not set).
std::filesystem::path userFolder(const char* xdgDataHome, const char* home);

// The installed question files, `fromProgram` (relative) away from the program's folder,
// as messages show it: no "." or ".." step, no separator at the end.
std::filesystem::path installedFolder(const std::filesystem::path& programFolder,
                                      const std::filesystem::path& fromProgram);

PlayFolder choosePlayFolder(const StartRequest& request, const StartEnvironment& environment);

} // namespace velinor
