#pragma once

#include <chrono>
#include <filesystem>
#include <string>

namespace velinor {

// A lock between programs, possibly on several machines sharing a folder: the lock is
// a file holding the owner's process id and host name, created in one step. A lock
// whose owner is gone (same host, process ended) or that is older than `staleAfter`
// (another host, where the process cannot be asked) is taken over. Portable code,
// no help from the kernel's lock tables, which network shares often lack.
class FileLock {
public:
    struct Timing {
        std::chrono::milliseconds wait{10000};
        std::chrono::seconds staleAfter{30};
    };

    // Waits for the lock at `lockPath`; throws cannotCreateFile(displayName) when it
    // cannot be created or is still held by a live owner after `timing.wait`.
    FileLock(std::filesystem::path lockPath, const std::string& displayName, Timing timing);
    FileLock(std::filesystem::path lockPath, const std::string& displayName);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // What the lock file of this process holds: "pid\nhost\n".
    static std::string ownerText();

private:
    std::filesystem::path m_path;
};

} // namespace velinor
