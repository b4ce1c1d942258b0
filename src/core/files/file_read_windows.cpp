#include "core/files/file_read.h"

#include "core/text/velinor_error.h"
#include "core/files/windows_handle.h"

namespace velinor {

std::string readRegularFile(const std::filesystem::path& path, const std::string& displayName,
                            std::size_t maxBytes) {
    // Others may go on reading, writing and replacing the file while it is read: a
    // drill's save must never fail because another pupil is loading the table. A folder
    // cannot be opened this way at all; a pipe or a device can, and is judged below.
    const WindowsHandle file(::CreateFileW(
        path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    if (!file.valid() || ::GetFileType(file.get()) != FILE_TYPE_DISK) {
        throw cannotOpenFile(displayName);
    }
    BY_HANDLE_FILE_INFORMATION info{};
    LARGE_INTEGER size{};
    if (::GetFileInformationByHandle(file.get(), &info) == 0 ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ||
        ::GetFileSizeEx(file.get(), &size) == 0 || size.QuadPart < 0 ||
        static_cast<unsigned long long>(size.QuadPart) > maxBytes) {
        throw cannotOpenFile(displayName);
    }
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(size.QuadPart));
    char buffer[64 * 1024];
    for (;;) {
        DWORD got = 0;
        if (::ReadFile(file.get(), buffer, sizeof buffer, &got, nullptr) == 0) {
            throw cannotOpenFile(displayName);
        }
        if (got == 0) {
            return bytes;
        }
        // A file that grows while it is read is held to the same limit.
        if (bytes.size() + got > maxBytes) {
            throw cannotOpenFile(displayName);
        }
        bytes.append(buffer, got);
    }
}

} // namespace velinor
