#include "core/files/file_lock.h"

#include "core/files/atomic_file.h"
#include "core/text/velinor_error.h"
#include "core/files/windows_handle.h"
#include "core/files/windows_replace.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <random>
#include <thread>

namespace velinor {

namespace {

HANDLE toHandle(std::intptr_t handle) {
    return reinterpret_cast<HANDLE>(handle);
}

// Others may still read the table, open it to try the lock, and rename a new table over
// it. A link under the name is opened itself, never followed.
HANDLE openTable(const std::filesystem::path& path, FileLock::Missing missing) {
    return ::CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE,
                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         missing == FileLock::Missing::Create ? OPEN_ALWAYS : OPEN_EXISTING,
                         FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
}

// While a table is being replaced or removed its name may be busy for a moment (sharing
// violation, or access denied while a removal is pending) and free again a moment later.
// A refusal where no such name exists is the folder's and is final.
bool isPassing(const std::filesystem::path& path, DWORD error) {
    if (error == ERROR_SHARING_VIOLATION) {
        return true;
    }
    return error == ERROR_ACCESS_DENIED &&
           (::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES ||
            ::GetLastError() == ERROR_ACCESS_DENIED);
}

// A regular file of one name with no read-only mark, as a table a save may replace.
bool isLockable(HANDLE file, BY_HANDLE_FILE_INFORMATION& info) {
    if (::GetFileType(file) != FILE_TYPE_DISK || ::GetFileInformationByHandle(file, &info) == 0) {
        return false;
    }
    if ((info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) != 0 ||
        info.nNumberOfLinks > 1) {
        return false;
    }
    if ((info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
        FILE_ATTRIBUTE_TAG_INFO tag{};
        return ::GetFileInformationByHandleEx(file, FileAttributeTagInfo, &tag, sizeof tag) != 0 &&
               !IsReparseTagNameSurrogate(tag.ReparseTag);
    }
    return true;
}

bool lockByte(HANDLE file) {
    OVERLAPPED at{};
    at.Offset = kTableLockOffset;
    return ::LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at) !=
           0;
}

// Whether the name still leads to the file locked: a save of another program may have
// renamed a new table over it while we waited.
bool isStillNamed(const std::filesystem::path& path, const BY_HANDLE_FILE_INFORMATION& locked) {
    const WindowsHandle named(
        ::CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                      nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    BY_HANDLE_FILE_INFORMATION info{};
    return named.valid() && ::GetFileInformationByHandle(named.get(), &info) != 0 &&
           info.dwVolumeSerialNumber == locked.dwVolumeSerialNumber &&
           info.nFileIndexHigh == locked.nFileIndexHigh &&
           info.nFileIndexLow == locked.nFileIndexLow;
}

// Whether a save of the table is in flight: its new file, under a temporary name beside
// the table, still locked by its saver (see replaceOpenFile). A temporary left by a killed
// save is no longer locked, the system having let go with its owner.
bool isSaveInFlight(const std::filesystem::path& path) {
    const std::wstring pattern = L"." + path.filename().wstring() + L".*.tmp";
    WIN32_FIND_DATAW found{};
    const HANDLE search = ::FindFirstFileW((path.parent_path() / pattern).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        return false;
    }
    bool inFlight = false;
    do {
        if ((found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) !=
            0) {
            continue;
        }
        const WindowsHandle temporary(
            ::CreateFileW((path.parent_path() / found.cFileName).c_str(), GENERIC_READ,
                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                          OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
        if (!temporary.valid()) {
            continue;
        }
        if (lockByte(temporary.get())) {
            OVERLAPPED at{};
            at.Offset = kTableLockOffset;
            ::UnlockFileEx(temporary.get(), 0, 1, 0, &at);
        } else {
            inFlight = ::GetLastError() == ERROR_LOCK_VIOLATION;
        }
    } while (!inFlight && ::FindNextFileW(search, &found) != 0);
    ::FindClose(search);
    return inFlight;
}

} // namespace

FileLock::FileLock(std::filesystem::path path, const std::string& displayName)
    : FileLock(std::move(path), displayName, Timing{}) {}

// Windows keeps byte-range locks itself, on a local disk and on an SMB share alike, and
// drops them when their owner ends however it ends: no lock is ever stale.
FileLock::FileLock(std::filesystem::path path, const std::string& displayName, Timing timing,
                   Missing missing)
    : m_path(std::move(path)), m_displayName(displayName) {
    LockPatience patience(timing, LockPatience::Clock::now());
    std::minstd_rand jitter{std::random_device{}()};
    // A name made and removed again and again by someone else ends the tries once it has
    // stayed busy for as long as a save may wait: each save of a queue makes the name
    // busy for a moment, and on a starved CPU a moment lasts.
    std::optional<LockPatience::Clock::time_point> busySince;
    // Tries that did not get the lock: the more there were, the longer the pause, so that
    // a queue of waiting drills leaves the holder's rename room on a busy machine.
    int heldTries = 0;
    for (;;) {
        LockPatience::Identity seen;
        WindowsHandle file(openTable(m_path, missing));
        if (!file.valid()) {
            const DWORD error = ::GetLastError();
            if (isMissing(error) && missing == Missing::Refuse) {
                throw cannotOpenFile(displayName);
            }
            const auto now = LockPatience::Clock::now();
            if (!busySince) {
                busySince = now;
            }
            if (!isPassing(m_path, error) || now - *busySince > timing.wait) {
                throw cannotCreateFile(displayName);
            }
        } else {
            busySince.reset();
            BY_HANDLE_FILE_INFORMATION info{};
            if (!isLockable(file.get(), info)) {
                throw cannotCreateFile(displayName);
            }
            seen = {info.dwVolumeSerialNumber,
                    (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow};
            if (lockByte(file.get())) {
                // Checked in this order: a save that lets go of the old table before its
                // rename keeps its new file locked until it is in place.
                if (!isSaveInFlight(m_path) && isStillNamed(m_path, info)) {
                    m_handle = reinterpret_cast<std::intptr_t>(file.release());
                    return;
                }
            } else if (const DWORD error = ::GetLastError();
                       error != ERROR_LOCK_VIOLATION && error != ERROR_IO_PENDING) {
                throw cannotCreateFile(displayName);
            }
        }
        // Held by another program, replaced while we locked or about to be: the name is
        // opened again, so a save that renamed a new table over it is waited for on the
        // new table.
        file.close();
        if (patience.exhausted(seen, LockPatience::Clock::now())) {
            throw cannotCreateFile(displayName);
        }
        const int spread = 25 << std::min(++heldTries / 8, 3);
        std::this_thread::sleep_for(std::chrono::milliseconds(5 + jitter() % spread));
    }
}

FileLock::~FileLock() {
    // Closing the locked file is what lets go of the lock.
    const WindowsHandle file(toHandle(m_handle));
}

std::string FileLock::read(std::size_t maxBytes) const {
    std::string bytes;
    char buffer[64 * 1024];
    for (;;) {
        OVERLAPPED at{};
        at.Offset = static_cast<DWORD>(bytes.size() & 0xFFFFFFFFu);
        at.OffsetHigh = static_cast<DWORD>(static_cast<unsigned long long>(bytes.size()) >> 32);
        DWORD got = 0;
        if (::ReadFile(toHandle(m_handle), buffer, sizeof buffer, &got, &at) == 0) {
            if (::GetLastError() == ERROR_HANDLE_EOF) {
                return bytes;
            }
            throw cannotOpenFile(m_displayName);
        }
        if (got == 0) {
            return bytes;
        }
        if (bytes.size() + got > maxBytes) {
            throw cannotOpenFile(m_displayName);
        }
        bytes.append(buffer, got);
    }
}

void FileLock::replace(std::string_view bytes) const {
    // Where the system cannot rename over an open file, the lock is let go just before the
    // rename: a drill that locks the old table in that moment keeps the rename waiting
    // while it saves, and the later of the two renames wins.
    replaceOpenFile(m_path, bytes, m_displayName, [this] {
        const WindowsHandle file(toHandle(m_handle));
        m_handle = -1;
    });
}

} // namespace velinor
