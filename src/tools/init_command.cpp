/*
 * Handles the init command in two ways, chosen by --commandes-windows: it prints the commands for
 * a Windows share, or it prepares the folder through initClassFolder and prints the lines that
 * returns. Arguments are checked before either path starts, and a BadArgument raised there is left
 * to runCommand, which prints the usage.
 */
#include "tools/tool_commands.h"

#include "core/files/class_folder_init.h"
#include "core/text/velinor_error.h"
#include "tools/tool_options.h"

#include <iostream>

namespace velinor::tool {

namespace {

int runInit(const Arguments& args) {
    static constexpr OptionSpec kOptions[] = {{"--groupe", true}, {"--commandes-windows", false}};
    const ToolOptions options(args, kOptions);
    options.operandCount(1, 1, "un dossier");
    options.require("--groupe");
    const std::filesystem::path folder = options.operands().front();
    const std::string& group = options.value("--groupe");
    // This branch returns before initClassFolder is reached, so with the option the command only
    // prints.
    if (options.has("--commandes-windows")) {
        for (const auto& line : windowsShareCommands(folder, group)) {
            std::cout << line << '\n';
        }
        return 0;
    }
    // Caught here because runCommand has handlers only for ToolFailure and BadArgument. The
    // message is Windows-1252, hence the conversion.
    try {
        for (const auto& line : initClassFolder(folder, group)) {
            std::cout << line << '\n';
        }
    } catch (const VelinorError& error) {
        std::cout << windows1252ToUtf8(error.what()) << '\n';
        return 1;
    }
    return 0;
}

} // namespace

const ToolCommand kInitCommand{
    "init", runInit,
    "velinor-tool init DOSSIER --groupe GROUPE [--commandes-windows]\n"
    "  Les élèves du groupe lisent le dossier et ses fichiers (mode 2750, 640) et\n"
    "  n'écrivent que dans DOSSIER/resultats (mode 2770, score.txt 660).\n"
    "  --commandes-windows écrit les commandes icacls qui donnent ces droits sur un\n"
    "  partage Windows (« Professeurs » contrôle total, GROUPE lecture, et\n"
    "  modification dans resultats) au lieu de changer le dossier.\n",
    false, "Prépare un dossier de classe où les élèves n'écrivent que leurs records."};

} // namespace velinor::tool
