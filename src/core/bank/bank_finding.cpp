/*
 * Joins a finding's file, line and message into one string.
 */
#include "core/bank/bank_finding.h"

namespace velinor {

std::string formatFinding(const BankFinding& finding) {
    return finding.file + ":" + std::to_string(finding.line) + ": " + finding.message;
}

} // namespace velinor
