#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velinor {

// The Unicode code point of a Windows-1252 byte. The five bytes that Windows-1252
// leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 controls of the
// same value, so every byte survives a round trip.
char32_t windows1252ToCodePoint(unsigned char byte);

// The Windows-1252 byte of a code point, or nothing when Windows-1252 cannot hold it.
std::optional<unsigned char> codePointToWindows1252(char32_t codePoint);

std::string windows1252ToUtf8(std::string_view bytes);

// Converts UTF-8 to Windows-1252 bytes; a character Windows-1252 cannot hold (or a
// malformed sequence) becomes `replacement`, and `lossless` tells whether any did.
struct Windows1252Text {
    std::string bytes;
    bool lossless = true;
};
Windows1252Text utf8ToWindows1252(std::string_view utf8, char replacement = '?');

} // namespace velinor
