#pragma once

#include <string>

namespace velinor::testing {

struct ToolResult {
    int status = -1;
    std::string out; // standard output
    std::string err; // standard error
};

// Runs velinor-tool with `arguments` (already quoted for the shell).
ToolResult runTool(const std::string& arguments);

} // namespace velinor::testing
