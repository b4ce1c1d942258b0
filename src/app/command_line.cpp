/*
 * Turns the program's arguments into a request to play, to show the help or to show the version,
 * or else into a French error message. parseCommandLine does all the reading, and
 * informationRequested and playRequest each run it afresh on argc and argv, so no state passes
 * between them. A bad argument yields no information text: answerInformationRequest then returns
 * nothing, and it is playRequest that prints the error.
 */
#include "app/command_line.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

namespace velinor {

namespace {

constexpr const char* kUsage = "Usage : velinor [DOSSIER | --user-folder]\n";

ParsedCommandLine answering(StartRequest::Action action) {
    StartRequest request;
    request.action = action;
    return {request, {}};
}

// The options the GUI library takes out of the arguments when it starts (with one or two
// dashes, a value after them or joined by "="): the arguments are read before it starts,
// so that a bad one is said without a display, and these must not be taken for ours.
constexpr std::array<std::string_view, 13> kQtOptionsWithValue = {
    "platform",        "platformpluginpath",
    "platformtheme",   "plugin",
    "qwindowgeometry", "qwindowicon",
    "qwindowtitle",    "session",
    "display",         "name",
    "geometry",        "style",
    "stylesheet"};
constexpr std::array<std::string_view, 6> kQtFlags = {"reverse", "widgetcount", "nograb",
                                                      "dograb",  "sync",        "qmljsdebugger"};

// How many arguments from `at` are the GUI library's: 0, 1 or 2.
std::size_t qtOptionLength(const std::vector<std::string>& arguments, std::size_t at) {
    std::string_view option = arguments[at];
    if (!option.starts_with('-')) {
        return 0;
    }
    // The dashes go first, then anything from "=" on, so "--platform=xcb" and "-platform" both
    // come down to "platform" before the lookup.
    option.remove_prefix(option.starts_with("--") ? 2 : 1);
    const std::size_t equals = option.find('=');
    const bool joined = equals != std::string_view::npos;
    option = option.substr(0, equals);
    const auto in = [&](const auto& names) {
        return std::find(names.begin(), names.end(), option) != names.end();
    };
    if (in(kQtFlags)) {
        return 1;
    }
    if (in(kQtOptionsWithValue)) {
        // A separate value counts as a second argument whatever it looks like, so the word after
        // -platform is never read as a folder. When the option comes last there is no value to
        // skip, and 1 keeps the count within the list.
        return joined || at + 1 >= arguments.size() ? 1 : 2;
    }
    return 0;
}

std::vector<std::string> argumentsOf(int argc, char** argv) {
    // With argc at 0, argv + 1 would lie past argv + argc and the range would be invalid, hence
    // the test.
    return argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>{};
}

} // namespace

ParsedCommandLine parseCommandLine(const std::vector<std::string>& arguments) {
    // This first pass goes over the whole list before anything is judged, so "--bad --help" gives
    // the help and not an error about --bad.
    for (const std::string& argument : arguments) {
        if (argument == "--help" || argument == "-h") {
            return answering(StartRequest::Action::Help);
        }
        if (argument == "--version") {
            return answering(StartRequest::Action::Version);
        }
    }
    StartRequest request;
    bool folderChosen = false;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Only the first "--" is a separator. After it each argument is a folder name, even one
        // that starts with a dash.
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
            continue;
        }
        if (!optionsEnded) {
            if (const std::size_t length = qtOptionLength(arguments, i)) {
                // The loop's own ++i steps over one argument, so only the rest is added here: for
                // "-platform xcb" the length is 2, i moves by 1, and ++i then passes "xcb".
                i += length - 1;
                continue;
            }
        }
        // A lone "-" is one character long, so it is taken as a folder name and not as an option.
        const bool isOption = !optionsEnded && argument.size() > 1 && argument.front() == '-';
        if (isOption && argument != kUserFolderOption) {
            return {std::nullopt, "option inconnue « " + argument + " »"};
        }
        if (!isOption && argument.empty()) {
            return {std::nullopt, "nom de dossier vide"};
        }
        // The flag is shared by --user-folder and a named folder: giving both, or either one
        // twice, is refused.
        if (folderChosen) {
            return {std::nullopt, "un seul dossier à la fois"};
        }
        folderChosen = true;
        if (isOption) {
            request.folder = StartRequest::Folder::User;
        } else {
            request.folder = StartRequest::Folder::Given;
#if defined(_WIN32)
            // The arguments are UTF-8 there (app/windows_start.h); a plain string would be
            // read in the C library's code page.
            request.given = std::u8string(argument.begin(), argument.end());
#else
            request.given = argument;
#endif
        }
    }
    // With no folder chosen the request keeps its defaults, which are to play in the working
    // folder.
    return {request, {}};
}

