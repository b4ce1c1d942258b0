#include "app/windows_start.h"

#include <windows.h>

#include <shellapi.h>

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

PlayFolder chooseWindowsPlayFolder(const StartRequest& request, const fs::path& shipped,
                                   const wchar_t* appData) {
    if (request.folder != StartRequest::Folder::User) {
        return choosePlayFolder(request, shipped, nullptr, nullptr);
    }
    const fs::path folder = windowsUserFolder(appData);
    if (folder.empty()) {
        return {std::nullopt, "Ne peut trouver le dossier personnel : APPDATA ne donne pas de "
                              "chemin absolu\n"};
    }
    std::string problems = seedFolder(folder, shipped);
    std::error_code error;
    if (fs::is_directory(folder, error)) {
        return {folder, std::move(problems)};
    }
    return {std::nullopt, std::move(problems)};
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
