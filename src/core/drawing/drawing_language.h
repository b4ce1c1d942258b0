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
    // A C=C written in the chain as a bond: two strokes where "_" draws one.
    InlineDoubleBond,
    BranchAbove,
    BranchBelow,
    Ring,
    Cyclohexane,
    Cyclopentane,
    CyclopentaneFromLeft,
    DoubleBond,
    LowerLeft,
    LowerRight,
    Aldehyde,
    Ketone,
    Anhydride,
    Ester,
    Amide,
    AmideSecondGroup,
    // The next ketone C=O stands on the ring corner before it: a double bond to an O.
    KetoneOnRingCorner,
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
    Cyclohexane,
    Cyclopentane,
    Hydroxyl,
    HalfBond,
    // A branch of the branch, hanging further out from its atom written next, so that a
    // branched group keeps every bond in sight.
    OpenOuterBranch,
    CloseOuterBranch,
    // Moves the branch's pen back left by a blank, so that the branch may start left of
    // its bond.
    BackByBlank,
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
    // Whether the family series select their molecules by this sign, so that a molecule
    // holds it only when it belongs to that family.
    bool marksFamily;
    // What a text sign writes, when that is not its own character.
    std::string_view text = {};
    // For a sign added once codes were written: why none of them changes meaning.
    std::string_view safeBecause = {};
};

// Every sign added since the first codes were written uses a character that no code
// holds and that no element symbol contains.
inline constexpr std::string_view kUnusedCharacter =
    "no code written before it holds the character, no element symbol contains it";

// A sign that means something new in a branch only, and stays text on the chain.
inline constexpr std::string_view kUnusedInBranch =
    "no code written before it holds the character in a branch, on the chain it stays text";

