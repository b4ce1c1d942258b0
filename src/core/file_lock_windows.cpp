#include "core/file_lock.h"

#include "core/velinor_error.h"
#include "core/windows_handle.h"

#include <algorithm>
#include <mutex>
#include <random>
#include <thread>
#include <unordered_map>

namespace velinor {

namespace {

std::string utf8(const std::wstring& text) {
    if (text.empty()) {
        return {};
    }
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                           nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(std::max(size, 0)), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size,
                          nullptr, nullptr);
    return out;
}

std::string hostName() {
    wchar_t name[MAX_COMPUTERNAME_LENGTH + 1] = {};
    DWORD length = MAX_COMPUTERNAME_LENGTH + 1;
    return ::GetComputerNameW(name, &length) != 0 ? utf8(std::wstring(name, length)) : "";
}

// Opens the lock file, made hidden when new so that pupils browsing the class folder do
// not meet it. A link under its name is opened itself, never followed.
HANDLE openLockFile(const std::filesystem::path& path) {
    return ::CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE,
                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_ALWAYS, FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_OPEN_REPARSE_POINT,
                         nullptr);
}

// While the last holder removes the lock file, it cannot be opened: the name is busy
// (sharing violation, or access denied while the removal is pending), and is free again
// a moment later. A refusal where no such name exists is the folder's and is final.
bool isPassing(const std::filesystem::path& path, DWORD error) {
    if (error == ERROR_SHARING_VIOLATION) {
        return true;
    }
    return error == ERROR_ACCESS_DENIED &&
           (::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES ||
            ::GetLastError() == ERROR_ACCESS_DENIED);
}

// Removes the lock file when no other program has it open: an open kept exclusive makes
// sure none opens it meanwhile, so a waiting program never locks a file that is going.
void removeIfUnused(const std::filesystem::path& path) {
    const WindowsHandle last(::CreateFileW(path.c_str(), DELETE, 0, nullptr, OPEN_EXISTING,
                                           FILE_FLAG_DELETE_ON_CLOSE | FILE_FLAG_OPEN_REPARSE_POINT,
                                           nullptr));
}

// The handle each live lock holds. The class's members are those of the portable lock
// file, which has no handle to keep, so the Windows one is kept here, by lock.
class HeldLocks {
public:
    void add(const FileLock* lock, HANDLE handle) {
        const std::lock_guard guard(m_mutex);
        m_handles[lock] = handle;
    }
    HANDLE take(const FileLock* lock) {
        const std::lock_guard guard(m_mutex);
        const auto found = m_handles.find(lock);
        if (found == m_handles.end()) {
            return INVALID_HANDLE_VALUE;
        }
        const HANDLE handle = found->second;
        m_handles.erase(found);
        return handle;
    }

private:
    std::mutex m_mutex;
    std::unordered_map<const FileLock*, HANDLE> m_handles;
};

HeldLocks& heldLocks() {
    static HeldLocks locks;
    return locks;
}

bool lockFirstByte(HANDLE file) {
    OVERLAPPED at{};
    return ::LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at) !=
           0;
}

} // namespace

std::string FileLock::ownerText() {
    return std::to_string(::GetCurrentProcessId()) + "\n" + hostName() + "\n";
}

FileLock::FileLock(std::filesystem::path lockPath, const std::string& displayName)
    : FileLock(std::move(lockPath), displayName, Timing{}) {}

// Windows keeps byte-range locks itself, on a local disk and on an SMB share alike, and
// drops them when their owner ends however it ends: no lock is ever stale here, so
// `timing.staleAfter` has nothing to judge. The lock is held on a handle kept open until
// the destructor; the file is opened anew on each try, since the one seen may be the
// file its last holder is removing.
FileLock::FileLock(std::filesystem::path lockPath, const std::string& displayName, Timing timing)
    : m_path(std::move(lockPath)) {
    const auto deadline = std::chrono::steady_clock::now() + timing.wait;
    std::minstd_rand jitter{std::random_device{}()};
    auto pause = [&] {
        if (std::chrono::steady_clock::now() >= deadline) {
            throw cannotCreateFile(displayName);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2 + jitter() % 20));
    };
    // A link planted under the lock's name is refused, as a link in the place of a table.
    if (windowsFileKind(m_path).isLink()) {
        throw cannotCreateFile(displayName);
    }
    for (;;) {
        WindowsHandle file(openLockFile(m_path));
        if (!file.valid()) {
            if (!isPassing(m_path, ::GetLastError())) {
                throw cannotCreateFile(displayName);
            }
            pause();
            continue;
        }
        if (lockFirstByte(file.get())) {
            heldLocks().add(this, file.release());
            return;
        }
        const DWORD error = ::GetLastError();
        if (error != ERROR_LOCK_VIOLATION && error != ERROR_IO_PENDING) {
            throw cannotCreateFile(displayName);
        }
        pause();
    }
}

FileLock::~FileLock() {
    WindowsHandle file(heldLocks().take(this));
    if (file.valid()) {
        OVERLAPPED at{};
        ::UnlockFileEx(file.get(), 0, 1, 0, &at);
        file.close();
        removeIfUnused(m_path);
    }
}

} // namespace velinor
