#pragma once

#include "core/bank/bank_finding.h"

#include <vector>

namespace velinor::tool {

// What of a teacher's file could not be read as written (readBankText), on standard
// error, one line each in check's words: a command that only reads goes on with the rest.
void warnTextFaults(const std::vector<BankFinding>& faults);

} // namespace velinor::tool
