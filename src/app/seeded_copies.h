#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velinor {

// Older versions copied the installed famille.txt and formule.txt into each user's own
// folder on the first start, and played that copy ever after, so that a new bank never
// reached a pupil. Such a copy is recognised by its bytes, those of a bank we shipped,
// and retired: the user's folder then keeps only what is the user's own.

// FNV-1a, 64 bits, of a file's bytes.
std::uint64_t bankFingerprint(std::string_view bytes);

// The fingerprints of every famille.txt and formule.txt a version that copied them
// shipped.
std::span<const std::uint64_t> shippedBankFingerprints();

// The folder the copies are moved to, inside the user's folder, with the score.txt of
// before they were retired.
inline constexpr const char* kRetiredFolderName = "ancienne-banque";

// When `folder` holds a bank that is only a copy of one we shipped (each of famille.txt
// and formule.txt present there has the bytes of a shipped one, or of the one in
// `installed`, and there is no variantes.txt, which no version copied), moves it to
// kRetiredFolderName and returns the family labels of that copy, in order; a bank the
// user changed or made is theirs and stays. `problem` says what could not be moved.
struct Retirement {
    std::optional<std::vector<std::string>> labels;
    std::string problem;
};
Retirement retireSeededCopies(const std::filesystem::path& folder,
                              const std::filesystem::path& installed,
                              std::span<const std::uint64_t> shipped = shippedBankFingerprints());

} // namespace velinor
