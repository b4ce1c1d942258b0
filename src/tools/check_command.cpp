#include "tools/tool_commands.h"

#include <iostream>

namespace velinor::tool {

int runCheck(const Arguments&) {
    std::cerr << "velinor-tool check: not available yet\n";
    return 2;
}

} // namespace velinor::tool
