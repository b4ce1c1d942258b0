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
    struct Timing {
        std::chrono::milliseconds wait{5000};
    };
    enum class Missing { Create, Refuse };

    // Waits for the lock of the file at `path`, sleeping between tries, at most
    // `timing.wait`. Throws cannotCreateFile(displayName) when the file cannot be
    // locked for writing: held by another program all that time, not a regular file,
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

} // namespace velinor
