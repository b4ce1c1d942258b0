#include "tool_runner.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/wait.h>
#include <unistd.h>

namespace velinor::testing {

ToolResult runTool(const std::string& arguments) {
    ToolResult result;
    // Standard error goes to a file of its own, read once the tool has ended.
    std::string errorPath =
        (std::filesystem::temp_directory_path() / "velinor-tool-stderr-XXXXXX").string();
    const int errorFile = mkstemp(errorPath.data());
    if (errorFile < 0) {
        return result;
    }
    close(errorFile);
    const std::string command =
        std::string("'") + VELINOR_TOOL + "' " + arguments + " 2>'" + errorPath + "'";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe != nullptr) {
        std::array<char, 4096> buffer{};
        std::size_t n = 0;
        while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
            result.out.append(buffer.data(), n);
        }
        const int raw = pclose(pipe);
        result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }
    std::ifstream errors(errorPath, std::ios::binary);
    result.err.assign(std::istreambuf_iterator<char>(errors), std::istreambuf_iterator<char>());
    std::filesystem::remove(errorPath);
    return result;
}

} // namespace velinor::testing
