#pragma once

#include "app/command_line.h"

#include <filesystem>

namespace velinor {

// The folder the request chooses, for the windows to load the drill's files from; the
// working folder stays as it was. What cannot be done is shown in an error box; the drill
// then plays where no question file is, as it does when its files are missing. `shipped`
// is the folder of the installed question files.
std::filesystem::path openPlayFolder(const StartRequest& request,
                                     const std::filesystem::path& shipped);

} // namespace velinor
