#pragma once

#include "core/text/windows1252.h"

#include <string>
#include <string_view>
#include <vector>

namespace velinor::tool {

using Arguments = std::vector<std::string>;

// The exit status of a bad argument: velinor-tool then prints the command's usage. A
// command says what is wrong by throwing BadArgument (tools/tool_options.h).
inline constexpr int kUsageError = 2;

struct ToolCommand {
    std::string_view name;
    // Takes the arguments after the command's name and returns the exit status.
    int (*run)(const Arguments& args);
    // Lines that start with "velinor-tool" are synopses, indented lines explain, in the
    // words of the manual page.
    std::string_view usage;
    // Drawing measures texts, hence a GUI application, but never a display.
    bool needsFonts;
    // One sentence for the list of commands.
    std::string_view description = {};
};

// A code typed on the command line (UTF-8) as the drill's bytes.
inline std::string codeFromArgument(const std::string& utf8) {
    return utf8ToWindows1252(utf8).bytes;
}

extern const ToolCommand kRenderCommand;
extern const ToolCommand kTraceCommand;
extern const ToolCommand kCheckCommand;
extern const ToolCommand kSheetCommand;
extern const ToolCommand kStructureCommand;
extern const ToolCommand kDrawCommand;
extern const ToolCommand kNameCommand;
extern const ToolCommand kAddCommand;
extern const ToolCommand kVariantsCommand;
extern const ToolCommand kInitCommand;
extern const ToolCommand kJudgeCommand;

} // namespace velinor::tool
