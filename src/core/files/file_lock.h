#pragma once

#include "core/files/file_read.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace velinor {

// An exclusive lock between programs, possibly on several machines sharing a folder,
// taken on the shared file itself through the kernel's lock table: the kernel lets go
// when the owner ends in any way, so no lock is ever left stale, and since nothing but
// the file is involved, no lock can be planted beside it. The file is opened without
// following a link and must be a regular file of one name with a write bit; it is
// locked, then checked to be still the file at `path` (a save of another program may
// have replaced it meanwhile, and then the new one is locked instead). Everything a
// save reads and the attributes it keeps come through the locked file, never by name.
class FileLock {
public:
    // `wait` is how long a save waits after the last sign that the others are getting on
    // (see LockPatience), `ceiling` how long it waits at all.
    struct Timing {
        std::chrono::milliseconds wait{15000};
        std::chrono::milliseconds ceiling{120000};
    };
    enum class Missing { Create, Refuse };

    // Waits for the lock of the file at `path`, sleeping between tries, as LockPatience
    // says. Throws cannotCreateFile(displayName) when the file cannot be locked for
    // writing: held by another program all that time, not a regular file,
    // a symlink, several names, no write right or bit; a missing file is created empty,
    // or with Missing::Refuse gives cannotOpenFile(displayName).
    FileLock(std::filesystem::path path, const std::string& displayName, Timing timing,
             Missing missing = Missing::Create);
    FileLock(std::filesystem::path path, const std::string& displayName);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // The locked file's bytes; throws cannotOpenFile(displayName) on a read error or a
    // file over `maxBytes`.
    std::string read(std::size_t maxBytes = kMaxReadBytes) const;

    // Replaces the locked file with `bytes` in one step (see replaceFileContents), the new
    // file taking the permission bits and owner of the locked one.
    void replace(std::string_view bytes) const;

private:
    std::filesystem::path m_path;
    std::string m_displayName;
    // Windows lets go of it in replace where the system cannot rename over an open file.
    mutable std::intptr_t m_handle = -1;
};

// When a save waiting for the lock gives up. Each save of another drill renames a new
// table over the name, so a table of another identity under the name means one more of
// them is done: the wait starts again, and is thus bounded by the work of the savers
// ahead, however slow a busy machine makes each one, rather than by a fixed time. A
// holder that makes no progress (a drill hung while saving) is given up on after `wait`,
// and nobody waits past `ceiling`, however many saves follow each other.
class LockPatience {
public:
    using Clock = std::chrono::steady_clock;
    // The file system's identity of a table: device or volume, and file number.
    struct Identity {
        std::uint64_t volume = 0;
        std::uint64_t file = 0;
        bool operator==(const Identity&) const = default;
    };

    LockPatience(FileLock::Timing timing, Clock::time_point start)
        : m_wait(timing.wait), m_deadline(start + timing.wait),
          m_ceiling(start + timing.ceiling) {}

    // After a try at `now` that found the table `seen` held by another: whether to stop.
    bool exhausted(const Identity& seen, Clock::time_point now) {
        if (m_anySeen && !(m_seen == seen)) {
            m_deadline = now + m_wait;
        }
        m_seen = seen;
        m_anySeen = true;
        return now >= m_deadline || now >= m_ceiling;
    }

private:
    std::chrono::milliseconds m_wait;
    Clock::time_point m_deadline;
    Clock::time_point m_ceiling;
    Identity m_seen;
    bool m_anySeen = false;
};

} // namespace velinor
