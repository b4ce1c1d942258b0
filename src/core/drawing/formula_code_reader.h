#pragma once

#include <optional>
#include <string_view>

namespace velinor {

// Reads a FormulaCode once from left to right; never reads past its end.
class FormulaCodeReader {
public:
    FormulaCodeReader() = default;
    explicit FormulaCodeReader(std::string_view code) : m_code(code) {}

    // The next character; nothing at the end of the code.
    std::optional<char> next();

    // How many characters have been read: the position, counted from 1, of the last one.
    int position() const { return m_position; }

    struct Branch {
        std::string_view contents;
        // The sign that closed the branch; nothing when the code ended first.
        std::optional<char> closingSign;
    };

    // Called just after the sign that opens a branch: reads up to and including the sign
    // that closes it.
    Branch readBranch();

private:
    std::string_view m_code;
    int m_position = 0;
};

} // namespace velinor
