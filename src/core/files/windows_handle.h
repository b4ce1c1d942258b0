#pragma once

#include <windows.h>

#include <filesystem>

namespace velinor {

// A Win32 file handle, closed when it goes. Windows builds only.
class WindowsHandle {
public:
    explicit WindowsHandle(HANDLE handle) : m_handle(handle) {}
    ~WindowsHandle() { close(); }
    WindowsHandle(const WindowsHandle&) = delete;
    WindowsHandle& operator=(const WindowsHandle&) = delete;

    // Gives the handle up to the caller, who closes it.
    HANDLE release() {
        const HANDLE handle = m_handle;
        m_handle = INVALID_HANDLE_VALUE;
        return handle;
    }
    bool valid() const { return m_handle != INVALID_HANDLE_VALUE && m_handle != nullptr; }
    HANDLE get() const { return m_handle; }
    // The close of a written file on a network share may report a late write error.
    bool close() {
        const HANDLE handle = m_handle;
        m_handle = INVALID_HANDLE_VALUE;
        return handle == INVALID_HANDLE_VALUE || handle == nullptr || ::CloseHandle(handle) != 0;
    }

private:
    HANDLE m_handle;
};

// What a name is, judged without following it: the attributes and, for a reparse point,
// its tag. Empty (attributes INVALID_FILE_ATTRIBUTES) when nothing can be opened there.
struct WindowsFileKind {
    DWORD attributes = INVALID_FILE_ATTRIBUTES;
    DWORD reparseTag = 0;
    DWORD links = 0;
    DWORD error = ERROR_SUCCESS;

    bool exists() const { return attributes != INVALID_FILE_ATTRIBUTES; }
    bool isFolder() const { return exists() && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0; }
    // Symbolic links, junctions and mount points lead elsewhere; other reparse points
    // (OneDrive's files kept online, deduplicated files) are plain files to a program.
    bool isLink() const {
        return exists() && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 &&
               IsReparseTagNameSurrogate(reparseTag);
    }
    bool isReadOnly() const { return exists() && (attributes & FILE_ATTRIBUTE_READONLY) != 0; }
};

inline WindowsFileKind windowsFileKind(const std::filesystem::path& path) {
    WindowsFileKind kind;
    // No access right asked: only the attributes are read, which even a file opened
    // exclusively by another program allows.
    const WindowsHandle handle(::CreateFileW(
        path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
        OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!handle.valid()) {
        kind.error = ::GetLastError();
        return kind;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    FILE_ATTRIBUTE_TAG_INFO tag{};
    if (::GetFileInformationByHandle(handle.get(), &info) == 0) {
        kind.error = ::GetLastError();
        return kind;
    }
    kind.attributes = info.dwFileAttributes;
    kind.links = info.nNumberOfLinks;
    if ((info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
        // A reparse point whose tag cannot be read is taken for a link.
        kind.reparseTag = ::GetFileInformationByHandleEx(handle.get(), FileAttributeTagInfo, &tag,
                                                         sizeof tag) != 0
                              ? tag.ReparseTag
                              : IO_REPARSE_TAG_SYMLINK;
    }
    return kind;
}

inline bool isMissing(DWORD error) {
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

} // namespace velinor
