#include "app/seeded_copies.h"

#include "app/start_files.h"
#include "app/record_families.h"
#include "core/bank/accepted_forms.h"
#include "core/bank/question_bank.h"
#include "core/text/text_lines.h"
#include "core/text/velinor_error.h"

#include <algorithm>
#include <array>
#include <system_error>

namespace velinor {

namespace fs = std::filesystem;

namespace {

// Every version of data/famille.txt and data/formule.txt up to the last release that
// copied them into the user's folder. The list never grows: no version copies any more.
constexpr std::array<std::uint64_t, 6> kShippedBanks = {
    0xf2b57a7beae0b1acULL, // famille.txt, fifteen families with the three revisions
    0x8d5e0d704ed5146cULL, // famille.txt, the first fifteen families
    0xcb3f74e11ddb6266ULL, // formule.txt, 310 molecules
    0xa22cf45e0513c180ULL, // formule.txt
    0x5b5901d01f864b30ULL, // formule.txt
    0x797a35e27a79cb3bULL, // formule.txt, the first bank
};

constexpr std::array<const char*, 2> kCopiedBankFiles = {kFamilyFileName, kFormulaFileName};

enum class Copy { Absent, Shipped, Own };

Copy copyKind(const fs::path& file, const fs::path& installed,
              std::span<const std::uint64_t> shipped) {
    std::error_code error;
    if (!fs::exists(file, error) && !error) {
        return Copy::Absent;
    }
    try {
        const std::string bytes = readFileBytes(file, file.filename().string());
        const std::uint64_t print = bankFingerprint(bytes);
        if (std::find(shipped.begin(), shipped.end(), print) != shipped.end()) {
            return Copy::Shipped;
        }
        std::error_code ignored;
        if (fs::exists(installed / file.filename(), ignored) &&
            readFileBytes(installed / file.filename(), file.filename().string()) == bytes) {
            return Copy::Shipped;
        }
    } catch (const VelinorError&) {
        // What cannot be read is not known to be ours to move.
    }
    return Copy::Own;
}

} // namespace

std::uint64_t bankFingerprint(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

std::span<const std::uint64_t> shippedBankFingerprints() {
    return kShippedBanks;
}

Retirement retireSeededCopies(const fs::path& folder, const fs::path& installed,
                              std::span<const std::uint64_t> shipped) {
    std::error_code error;
    if (fs::exists(folder / kAcceptedFormsFileName, error) || error) {
        return {};
    }
    bool anyCopy = false;
    for (const char* name : kCopiedBankFiles) {
        const Copy kind = copyKind(folder / name, installed, shipped);
        if (kind == Copy::Own) {
            return {};
        }
        anyCopy = anyCopy || kind == Copy::Shipped;
    }
    if (!anyCopy) {
        return {};
    }
    Retirement retirement;
    try {
        retirement.labels = familyLabelsIn(folder / kFamilyFileName);
    } catch (const VelinorError&) {
        // Only formule.txt was left: its records stood for no family we can name.
        retirement.labels = std::vector<std::string>{};
    }
    const fs::path retired = folder / kRetiredFolderName;
    fs::create_directories(retired, error);
    if (error) {
        return {std::nullopt, cannot("créer le dossier", retired, {}, error) + "\n"};
    }
    // The records as they were go with the bank they belong to, for whoever wants them.
    fs::copy_file(folder / kScoreFileName, retired / kScoreFileName,
                  fs::copy_options::overwrite_existing, error);
    for (const char* name : kCopiedBankFiles) {
        if (!fs::exists(folder / name, error)) {
            continue;
        }
        fs::rename(folder / name, retired / name, error);
        if (error) {
            return {std::nullopt,
                    cannot("déplacer le fichier", folder / name, "dans " + shown(retired), error) +
                        "\n"};
        }
    }
    return retirement;
}

} // namespace velinor
