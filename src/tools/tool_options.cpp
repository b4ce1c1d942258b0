#include "tools/tool_options.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace velinor::tool {

namespace {

const OptionSpec* findOption(std::span<const OptionSpec> known, std::string_view name) {
    const auto found = std::find_if(known.begin(), known.end(),
                                    [&](const OptionSpec& option) { return option.name == name; });
    return found == known.end() ? nullptr : &*found;
}

bool looksLikeOption(const std::string& argument) {
    return argument.size() > 1 && argument.front() == '-';
}

} // namespace

ToolOptions::ToolOptions(const std::vector<std::string>& arguments,
                         std::span<const OptionSpec> known) {
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (optionsEnded || !looksLikeOption(argument)) {
            m_operands.push_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        std::string name = argument;
        std::optional<std::string> joined;
        if (const auto equals = argument.find('=');
            argument.starts_with("--") && equals != std::string::npos) {
            name = argument.substr(0, equals);
            joined = argument.substr(equals + 1);
        }
        const OptionSpec* option = findOption(known, name);
        if (option == nullptr) {
            throw BadArgument("option inconnue " + inGuillemets(name));
        }
        if (m_given.contains(name)) {
            throw BadArgument("l'option " + inGuillemets(name) + " est donnée deux fois");
        }
        if (!option->takesValue) {
            if (joined) {
                throw BadArgument("l'option " + inGuillemets(name) + " ne prend pas de valeur");
            }
            m_given.emplace(name, std::string());
            continue;
        }
        if (!joined) {
            if (i + 1 >= arguments.size()) {
                throw BadArgument("l'option " + inGuillemets(name) + " attend une valeur");
            }
            joined = arguments[++i];
        }
        m_given.emplace(name, *joined);
    }
}

bool ToolOptions::has(std::string_view option) const {
    return m_given.find(option) != m_given.end();
}

const std::string& ToolOptions::value(std::string_view option) const {
    static const std::string none;
    const auto found = m_given.find(option);
    return found == m_given.end() ? none : found->second;
}

int ToolOptions::number(std::string_view option) const {
    const std::string& text = value(option);
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        throw BadArgument("l'option " + inGuillemets(option) + " attend un nombre entier, pas " +
                          inGuillemets(text));
    }
    return number;
}

void ToolOptions::require(std::string_view option) const {
    if (!has(option)) {
        throw BadArgument("il manque l'option " + inGuillemets(option));
    }
}

void ToolOptions::exclusive(std::string_view first, std::string_view second) const {
    if (has(first) && has(second)) {
        throw BadArgument("les options " + inGuillemets(first) + " et " + inGuillemets(second) +
                          " ne vont pas ensemble");
    }
}

void ToolOptions::operandCount(std::size_t least, std::size_t most, std::string_view what) const {
    if (m_operands.size() < least) {
        throw BadArgument("il manque " + std::string(what));
    }
    if (m_operands.size() > most) {
        throw BadArgument("argument de trop " + inGuillemets(m_operands[most]));
    }
}

} // namespace velinor::tool
