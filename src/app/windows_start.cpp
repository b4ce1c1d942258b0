#include "app/windows_start.h"

#include <windows.h>

#include <shellapi.h>

#include <cwchar>
#include <system_error>

namespace velinor {

namespace fs = std::filesystem;

namespace {

std::string utf8(const wchar_t* text) {
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1) {
        return {};
    }
    std::string out(static_cast<std::size_t>(size), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), size, nullptr, nullptr);
    out.pop_back();
    return out;
}

} // namespace

fs::path windowsUserFolder(const wchar_t* appData) {
    if (appData != nullptr && fs::path(appData).is_absolute()) {
        return fs::path(appData) / L"Velinor";
    }
    return {};
}

std::optional<fs::path> classFolderInRegistry(std::span<const RegistryPlace> places) {
    for (const RegistryPlace& place : places) {
        HKEY key = nullptr;
        // Read as the 64-bit program reads it, whichever view the setup wrote to.
        if (::RegOpenKeyExW(place.root, place.key, 0, KEY_QUERY_VALUE | KEY_WOW64_64KEY, &key) !=
            ERROR_SUCCESS) {
            continue;
        }
        DWORD type = 0;
        DWORD bytes = 0;
        std::wstring value;
        if (::RegQueryValueExW(key, L"ClassFolder", nullptr, &type, nullptr, &bytes) ==
                ERROR_SUCCESS &&
            (type == REG_SZ || type == REG_EXPAND_SZ) && bytes >= sizeof(wchar_t)) {
            value.resize(bytes / sizeof(wchar_t));
            if (::RegQueryValueExW(key, L"ClassFolder", nullptr, &type,
                                   reinterpret_cast<BYTE*>(value.data()), &bytes) != ERROR_SUCCESS) {
                value.clear();
            }
            // A stored string need not end with its NUL.
            value.resize(::wcsnlen(value.c_str(), value.size()));
        }
        ::RegCloseKey(key);
        if (type == REG_EXPAND_SZ && !value.empty()) {
            const DWORD size = ::ExpandEnvironmentStringsW(value.c_str(), nullptr, 0);
            std::wstring expanded(size, L'\0');
            if (size > 0 && ::ExpandEnvironmentStringsW(value.c_str(), expanded.data(), size) == size) {
                expanded.resize(size - 1);
                value = expanded;
            }
        }
        if (!value.empty()) {
            return fs::path(value);
        }
    }
    return std::nullopt;
}

StartEnvironment windowsStartEnvironment(const fs::path& programFolder, const wchar_t* appData) {
    StartEnvironment environment;
    environment.installed = programFolder;
    environment.user = windowsUserFolder(appData);
    if (environment.user.empty()) {
        environment.userProblem =
            "Ne peut trouver le dossier personnel : APPDATA ne donne pas de chemin absolu\n";
    }
    environment.classFolder = classFolderInRegistry();
    std::error_code error;
    environment.portable = !fs::exists(programFolder / kUninstallerName, error);
    return environment;
}

bool hasStandardOutput() {
    const HANDLE output = ::GetStdHandle(STD_OUTPUT_HANDLE);
    return output != nullptr && output != INVALID_HANDLE_VALUE;
}

Utf8Arguments::Utf8Arguments(const wchar_t* commandLine) {
    int count = 0;
    wchar_t** wide = ::CommandLineToArgvW(commandLine, &count);
    if (wide != nullptr) {
        for (int i = 0; i < count; ++i) {
            m_arguments.push_back(utf8(wide[i]));
        }
        ::LocalFree(wide);
    }
    for (auto& argument : m_arguments) {
        m_pointers.push_back(argument.data());
    }
    m_pointers.push_back(nullptr);
    m_argc = static_cast<int>(m_arguments.size());
}

} // namespace velinor
