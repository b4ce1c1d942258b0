#include "core/files/atomic_file.h"

#include "core/text/velinor_error.h"
#include "core/files/windows_handle.h"
#include "core/files/windows_replace.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <random>
#include <thread>
#include <vector>

namespace velinor {

namespace {

// Virus scanners and the search indexer open a file for a moment just after it changes;
// a replace that meets them is tried again for a short, bounded while. Drills waiting for
// a table's lock open it for a moment too, and on a busy machine a moment lasts: the
// while is one of time, at least as many tries.
constexpr int kReplaceAttempts = 100;
constexpr auto kReplacePause = std::chrono::milliseconds(10);
constexpr auto kReplaceWhile = std::chrono::seconds(5);

std::wstring uniqueSuffix() {
    static std::atomic<unsigned> counter{0};
    static thread_local std::mt19937_64 generator{std::random_device{}()};
    static constexpr wchar_t kDigits[] = L"0123456789abcdefghijklmnopqrstuvwxyz";
    std::uint64_t value = generator() ^ (static_cast<std::uint64_t>(++counter) << 40);
    std::wstring out;
    for (int i = 0; i < 10; ++i) {
        out += kDigits[value % 36];
        value /= 36;
    }
    return out;
}

std::filesystem::path temporaryBeside(const std::filesystem::path& path) {
    return path.parent_path() /
           (L"." + path.filename().wstring() + L"." + uniqueSuffix() + L".tmp");
}

bool writeAll(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 20));
        DWORD written = 0;
        if (::WriteFile(file, bytes.data(), chunk, &written, nullptr) == 0 || written == 0) {
            return false;
        }
        bytes.remove_prefix(written);
    }
    return true;
}

bool isPassing(DWORD error) {
    return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION ||
           error == ERROR_ACCESS_DENIED;
}

// The name the kernel gives `path` (\??\C:\... or \??\UNC\server\...), which a rename
// by handle wants.
std::wstring kernelPath(const std::filesystem::path& path) {
    const DWORD size = ::GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    if (size == 0) {
        return {};
    }
    std::wstring full(size, L'\0');
    const DWORD length = ::GetFullPathNameW(path.c_str(), size, full.data(), nullptr);
    if (length == 0 || length >= size) {
        return {};
    }
    full.resize(length);
    if (full.starts_with(L"\\\\?\\")) {
        return L"\\??\\" + full.substr(4);
    }
    if (full.starts_with(L"\\\\")) {
        return L"\\??\\UNC\\" + full.substr(2);
    }
    return L"\\??\\" + full;
}

// FileRenameInfoEx, which the MinGW headers declare for newer targets only.
constexpr auto kRenameInfoEx = static_cast<FILE_INFO_BY_HANDLE_CLASS>(22);

// A rename of the written file, by its own handle, over the old name even while other
// programs hold the old file open (a lock's holder, a pupil's drill reading the table),
// as a rename does on Linux. Windows 10 (1709) on NTFS knows it; elsewhere it fails and
// the classic rename is left.
bool renameOverOpenFile(HANDLE temporary, const std::filesystem::path& path) {
    const std::wstring target = kernelPath(path);
    if (target.empty()) {
        return false;
    }
    const std::size_t nameBytes = target.size() * sizeof(wchar_t);
    std::vector<std::byte> buffer(offsetof(FILE_RENAME_INFO, FileName) + nameBytes +
                                  sizeof(wchar_t));
    auto* info = reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
    info->Flags = FILE_RENAME_FLAG_REPLACE_IF_EXISTS | FILE_RENAME_FLAG_POSIX_SEMANTICS;
    info->RootDirectory = nullptr;
    info->FileNameLength = static_cast<DWORD>(nameBytes);
    std::memcpy(info->FileName, target.data(), nameBytes);
    return ::SetFileInformationByHandle(temporary, kRenameInfoEx, info,
                                        static_cast<DWORD>(buffer.size())) != 0;
}

// A rename over the old name, written through to the disk before it returns: one step on
// NTFS and on SMB shares, the old file whole or the new one. (ReplaceFileW would keep
// more of the old file, but on failure some systems leave its own temporaries behind,
// in a class folder every pupil sees.)
bool moveOver(const std::filesystem::path& path, const std::filesystem::path& temporary) {
    const auto until = std::chrono::steady_clock::now() + kReplaceWhile;
    for (int attempt = 0; attempt < kReplaceAttempts || std::chrono::steady_clock::now() < until;
         ++attempt) {
        if (::MoveFileExW(temporary.c_str(), path.c_str(),
                          MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0) {
            return true;
        }
        if (!isPassing(::GetLastError())) {
            return false;
        }
        std::this_thread::sleep_for(kReplacePause);
    }
    return false;
}

} // namespace

