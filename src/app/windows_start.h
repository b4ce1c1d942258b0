#pragma once

#include "app/play_folder.h"

#include <windows.h>

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace velinor {

// The user's own folder on Windows: "Velinor" in the roaming application data, which
// follows a pupil from machine to machine in a school's domain. Empty when `appData`
// (the value of %APPDATA%, null when not set) is not an absolute path.
std::filesystem::path windowsUserFolder(const wchar_t* appData);

// Where the registry may set the class folder (value ClassFolder, a string), in the
// order they are read, the first that sets one winning: the policies a domain pushes
// (Group Policy Preferences, or a .reg file), then the setup's /ClassFolder=, for the
// user and for the machine.
struct RegistryPlace {
    HKEY root;
    const wchar_t* key;
};
inline const RegistryPlace kClassFolderPlaces[] = {
    {HKEY_CURRENT_USER, L"Software\\Policies\\Velinor"},
    {HKEY_LOCAL_MACHINE, L"Software\\Policies\\Velinor"},
    {HKEY_CURRENT_USER, L"Software\\Velinor"},
    {HKEY_LOCAL_MACHINE, L"Software\\Velinor"},
};

// The class folder of the first place that sets a non-empty one (%VARIABLES% of an
// expandable string replaced); none when no place does.
std::optional<std::filesystem::path>
classFolderInRegistry(std::span<const RegistryPlace> places = kClassFolderPlaces);

// The file beside an installed velinor.exe that the portable copy lacks.
inline constexpr const wchar_t* kUninstallerName = L"desinstaller.exe";

// What Windows says about where to play: the installed files beside the program in
// `programFolder`, the user's folder in `appData` (%APPDATA%, null when not set), the
// class folder of the registry.
StartEnvironment windowsStartEnvironment(const std::filesystem::path& programFolder,
                                         const wchar_t* appData);

// Whether the program has somewhere to print: a program of the Windows subsystem started
// from a shortcut or the Explorer has no console.
bool hasStandardOutput();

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
