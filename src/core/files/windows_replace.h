#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace velinor {

// The byte every program of the project locks in a table, as on Linux: far past the end of
// any table, since Windows enforces byte-range locks on reads too and a lock on the data
// would make every other drill's start-up read fail while a save runs.
inline constexpr unsigned long kTableLockOffset = 1ul << 30;

// replaceFileContents for a file the caller holds open, as a lock holds its table. Windows
// 10 on NTFS renames the new file over the open one and the caller keeps it open all
// along; older systems, some shares and Wine refuse to rename over a file anyone holds
// open, and there `letGo` is called to close the caller's own handle just before the
// rename. The new file, under its temporary name beside the table, is locked at
// kTableLockOffset from its creation until it is in place and closed: a drill that locks
// the old table in that moment sees a save in flight (see FileLock) and tries again.
// Windows builds only.
void replaceOpenFile(const std::filesystem::path& path, std::string_view bytes,
                     const std::string& displayName, const std::function<void()>& letGo);

} // namespace velinor
