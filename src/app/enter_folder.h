#pragma once

#include "app/command_line.h"

#include <filesystem>

namespace velinor {

// Makes the folder the request chooses the working folder, before any window loads its
// files by their bare names. What cannot be done is shown in an error box; the drill then
// plays where no question file is, as it does when its files are missing. `shipped` is
// the folder of the installed question files.
void enterPlayFolder(const StartRequest& request, const std::filesystem::path& shipped);

} // namespace velinor
