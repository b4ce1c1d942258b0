#pragma once

#include "core/text/windows1252.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace velinor {

// A UTF-8 string literal as a template argument.
template <std::size_t N> struct Utf8Literal {
    consteval Utf8Literal(const char (&literal)[N]) { // NOLINT: implicit on purpose
        for (std::size_t k = 0; k < N; ++k) {
            text[k] = literal[k];
        }
    }
    constexpr std::string_view view() const { return {text, N - 1}; }

    char text[N]{};
};

namespace detail {

// Writes the Windows-1252 bytes of `utf8` to `out` when it is given; returns how many
// there are. A character Windows-1252 cannot hold stops a constant evaluation.
constexpr std::size_t literalToWindows1252(std::string_view utf8, char* out) {
    std::size_t count = 0;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto codePoint = decodeUtf8(utf8, i);
        const auto byte = codePoint ? codePointToWindows1252(*codePoint) : std::nullopt;
        if (!byte) {
            throw "a character Windows-1252 cannot hold";
        }
        if (out != nullptr) {
            out[count] = static_cast<char>(*byte);
        }
        ++count;
    }
    return count;
}

template <Utf8Literal Text>
inline constexpr auto kWindows1252Literal = [] {
    std::array<char, literalToWindows1252(Text.view(), nullptr) + 1> bytes{};
    literalToWindows1252(Text.view(), bytes.data());
    return bytes;
}();

} // namespace detail

// "molécule"_w1252: the drill's Windows-1252 bytes of a literal written in UTF-8,
// NUL-terminated and made while compiling; a character Windows-1252 cannot hold does
// not compile.
template <Utf8Literal Text> constexpr const char* operator""_w1252() {
    return detail::kWindows1252Literal<Text>.data();
}

} // namespace velinor
