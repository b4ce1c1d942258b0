#include "tools/tool_commands.h"

#include "core/bank/question_bank.h"
#include "core/text/windows1252.h"
#include "teacher/bank_report.h"
#include "tools/tool_folder.h"
#include "tools/tool_options.h"

#include <filesystem>
#include <iostream>

namespace velinor::tool {

namespace {

// French counts 0 and 1 in the singular.
std::string molecules(std::size_t count) {
    return std::to_string(count) + (count > 1 ? " molécules" : " molécule");
}

int runCheck(const Arguments& args) {
    const ToolOptions options(args, {});
    options.operandCount(0, 1, "un dossier");
    const std::filesystem::path folder = bankFolderToRead(options.operands());
    const teacher::BankReport report = teacher::checkBankFolder(folder);
    for (const auto& finding : report.findings) {
        std::cout << finding.text << '\n';
    }
    for (const auto& fault : report.folderFaults) {
        std::cout << folder.string() << " : " << fault << '\n';
    }
    for (std::size_t i = 0; i < report.pools.size(); ++i) {
        const auto& pool = report.pools[i];
        std::cout << "famille " << i + 1 << " « " << windows1252ToUtf8(pool.label) << " » ("
                  << windows1252ToUtf8(pool.code) << ") : " << molecules(pool.size) << '\n';
    }
    if (report.moleculeCount) {
        std::cout << molecules(*report.moleculeCount) << " dans " << kFormulaFileName << '\n';
    }
    return report.faulty ? 1 : 0;
}

} // namespace

const ToolCommand kCheckCommand{
    "check", runCheck,
    "velinor-tool check [DOSSIER]\n"
    "  Un défaut par ligne sous la forme fichier:ligne: message, dans l'ordre des\n"
    "  lignes, puis le nombre de molécules de chaque famille ; code de retour 1 quand\n"
    "  un défaut est trouvé. Les chevauchements de textes ne sont que des\n"
    "  avertissements.\n",
    false, "Vérifie les trois fichiers de questions d'un dossier."};

} // namespace velinor::tool