std::filesystem::path resolveSaveTarget(const std::filesystem::path& target,
                                        const std::string& displayName) {
    // Windows records no maker for a link that a program could trust cheaply, and a
    // class folder on a share lets any pupil plant one: every link is refused.
    const WindowsFileKind kind = windowsFileKind(target);
    if (!kind.exists()) {
        if (isMissing(kind.error)) {
            return target;
        }
        throw cannotCreateFile(displayName);
    }
    if (kind.isLink() || kind.isFolder()) {
        throw cannotCreateFile(displayName);
    }
    return target;
}

void requireReplaceable(const std::filesystem::path& path, const std::string& displayName) {
    const WindowsFileKind kind = windowsFileKind(path);
    if (!kind.exists()) {
        if (isMissing(kind.error)) {
            return;
        }
        throw cannotCreateFile(displayName);
    }
    if (kind.isLink() || kind.isFolder() || kind.isReadOnly() || kind.links > 1) {
        throw cannotCreateFile(displayName);
    }
    // The file's security decides whether this user may write it; opening for writing
    // asks exactly that, without touching the contents.
    const WindowsHandle probe(::CreateFileW(
        path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
        nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    if (!probe.valid() && ::GetLastError() == ERROR_ACCESS_DENIED) {
        throw cannotCreateFile(displayName);
    }
}

void replaceOpenFile(const std::filesystem::path& path, std::string_view bytes,
                     const std::string& displayName, const std::function<void()>& letGo) {
    // The new file takes the old one's visible attributes (hidden, archive ...), as a
    // rename of a file that kept its permission bits does on Linux.
    const WindowsFileKind old = windowsFileKind(path);
    constexpr DWORD kKept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                            FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
    const DWORD attributes = old.exists() && (old.attributes & kKept) != 0 ? old.attributes & kKept
                                                                           : FILE_ATTRIBUTE_NORMAL;
    std::filesystem::path temporary;
    HANDLE created = INVALID_HANDLE_VALUE;
    // A name left by a killed save, or planted, is simply passed by.
    for (int attempt = 0; attempt < 100 && created == INVALID_HANDLE_VALUE; ++attempt) {
        temporary = temporaryBeside(path);
        // Others may open it to see whether it is locked, and it is renamed while open.
        created = ::CreateFileW(temporary.c_str(), GENERIC_WRITE | DELETE,
                                FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr, CREATE_NEW,
                                attributes, nullptr);
        if (created == INVALID_HANDLE_VALUE && ::GetLastError() != ERROR_FILE_EXISTS &&
            ::GetLastError() != ERROR_ALREADY_EXISTS) {
            break;
        }
    }
    WindowsHandle file(created);
    if (!file.valid()) {
        throw cannotCreateFile(displayName);
    }
    OVERLAPPED at{};
    at.Offset = kTableLockOffset;
    if (::LockFileEx(file.get(), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0,
                     &at) == 0 ||
        !writeAll(file.get(), bytes) || ::FlushFileBuffers(file.get()) == 0) {
        file.close();
        ::DeleteFileW(temporary.c_str());
        throw cannotCreateFile(displayName);
    }
    if (renameOverOpenFile(file.get(), path)) {
        return;
    }
    letGo();
    if (!moveOver(path, temporary)) {
        file.close();
        ::DeleteFileW(temporary.c_str());
        throw cannotCreateFile(displayName);
    }
    // Closing the new table, now in place, is what lets go of its lock.
    file.close();
}

void replaceFileContents(const std::filesystem::path& path, std::string_view bytes,
                         const std::string& displayName) {
    replaceOpenFile(path, bytes, displayName, [] {});
}

// Windows has no permission bits or owner for a program to carry over; its access lists
// stay with the folder, and the visible attributes are kept as above.
void replaceFileContents(const std::filesystem::path& path, std::string_view bytes,
                         const std::string& displayName, const ReplacedAttributes&) {
    replaceOpenFile(path, bytes, displayName, [] {});
}

} // namespace velinor
