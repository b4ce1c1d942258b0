#include "core/drawing/drawing_language.h"

namespace velinor {

namespace {

struct RevisionFamily {
    std::string_view code;
    FamilyMark mark;
};

constexpr std::array kRevisionFamilies = {
    RevisionFamily{"tf1", kFirstFunctionsMark},
    RevisionFamily{"tf2", kChainsMark},
    RevisionFamily{"tft", kAllFunctionsMark},
};

// Every byte finds its row in one step: codes are read a character at a time.
constexpr std::array<std::uint8_t, 256> signIndex() {
    std::array<std::uint8_t, 256> index{};
    index.fill(static_cast<std::uint8_t>(kDrawingLanguage.size() - 1));
    for (std::size_t row = 0; row + 1 < kDrawingLanguage.size(); ++row) {
        for (const char c : kDrawingLanguage[row].characters) {
            index[static_cast<unsigned char>(c)] = static_cast<std::uint8_t>(row);
        }
    }
    return index;
}

constexpr std::array<std::uint8_t, 256> kSignIndex = signIndex();

} // namespace

const LanguageSign& signOf(char c) {
    return kDrawingLanguage[kSignIndex[static_cast<unsigned char>(c)]];
}

std::optional<FamilyMark> revisionFamilyMark(std::string_view familyCode) {
    for (const RevisionFamily& family : kRevisionFamilies) {
        if (family.code == familyCode) {
            return family.mark;
        }
    }
    return std::nullopt;
}

std::string familyCodesOf(std::uint8_t marks) {
    std::string codes;
    for (const RevisionFamily& family : kRevisionFamilies) {
        if ((marks & family.mark) != 0) {
            codes += codes.empty() ? "" : " ";
            codes += family.code;
        }
    }
    return codes;
}

bool marksFamily(char c) {
    return signOf(c).marksFamily;
}

std::optional<int> digitValue(char c) {
    if (c < '0' || c > '9') {
        return std::nullopt;
    }
    return c - '0';
}

std::string chainTextCode(std::string_view text) {
    for (const LanguageSign& sign : kDrawingLanguage) {
        if (!sign.text.empty() && sign.text == text) {
            return std::string(sign.characters.substr(0, 1));
        }
    }
    return std::string(text);
}

char chainSign(ChainRole role) {
    for (const LanguageSign& sign : kDrawingLanguage) {
        if (sign.onChain == role && !sign.characters.empty()) {
            return sign.characters.front();
        }
    }
    return '\0';
}

} // namespace velinor
