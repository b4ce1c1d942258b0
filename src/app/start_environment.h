#pragma once

#include "app/play_folder.h"

#include <filesystem>

namespace velinor {

// What this system says about where to play, for a program whose installed question files
// are in `shipped`: the user's own folder and the class folder a school set (on Linux in
// /etc/velinor/velinor.conf, on Windows in the registry, app/windows_start.h). The drill
// and the teacher's program start from the same answer.
StartEnvironment startEnvironment(const std::filesystem::path& shipped);

} // namespace velinor
