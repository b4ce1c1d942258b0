#include "chem/bank_names.h"

#include "chem/code_structure.h"
#include "chem/french_name.h"
#include "core/bank/question_bank.h"
#include "core/text/windows1252.h"

namespace velinor::chem {

NameCheck checkBankNames(const std::vector<std::string>& formulaLines,
                         const std::vector<std::string>& alternativeLines) {
    const AcceptedForms accepted(alternativeLines);
    NameCheck check;
    for (std::size_t i = 1; i < formulaLines.size(); ++i) {
        const FormulaLine line = splitFormulaLine(formulaLines[i]);
        const CodeStructure structure = readCodeStructure(std::string(line.code));
        if (!structure.mol) {
            continue;
        }
        const int lineNumber = static_cast<int>(i) + 1;
        const auto generated = frenchName(*structure.mol);
        if (const auto* outside = std::get_if<OutOfScope>(&generated)) {
            check.unproved.push_back({kFormulaFileName, lineNumber,
                                      "nom non vérifié, hors du champ : " + outside->reason});
            continue;
        }
        const std::string& expected = std::get<std::string>(generated);
        const std::string given = windows1252ToUtf8(line.name);
        if (given != expected &&
            !accepted.accepts(utf8ToWindows1252(expected).bytes, std::string(line.name))) {
            check.errors.push_back(
                {kFormulaFileName, lineNumber, "nom attendu « " + expected + " »"});
        }
    }
    return check;
}

} // namespace velinor::chem
