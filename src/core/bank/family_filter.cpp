/*
 * Decides whether a family code selects a formula code. The constructor sorts the family code into
 * one of four kinds, and passes then applies that kind to as many formula codes as needed.
 * familyCodeIsSearched must answer true for exactly the codes that become Kind::Substring, because
 * poolSizes counts those by plain search instead of through the filter.
 */
#include "core/bank/family_filter.h"

#include "core/drawing/drawing_language.h"

namespace velinor {

FamilyFilter::FamilyFilter(std::string_view familyCode) {
    if (familyCode == "tf") {
        m_kind = Kind::Every;
    } else if (const std::optional<FamilyMark> mark = revisionFamilyMark(familyCode)) {
        m_kind = Kind::AnyMark;
        // Marks are looked up once for the 256 byte values, leaving passes a single table read for
        // each character.
        for (int c = 0; c < 256; ++c) {
            m_marks[static_cast<std::size_t>(c)] =
                (signOf(static_cast<char>(c)).families & *mark) != 0;
        }
    } else if (familyCode.empty()) {
        // A plain search would find the empty code everywhere; it selects nothing.
        m_kind = Kind::Nothing;
    } else {
        m_kind = Kind::Substring;
        m_substring = familyCode;
    }
}

bool FamilyFilter::passes(std::string_view formulaCode) const {
    switch (m_kind) {
    case Kind::Every:
        return true;
    case Kind::AnyMark:
        for (const char c : formulaCode) {
            // Where char is signed, a byte from 0x80 up would otherwise be a negative index.
            if (m_marks[static_cast<unsigned char>(c)]) {
                return true;
            }
        }
        return false;
    case Kind::Substring:
        return formulaCode.find(m_substring) != std::string_view::npos;
    case Kind::Nothing:
        break;
    }
    return false;
}

bool familyCodeIsSearched(std::string_view familyCode) {
    // The empty code would be found everywhere by a plain search; it selects nothing.
    return !familyCode.empty() && familyCode != "tf" && !revisionFamilyMark(familyCode);
}

bool familyFilterPasses(std::string_view familyCode, std::string_view formulaCode) {
    return FamilyFilter(familyCode).passes(formulaCode);
}

} // namespace velinor
