#include "core/files/file_lock.h"

#include "core/files/atomic_file.h"
#include "core/text/velinor_error.h"

#include <cerrno>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace velinor {

namespace {

// One byte far past the end of any table: on an SMB share the server enforces byte
// ranges, and a lock on the data itself would make every other drill's start-up read
// fail while a save runs. Every program of the project locks this same byte.
constexpr off_t kLockOffset = off_t{1} << 30;

enum class Attempt { Locked, Busy, Failed };

Attempt tryLock(int fd) {
    struct flock range {};
    range.l_type = F_WRLCK;
    range.l_whence = SEEK_SET;
    range.l_start = kLockOffset;
    range.l_len = 1;
#if defined(F_OFD_SETLK)
    // Locks of the open file itself: two locks of one process exclude each other too,
    // and closing another descriptor of the same file does not drop it.
    if (::fcntl(fd, F_OFD_SETLK, &range) == 0) {
        return Attempt::Locked;
    }
    if (errno != EINVAL) {
        return errno == EAGAIN || errno == EACCES || errno == EINTR ? Attempt::Busy
                                                                    : Attempt::Failed;
    }
    range.l_pid = 0;
#endif
    // Kernels and shares without open-file locks: the process's own lock, safe here since
    // the file is neither opened nor closed elsewhere while it is held.
    if (::fcntl(fd, F_SETLK, &range) == 0) {
        return Attempt::Locked;
    }
    return errno == EAGAIN || errno == EACCES || errno == EINTR ? Attempt::Busy : Attempt::Failed;
}

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// A table made anew (a pupil deleted it) is shared as its folder is: in the folder's
// group and writable by it where the folder is, so that the next pupil may still save.
void shareLikeFolder(int fd, const std::filesystem::path& path) {
    struct stat folder {};
    const auto parent = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    if (::stat(parent.c_str(), &folder) != 0) {
        return;
    }
    mode_t mode = S_IRUSR | S_IWUSR;
    if ((folder.st_mode & S_IWGRP) != 0) {
        [[maybe_unused]] const int ignored = ::fchown(fd, static_cast<uid_t>(-1), folder.st_gid);
        mode |= S_IRGRP | S_IWGRP;
    } else {
        mode |= folder.st_mode & S_IRGRP;
    }
    mode |= folder.st_mode & (S_IROTH | S_IWOTH);
    ::fchmod(fd, mode);
}

int openTable(const std::filesystem::path& path, FileLock::Missing missing) {
    // A name made and removed again and again by someone else ends the tries.
    for (int attempt = 0; attempt < 100; ++attempt) {
        // No link is followed and a FIFO cannot make the open wait; the type is judged on
        // what was opened.
        const int fd =
            ::open(path.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (fd >= 0 || errno != ENOENT || missing == FileLock::Missing::Refuse) {
            return fd;
        }
        const int created = ::open(
            path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0666);
        if (created >= 0) {
            shareLikeFolder(created, path);
        }
        if (created >= 0 || errno != EEXIST) {
            return created;
        }
    }
    return -1;
}

} // namespace

FileLock::FileLock(std::filesystem::path path, const std::string& displayName)
    : FileLock(std::move(path), displayName, Timing{}) {}

FileLock::FileLock(std::filesystem::path path, const std::string& displayName, Timing timing,
                   Missing missing)
    : m_path(std::move(path)), m_displayName(displayName) {
    LockPatience patience(timing, LockPatience::Clock::now());
    std::minstd_rand jitter{std::random_device{}()};
    for (;;) {
        const int fd = openTable(m_path, missing);
        if (fd < 0) {
            if (errno == ENOENT && missing == Missing::Refuse) {
                throw cannotOpenFile(displayName);
            }
            throw cannotCreateFile(displayName);
        }
        struct stat opened {};
        if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_nlink > 1 ||
            (opened.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
            ::close(fd);
            throw cannotCreateFile(displayName);
        }
        const Attempt attempt = tryLock(fd);
        if (attempt == Attempt::Failed) {
            ::close(fd);
            throw cannotCreateFile(displayName);
        }
        if (attempt == Attempt::Locked) {
            struct stat named {};
            if (::lstat(m_path.c_str(), &named) == 0 && sameFile(named, opened)) {
                m_handle = fd;
                return;
            }
        }
        // Held by another program, or replaced while we locked: the name is opened again,
        // so a save that renamed a new table over it is waited for on the new table.
        ::close(fd);
        const LockPatience::Identity seen{static_cast<std::uint64_t>(opened.st_dev),
                                          static_cast<std::uint64_t>(opened.st_ino)};
        if (patience.exhausted(seen, LockPatience::Clock::now())) {
            throw cannotCreateFile(displayName);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5 + jitter() % 25));
    }
}

FileLock::~FileLock() {
    // Closing the locked file is what lets go of the lock.
    ::close(static_cast<int>(m_handle));
}

std::string FileLock::read(std::size_t maxBytes) const {
    const int fd = static_cast<int>(m_handle);
    std::string bytes;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::pread(fd, buffer, sizeof buffer, static_cast<off_t>(bytes.size()));
        if (got == 0) {
            return bytes;
        }
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw cannotOpenFile(m_displayName);
        }
        if (bytes.size() + static_cast<std::size_t>(got) > maxBytes) {
            throw cannotOpenFile(m_displayName);
        }
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
}

void FileLock::replace(std::string_view bytes) const {
    struct stat locked {};
    if (::fstat(static_cast<int>(m_handle), &locked) != 0) {
        throw cannotCreateFile(m_displayName);
    }
    ReplacedAttributes kept;
    kept.permissions = locked.st_mode & 07777;
    kept.owner = locked.st_uid;
    kept.group = locked.st_gid;
    replaceFileContents(m_path, bytes, m_displayName, kept);
}

} // namespace velinor
