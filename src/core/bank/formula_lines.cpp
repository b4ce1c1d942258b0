#include "core/bank/formula_lines.h"

#include "core/text/text_lines.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace velinor {

FormulaLine splitFormulaLine(std::string_view line) {
    const auto bang = line.find('!');
    if (bang == std::string_view::npos) {
        return {std::string_view(), line};
    }
    return {line.substr(0, bang), line.substr(bang + 1)};
}

namespace {

void checkSize(std::size_t bytes) {
    if (bytes > FormulaLines::kMaxBytes) {
        throw std::length_error("FormulaLines: more than 4 GiB");
    }
}

} // namespace

FormulaLines::FormulaLines(const std::vector<std::string>& lines) {
    m_lines.reserve(lines.size());
    for (const auto& line : lines) {
        const std::size_t begin = m_text.size();
        m_text += line;
        checkSize(m_text.size());
        addSpan(begin, m_text.size());
    }
}

FormulaLines FormulaLines::fromFileBytes(std::string bytes) {
    checkSize(bytes.size());
    FormulaLines lines;
    lines.m_text = std::move(bytes);
    // Room for every line at once: a file ends its lines with one kind of break or both.
    const auto breaks = std::max(std::count(lines.m_text.begin(), lines.m_text.end(), '\n'),
                                 std::count(lines.m_text.begin(), lines.m_text.end(), '\r'));
    lines.m_lines.reserve(static_cast<std::size_t>(breaks) + 1);
    char* const text = lines.m_text.data();
    std::size_t packed = 0;
    forEachLine(lines.m_text, [&](std::string_view line) {
        // Each line moves back over the breaks before it, never onto bytes still unread.
        std::memmove(text + packed, line.data(), line.size());
        lines.addSpan(packed, packed + line.size());
        packed += line.size();
    });
    lines.m_text.resize(packed);
    return lines;
}

void FormulaLines::addSpan(std::size_t begin, std::size_t end) {
    const auto split = splitFormulaLine(std::string_view(m_text).substr(begin, end - begin));
    m_lines.push_back({static_cast<std::uint32_t>(split.code.data() - m_text.data()),
                       static_cast<std::uint32_t>(end)});
}

const FormulaLines::Span& FormulaLines::spanAt(std::size_t index) const {
    if (index >= m_lines.size()) {
        throw std::out_of_range("FormulaLines: no line " + std::to_string(index));
    }
    return m_lines[index];
}

std::string_view FormulaLines::line(std::size_t index) const {
    const std::size_t end = spanAt(index).end;
    const std::size_t begin = beginOf(index);
    return std::string_view(m_text).substr(begin, end - begin);
}

FormulaLine FormulaLines::at(std::size_t index) const {
    const Span& span = spanAt(index);
    const std::size_t begin = beginOf(index);
    const std::string_view text(m_text);
    const std::size_t nameEnd = span.codeBegin == begin ? begin : span.codeBegin - 1;
    return {text.substr(begin, nameEnd - begin),
            text.substr(span.codeBegin, span.end - span.codeBegin)};
}

} // namespace velinor
