#pragma once

#include "chem/name_assembly.h"

#include <array>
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

// All the namer, the group finder and the code writer know of one characteristic group.
struct GroupTraits {
    GroupKind kind;
    // The sign of its family in a FormulaCode.
    char mark;
    // Whether the group is on a C=O, whose carbon the mark's glyph draws with all it
    // carries.
    bool carbonylGlyph;
    // Whether the picture shows the mark where the group is (the glyph of a C=O, the OH
    // of an alcohol); otherwise the code of a molecule of its family ends with it.
    bool markDrawn;
    // As refusals cite it: "acide carboxylique", "ester"...
    std::string_view name;
    Suffix suffix;
    // Whether it may be cited as a prefix beside a more senior principal group, when it
    // hangs on a carbon.
    bool prefix;
    // Whether a name holds only one of it.
    bool single;
};

// One row per kind, most senior first.
inline constexpr std::array kGroupTable = {
    GroupTraits{GroupKind::Acid, 'a', true, true, "acide carboxylique", Suffix::Oic, false, false},
    GroupTraits{GroupKind::Anhydride, 'D', true, true, "anhydride d'acide", Suffix::Oic, false,
                true},
    GroupTraits{GroupKind::Ester, 'E', true, true, "ester", Suffix::Oate, false, true},
    GroupTraits{GroupKind::AcylHalide, 'c', true, true, "halogénure d'acyle", Suffix::Oyl, false,
                true},
    GroupTraits{GroupKind::Amide, 'Z', true, true, "amide", Suffix::Amide, false, true},
    GroupTraits{GroupKind::Aldehyde, 'A', true, true, "aldéhyde", Suffix::Al, true, false},
    GroupTraits{GroupKind::Ketone, 'B', true, true, "cétone", Suffix::One, true, false},
    GroupTraits{GroupKind::Alcohol, 'o', false, true, "alcool", Suffix::Ol, true, false},
    GroupTraits{GroupKind::Amine, 'M', false, false, "amine", Suffix::Amine, true, false},
};

const GroupTraits& traitsOf(GroupKind kind);

// The family marks of the molecules without a characteristic group.
inline constexpr char kBenzeneMark = 'P';
inline constexpr char kAlkeneMark = 'W';
inline constexpr char kHalogenoalkaneMark = 'X';
inline constexpr char kAlkaneMark = 'V';

} // namespace velinor::chem
