#include "app/user_folder.h"

#include "app/start_files.h"
#include "app/record_families.h"
#include "app/seeded_copies.h"
#include "core/bank/question_bank.h"
#include "core/drill/best_times.h"

#include <system_error>

namespace velinor {

namespace fs = std::filesystem;

UserFolder prepareUserFolder(const fs::path& folder, const fs::path& installed,
                             std::span<const std::uint64_t> shipped) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (!error && !fs::is_directory(folder, error) && !error) {
        error = std::make_error_code(std::errc::not_a_directory);
    }
    if (error) {
        return {std::nullopt, cannot("créer le dossier", folder, {}, error) + "\n"};
    }
    std::string problems;
    const fs::path records = folder / kScoreFileName;
    if (!fs::exists(records, error) && !error) {
        if (const auto copied = copyBesideThenRename(installed / kScoreFileName, records)) {
            problems += cannot("copier le fichier", installed / kScoreFileName,
                               "dans " + shown(folder), copied) +
                        "\n";
        }
    }
    Retirement retirement = retireSeededCopies(folder, installed, shipped);
    problems += retirement.problem;
    const bool ownBank = fs::exists(folder / kFamilyFileName, error) ||
                         fs::exists(folder / kFormulaFileName, error);
    const fs::path bank = ownBank ? folder : installed;
    problems += keepRecordsWithFamilies(folder, bank, installed, retirement.labels);
    return {PlayPlace{bank, folder}, std::move(problems)};
}

} // namespace velinor
