#pragma once

#include "app/play_folder.h"

#include <filesystem>
#include <string>
#include <vector>

namespace velinor {

// The user's own folder on Windows: "Velinor" in the roaming application data, which
// follows a pupil from machine to machine in a school's domain. Empty when `appData`
// (the value of %APPDATA%, null when not set) is not an absolute path.
std::filesystem::path windowsUserFolder(const wchar_t* appData);

// choosePlayFolder, with the user's own folder found as Windows places it.
PlayFolder chooseWindowsPlayFolder(const StartRequest& request,
                                   const std::filesystem::path& shipped, const wchar_t* appData);

// The program's arguments from the wide command line, in UTF-8: Windows hands main()
// its arguments in the ANSI code page, which cannot spell every folder name, and the
// standard library reads UTF-8 into paths.
class Utf8Arguments {
public:
    explicit Utf8Arguments(const wchar_t* commandLine);
    Utf8Arguments(const Utf8Arguments&) = delete;
    Utf8Arguments& operator=(const Utf8Arguments&) = delete;

    int& argc() { return m_argc; }
    char** argv() { return m_pointers.data(); }

private:
    std::vector<std::string> m_arguments;
    std::vector<char*> m_pointers;
    int m_argc = 0;
};

} // namespace velinor
