#pragma once

#include "core/bank/accepted_forms.h"
#include "core/bank/bank_check.h"

#include <string>
#include <vector>

namespace velinor::chem {

// The optional file beside formule.txt that lists names a bank may give instead of the
// generated one.
inline constexpr const char* kAlternativeNamesFileName = kAcceptedFormsFileName;

// The bank's names held to the names generated from what each FormulaCode draws.
struct NameCheck {
    std::vector<BankFinding> errors;   // "nom attendu « X »"
    std::vector<BankFinding> unproved; // molecules the generator does not name
};

// `formulaLines` and `alternativeLines` are the files' lines as read, Windows-1252; the
// messages are UTF-8. A FormulaCode that draws no molecule is left to the other checks.
NameCheck checkBankNames(const std::vector<std::string>& formulaLines,
                         const std::vector<std::string>& alternativeLines);

} // namespace velinor::chem
