#pragma once

#include "app/play_folder.h"
#include "app/seeded_copies.h"

#include <filesystem>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace velinor {

// The user's own folder made ready for a start from the menu. It keeps the user's
// records (score.txt, made from the installed one the first time) and their own bank
// only if they made one; otherwise the bank is the installed one, read in place, so that
// a new installation reaches every user at their next start. A bank an older version
// copied there is retired (app/seeded_copies.h), and the records follow their families
// to the bank now played (app/record_families.h). `problems` holds one French line
// (UTF-8) for each thing that could not be done; without a place the drill plays on
// nothing.
struct UserFolder {
    std::optional<PlayPlace> place;
    std::string problems;
};
UserFolder prepareUserFolder(const std::filesystem::path& folder,
                             const std::filesystem::path& installed,
                             std::span<const std::uint64_t> shipped = shippedBankFingerprints());

} // namespace velinor
