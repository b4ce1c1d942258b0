#pragma once

#include <optional>
#include <string>
#include <vector>

namespace velinor {

// Where the drill would show its windows, taken from what the GUI library will read: its
// -platform option, else QT_QPA_PLATFORM, else the session's DISPLAY or WAYLAND_DISPLAY.
struct DisplayEnvironment {
    std::string platformOption;   // the value of -platform, if given
    std::string platformVariable; // QT_QPA_PLATFORM
    std::string x11Display;       // DISPLAY, or the value of -display
    std::string waylandDisplay;   // WAYLAND_DISPLAY
};

// Reads the environment and the arguments after the program's name.
DisplayEnvironment displayEnvironment(const std::vector<std::string>& arguments);

// The French message (UTF-8) that says no screen can be opened, or nothing when one can or
// when the platform is one that needs no session (offscreen, a frame buffer). Without it
// the GUI library would abort with its own English message.
std::optional<std::string> missingDisplay(const DisplayEnvironment& environment);

} // namespace velinor
