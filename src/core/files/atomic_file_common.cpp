#include "core/files/atomic_file.h"

#if defined(_WIN32)
#include "core/files/windows_handle.h"
#include "core/files/windows_replace.h"
#endif

namespace velinor {

namespace {

namespace fs = std::filesystem;

// Only what a killed save can have left: a regular file, never a link someone planted.
bool strayFile(const fs::directory_entry& entry, std::error_code& error) {
#if defined(_WIN32)
    // A junction or another reparse point may call itself a regular file.
    if (windowsFileKind(entry.path()).isLink()) {
        return false;
    }
#endif
    return entry.symlink_status(error).type() == fs::file_type::regular;
}

// Windows: a save whose table lock is let go before its rename keeps its new table
// locked under the temporary name until it is in place (see FileLock), and a temporary
// opened for deletion by others would be removed under it.
bool heldByLiveSave([[maybe_unused]] const fs::path& path) {
#if defined(_WIN32)
    const WindowsHandle file(::CreateFileW(path.c_str(), GENERIC_READ,
                                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                           nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid()) {
        return true;
    }
    OVERLAPPED at{};
    at.Offset = kTableLockOffset;
    if (::LockFileEx(file.get(), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0,
                     &at) == 0) {
        return true;
    }
    ::UnlockFileEx(file.get(), 0, 1, 0, &at);
#endif
    return false;
}

} // namespace

void removeStrayTemporaries(const fs::path& path, std::chrono::seconds olderThan) {
    const fs::path::string_type dot = fs::path(".").native();
    const fs::path::string_type prefix = dot + path.filename().native() + dot;
    const auto folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    const auto now = fs::file_time_type::clock::now();
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code entryError;
        if (it->path().filename().native().starts_with(prefix) && strayFile(*it, entryError) &&
            (olderThan <= std::chrono::seconds::zero() ||
             now - it->last_write_time(entryError) > olderThan) &&
            !entryError && !heldByLiveSave(it->path())) {
            fs::remove(it->path(), entryError);
        }
    }
}

void writeFileAtomically(const fs::path& target, std::string_view bytes,
                         const std::string& displayName) {
    const auto path = resolveSaveTarget(target, displayName);
    requireReplaceable(path, displayName);
    replaceFileContents(path, bytes, displayName);
}

} // namespace velinor
