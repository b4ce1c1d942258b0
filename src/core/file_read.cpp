/*
 * Reads a whole regular file into a string of bytes and refuses one larger than the caller's
 * limit. Both builds check type and size before reading, and report a refusal as cannotOpenFile
 * with the display name. On Windows the checks go by path and exactly the measured size is read.
 * Elsewhere they go by the open descriptor, and reading runs to the end of the file.
 */
#include "core/file_read.h"

#include "core/velinor_error.h"

#if defined(_WIN32)
#include <fstream>
#include <iterator>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace velinor {

#if defined(_WIN32)

std::string readRegularFile(const std::filesystem::path& path, const std::string& displayName,
                            std::size_t maxBytes) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec) || ec) {
        throw cannotOpenFile(displayName);
    }
    const auto size = std::filesystem::file_size(path, ec);
    if (ec || size > maxBytes) {
        throw cannotOpenFile(displayName);
    }
    try {
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            throw cannotOpenFile(displayName);
        }
        std::string bytes(static_cast<std::size_t>(size), '\0');
        in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // A file that shrank since it was measured gives fewer bytes than asked and is refused; an
        // empty file asks for 0, gets 0 and passes.
        if (in.bad() || static_cast<std::size_t>(in.gcount()) != bytes.size()) {
            throw cannotOpenFile(displayName);
        }
        return bytes;
    } catch (const std::ios_base::failure&) {
        throw cannotOpenFile(displayName);
    }
}

#else

namespace {

class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    // A copy would close the same number twice, and the second close could hit a file opened
    // since.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

} // namespace

std::string readRegularFile(const std::filesystem::path& path, const std::string& displayName,
                            std::size_t maxBytes) {
    // O_NONBLOCK keeps the open of a FIFO without writer from waiting forever; the
    // file type is judged on the open descriptor, so a swap after a check cannot fool it.
    const Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0) {
        throw cannotOpenFile(displayName);
    }
    struct stat info {};
    // The sign is tested before the cast, which would turn -1 into a huge size.
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size < 0 ||
        static_cast<unsigned long long>(info.st_size) > maxBytes) {
        throw cannotOpenFile(displayName);
    }
    std::string bytes;
    // The size only saves reallocations; the loop decides how much is returned.
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        if (got == 0) {
            return bytes;
        }
        if (got < 0) {
            // A signal came before any byte was read, so trying again loses nothing.
            if (errno == EINTR) {
                continue;
            }
            throw cannotOpenFile(displayName);
        }
        // A file that grows while it is read is held to the same limit.
        if (bytes.size() + static_cast<std::size_t>(got) > maxBytes) {
            throw cannotOpenFile(displayName);
        }
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
}

#endif

} // namespace velinor
