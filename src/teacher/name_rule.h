#pragma once

#include "core/bank/folder_settings.h"

#include <filesystem>

namespace velinor::teacher {

// Sets the folder's rule for accepted names in reglages.txt: the "noms" line is replaced,
// or written first when there is none; every other line stays as it was, the keys of a
// later version among them. Written beside and renamed over, Windows-1252, CR LF; throws
// a VelinorError when the file cannot be read or written.
void saveNameRule(const std::filesystem::path& folder, NameRule rule);

} // namespace velinor::teacher
