#include "chem/group_table.h"

#include "core/text/windows1252.h"

namespace velinor::chem {

namespace {

constexpr bool rowsInSeniorityOrder() {
    for (std::size_t i = 0; i < kGroupTable.size(); ++i) {
        if (static_cast<std::size_t>(kGroupTable[i].kind) != i) {
            return false;
        }
    }
    return true;
}

// traitsOf reads a kind's row at the kind's own place.
static_assert(rowsInSeniorityOrder());

constexpr bool eachPerceptionOnce() {
    for (std::size_t i = 0; i < kGroupTable.size(); ++i) {
        for (std::size_t j = i + 1; j < kGroupTable.size(); ++j) {
            if (kGroupTable[i].perception == kGroupTable[j].perception) {
                return false;
            }
        }
    }
    return true;
}

// What the finder sees names one group, and every perception, the last one included, has
// its row.
static_assert(eachPerceptionOnce());
static_assert(kGroupTable.size() == static_cast<std::size_t>(Perception::NitrogenOnCarbon) + 1);

} // namespace

const GroupTraits& traitsOf(GroupKind kind) {
    return kGroupTable[static_cast<std::size_t>(kind)];
}

const GroupTraits& traitsOf(Perception perception) {
    for (const GroupTraits& row : kGroupTable) {
        if (row.perception == perception) {
            return row;
        }
    }
    return kGroupTable.back(); // not reached: every perception has its row
}

std::string groupName(GroupKind kind) {
    return windows1252ToUtf8(traitsOf(kind).words.group);
}

std::string familyLabel(char mark) {
    const std::pair<char, const char*> withoutGroup[] = {
        {kAlkaneMark, nomenclature::kFamilyWords.alkanes},
        {kAlkeneMark, nomenclature::kFamilyWords.alkenes},
        {kBenzeneMark, nomenclature::kFamilyWords.aromatics},
        {kHalogenoalkaneMark, nomenclature::kFamilyWords.halogenoalkanes}};
    for (const auto& [own, label] : withoutGroup) {
        if (own == mark) {
            return windows1252ToUtf8(label);
        }
    }
    for (const GroupTraits& row : kGroupTable) {
        if (row.mark == mark) {
            return windows1252ToUtf8(row.words.family);
        }
    }
    return std::string(1, mark);
}

} // namespace velinor::chem
