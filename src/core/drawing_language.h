#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velinor {

// What a character of a FormulaCode does when the chain reads it.
enum class ChainRole {
    Text,
    Subscript,
    HalfBond,
    BranchAbove,
    BranchBelow,
    Ring,
    DoubleBond,
    LowerLeft,
    LowerRight,
    Aldehyde,
    Ketone,
    Anhydride,
    Ester,
    Amide,
    Acid,
    AcylChloride,
    Alcohol,
    Amine,
    Nothing,
};

// What a character does between the two signs of a branch.
enum class BranchRole {
    Text,
    Subscript,
    Close,
    Amino,
    Ring,
    Hydroxyl,
};

// The revision series select their molecules by these marks instead of by a part of
// the code.
enum FamilyMark : std::uint8_t {
    kNoMark = 0,
    kFirstFunctionsMark = 1, // "tf1"
    kChainsMark = 2,         // "tf2"
    kAllFunctionsMark = 4,   // "tft"
};

struct LanguageSign {
    // The characters that share this row; empty for every character no row names.
    std::string_view characters;
    ChainRole onChain;
    std::string_view onChainText;
    BranchRole inBranch;
    std::string_view inBranchText;
    std::uint8_t families;
};

// The drawing language, one row per sign; the last row is every other character.
inline constexpr std::array kDrawingLanguage = {
    LanguageSign{"0123456789", ChainRole::Subscript, "subscript digit", BranchRole::Subscript,
                 "subscript digit", kNoMark},
    LanguageSign{"_", ChainRole::HalfBond, "bond to the right", BranchRole::Text, "text", kNoMark},
    LanguageSign{"*", ChainRole::BranchAbove, "opens a branch above", BranchRole::Close,
                 "closes the branch", kNoMark},
    LanguageSign{"/", ChainRole::BranchBelow, "opens a branch below", BranchRole::Close,
                 "closes the branch", kNoMark},
    LanguageSign{"P", ChainRole::Ring, "benzene ring", BranchRole::Ring, "benzene ring", kNoMark},
    LanguageSign{"W", ChainRole::DoubleBond, "C=C with four bonds", BranchRole::Text, "text",
                 kChainsMark},
    LanguageSign{",", ChainRole::LowerLeft, "jump to the lower-left bond, left by 8 px per digit",
                 BranchRole::Text, "text", kNoMark},
    LanguageSign{";", ChainRole::LowerRight, "jump to the lower-right bond", BranchRole::Text,
                 "text", kNoMark},
    LanguageSign{"A", ChainRole::Aldehyde, "aldehyde CHO", BranchRole::Text, "text",
                 kFirstFunctionsMark | kAllFunctionsMark},
    LanguageSign{"B", ChainRole::Ketone, "ketone C=O", BranchRole::Text, "text",
                 kFirstFunctionsMark | kAllFunctionsMark},
    LanguageSign{"D", ChainRole::Anhydride, "anhydride, chain goes on below", BranchRole::Text,
                 "text", kAllFunctionsMark},
    LanguageSign{"E", ChainRole::Ester, "ester COO, chain goes on after the O", BranchRole::Text,
                 "text", kAllFunctionsMark},
    LanguageSign{"Z", ChainRole::Amide, "amide CONH, chain goes on after the N", BranchRole::Text,
                 "text", kAllFunctionsMark},
    LanguageSign{"a", ChainRole::Acid, "acid COOH", BranchRole::Text, "text",
                 kFirstFunctionsMark | kAllFunctionsMark},
    LanguageSign{"c", ChainRole::AcylChloride, "acyl chloride COCl", BranchRole::Text, "text",
                 kAllFunctionsMark},
    LanguageSign{"o", ChainRole::Alcohol, "OH beside the carbon", BranchRole::Hydroxyl, "OH",
                 kFirstFunctionsMark | kAllFunctionsMark},
    LanguageSign{"M", ChainRole::Amine, "nothing (amine mark)", BranchRole::Text, "text",
                 kAllFunctionsMark},
    LanguageSign{"V", ChainRole::Nothing, "nothing (alkane mark)", BranchRole::Text, "text",
                 kChainsMark},
    LanguageSign{"X", ChainRole::Nothing, "nothing (halogenoalkane mark)", BranchRole::Text,
                 "text", kNoMark},
    LanguageSign{"N", ChainRole::Text, "text", BranchRole::Amino, "NH2", kNoMark},
    LanguageSign{"", ChainRole::Text, "text", BranchRole::Text, "text", kNoMark},
};

const LanguageSign& signOf(char c);

// Whether the sign is a family's mark, which the series of that family select their
// molecules by: a group's glyph, the ring, the C=C, or a sign that draws nothing.
bool marksFamily(char c);

// The mark a revision family code selects by; nothing for any other family code.
std::optional<FamilyMark> revisionFamilyMark(std::string_view familyCode);

// The family codes of the marks a sign carries, as written in famille.txt, blank-separated.
std::string familyCodesOf(std::uint8_t marks);

std::optional<int> digitValue(char c);

} // namespace velinor
