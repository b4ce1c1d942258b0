/*
 * Judges pairs of expected name and answer read from standard input and prints one tab-separated
 * verdict line for each well-formed pair. The judge is set up from the folder, then given a namer
 * that looks in the bank first and falls back on RDKit and the French namer. Text goes to the
 * judge in Windows-1252 and comes back out in UTF-8. Faults and malformed lines go to standard
 * error, so standard output holds verdict lines alone. The bank and the namer have to live as long
 * as the judge is being asked.
 */
#include "tools/tool_commands.h"

#include "chem/code_writer.h"
#include "chem/floor_molecule.h"
#include "chem/french_name.h"
#include "core/answer/bank_molecules.h"
#include "core/answer/folder_judge.h"
#include "core/answer/verdict_wording.h"
#include "core/bank/question_bank.h"
#include "core/text/velinor_error.h"
#include "core/text/windows1252.h"
#include "tools/tool_options.h"

#include <cstddef>
#include <filesystem>
#include <iostream>
#include <limits>
#include <optional>
#include <string>

namespace velinor::tool {

namespace {

namespace fs = std::filesystem;

// The bank's molecules first, as in the drill; the namer for the others, which the tool
// has at hand. A molecule the namer leaves out keeps no name rather than a wrong one.
class ToolNamer : public MoleculeNamer {
public:
    // The bank may be null, when the folder has no formula file. The largest possible count puts
    // no limit on this read, which is done once, before the first lookup.
    explicit ToolNamer(const QuestionBank* bank) : m_bank(bank) {
        m_bank.readMore(std::numeric_limits<std::size_t>::max());
    }

