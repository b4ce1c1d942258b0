#include "tool_runner.h"

#include <array>
#include <cstdio>
#include <sys/wait.h>

namespace velinor::testing {

ToolResult runTool(const std::string& arguments) {
    const std::string command = std::string("'") + VELINOR_TOOL + "' " + arguments + " 2>/dev/null";
    ToolResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return result;
    }
    std::array<char, 4096> buffer{};
    std::size_t n = 0;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        result.out.append(buffer.data(), n);
    }
    const int raw = pclose(pipe);
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return result;
}

} // namespace velinor::testing
