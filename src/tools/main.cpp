#include "tools/tool_commands.h"
#include "tools/tool_folder.h"
#include "tools/tool_options.h"

#include <QGuiApplication>
#include <QtGlobal>

#include <algorithm>
#include <array>
#include <cstdio>
#include <iomanip>
#include <iostream>
#include <optional>
#include <string_view>

#if defined(_WIN32)
#include "app/windows_start.h"

#include <windows.h>
#endif

namespace {

using velinor::tool::ToolCommand;

// One row a command, in the order of the manual page.
const std::array kCommands = {
    &velinor::tool::kRenderCommand,    &velinor::tool::kTraceCommand,
    &velinor::tool::kCheckCommand,     &velinor::tool::kSheetCommand,
    &velinor::tool::kStructureCommand, &velinor::tool::kNameCommand,
    &velinor::tool::kDrawCommand,      &velinor::tool::kAddCommand,
    &velinor::tool::kVariantsCommand,  &velinor::tool::kInitCommand,
    &velinor::tool::kJudgeCommand,
};

constexpr std::string_view kUsageLead = "Usage : ";
constexpr std::string_view kUsageIndent = "        ";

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

void printToolUsage(std::ostream& out) {
    out << kUsageLead << "velinor-tool COMMANDE [ARGUMENTS...]\n"
        << kUsageIndent << "velinor-tool [COMMANDE] --help\n"
        << kUsageIndent << "velinor-tool --version\n"
        << "Outils du professeur pour les fichiers de questions de Velinor.\n"
        << "\nCommandes :\n";
    for (const ToolCommand* command : kCommands) {
        out << "  " << std::left << std::setw(11) << command->name << command->description << '\n';
    }
    out << "\nvelinor-tool COMMANDE --help donne la syntaxe d'une commande ;"
           " man velinor-tool en dit plus.\n";
}

void printUsage(std::ostream& out, const ToolCommand& command) {
    bool first = true;
    bool described = false;
    forEachLine(command.usage, [&](std::string_view line) {
        if (isSynopsis(line)) {
            out << (first ? kUsageLead : kUsageIndent) << line;
            first = false;
            return;
        }
        if (!described && !command.description.empty()) {
            out << command.description << '\n';
            described = true;
        }
        out << line;
    });
    if (!described && !command.description.empty()) {
        out << command.description << '\n';
    }
}

// The GUI library's notes (an unset XDG_RUNTIME_DIR, a font it substitutes) are written for
// its developers, in English; the teacher reads only the tool's own French lines.
void keepOnlyLibraryFailures(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::cerr << message.toStdString() << '\n';
    }
}

// Pictures need the system's fonts and no window. On Linux the offscreen platform finds
// the fonts through fontconfig, with no display at all. On Windows it lists no font and
// draws every letter as an empty box: Windows' own platform, the one linked in, finds
// them, and opens no window either.
void choosePicturePlatform() {
#if defined(_WIN32)
    qputenv("QT_QPA_PLATFORM", "windows");
#else
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
#endif
}

const ToolCommand* findCommand(std::string_view name) {
    const auto found = std::find_if(kCommands.begin(), kCommands.end(),
                                    [&](const ToolCommand* c) { return c->name == name; });
    return found == kCommands.end() ? nullptr : *found;
}

// Help is asked anywhere among the options, never after "--".
bool asksForHelp(const velinor::tool::Arguments& args) {
    const auto end = std::find(args.begin(), args.end(), "--");
    return std::any_of(args.begin(), end,
                       [](const std::string& a) { return a == "--help" || a == "-h"; });
}

int runCommand(const ToolCommand& command, int argc, char** argv) {
    const velinor::tool::Arguments args(argv + 2, argv + argc);
    if (asksForHelp(args)) {
        printUsage(std::cout, command);
        return 0;
    }
    std::optional<QGuiApplication> app;
    if (command.needsFonts) {
        choosePicturePlatform();
        qInstallMessageHandler(keepOnlyLibraryFailures);
        app.emplace(argc, argv);
    }
    try {
        const int status = command.run(args);
        if (status == velinor::tool::kUsageError) {
            printUsage(std::cerr, command);
        }
        return status;
    } catch (const velinor::tool::ToolFailure& failure) {
        std::cerr << "velinor-tool " << command.name << " : " << failure.what() << '\n';
        return 1;
    } catch (const velinor::tool::BadArgument& bad) {
        std::cerr << "velinor-tool " << command.name << " : " << bad.what() << '\n';
        printUsage(std::cerr, command);
        return velinor::tool::kUsageError;
    }
}

} // namespace

int main(int argc, char** argv) {
#if defined(_WIN32)
    // Arguments in UTF-8 from the wide command line, whatever the ANSI code page, and
    // the tool's UTF-8 lines shown as such by the console.
    velinor::Utf8Arguments utf8(::GetCommandLineW());
    argc = utf8.argc();
    argv = utf8.argv();
    ::SetConsoleOutputCP(CP_UTF8);
#endif
    if (argc < 2) {
        printToolUsage(std::cerr);
        return velinor::tool::kUsageError;
    }
    const std::string_view name = argv[1];
    if (name == "--help" || name == "-h") {
        printToolUsage(std::cout);
        return 0;
    }
    if (name == "--version") {
        std::cout << "velinor-tool " << VELINOR_VERSION << '\n';
        return 0;
    }
    if (const ToolCommand* command = findCommand(name)) {
        return runCommand(*command, argc, argv);
    }
    std::cerr << "velinor-tool : "
              << (name.starts_with('-') ? "option inconnue " + velinor::tool::inGuillemets(name)
                                        : "commande inconnue : " + std::string(name))
              << '\n';
    printToolUsage(std::cerr);
    return velinor::tool::kUsageError;
}
