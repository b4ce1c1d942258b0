/*
 * Checks how a question pool is filled from a bank of families and molecule lines, and how entries
 * leave it. Raw strings go through makeQuestionBank to buildQuestionPool, which picks the lines of
 * one family by its index and splits them at the bang into a name and a code. entriesOf then turns
 * the pool into plain pairs, so that contents and order are compared in a single step. Removal by
 * position and reads outside the pool are checked on the same kind of object.
 */
#include "core/drill/question_pool.h"

#include "core/bank/question_bank.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace velinor {
namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

Entries entriesOf(const QuestionPool& pool) {
    Entries entries;
    for (std::size_t i = 0; i < pool.size(); ++i) {
        entries.emplace_back(pool.name(i), pool.code(i));
    }
    return entries;
}

// Families are picked by their place in the first list, 0 to 5. The ethanol line stands twice, so
// a pool that dropped duplicates would show, and the code of the last family occurs just in the
// first molecule line, which must give no question.
QuestionBank sampleBank() {
    return makeQuestionBank(
        {"Tout/tf", "Alcools/tf1", "Rien/XYZ", "Vide/", "Sans point/CH3_CH3", "Premier/en-t\xEAte"},
        {"en-t\xEAte!o", "\xE9thanol!CH3_CH2o", "\xE9thane!CH3_CH3", "vide!", "CH3_CH3",
         "\xE9thanol!CH3_CH2o", "propanal!CH3_CH2_A"});
}

struct PoolCase {
    const char* name;
    std::size_t family;
    Entries entries;
};

class PoolBuilding : public ::testing::TestWithParam<PoolCase> {};

TEST_P(PoolBuilding, KeepsTheFamilysMoleculesInFileOrder) {
    const auto bank = sampleBank();
    QuestionPool pool;
    // Family 0 leaves six entries in the pool, so the second build must replace them rather than
    // add to them; where a case expects nothing, it must also empty the pool.
    buildQuestionPool(pool, bank, 0);
    buildQuestionPool(pool, bank, GetParam().family);
    EXPECT_EQ(entriesOf(pool), GetParam().entries);
}

// Family 4 asks for CH3_CH3. The ethane line holds it after its bang, and the line without a bang
// holds it as a whole, so that one gives an empty name and the full line as its code.
INSTANTIATE_TEST_SUITE_P(Families, PoolBuilding,
                         ::testing::Values(PoolCase{"EverythingButTheFirstLine",
                                                    0,
                                                    {{"\xE9thanol", "CH3_CH2o"},
                                                     {"\xE9thane", "CH3_CH3"},
                                                     {"vide", ""},
                                                     {"", "CH3_CH3"},
                                                     {"\xE9thanol", "CH3_CH2o"},
                                                     {"propanal", "CH3_CH2_A"}}},
                                           PoolCase{"ReservedSetKeepsDuplicates",
                                                    1,
                                                    {{"\xE9thanol", "CH3_CH2o"},
                                                     {"\xE9thanol", "CH3_CH2o"},
                                                     {"propanal", "CH3_CH2_A"}}},
                                           PoolCase{"CodeHeldByNoneGivesNothing", 2, {}},
                                           PoolCase{"EmptyCodeGivesNothing", 3, {}},
                                           PoolCase{"LineWithoutBangFilteredOnTheWholeLine",
                                                    4,
                                                    {{"\xE9thane", "CH3_CH3"}, {"", "CH3_CH3"}}},
                                           PoolCase{"FirstLineNeverTakesPart", 5, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(QuestionPool, OneLineFileGivesNoQuestion) {
    QuestionPool pool;
    buildQuestionPool(pool, makeQuestionBank({"Tout/tf"}, {"seule!CH4"}), 0);
    EXPECT_TRUE(pool.empty());
}

TEST(QuestionPool, RemovalClosesTheGap) {
    const auto bank = makeQuestionBank({"Tout/tf"}, {"t", "a!A", "b!B", "c!C"});
    QuestionPool pool;
    buildQuestionPool(pool, bank, 0);
    EXPECT_TRUE(pool.removeAt(1));
    EXPECT_EQ(entriesOf(pool), (Entries{{"a", "A"}, {"c", "C"}}));
    // With b gone, c has moved from index 2 to index 1, so the same index now removes c.
    EXPECT_TRUE(pool.removeAt(1));
    EXPECT_TRUE(pool.removeAt(0));
    EXPECT_TRUE(pool.empty());
}

TEST(QuestionPool, RemovalOutsideThePoolChangesNothing) {
    const auto bank = makeQuestionBank({"Tout/tf"}, {"t", "a!A"});
    QuestionPool pool;
    EXPECT_FALSE(pool.removeAt(0));
    buildQuestionPool(pool, bank, 0);
    // The pool holds one entry, so index 1 is the first place past its end.
    EXPECT_FALSE(pool.removeAt(1));
    EXPECT_EQ(entriesOf(pool), (Entries{{"a", "A"}}));
}

TEST(QuestionPool, RebuildingBringsBackWhatWasRemoved) {
    const auto bank = sampleBank();
    QuestionPool pool;
    buildQuestionPool(pool, bank, 1);
    pool.removeAt(0);
    pool.removeAt(0);
    buildQuestionPool(pool, bank, 1);
    EXPECT_EQ(pool.size(), 3u);
    EXPECT_EQ(pool.name(0), "\xE9thanol");
}

TEST(QuestionPool, ReadingOutsideThePoolThrows) {
    QuestionPool pool;
    EXPECT_THROW(pool.name(0), std::out_of_range);
    EXPECT_THROW(pool.code(0), std::out_of_range);
}

} // namespace
} // namespace velinor
