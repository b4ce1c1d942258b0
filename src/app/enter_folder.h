#pragma once

#include "app/command_line.h"
#include "app/play_folder.h"

#include <filesystem>

namespace velinor {

// The folders the request chooses, for the windows to load the drill's files from; the
// working folder stays as it was. What cannot be done is shown in an error box, naming
// the folder looked in; the drill then plays where no question file is, as it does when
// its files are missing. `shipped` is the folder of the installed question files.
PlayPlace openPlayFolder(const StartRequest& request, const std::filesystem::path& shipped);

} // namespace velinor
