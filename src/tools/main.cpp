#include "tools/tool_commands.h"

#include <QGuiApplication>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string_view>

namespace {

using velinor::tool::ToolCommand;

const std::array kCommands = {
    &velinor::tool::kRenderCommand,    &velinor::tool::kTraceCommand,
    &velinor::tool::kCheckCommand,     &velinor::tool::kSheetCommand,
    &velinor::tool::kStructureCommand, &velinor::tool::kDrawCommand,
    &velinor::tool::kNameCommand,      &velinor::tool::kAddCommand,
    &velinor::tool::kVariantsCommand,
};

bool isSynopsis(std::string_view line) {
    return line.starts_with("velinor-tool");
}

template <typename LineAction> void forEachLine(std::string_view text, LineAction action) {
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size() - 1) + 1;
        action(text.substr(0, end));
        text.remove_prefix(end);
    }
}

void printSynopses(std::ostream& out) {
    out << "usage:\n";
    for (const ToolCommand* command : kCommands) {
        forEachLine(command->usage, [&](std::string_view line) {
            if (isSynopsis(line)) {
                out << "  " << line;
            }
        });
    }
}

void printUsage(std::ostream& out, const ToolCommand& command) {
    bool first = true;
    forEachLine(command.usage, [&](std::string_view line) {
        if (isSynopsis(line)) {
            out << (first ? "usage: " : "       ");
            first = false;
        }
        out << line;
    });
}

const ToolCommand* findCommand(std::string_view name) {
    const auto found = std::find_if(kCommands.begin(), kCommands.end(),
                                    [&](const ToolCommand* c) { return c->name == name; });
    return found == kCommands.end() ? nullptr : *found;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        printSynopses(std::cerr);
        return velinor::tool::kUsageError;
    }
    const std::string_view name = argv[1];
    if (name == "--help") {
        printSynopses(std::cout);
        return 0;
    }
    const ToolCommand* command = findCommand(name);
    if (command == nullptr) {
        printSynopses(std::cerr);
        return velinor::tool::kUsageError;
    }
    const velinor::tool::Arguments args(argv + 2, argv + argc);
    if (std::find(args.begin(), args.end(), "--help") != args.end()) {
        printUsage(std::cout, *command);
        return 0;
    }
    std::optional<QGuiApplication> app;
    if (command->needsFonts) {
        if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
        }
        app.emplace(argc, argv);
    }
    const int status = command->run(args);
    if (status == velinor::tool::kUsageError) {
        printUsage(std::cerr, *command);
    }
    return status;
}
