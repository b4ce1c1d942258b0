#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velinor {

// A line of formule.txt split at its first "!": the molecule's name (the expected answer)
// and its FormulaCode; a line without "!" is all code. Both view the line they come from.
struct FormulaLine {
    std::string_view name;
    std::string_view code;
};
FormulaLine splitFormulaLine(std::string_view line);

// Every line of formule.txt as loaded, the first included, in file order. The lines stand
// back to back in one text and are split once, when loaded: a series is then chosen by
// filtering alone, without a line copied or split again, and a large bank costs little
// more memory than its file.
class FormulaLines {
public:
    // Places in the text are kept in 32 bits: a bank is far below this size.
    static constexpr std::size_t kMaxBytes = UINT32_MAX;

    FormulaLines() = default;
    explicit FormulaLines(const std::vector<std::string>& lines);

    // The lines of a file's raw bytes, by the line rules of forEachLine. Both throw
    // std::length_error beyond kMaxBytes.
    static FormulaLines fromFileBytes(std::string bytes);

    std::size_t size() const { return m_lines.size(); }
    bool empty() const { return m_lines.empty(); }
    // The line as loaded, and the same line split; both throw std::out_of_range past the end.
    std::string_view line(std::size_t index) const;
    FormulaLine at(std::size_t index) const;

private:
    // A line ends where the next begins; its code begins where it does when it has no "!".
    struct Span {
        std::uint32_t codeBegin;
        std::uint32_t end;
    };

    std::size_t beginOf(std::size_t index) const { return index == 0 ? 0 : m_lines[index - 1].end; }
    const Span& spanAt(std::size_t index) const;
    void addSpan(std::size_t begin, std::size_t end);

    std::string m_text;
    std::vector<Span> m_lines;
};

} // namespace velinor
