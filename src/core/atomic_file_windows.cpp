#include "core/atomic_file.h"

#include "core/velinor_error.h"
#include "core/windows_handle.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <random>
#include <thread>

namespace velinor {

namespace {

// Virus scanners and the search indexer open a file for a moment just after it changes;
// a replace that meets them is tried again for a short, bounded while.
constexpr int kReplaceAttempts = 20;
constexpr auto kReplacePause = std::chrono::milliseconds(50);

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

// A rename over the old name, written through to the disk before it returns: one step on
// NTFS and on SMB shares, the old file whole or the new one. (ReplaceFileW would keep
// more of the old file, but on failure some systems leave its own temporaries behind,
// in a class folder every pupil sees.)
bool moveOver(const std::filesystem::path& path, const std::filesystem::path& temporary) {
    for (int attempt = 0; attempt < kReplaceAttempts; ++attempt) {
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

void replaceFileContents(const std::filesystem::path& path, std::string_view bytes,
                         const std::string& displayName) {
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
        created = ::CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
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
    if (!writeAll(file.get(), bytes) || ::FlushFileBuffers(file.get()) == 0 || !file.close() ||
        !moveOver(path, temporary)) {
        file.close();
        ::DeleteFileW(temporary.c_str());
        throw cannotCreateFile(displayName);
    }
}

void removeStrayTemporaries(const std::filesystem::path& path, std::chrono::seconds olderThan) {
    const std::wstring prefix = L"." + path.filename().wstring() + L".";
    const auto folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    const auto now = std::filesystem::file_time_type::clock::now();
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        std::error_code entryError;
        if (it->path().filename().wstring().starts_with(prefix) &&
            !windowsFileKind(it->path()).isLink() &&
            it->symlink_status(entryError).type() == std::filesystem::file_type::regular &&
            now - it->last_write_time(entryError) > olderThan && !entryError) {
            std::filesystem::remove(it->path(), entryError);
        }
    }
}

void writeFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                         const std::string& displayName) {
    const auto path = resolveSaveTarget(target, displayName);
    requireReplaceable(path, displayName);
    replaceFileContents(path, bytes, displayName);
}

} // namespace velinor
