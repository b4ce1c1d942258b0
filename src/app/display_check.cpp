/*
 * Gathers the display settings from the arguments and the environment, then decides whether a
 * screen can be opened. displayEnvironment does all the reading, and missingDisplay judges only
 * the structure it is given. No connection is tried: a display counts as present when its name is
 * not empty.
 */
#include "app/display_check.h"

#include <cstdlib>
#include <string_view>

namespace velinor {

namespace {

std::string variable(const char* name) {
    // getenv gives null for an unset variable, and a std::string must not be built from null.
    // Unset and empty therefore look the same to the callers.
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : value;
}

// The value of a GUI library option written -name VALUE, --name VALUE or -name=VALUE.
std::string optionValue(const std::vector<std::string>& arguments, std::string_view name) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string_view argument = arguments[i];
        if (argument == "--") {
            break;
        }
        if (!argument.starts_with('-')) {
            continue;
        }
        argument.remove_prefix(argument.starts_with("--") ? 2 : 1);
        if (argument == name && i + 1 < arguments.size()) {
            return arguments[i + 1];
        }
        // The character right after the name must be "=", otherwise "platformtheme=x" would pass
        // for a value of "platform".
        if (argument.starts_with(name) && argument.size() > name.size() &&
            argument[name.size()] == '=') {
            return std::string(argument.substr(name.size() + 1));
        }
    }
    return {};
}

} // namespace

DisplayEnvironment displayEnvironment(const std::vector<std::string>& arguments) {
    DisplayEnvironment environment;
    environment.platformOption = optionValue(arguments, "platform");
    environment.platformVariable = variable("QT_QPA_PLATFORM");
    environment.x11Display = optionValue(arguments, "display");
    // The option wins over the session's variable, and an empty one falls back to it.
    if (environment.x11Display.empty()) {
        environment.x11Display = variable("DISPLAY");
    }
    environment.waylandDisplay = variable("WAYLAND_DISPLAY");
    return environment;
}

std::optional<std::string> missingDisplay(const DisplayEnvironment& environment) {
#if defined(_WIN32) || defined(__APPLE__)
    // These systems always have their one screen.
    (void)environment;
    return std::nullopt;
#else
    const std::string& platforms = environment.platformOption.empty() ? environment.platformVariable
                                                                      : environment.platformOption;
    const bool x11 = !environment.x11Display.empty();
    const bool wayland = !environment.waylandDisplay.empty();
    if (platforms.empty()) {
        if (x11 || wayland) {
            return std::nullopt;
        }
    } else {
        // A list such as "wayland;xcb" is tried in order: one that can start is enough.
        std::string_view rest = platforms;
        while (!rest.empty()) {
            const std::size_t end = rest.find(';');
            const std::string_view platform = rest.substr(0, end);
            // On the last entry end is npos, and end + 1 would wrap to 0, removing nothing and
            // looping forever; the whole rest is dropped instead.
            rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
            // Only the start of the name is compared, so "wayland-egl" counts as wayland. With
            // "wayland;xcb" and only DISPLAY set, the first entry fails, the second passes, and no
            // message is given.
            const bool usable = platform.starts_with("xcb")       ? x11
                                : platform.starts_with("wayland") ? wayland
                                                                  : true;
            if (usable) {
                return std::nullopt;
            }
        }
    }
    return std::string("aucun écran : ni DISPLAY ni WAYLAND_DISPLAY ne nomme un affichage ; "
                       "lancez Velinor depuis une session graphique");
#endif
}

} // namespace velinor
