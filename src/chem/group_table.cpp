#include "chem/group_table.h"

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

} // namespace

const GroupTraits& traitsOf(GroupKind kind) {
    return kGroupTable[static_cast<std::size_t>(kind)];
}

} // namespace velinor::chem
