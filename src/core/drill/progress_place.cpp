/*
 * Composes the path of the pupil's progress file from environment values passed in as plain
 * arguments, refusing a base folder that is not absolute and returning an empty path when none is
 * left.
 */
#include "core/drill/progress_place.h"

#include <cstdlib>
#include <string_view>

namespace velinor {

namespace {

// "C:\..." or "\\server\share\...": a folder that does not hang on the working folder.
bool windowsAbsolute(std::wstring_view path) {
    // The separator after the colon is required: "C:data" hangs on the drive's current folder.
    const bool drive =
        path.size() >= 3 && path[1] == L':' && (path[2] == L'\\' || path[2] == L'/') &&
        ((path[0] >= L'A' && path[0] <= L'Z') || (path[0] >= L'a' && path[0] <= L'z'));
    const bool share = path.size() >= 3 && (path[0] == L'\\' || path[0] == L'/') &&
                       (path[1] == L'\\' || path[1] == L'/');
    return drive || share;
}

} // namespace

std::filesystem::path posixProgressFile(const char* xdgDataHome, const char* home) {
    std::filesystem::path base;
    // An unset, empty or relative value falls through to `home`.
    if (xdgDataHome != nullptr && xdgDataHome[0] == '/') {
        base = xdgDataHome;
    } else if (home != nullptr && home[0] == '/') {
        base = std::filesystem::path(home) / ".local" / "share";
    } else {
        return {};
    }
    return base / "velinor" / kProgressFileName;
}

std::wstring windowsProgressFile(const wchar_t* appData) {
    if (appData == nullptr || !windowsAbsolute(appData)) {
        return {};
    }
    std::wstring file(appData);
    // back() has a character to read, since windowsAbsolute asks for at least three; "C:\" gets no
    // second backslash.
    if (file.back() != L'\\' && file.back() != L'/') {
        file += L'\\';
    }
    file += L"Velinor\\progression.txt";
    return file;
}

std::filesystem::path userProgressFile() {
#if defined(_WIN32)
    return std::filesystem::path(windowsProgressFile(_wgetenv(L"APPDATA")));
#else
    return posixProgressFile(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
#endif
}

} // namespace velinor
