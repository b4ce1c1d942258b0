#pragma once

#include <filesystem>
#include <string>

namespace velinor {

inline constexpr const char* kProgressFileName = "progression.txt";

// A pupil's answers are theirs alone: they live in the user's own data folder whichever
// folder the drill plays in, never in a class folder where the others could read them.

// Linux: "velinor/progression.txt" under $XDG_DATA_HOME when it is an absolute path, else
// under $HOME/.local/share. Empty when neither gives an absolute folder. Either argument
// may be null (variable not set).
std::filesystem::path posixProgressFile(const char* xdgDataHome, const char* home);

// Windows: "Velinor\progression.txt" in the roaming application data (%APPDATA%), which
// follows the pupil from machine to machine of a school's domain. Empty when `appData` is
// null or not an absolute path (a drive and a root, or a share). A wide string, so that it
// is composed the same on any system.
std::wstring windowsProgressFile(const wchar_t* appData);

// The one of the two for the system the program runs on, from its environment.
std::filesystem::path userProgressFile();

} // namespace velinor
