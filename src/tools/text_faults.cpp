#include "tools/text_faults.h"

#include "core/text/windows1252.h"

#include <iostream>

namespace velinor::tool {

void warnTextFaults(const std::vector<BankFinding>& faults) {
    for (const auto& fault : faults) {
        std::cerr << windows1252ToUtf8(formatFinding(fault)) << '\n';
    }
}

} // namespace velinor::tool
