#include "nomenclature/typed_text.h"

namespace velinor::nomenclature {

namespace {

unsigned char byteOf(char c) {
    return static_cast<unsigned char>(c);
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

constexpr unsigned char kLeftQuote = 0x91, kRightQuote = 0x92, kAcute = 0xB4, kEnDash = 0x96,
                        kEmDash = 0x97, kNoBreakSpace = 0xA0;

} // namespace

char lowerLetter(char c) {
    const unsigned char b = byteOf(c);
    if ((b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDE && b != 0xD7)) {
        return static_cast<char>(b + 0x20);
    }
    if (b == 0x8C) { // Œ
        return static_cast<char>(0x9C);
    }
    return c;
}

char plainLetter(char c) {
    const unsigned char b = byteOf(lowerLetter(c));
    if (b >= 0xE0 && b <= 0xE5) {
        return 'a';
    }
    if (b == 0xE7) {
        return 'c';
    }
    if (b >= 0xE8 && b <= 0xEB) {
        return 'e';
    }
    if (b >= 0xEC && b <= 0xEF) {
        return 'i';
    }
    if (b >= 0xF2 && b <= 0xF6) {
        return 'o';
    }
    if (b >= 0xF9 && b <= 0xFC) {
        return 'u';
    }
    if (b == 0xFD || b == 0xFF) {
        return 'y';
    }
    return static_cast<char>(b);
}

TypedText typedText(std::string_view name) {
    TypedText text;
    std::size_t begin = 0;
    std::size_t end = name.size();
    const auto blank = [](char c) { return c == ' ' || c == '\t' || byteOf(c) == kNoBreakSpace; };
    while (begin < end && blank(name[begin])) {
        text.blanks.push_back(begin++);
    }
    while (end > begin && blank(name[end - 1])) {
        text.blanks.push_back(--end);
    }
    for (std::size_t i = begin; i < end; ++i) {
        char c = name[i];
        const unsigned char b = byteOf(c);
        if (blank(c)) {
            if (!text.plain.empty() && text.plain.back() == ' ') {
                text.blanks.push_back(i);
                continue;
            }
            if (c != ' ') {
                text.blanks.push_back(i);
            }
            c = ' ';
        } else if (b == kLeftQuote || b == kRightQuote || b == kAcute || c == '`') {
            text.apostrophes.push_back(i);
            c = '\'';
        } else if (b == kEnDash || b == kEmDash) {
            text.dashes.push_back(i);
            c = '-';
        } else if (c == '.' && i > begin && isDigit(name[i - 1]) && i + 1 < end &&
                   isDigit(name[i + 1])) {
            text.fullStops.push_back(i);
            c = ',';
        }
        text.lower += lowerLetter(c);
        text.plain += plainLetter(c);
        text.capital.push_back(lowerLetter(c) != c);
        text.typed.push_back(i);
    }
    return text;
}

} // namespace velinor::nomenclature
