#include "app/enter_folder.h"

#include "app/play_folder.h"
#include "app/start_environment.h"
#include "app/start_files.h"
#include "core/bank/question_bank.h"

#include <QMessageBox>
#include <QString>

#include <cstdlib>

namespace velinor {

namespace fs = std::filesystem;

namespace {

// A bank that is not where the drill looks is said with the folder it looked in: a
// shortcut started from elsewhere shows at once which folder it played on.
std::string missingBank(const fs::path& folder) {
    std::string missing;
    for (const char* name : {kFamilyFileName, kFormulaFileName}) {
        std::error_code error;
        if (!fs::exists(folder / name, error)) {
            missing += std::string(missing.empty() ? "" : " ni ") + name;
        }
    }
    if (missing.empty()) {
        return {};
    }
    std::error_code ignored;
    return "Ne trouve pas " + missing + " dans le dossier " +
           shown(fs::weakly_canonical(fs::absolute(folder, ignored), ignored)) + "\n";
}

} // namespace

PlayPlace openPlayFolder(const StartRequest& request, const fs::path& shipped) {
    PlayFolder choice = choosePlayFolder(request, startEnvironment(shipped));
    if (choice.place) {
        choice.problem += missingBank(choice.place->bank);
    }
    if (!choice.problem.empty()) {
        QMessageBox::critical(nullptr, QStringLiteral("Velinor"),
                              QString::fromUtf8(choice.problem).trimmed());
    }
    // The root holds no question file and is not the user's to write: the drill then
    // loads nothing, as when its files are missing, and never writes into another bank by
    // mistake.
    return choice.place.value_or(PlayPlace{fs::path("/"), fs::path("/")});
}

} // namespace velinor
