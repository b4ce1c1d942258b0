/*
 * Checks that uniting elements merges exactly the groups it should, and which root survives. The
 * grouping test replays a list of unite calls, then compares root() across all ordered pairs with
 * an expected labelling, so it does not depend on which element becomes root. That choice is
 * covered by the last test alone.
 */
#include "chem/disjoint_sets.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace velinor::chem {
namespace {

struct GroupingCase {
    std::string name;
    std::size_t count;
    std::vector<std::pair<std::size_t, std::size_t>> unions;
    // For each element, the smallest element of its group.
    std::vector<std::size_t> groupOf;
};

void PrintTo(const GroupingCase& c, std::ostream* os) {
    *os << c.name;
}

class DisjointSetsGrouping : public testing::TestWithParam<GroupingCase> {};

TEST_P(DisjointSetsGrouping, ElementsShareARootExactlyWhenJoined) {
    const GroupingCase& c = GetParam();
    DisjointSets sets(c.count);
    for (const auto& [a, b] : c.unions) {
        sets.unite(a, b);
    }
    for (std::size_t i = 0; i < c.count; ++i) {
        // The inner loop restarts at 0, so i == j and both orders of a pair are also checked.
        for (std::size_t j = 0; j < c.count; ++j) {
            EXPECT_EQ(sets.root(i) == sets.root(j), c.groupOf[i] == c.groupOf[j])
                << "elements " << i << " and " << j;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Unions, DisjointSetsGrouping,
    testing::Values(GroupingCase{"none", 3, {}, {0, 1, 2}},
                    GroupingCase{"chain", 4, {{0, 1}, {1, 2}}, {0, 0, 0, 3}},
                    GroupingCase{
                        "two_groups_then_joined", 5, {{0, 1}, {3, 4}, {4, 1}}, {0, 0, 2, 0, 0}},
                    GroupingCase{"joined_twice", 3, {{2, 0}, {0, 2}}, {0, 1, 0}}),
    [](const testing::TestParamInfo<GroupingCase>& info) { return info.param.name; });

// The second argument's group keeps its root: unite(0, 1) leaves 1 as root, then unite(1, 2)
// leaves 2, and element 0 must follow through 1.
TEST(DisjointSets, TheGroupJoinedKeepsItsRoot) {
    DisjointSets sets(3);
    sets.unite(0, 1);
    sets.unite(1, 2);
    EXPECT_EQ(sets.root(0), 2u);
    EXPECT_EQ(sets.root(1), 2u);
}

} // namespace
} // namespace velinor::chem
