#include "tools/tool_commands.h"

#include <iostream>

namespace velinor::tool {

int runSheet(const Arguments&) {
    std::cerr << "velinor-tool sheet: not available yet\n";
    return 2;
}

} // namespace velinor::tool
