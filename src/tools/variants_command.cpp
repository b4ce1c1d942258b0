#include "tools/tool_commands.h"

#include "chem/code_structure.h"
#include "chem/name_forms.h"
#include "core/bank/accepted_forms.h"
#include "core/bank/formula_lines.h"
#include "core/bank/bank_text.h"
#include "core/bank/question_bank.h"
#include "core/files/atomic_file.h"
#include "core/files/file_lock.h"
#include "core/files/file_trust.h"
#include "core/text/text_lines.h"
#include "core/text/velinor_error.h"
#include "tools/text_faults.h"
#include "tools/tool_folder.h"
#include "tools/tool_options.h"

#include <filesystem>
#include <iostream>
#include <set>
#include <system_error>
#include <utility>

namespace velinor::tool {

namespace {

namespace fs = std::filesystem;

struct VariantsOptions {
    fs::path folder;
    bool dryRun = false;
    chem::NameForms kinds = chem::NameForms::Systematic;
};

VariantsOptions readOptions(const Arguments& args) {
    static constexpr OptionSpec kOptions[] = {{"--dry-run", false}, {"--usual", false}};
    const ToolOptions given(args, kOptions);
    given.operandCount(0, 1, "un dossier");
    VariantsOptions options;
    options.dryRun = given.has("--dry-run");
    options.folder = options.dryRun ? bankFolderToRead(given.operands())
                                    : bankFolderToWrite(given.operands());
    if (given.has("--usual")) {
        options.kinds = chem::NameForms::WithUsualNames;
    }
    return options;
}

// The lines of the file, kept as they are: a teacher's own come first and stay. A file
// a pupil could have written is no teacher's.
std::vector<std::string> presentLines(const fs::path& file, std::string_view bytes) {
    if (const auto why = whyOthersMayChange(file)) {
        throw untrustedFile(kAcceptedFormsFileName, *why);
    }
    // Written back in Windows-1252: a character it could not hold refuses the file.
    return splitLines(textToRewrite(kAcceptedFormsFileName, std::string(bytes)));
}

// The lines the bank's structures give, each "name!form" once, in the order of the bank.
std::vector<std::pair<std::string, std::string>> generatedPairs(
    const std::vector<std::string>& formulaLines, chem::NameForms kinds) {
    std::vector<std::pair<std::string, std::string>> pairs;
    for (std::size_t i = 1; i < formulaLines.size(); ++i) {
        const auto structure =
            chem::readCodeStructure(std::string(splitFormulaLine(formulaLines[i]).code));
        if (!structure.mol) {
            continue;
        }
        const auto names = chem::acceptedNames(*structure.mol, kinds);
        if (!names) {
            continue;
        }
        const std::string name = utf8ToWindows1252(names->name).bytes;
        for (const auto& form : names->forms) {
            pairs.emplace_back(name, utf8ToWindows1252(form).bytes);
        }
    }
    return pairs;
}

std::vector<std::string> missingLines(const std::vector<std::string>& lines,
                                      const std::vector<std::pair<std::string, std::string>>& pairs) {
    std::set<std::pair<std::string, std::string>> present;
    AcceptedFormLine pair;
    for (const auto& line : lines) {
        if (splitAcceptedFormLine(line, pair)) {
            present.emplace(pair.name, pair.form);
        }
    }
    std::vector<std::string> added;
    for (const auto& [name, form] : pairs) {
        if (present.emplace(name, form).second) {
            added.push_back(name + "!" + form);
        }
    }
    return added;
}

int runVariants(const Arguments& args) {
    const auto options = readOptions(args);
    const fs::path target = options.folder / kAcceptedFormsFileName;
    std::vector<std::string> added;
    try {
        BankText formulas = readBankText(options.folder / kFormulaFileName, kFormulaFileName);
        warnTextFaults(formulas.faults);
        const auto formulaLines = splitLines(formulas.bytes);
        // The names are worked out before the lock: the RDKit work over a whole bank would
        // keep another teacher waiting.
        const auto pairs = generatedPairs(formulaLines, options.kinds);
        std::error_code error;
        const bool present = fs::symlink_status(target, error).type() != fs::file_type::not_found;
        // A file that cannot be read (a folder, a FIFO in its place) says so as such.
        const auto lines = present ? presentLines(target, readFileBytes(target,
                                                                        kAcceptedFormsFileName))
                                   : std::vector<std::string>{};
        if (options.dryRun) {
            for (const auto& line : missingLines(lines, pairs)) {
                std::cout << windows1252ToUtf8(line) << '\n';
            }
            return 0;
        }
        // Under the file's lock from the read to the write, as add holds the bank's: two
        // teachers at once both keep their lines.
        const FileLock lock(resolveSaveTarget(target, kAcceptedFormsFileName),
                            kAcceptedFormsFileName, FileLock::Timing{std::chrono::seconds(60)});
        auto locked = presentLines(target, lock.read());
        added = missingLines(locked, pairs);
        locked.insert(locked.end(), added.begin(), added.end());
        lock.replace(joinLinesCrLf(locked));
    } catch (const VelinorError& error) {
        std::cout << windows1252ToUtf8(error.what()) << '\n';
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
