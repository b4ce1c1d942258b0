#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

namespace velinor {

// A scratch folder of the running test's own whose path holds letters outside ASCII,
// as a pupil's folder does (C:\Users\Élève\Chimie): every path of the Windows file code
// must go through wide-character calls to reach it. Removed with its contents, read-only
// files included.
class WindowsTestFolder {
public:
    WindowsTestFolder()
        : m_path(std::filesystem::temp_directory_path() /
                 (L"velinor-" + std::to_wstring(::GetCurrentProcessId()) + L"-" + testName()) /
                 L"\u00c9l\u00e8ve" / L"Chimie") {
        std::filesystem::remove_all(m_path);
        std::filesystem::create_directories(m_path);
    }
    ~WindowsTestFolder() {
        std::error_code ignored;
        const auto root = m_path.parent_path().parent_path();
        for (std::filesystem::recursive_directory_iterator it(root, ignored), end;
             !ignored && it != end; it.increment(ignored)) {
            ::SetFileAttributesW(it->path().c_str(), FILE_ATTRIBUTE_NORMAL);
        }
        std::filesystem::remove_all(root, ignored);
    }
    WindowsTestFolder(const WindowsTestFolder&) = delete;
    WindowsTestFolder& operator=(const WindowsTestFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }

    // The names in the folder, sorted, hidden ones included.
    std::vector<std::wstring> names() const {
        std::vector<std::wstring> out;
        for (const auto& entry : std::filesystem::directory_iterator(m_path)) {
            out.push_back(entry.path().filename().wstring());
        }
        std::sort(out.begin(), out.end());
        return out;
    }

private:
    static std::wstring testName() {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '-');
        return std::wstring(name.begin(), name.end());
    }

    std::filesystem::path m_path;
};

// Makes `link` a symbolic link to `target`; false where this system makes none (Windows
// without the right to make them, Wine, whose call makes nothing).
inline bool makeSymbolicLink(const std::filesystem::path& link,
                             const std::filesystem::path& target) {
    ::CreateSymbolicLinkW(link.c_str(), target.c_str(),
                          SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE);
    const DWORD attributes = ::GetFileAttributesW(link.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES &&
           (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}

inline std::string readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

} // namespace velinor