// The platform branches supply only the pieces that differ, the personal folder and the place of
// the class setting; the text below joins them in. Each userFolder piece ends its own line, so the
// -h entry starts on a new one.
std::string helpText() {
#if defined(_WIN32)
    const char* userFolder = "                   %APPDATA%\\Velinor ; la banque est celle qui est\n"
                             "                   installée à côté de velinor.exe\n";
    const char* classSetting = "(valeur ClassFolder de HKLM ou HKCU\\Software\\Velinor)";
#else
    const char* userFolder = "                   $XDG_DATA_HOME/velinor (~/.local/share/velinor par\n"
                             "                   défaut) ; la banque est celle qui est installée\n";
    const char* classSetting = "(ClassFolder= dans /etc/velinor/velinor.conf)";
#endif
    return std::string(kUsage) +
           "Exercices de nomenclature organique : nommer les molécules dessinées.\n"
           "\n"
           "Le programme lit famille.txt et formule.txt dans le dossier de la banque,\n"
           "score.txt dans celui des records, et réécrit score.txt après chaque record.\n"
           "\n"
#if defined(_WIN32)
           "  (sans argument)  joue dans le dossier de travail, ou à côté de velinor.exe\n"
           "                   pour la copie portable (sans installation)\n"
#else
           "  (sans argument)  joue dans le dossier de travail\n"
#endif
           "  DOSSIER          joue dans DOSSIER (le dossier d'une classe, par exemple)\n"
           "  --user-folder    joue dans le dossier de classe choisi par l'établissement\n"
           "                   " + classSetting + ",\n"
           "                   sinon garde les records dans le dossier personnel,\n" +
           userFolder +
           "  -h, --help       affiche cette aide\n"
           "  --version        affiche la version\n";
}

std::string versionText() {
    return std::string("velinor ") + VELINOR_VERSION + "\n";
}

std::optional<std::string> informationRequested(int argc, char** argv) {
    const ParsedCommandLine parsed = parseCommandLine(argumentsOf(argc, argv));
    // Bad arguments and a plain start give the same empty answer here; playRequest tells them
    // apart.
    if (!parsed.request || parsed.request->action == StartRequest::Action::Play) {
        return std::nullopt;
    }
    return parsed.request->action == StartRequest::Action::Help ? helpText() : versionText();
}

std::optional<int> answerInformationRequest(int argc, char** argv) {
    const auto text = informationRequested(argc, argv);
    if (!text) {
        return std::nullopt;
    }
    std::fputs(text->c_str(), stdout);
    return 0;
}

// Status 2 goes with an empty request, and 0 with a filled one. A help or version request also
// comes back filled, so the caller has to deal with it through answerInformationRequest first or
// look at the action.
PlayRequest playRequest(int argc, char** argv) {
    ParsedCommandLine parsed = parseCommandLine(argumentsOf(argc, argv));
    if (!parsed.request) {
        std::string message = "velinor : " + parsed.error + "\n" + kUsage;
        std::fputs(message.c_str(), stderr);
        return {std::nullopt, 2, std::move(message)};
    }
    return {std::move(parsed.request), 0, {}};
}

} // namespace velinor
