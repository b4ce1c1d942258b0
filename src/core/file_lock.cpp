/*
 * Implements a lock between programs as a file that only one of them can create. The constructor
 * loops: it tries to claim the file, clears it away if its owner is judged gone, and otherwise
 * sleeps briefly and retries until the deadline. claim reports whether the file was created,
 * already existed or could not be made, and isStale judges an existing one by its age and, outside
 * Windows, by the process id and host name written in it. The destructor removes the file.
 */
#include "core/file_lock.h"

#include "core/velinor_error.h"

#include <charconv>
#include <random>
#include <thread>

#if defined(_WIN32)
#include <cstdio>
#include <cstdlib>
#include <process.h>
#else
#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace velinor {

namespace {

#if defined(_WIN32)

long processId() {
    return _getpid();
}
std::string hostName() {
    const char* name = std::getenv("COMPUTERNAME");
    return name != nullptr ? name : "";
}
bool processAlive(long) {
    return true;
}

#else

long processId() {
    return static_cast<long>(::getpid());
}

std::string hostName() {
    // One byte is held back from gethostname so that a cut name still ends in a zero.
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) != 0) {
        return {};
    }
    return name;
}

bool processAlive(long pid) {
    // Signal 0 delivers nothing and only tests that the process exists; EPERM means it does but
    // belongs to another user. Zero and negative ids are refused first because kill would take
    // them as process groups.
    return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
}

#endif

enum class Claim { Taken, Held, Failed };

// Creates `path` holding `text`, all in one step where the file system allows it:
// the text is written to a private file first and linked to the lock name, so a lock
// is never seen half written, even when its creator is killed.
Claim claim(const std::filesystem::path& path, const std::string& text) {
#if !defined(_WIN32)
    static thread_local std::mt19937_64 generator{std::random_device{}()};
    // The draft sits in the lock's own folder because a hard link cannot cross file systems; the
    // random number keeps competing programs from sharing a draft.
    const auto draft =
        path.parent_path() / ("." + path.filename().string() + "." + std::to_string(generator()));
    const int fd =
        ::open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd >= 0) {
        const bool written =
            ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
        ::close(fd);
        const int linked = written ? ::link(draft.c_str(), path.c_str()) : -1;
        // Saved at once, since close and unlink may change errno before it is tested.
        const int linkError = errno;
        ::unlink(draft.c_str());
        if (linked == 0) {
            return Claim::Taken;
        }
        if (written && linkError == EEXIST) {
            return Claim::Held;
        }
        // USB keys and some shares have no hard links: fall back to an exclusive create.
    }
    // Here the name appears before its text, so another program may read an empty lock; isStale
    // finds no line breaks in it and leaves it alone until it is too old.
    const int direct =
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (direct < 0) {
        return errno == EEXIST ? Claim::Held : Claim::Failed;
    }
    const bool written =
        ::write(direct, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(direct);
    if (!written) {
        ::unlink(path.c_str());
        return Claim::Failed;
    }
    return Claim::Taken;
#else
    std::FILE* file = std::fopen(path.string().c_str(), "wbx");
    if (file == nullptr) {
        std::error_code ec;
        return std::filesystem::exists(path, ec) ? Claim::Held : Claim::Failed;
    }
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    return std::fclose(file) == 0 && written ? Claim::Taken : Claim::Failed;
#endif
}

// Whether the lock at `path` belongs to nobody any more.
bool isStale(const std::filesystem::path& path, std::chrono::seconds staleAfter) {
#if defined(_WIN32)
    std::error_code ec;
    const auto written = std::filesystem::last_write_time(path, ec);
    return !ec && std::filesystem::file_time_type::clock::now() - written > staleAfter;
#else
    // O_NONBLOCK keeps the open from hanging if the path is a pipe; the regular-file test below
    // then turns it away.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return false; // gone already, or not ours to judge
    }
    struct stat info {};
    char buffer[512] = {};
    ssize_t got = -1;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        got = ::read(fd, buffer, sizeof buffer - 1);
    }
    ::close(fd);
    if (got < 0) {
        return false;
    }
    // Age is tested before the owner and settles the matter by itself: with 30 seconds, a lock
    // last written 31 seconds ago is stale even if its process still runs, so work under the lock
    // must be shorter than that.
    if (std::time(nullptr) - info.st_mtime > staleAfter.count()) {
        return true;
    }
    // For "4242\nposte\n" the breaks are at 4 and 10, giving pid 4242 and a host of 5 characters
    // from place 5. A text that does not parse this way counts as held.
    const std::string_view text(buffer, static_cast<std::size_t>(got));
    const auto firstBreak = text.find('\n');
    const auto secondBreak = text.find('\n', firstBreak + 1);
    if (firstBreak == std::string_view::npos || secondBreak == std::string_view::npos) {
        return false;
    }
    long pid = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + firstBreak, pid);
    if (ec != std::errc() || end != text.data() + firstBreak) {
        return false;
    }
    const auto host = text.substr(firstBreak + 1, secondBreak - firstBreak - 1);
    // A process id means something only on its own machine, so the host is compared before the
    // process is asked about.
    return host == hostName() && !processAlive(pid);
#endif
}

} // namespace

std::string FileLock::ownerText() {
    return std::to_string(processId()) + "\n" + hostName() + "\n";
}

FileLock::FileLock(std::filesystem::path lockPath, const std::string& displayName)
    : FileLock(std::move(lockPath), displayName, Timing{}) {}

FileLock::FileLock(std::filesystem::path lockPath, const std::string& displayName, Timing timing)
    : m_path(std::move(lockPath)) {
    const std::string owner = ownerText();
    // Breaking a stale lock is itself done under a second, short-lived lock, so that
    // two programs finding the same stale lock never remove a fresh one by mistake.
    const auto breakerPath = m_path.parent_path() / (m_path.filename().string() + ".break");
    // The steady clock keeps the wait right when the system time is changed. The deadline is
    // tested after a claim, so even a zero wait tries once.
    const auto deadline = std::chrono::steady_clock::now() + timing.wait;
    std::minstd_rand jitter{std::random_device{}()};
    std::error_code ec;
    for (;;) {
        switch (claim(m_path, owner)) {
        case Claim::Taken:
            return;
        case Claim::Failed:
            throw cannotCreateFile(displayName);
        case Claim::Held:
            break;
        }
        if (isStale(m_path, timing.staleAfter)) {
            const Claim breaker = claim(breakerPath, owner);
            if (breaker == Claim::Taken) {
                // Asked again under the breaker: since the first look, another program may have
                // removed the stale lock and a third taken a new one.
                if (isStale(m_path, timing.staleAfter)) {
                    std::filesystem::remove(m_path, ec);
                }
                std::filesystem::remove(breakerPath, ec);
                continue;
            }
            // A breaker left by a program that ended midway would block every later takeover, so
            // it ages out too; the next round tries again.
            if (breaker == Claim::Held && isStale(breakerPath, timing.staleAfter)) {
                std::filesystem::remove(breakerPath, ec);
            }
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            throw cannotCreateFile(displayName);
        }
        // A random pause of 2 to 21 ms keeps waiting programs from retrying in step.
        std::this_thread::sleep_for(std::chrono::milliseconds(2 + jitter() % 20));
    }
}

// Runs only if the constructor succeeded, so a wait that timed out does not delete another owner's
// lock. The error code form keeps a failed removal from throwing out of a destructor.
FileLock::~FileLock() {
    std::error_code ec;
    std::filesystem::remove(m_path, ec);
}

} // namespace velinor