// The drawing language, one row per sign; the last row is every other character.
inline constexpr std::array kDrawingLanguage = {
    LanguageSign{"0123456789", ChainRole::Subscript, "subscript digit", BranchRole::Subscript,
                 "subscript digit", kNoMark, false},
    LanguageSign{"_", ChainRole::HalfBond, "bond to the right", BranchRole::Text, "text", kNoMark,
                 false},
    LanguageSign{"*", ChainRole::BranchAbove, "opens a branch above", BranchRole::Close,
                 "closes the branch", kNoMark, false},
    LanguageSign{"/", ChainRole::BranchBelow, "opens a branch below", BranchRole::Close,
                 "closes the branch", kNoMark, false},
    LanguageSign{"P", ChainRole::Ring, "benzene ring", BranchRole::Ring, "benzene ring", kNoMark,
                 true},
    LanguageSign{"W", ChainRole::DoubleBond, "C=C with four bonds", BranchRole::Text, "text",
                 kChainsMark, true},
    LanguageSign{",", ChainRole::LowerLeft, "jump to the lower-left bond, left by 8 px per digit",
                 BranchRole::Text, "text", kNoMark, false},
    LanguageSign{";", ChainRole::LowerRight, "jump to the lower-right bond", BranchRole::Text,
                 "text", kNoMark, false},
    LanguageSign{"A", ChainRole::Aldehyde, "aldehyde CHO", BranchRole::Text, "text",
                 kFirstFunctionsMark | kAllFunctionsMark, true},
    LanguageSign{"B", ChainRole::Ketone, "ketone C=O", BranchRole::Text, "text",
                 kFirstFunctionsMark | kAllFunctionsMark, true},
    LanguageSign{"D", ChainRole::Anhydride, "anhydride, chain goes on below", BranchRole::Text,
                 "text", kAllFunctionsMark, true},
    LanguageSign{"E", ChainRole::Ester, "ester COO, chain goes on after the O", BranchRole::Text,
                 "text", kAllFunctionsMark, true},
    LanguageSign{"Z", ChainRole::Amide, "amide CONH, chain goes on after the N", BranchRole::Text,
                 "text", kAllFunctionsMark, true},
    LanguageSign{"a", ChainRole::Acid, "acid COOH", BranchRole::Text, "text",
                 kFirstFunctionsMark | kAllFunctionsMark, true},
    LanguageSign{"c", ChainRole::AcylChloride, "acyl chloride COCl", BranchRole::Text, "text",
                 kAllFunctionsMark, true},
    LanguageSign{"o", ChainRole::Alcohol, "OH beside the carbon", BranchRole::Hydroxyl, "OH",
                 kFirstFunctionsMark | kAllFunctionsMark, true},
    LanguageSign{"M", ChainRole::Amine, "nothing (amine mark)", BranchRole::Text, "text",
                 kAllFunctionsMark, true},
    LanguageSign{"V", ChainRole::Nothing, "nothing (alkane mark)", BranchRole::Text, "text",
                 kChainsMark, true},
    LanguageSign{"X", ChainRole::Nothing, "nothing (halogenoalkane mark)", BranchRole::Text, "text",
                 kNoMark, true},
    LanguageSign{"N", ChainRole::Text, "text", BranchRole::Amino, "NH2", kNoMark, false},
    LanguageSign{"J", ChainRole::Text, "text Br", BranchRole::Text, "text Br", kNoMark, false, "Br",
                 kUnusedCharacter},
    LanguageSign{"w",
                 ChainRole::DoubleBond,
                 "the C=C of W, marking no family",
                 BranchRole::Text,
                 "text",
                 kNoMark,
                 false,
                 {},
                 kUnusedCharacter},
    LanguageSign{"q",
                 ChainRole::Ring,
                 "the benzene ring of P, marking no family",
                 BranchRole::Ring,
                 "benzene ring",
                 kNoMark,
                 false,
                 {},
                 kUnusedCharacter},
    LanguageSign{"z",
                 ChainRole::AmideSecondGroup,
                 "nothing; the next Z draws no H on its N, \";\" jumps to where it stood",
                 BranchRole::Text,
                 "text",
                 kNoMark,
                 false,
                 {},
                 kUnusedCharacter},
    LanguageSign{"x",
                 ChainRole::Cyclohexane,
                 "hexagon of P without its circle",
                 BranchRole::Cyclohexane,
                 "hexagon without circle",
                 kNoMark,
                 false,
                 {},
                 kUnusedCharacter},
    LanguageSign{"j",
                 ChainRole::Cyclopentane,
                 "pentagon, right corner as P's",
                 BranchRole::Cyclopentane,
                 "pentagon, a corner at the bond",
                 kNoMark,
                 false,
                 {},
                 kUnusedCharacter},
    // A branch holds a chain as the chain itself is written (CH2^CH2^CH3), since "_" in a
    // branch was text when the first codes were written. On the chain it is "_" once
    // more, which no code writer puts there.
    LanguageSign{"^",
                 ChainRole::HalfBond,
                 "bond to the right, as _",
                 BranchRole::HalfBond,
                 "bond to the right, as _ on the chain",
                 kNoMark,
                 false,
                 {},
                 kUnusedCharacter},
    // A C=C that no picture needs to show E or Z of (CH2=CH-, =CH2, CCl2=) is written in
    // the chain as chemists write it, so that a second C=C fits beside the one of W.
    LanguageSign{"~",
                 ChainRole::InlineDoubleBond,
                 "C=C bond to the right, two strokes where _ draws one",
                 BranchRole::Text,
                 "text",
                 kNoMark,
                 false,
                 {},
                 kUnusedCharacter},
    // A C=O beside a senior group (the oxo of a keto acid, the second acid of a diacid
    // written from the left) draws the C=O of B without marking the ketones.
    LanguageSign{"%",
                 ChainRole::Ketone,
                 "the ketone C=O of B, marking no family",
                 BranchRole::Text,
                 "text",
                 kNoMark,
                 false,
                 {},
                 kUnusedCharacter},
    // A cyclic ketone drawn as chemists draw a ring, the C=O on its corner with no C
    // written over it; the B that follows keeps the molecule among the ketones.
    LanguageSign{"{",
                 ChainRole::KetoneOnRingCorner,
                 "nothing; the next B or % draws its C=O on the ring corner before it, without "
                 "the C",
                 BranchRole::Text,
                 "text",
                 kNoMark,
                 false,
                 {},
                 kUnusedCharacter},
    // A branched group at a ring's corner (1-méthyléthyl, 1,1-diméthyléthyl) is written in
    // its branch as a chain with branches of its own: "[" and "]" hang them further out,
    // "<" starts the branch left of its bond.
    LanguageSign{"[",
                 ChainRole::Text,
                 "text",
                 BranchRole::OpenOuterBranch,
                 "opens a branch further out from the atom written next",
                 kNoMark,
                 false,
                 {},
                 kUnusedInBranch},
    LanguageSign{"]",
                 ChainRole::Text,
                 "text",
                 BranchRole::CloseOuterBranch,
                 "closes the branch opened by [",
                 kNoMark,
                 false,
                 {},
                 kUnusedInBranch},
    LanguageSign{"<",
                 ChainRole::Text,
                 "text",
                 BranchRole::BackByBlank,
                 "moves back left by a blank",
                 kNoMark,
                 false,
                 {},
                 kUnusedInBranch},
    // The pentagon of j has no corner on the left for a bond to reach: this one stands
    // on its left corner at the end of the bond before it, so that a chain ends in a
    // cyclopentyl (an ester of cyclopentanol, a cyclopentyl after a chain).
    LanguageSign{"}",
                 ChainRole::CyclopentaneFromLeft,
                 "pentagon, left corner at the end of the bond before it",
                 BranchRole::Cyclopentane,
                 "pentagon, a corner at the bond",
                 kNoMark,
                 false,
                 {},
                 kUnusedCharacter},
    LanguageSign{"", ChainRole::Text, "text", BranchRole::Text, "text", kNoMark, false},
};

const LanguageSign& signOf(char c);

// Whether the sign is a family's mark, which the series of that family select their
// molecules by: a group's glyph, the ring and the C=C of P and W, or a sign that draws
// nothing.
bool marksFamily(char c);

// The mark a revision family code selects by; nothing for any other family code.
std::optional<FamilyMark> revisionFamilyMark(std::string_view familyCode);

// The family codes of the marks a sign carries, as written in famille.txt, blank-separated.
std::string familyCodesOf(std::uint8_t marks);

std::optional<int> digitValue(char c);

// What the chain writes for `text`: the text itself, or the sign whose row writes it when
// its letters alone would read otherwise ("Br" is "J": its "B" is the ketones' mark).
std::string chainTextCode(std::string_view text);

// The first sign that plays `role` on the chain.
char chainSign(ChainRole role);

} // namespace velinor