    // Tries the bank, then converts the molecule to RDKit, names it and turns the name into
    // Windows-1252. A failure at any of these steps gives no name at all.
    std::optional<KnownMolecule> known(const nomenclature::Molecule& molecule,
                                       const std::string& canonical) override {
        if (auto found = m_bank.known(molecule, canonical)) {
            return found;
        }
        const auto rdkit = chem::toRdkit(molecule);
        if (!rdkit) {
            return std::nullopt;
        }
        const auto name = chem::frenchName(*rdkit);
        const auto* text = std::get_if<std::string>(&name);
        if (!text) {
            return std::nullopt;
        }
        const Windows1252Text bytes = utf8ToWindows1252(*text);
        if (!bytes.lossless) {
            return std::nullopt;
        }
        // A molecule that has a name but no writable code is still known: its code stays empty,
        // and so does the fourth column under --code.
        const auto code = chem::writeCode(*rdkit);
        const auto* written = std::get_if<std::string>(&code);
        return KnownMolecule{bytes.bytes, written ? *written : std::string()};
    }

private:
    BankMolecules m_bank;
};

// A line as typed in either encoding: UTF-8 when it is valid UTF-8, else Windows-1252.
// Nothing for a UTF-8 character Windows-1252 cannot hold, as the drill's answer box.
std::optional<std::string> windows1252Line(std::string_view line) {
    // decodeUtf8 moves i past each character it reads, which is what advances the loop. The first
    // invalid sequence ends it.
    std::size_t i = 0;
    bool utf8 = true;
    bool high = false;
    while (i < line.size() && utf8) {
        high = high || static_cast<unsigned char>(line[i]) >= 0x80;
        utf8 = decodeUtf8(line, i).has_value();
    }
    // Plain ASCII is the same in both encodings and is returned as it is. A lone byte E9 is not
    // valid UTF-8, so it is kept as Windows-1252, while the pair C3 A9 is valid and becomes E9.
    if (!utf8 || !high) {
        return std::string(line);
    }
    Windows1252Text text = utf8ToWindows1252(line);
    if (!text.lossless) {
        return std::nullopt;
    }
    return std::move(text.bytes);
}

// Nothing when the formula file is absent, so answers can be judged without a bank. The error_code
// overload makes a failed lookup count as absent instead of throwing; a VelinorError from loading
// is caught in runJudge.
std::optional<QuestionBank> bankOf(const fs::path& folder) {
    std::error_code error;
    if (!fs::exists(folder / kFormulaFileName, error)) {
        return std::nullopt;
    }
    return loadQuestionBank(folder);
}

int runJudge(const Arguments& args) {
    static constexpr OptionSpec kOptions[] = {{"--code", false}};
    const ToolOptions given(args, kOptions);
    given.operandCount(0, 1, "un dossier");
    const bool withCode = given.has("--code");
    const fs::path folder =
        given.operands().empty() ? fs::path(".") : fs::path(given.operands()[0]);
    AnswerJudge judge;
    // Declared outside the try because the namer is given a pointer into it, used until the last
    // line is judged.
    std::optional<QuestionBank> bank;
    try {
        std::vector<std::string> faults;
        setUpJudge(judge, folder, faults);
        // Faults in the settings are reported but do not stop the run; only a VelinorError does.
        for (const std::string& fault : faults) {
            std::cerr << windows1252ToUtf8(fault) << '\n';
        }
        bank = bankOf(folder);
    } catch (const VelinorError& error) {
        std::cerr << windows1252ToUtf8(error.what()) << '\n';
        return 1;
    }
    ToolNamer namer(bank ? &*bank : nullptr);
    judge.setNamer(&namer);

    // Becomes 1 when a line cannot be judged. An answer judged wrong leaves it at 0.
    int status = 0;
    std::string line;
    for (std::size_t number = 1; std::getline(std::cin, line); ++number) {
        // A UTF-8 byte order mark can only open the input. Left in place, it would become part of
        // the first expected name.
        if (number == 1 && line.starts_with("\xEF\xBB\xBF")) {
            line.erase(0, 3);
        }
        // getline removes the line feed only, so a CRLF line would otherwise end its answer with a
        // carriage return.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        // The first tab separates the two fields; later ones stay in the answer. A skipped line
        // still counts in number, so messages keep the input's own numbering.
        const auto tab = line.find('\t');
        if (tab == std::string::npos) {
            std::cerr << "ligne " << number << " : il manque la tabulation entre le nom attendu "
                      << "et la réponse\n";
            status = 1;
            continue;
        }
        const auto expected = windows1252Line(std::string_view(line).substr(0, tab));
        if (!expected) {
            std::cerr << "ligne " << number << " : le nom attendu a un caractère que "
                      << "Windows-1252 ne peut pas écrire\n";
            status = 1;
            continue;
        }
        // Unlike the expected name, an answer that does not fit Windows-1252 is not refused here:
        // the judge receives an empty optional and gives the verdict.
        const Verdict verdict =
            judge.judge(*expected, windows1252Line(std::string_view(line).substr(tab + 1)));
        std::cout << verdict.word() << '\t'
                  << (verdict.molecule ? chem::isomericSmiles(*verdict.molecule) : "aucune") << '\t'
                  << windows1252ToUtf8(verdictSentence(verdict));
        if (withCode) {
            // The tab is written even without another molecule, so that with --code a verdict line
            // keeps its fourth column.
            std::cout << '\t' << (verdict.other ? verdict.other->code : std::string());
        }
        std::cout << '\n';
    }
    return status;
}

} // namespace

const ToolCommand kJudgeCommand{
    "judge", runJudge,
    "velinor-tool judge [DOSSIER] [--code]\n"
    "  Lit sur l'entrée des lignes « nom attendu<TAB>réponse » (UTF-8 ou Windows-1252)\n"
    "  et écrit pour chacune, en UTF-8 : juste, accepté ou faux, une tabulation, le SMILES\n"
    "  de la molécule que la réponse nomme (ou aucune), une tabulation, la phrase que\n"
    "  l'exercice affiche. Les réglages (reglages.txt) et les variantes du DOSSIER\n"
    "  (par défaut, le dossier courant) s'appliquent comme dans l'exercice. Avec --code,\n"
    "  une quatrième colonne donne le FormulaCode de l'autre molécule que la réponse\n"
    "  nomme (vide sans autre molécule dessinable).\n",
    false, "Juge des réponses comme l'exercice : juste, accepté ou faux, et sa phrase."};

} // namespace velinor::tool
