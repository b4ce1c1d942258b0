#include "tools/tool_commands.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstring>
#include <string_view>

namespace {

constexpr const char* kUsage = "usage:\n"
                               "  velinor-tool render CODE... -o FILE.png\n"
                               "  velinor-tool trace [--fixed-metrics] CODE...\n"
                               "  velinor-tool check [DIR]\n"
                               "  velinor-tool sheet [DIR] --family N -o FILE.pdf|FILE.png\n"
                               "  velinor-tool structure [--smiles|--formula] CODE...\n"
                               "  velinor-tool structure [DIR] --sdf -o FILE.sdf\n"
                               "  velinor-tool draw --smiles SMILES...\n";

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const std::string_view command = argv[1];
    velinor::tool::Arguments args(argv + 2, argv + argc);
    if (command == "check") {
        return velinor::tool::runCheck(args);
    }
    if (command == "structure") {
        return velinor::tool::runStructure(args);
    }
    if (command == "draw") {
        return velinor::tool::runDraw(args);
    }
    // Drawing needs fonts, hence a GUI application, but never a display.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    QGuiApplication app(argc, argv);
    if (command == "render") {
        return velinor::tool::runRender(args);
    }
    if (command == "trace") {
        return velinor::tool::runTrace(args);
    }
    if (command == "sheet") {
        return velinor::tool::runSheet(args);
    }
    std::fputs(kUsage, stderr);
    return 2;
}
