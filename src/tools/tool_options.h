#pragma once

#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace velinor::tool {

// An argument the command cannot take: the French sentence (UTF-8) that says why.
// velinor-tool prints it, then the command's usage, and exits with 2.
class BadArgument : public std::runtime_error {
public:
    explicit BadArgument(const std::string& sentence) : std::runtime_error(sentence) {}
};

struct OptionSpec {
    std::string_view name; // "--family", "-o"
    bool takesValue;
};

// The arguments of one command, read the same way by every command: options anywhere
// among the operands, a value after its option or joined by "=" to a long one, "--"
// before operands that start with a dash, a lone "-" as an operand.
class ToolOptions {
public:
    // Throws BadArgument for an unknown option, a missing value or an option given twice.
    ToolOptions(const std::vector<std::string>& arguments, std::span<const OptionSpec> known);

    bool has(std::string_view option) const;
    // The value of an option that takes one; empty when it was not given.
    const std::string& value(std::string_view option) const;
    // The value as a whole number; throws BadArgument when it is not one.
    int number(std::string_view option) const;
    const std::vector<std::string>& operands() const { return m_operands; }

    // Throws BadArgument unless `option` was given.
    void require(std::string_view option) const;
    // Throws BadArgument when both were given.
    void exclusive(std::string_view first, std::string_view second) const;
    // Throws BadArgument when the operands are fewer or more than allowed; `what` names one
    // in the sentence ("un dossier").
    void operandCount(std::size_t least, std::size_t most, std::string_view what) const;

private:
    std::map<std::string, std::string, std::less<>> m_given;
    std::vector<std::string> m_operands;
};

// The quotes every message of the tool puts around a word it quotes.
inline std::string inGuillemets(std::string_view text) {
    return "« " + std::string(text) + " »";
}

} // namespace velinor::tool
