#include "tools/tool_commands.h"

#include "chem/code_structure.h"
#include "chem/name_forms.h"
#include "core/bank/accepted_forms.h"
#include "core/bank/formula_lines.h"
#include "core/bank/question_bank.h"
#include "core/text/text_lines.h"
#include "core/text/velinor_error.h"
#include "tools/output_file.h"
#include "tools/tool_options.h"

#include <filesystem>
#include <iostream>
#include <set>
#include <utility>

namespace velinor::tool {

namespace {

namespace fs = std::filesystem;

struct VariantsOptions {
    fs::path folder = ".";
    bool dryRun = false;
    chem::NameForms kinds = chem::NameForms::Systematic;
};

VariantsOptions readOptions(const Arguments& args) {
    static constexpr OptionSpec kOptions[] = {{"--dry-run", false}, {"--usual", false}};
    const ToolOptions given(args, kOptions);
    given.operandCount(0, 1, "un dossier");
    VariantsOptions options;
    if (!given.operands().empty()) {
        options.folder = given.operands().front();
    }
    options.dryRun = given.has("--dry-run");
    if (given.has("--usual")) {
        options.kinds = chem::NameForms::WithUsualNames;
    }
    return options;
}

// The lines already in the file, kept as they are: a teacher's own come first and stay.
std::vector<std::string> presentLines(const fs::path& folder) {
    return fs::exists(fs::symlink_status(folder / kAcceptedFormsFileName))
               ? readLines(folder / kAcceptedFormsFileName, kAcceptedFormsFileName)
               : std::vector<std::string>{};
}

int runVariants(const Arguments& args) {
    const auto options = readOptions(args);
    std::vector<std::string> formulaLines;
    std::vector<std::string> lines;
    try {
        formulaLines = readLines(options.folder / kFormulaFileName, kFormulaFileName);
        lines = presentLines(options.folder);
    } catch (const VelinorError& error) {
        std::cout << windows1252ToUtf8(error.what()) << '\n';
        return 1;
    }
    std::set<std::pair<std::string, std::string>> present;
    AcceptedFormLine pair;
    for (const auto& line : lines) {
        if (splitAcceptedFormLine(line, pair)) {
            present.emplace(pair.name, pair.form);
        }
    }
    std::vector<std::string> added;
    for (std::size_t i = 1; i < formulaLines.size(); ++i) {
        const auto structure =
            chem::readCodeStructure(std::string(splitFormulaLine(formulaLines[i]).code));
        if (!structure.mol) {
            continue;
        }
        const auto names = chem::acceptedNames(*structure.mol, options.kinds);
        if (!names) {
            continue;
        }
        const std::string name = utf8ToWindows1252(names->name).bytes;
        for (const auto& form : names->forms) {
            const std::string bytes = utf8ToWindows1252(form).bytes;
            if (present.emplace(name, bytes).second) {
                added.push_back(name + "!" + bytes);
            }
        }
    }
    if (options.dryRun) {
        for (const auto& line : added) {
            std::cout << windows1252ToUtf8(line) << '\n';
        }
        return 0;
    }
    lines.insert(lines.end(), added.begin(), added.end());
    const fs::path target = options.folder / kAcceptedFormsFileName;
    if (!writeOutputFile(target, joinLinesCrLf(lines))) {
        return 1;
    }
    std::cout << added.size() << (added.size() > 1 ? " lignes ajoutées à " : " ligne ajoutée à ")
              << target.string() << '\n';
    return 0;
}

} // namespace

const ToolCommand kVariantsCommand{
    "variants", runVariants,
    "velinor-tool variants [DOSSIER] [--usual] [--dry-run]\n"
    "  Les noms calculés d'après la structure suivent les recommandations de 1993 et\n"
    "  de 2013 ; --usual ajoute les noms d'usage (acétone, acide acétique), --dry-run\n"
    "  écrit les lignes à ajouter au lieu de modifier le fichier. Les lignes déjà\n"
    "  présentes restent.\n",
    false, "Ajoute à DOSSIER/variantes.txt les autres noms corrects de chaque molécule."};

} // namespace velinor::tool
