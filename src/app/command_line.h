#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace velinor {

// What the command line asks of the drill.
struct StartRequest {
    enum class Action { Play, Help, Version };
    // Where the drill plays: its working folder, a folder named on the command line, or
    // the user's own folder seeded with the shipped files.
    enum class Folder { Working, Given, User };

    Action action = Action::Play;
    Folder folder = Folder::Working;
    std::filesystem::path given;
};

// The request, or the French message (UTF-8) that says what is wrong with the arguments.
struct ParsedCommandLine {
    std::optional<StartRequest> request;
    std::string error;
};

// The arguments after the program's name. --help and --version win over anything else;
// the GUI library's own options (-platform NAME, -reverse...) are left to it.
ParsedCommandLine parseCommandLine(const std::vector<std::string>& arguments);

// The option that selects the user's own folder, as the desktop entry passes it.
inline constexpr const char* kUserFolderOption = "--user-folder";

std::string helpText();
std::string versionText();

// The help or the version when the arguments ask for one.
std::optional<std::string> informationRequested(int argc, char** argv);

// Prints the help or the version on standard output when the arguments ask for one and
// returns the exit status; otherwise nothing. Needs no display.
std::optional<int> answerInformationRequest(int argc, char** argv);

// Parses the arguments before the GUI library sees them, its own options passed over; a
// bad argument is reported on standard error with the usage, `message` is then that text
// (UTF-8), for a window to show too, and `status` the exit status.
struct PlayRequest {
    std::optional<StartRequest> request;
    int status = 0;
    std::string message;
};
PlayRequest playRequest(int argc, char** argv);

} // namespace velinor
