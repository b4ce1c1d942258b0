#pragma once

#include "chem/name_assembly.h"

#include <array>
#include <string>
#include <string_view>

namespace velinor::chem {

// The characteristic groups of the programme, most senior first: the French order in
// which one of them becomes the suffix.
enum class GroupKind {
    Acid,
    Anhydride,
    Ester,
    AcylHalide,
    Amide,
    Aldehyde,
    Ketone,
    Alcohol,
    Amine
};

// What the finder sees at a group: on a C=O, what the carbon carries besides its O and
// its carbons; otherwise the heteroatom on a carbon.
enum class Perception {
    HydroxyOnCarbonyl,  // C(=O)-OH
    AcyloxyOnCarbonyl,  // C(=O)-O-C(=O)
    AlkoxyOnCarbonyl,   // C(=O)-O-C
    HalogenOnCarbonyl,  // C(=O)-X
    NitrogenOnCarbonyl, // C(=O)-N
    HydrogenOnCarbonyl, // H-C(=O)
    CarbonsOnCarbonyl,  // C-C(=O)-C
    HydroxyOnCarbon,    // C-OH
    NitrogenOnCarbon,   // C-N, N without C=O
};

// Where the glyph of a group on a C=O stands in the chain the code writes.
enum class GlyphPlace {
    None,             // no glyph: plain letters or nothing
    EndsChain,        // its carbon ends the chain (CHO, COOH, COCl)
    InsideChain,      // a carbon of the chain with its C=O (ketone)
    BeforeHeteroatom, // the chain goes on after its O or N (ester, amide)
    JoinsTwoAcyls,    // two acyl glyphs around one O (anhydride)
};

// All the namer, the group finder and the code writer know of one characteristic group.
struct GroupTraits {
    GroupKind kind;
    Perception perception;
    // The sign of its family in a FormulaCode.
    char mark;
    GlyphPlace place;
    // Whether the picture shows the mark where the group is (the glyph of a C=O, the OH
    // of an alcohol); otherwise the code of a molecule of its family ends with it.
    bool markDrawn;
    // As refusals cite it and its family: "acide carboxylique", "acides carboxyliques".
    nomenclature::GroupWord words;
    Suffix suffix;
    // Whether it may be cited as a prefix beside a more senior principal group, when it
    // hangs on a carbon.
    bool prefix;
    // Whether a name holds only one of it.
    bool single;

    // Whether the group is on a C=O, whose carbon the mark's glyph draws with all it
    // carries.
    constexpr bool carbonylGlyph() const { return place != GlyphPlace::None; }
};

// One row per kind, most senior first.
inline constexpr std::array kGroupTable = {
    GroupTraits{GroupKind::Acid, Perception::HydroxyOnCarbonyl, 'a', GlyphPlace::EndsChain, true,
                nomenclature::kGroupWords.acid, Suffix::Oic, false, false},
    GroupTraits{GroupKind::Anhydride, Perception::AcyloxyOnCarbonyl, 'D', GlyphPlace::JoinsTwoAcyls,
                true, nomenclature::kGroupWords.anhydride, Suffix::Oic, false, true},
    GroupTraits{GroupKind::Ester, Perception::AlkoxyOnCarbonyl, 'E', GlyphPlace::BeforeHeteroatom,
                true, nomenclature::kGroupWords.ester, Suffix::Oate, false, true},
    GroupTraits{GroupKind::AcylHalide, Perception::HalogenOnCarbonyl, 'c', GlyphPlace::EndsChain,
                true, nomenclature::kGroupWords.acylHalide, Suffix::Oyl, false, true},
    GroupTraits{GroupKind::Amide, Perception::NitrogenOnCarbonyl, 'Z', GlyphPlace::BeforeHeteroatom,
                true, nomenclature::kGroupWords.amide, Suffix::Amide, false, true},
    GroupTraits{GroupKind::Aldehyde, Perception::HydrogenOnCarbonyl, 'A', GlyphPlace::EndsChain,
                true, nomenclature::kGroupWords.aldehyde, Suffix::Al, true, false},
    GroupTraits{GroupKind::Ketone, Perception::CarbonsOnCarbonyl, 'B', GlyphPlace::InsideChain,
                true, nomenclature::kGroupWords.ketone, Suffix::One, true, false},
    GroupTraits{GroupKind::Alcohol, Perception::HydroxyOnCarbon, 'o', GlyphPlace::None, true,
                nomenclature::kGroupWords.alcohol, Suffix::Ol, true, false},
    GroupTraits{GroupKind::Amine, Perception::NitrogenOnCarbon, 'M', GlyphPlace::None, false,
                nomenclature::kGroupWords.amine, Suffix::Amine, true, false},
};

const GroupTraits& traitsOf(GroupKind kind);

// The group's name, UTF-8, as refusals cite it: "ester".
std::string groupName(GroupKind kind);

// The family of a mark, UTF-8, as the shipped famille.txt labels it: "esters".
std::string familyLabel(char mark);

// The row of the group the finder sees.
const GroupTraits& traitsOf(Perception perception);

// The family marks of the molecules without a characteristic group.
inline constexpr char kBenzeneMark = 'P';
inline constexpr char kAlkeneMark = 'W';
inline constexpr char kHalogenoalkaneMark = 'X';
inline constexpr char kAlkaneMark = 'V';

} // namespace velinor::chem
