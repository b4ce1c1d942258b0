#include "core/files/atomic_file.h"

#include "core/text/velinor_error.h"

#include <atomic>
#include <cstdint>
#include <random>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velinor {

namespace {

std::string uniqueSuffix() {
    static std::atomic<unsigned> counter{0};
    static thread_local std::mt19937_64 generator{std::random_device{}()};
    static constexpr char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::uint64_t value = generator() ^ (static_cast<std::uint64_t>(++counter) << 40);
    std::string out;
    for (int i = 0; i < 10; ++i) {
        out += kDigits[value % 36];
        value /= 36;
    }
    return out;
}

std::filesystem::path temporaryBeside(const std::filesystem::path& path) {
    return path.parent_path() / ("." + path.filename().string() + "." + uniqueSuffix() + ".tmp");
}

} // namespace

namespace {

constexpr int kMaxLinkHops = 8;

class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor() { reset(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }
    // The close of a written file reports late write errors (NFS): it must be checked.
    bool close() {
        const int fd = m_fd;
        m_fd = -1;
        return fd < 0 || ::close(fd) == 0;
    }

private:
    void reset() {
        if (m_fd >= 0) {
            ::close(m_fd);
            m_fd = -1;
        }
    }
    int m_fd;
};

std::filesystem::path folderOf(const std::filesystem::path& path) {
    return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

bool linkIsTrusted(const std::filesystem::path& link, const struct stat& linkInfo) {
    if (linkInfo.st_uid == ::geteuid()) {
        return true;
    }
    struct stat folderInfo {};
    return ::stat(folderOf(link).c_str(), &folderInfo) == 0 && folderInfo.st_uid == linkInfo.st_uid;
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// macOS's fsync leaves the data in the drive's cache; only F_FULLFSYNC reaches the disk.
int syncFile(int fd) {
#if defined(__APPLE__)
    if (::fcntl(fd, F_FULLFSYNC) == 0) {
        return 0;
    }
#endif
    return ::fsync(fd);
}

void syncFolder(const std::filesystem::path& folder) {
    // Some file systems refuse to sync a folder; the rename is done all the same.
    const Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() >= 0) {
        ::fsync(fd.get());
    }
}

} // namespace

std::filesystem::path resolveSaveTarget(const std::filesystem::path& target,
                                        const std::string& displayName) {
    std::filesystem::path current = target;
    for (int hop = 0; hop <= kMaxLinkHops; ++hop) {
        struct stat info {};
        if (::lstat(current.c_str(), &info) != 0) {
            // A missing file is created, unless a link promised it elsewhere.
            if (errno == ENOENT && hop == 0) {
                return current;
            }
            throw cannotCreateFile(displayName);
        }
        if (S_ISREG(info.st_mode)) {
            return current;
        }
        if (!S_ISLNK(info.st_mode) || !linkIsTrusted(current, info)) {
            throw cannotCreateFile(displayName);
        }
        std::error_code ec;
        const auto destination = std::filesystem::read_symlink(current, ec);
        if (ec) {
            throw cannotCreateFile(displayName);
        }
        current = destination.is_absolute() ? destination : folderOf(current) / destination;
    }
    throw cannotCreateFile(displayName);
}

void requireReplaceable(const std::filesystem::path& path, const std::string& displayName) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
        if (errno == ENOENT) {
            return;
        }
        throw cannotCreateFile(displayName);
    }
    if (!S_ISREG(info.st_mode) || info.st_nlink > 1 ||
        (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(path.c_str(), W_OK) != 0) {
        throw cannotCreateFile(displayName);
    }
}

void replaceFileContents(const std::filesystem::path& path, std::string_view bytes,
                         const std::string& displayName) {
    struct stat old {};
    if (::lstat(path.c_str(), &old) != 0 || !S_ISREG(old.st_mode)) {
        replaceFileContents(path, bytes, displayName, ReplacedAttributes{});
        return;
    }
    replaceFileContents(path, bytes, displayName,
                        ReplacedAttributes{old.st_mode & 07777u, old.st_uid, old.st_gid});
}

void replaceFileContents(const std::filesystem::path& path, std::string_view bytes,
                         const std::string& displayName, const ReplacedAttributes& kept) {
    // A new file is made with the bits a plain create would give it, umask applied.
    const bool replacing = kept.owner >= 0 && kept.group >= 0;
    std::filesystem::path temporary;
    int fd = -1;
    // A name left by a killed save, or planted, is simply passed by: the next try
    // draws another name.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = temporaryBeside(path);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                    replacing ? S_IRUSR | S_IWUSR : (kept.permissions & 0777));
        if (fd < 0 && errno != EEXIST) {
            break;
        }
    }
    if (fd < 0) {
        throw cannotCreateFile(displayName);
    }
    Descriptor file(fd);
    auto fail = [&]() -> void {
        file.close();
        ::unlink(temporary.c_str());
        throw cannotCreateFile(displayName);
    };
    if (replacing) {
        // Only the super-user can give the file back its owner; the group is kept when the
        // saver belongs to it, so the rest of the class may still write.
        if (::fchown(file.get(), static_cast<uid_t>(kept.owner), static_cast<gid_t>(kept.group)) !=
            0) {
            [[maybe_unused]] const int ignored =
                ::fchown(file.get(), static_cast<uid_t>(-1), static_cast<gid_t>(kept.group));
        }
        if (::fchmod(file.get(), kept.permissions & 07777 & ~(S_ISUID | S_ISGID)) != 0) {
            fail();
        }
    }
    if (!writeAll(file.get(), bytes) || syncFile(file.get()) != 0 || !file.close()) {
        fail();
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        throw cannotCreateFile(displayName);
    }
    syncFolder(folderOf(path));
}

} // namespace velinor
