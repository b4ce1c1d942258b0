// The reading of variantes.txt on any bytes: every line of a name and a form within the
// limit ties the two both ways, any longer line is left out by its number, and the
// groups stay whole however the lines merge them.

#include "core/bank/accepted_forms.h"
#include "core/text/text_lines.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto lines =
        velinor::splitLines(std::string_view(reinterpret_cast<const char*>(data), size));
    const velinor::AcceptedForms forms(lines);
    std::size_t tooLong = 0;
    velinor::AcceptedFormLine pair;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].size() > velinor::kMaxAcceptedLineLength) {
            const auto& left = forms.tooLongLines();
            if (tooLong >= left.size() || left[tooLong] != static_cast<int>(i) + 1) {
                std::fprintf(stderr, "line %zu: too long but not listed\n", i + 1);
                std::abort();
            }
            ++tooLong;
            continue;
        }
        if (!velinor::splitAcceptedFormLine(lines[i], pair)) {
            continue;
        }
        if (!forms.accepts(pair.name, pair.form) || !forms.accepts(pair.form, pair.name)) {
            std::fprintf(stderr, "line %zu: its two names are not tied\n", i + 1);
            std::abort();
        }
        const auto others = forms.formsOf(pair.name);
        if (pair.name != pair.form &&
            std::find(others.begin(), others.end(), pair.form) == others.end()) {
            std::fprintf(stderr, "line %zu: its form is not among the name's\n", i + 1);
            std::abort();
        }
        for (const auto& other : others) {
            if (!forms.accepts(pair.form, other)) {
                std::fprintf(stderr, "line %zu: a group split in two\n", i + 1);
                std::abort();
            }
        }
    }
    if (tooLong != forms.tooLongLines().size()) {
        std::abort();
    }
    return 0;
}
