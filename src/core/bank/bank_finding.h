#pragma once

#include <string>

namespace velinor {

// One fault of the question bank, placed by file and line (counted from 1) so that the
// teacher can go straight to it. The message is Windows-1252 text, like every text of
// the drill.
struct BankFinding {
    std::string file;
    int line = 0;
    std::string message;
    bool operator==(const BankFinding&) const = default;
};

// "file:line: message"
std::string formatFinding(const BankFinding& finding);

} // namespace velinor
