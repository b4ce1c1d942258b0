/*
 * Checks countTextsContaining, which gives for each pattern the number of texts holding it, and
 * familyPoolSizes, which gives the size of each family's question pool. The counts are compared
 * with a table worked out by hand, then with a plain search on random codes. The pool sizes are
 * compared with the pools that buildQuestionPool really makes, so the two ways of choosing
 * questions cannot drift apart unnoticed.
 */
#include "core/answer/substring_counts.h"

#include "core/bank/bank_check.h"
#include "core/bank/family_filter.h"
#include "core/drill/question_pool.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace velinor {
namespace {

// Reference answer: one find() per pattern and text, slow but plain. An empty pattern is found at
// position 0 of any text, even an empty one, and a repeated pattern gets its own entry.
std::vector<std::size_t> countOneByOne(const std::vector<std::string>& patterns,
                                       const std::vector<std::string>& texts) {
    std::vector<std::size_t> counts;
    for (const auto& pattern : patterns) {
        std::size_t count = 0;
        for (const auto& text : texts) {
            count += text.find(pattern) != std::string::npos ? 1 : 0;
        }
        counts.push_back(count);
    }
    return counts;
}

// counts[i] belongs to patterns[i], so both lists have the same length.
struct CountCase {
    const char* name;
    std::vector<std::string> patterns;
    std::vector<std::string> texts;
    std::vector<std::size_t> counts;
};

class CountTextsContaining : public ::testing::TestWithParam<CountCase> {};

TEST_P(CountTextsContaining, CountsEachTextOncePerPattern) {
    // The views borrow the strings of the parameter, which outlives the test body.
    const std::vector<std::string_view> patterns(GetParam().patterns.begin(),
                                                 GetParam().patterns.end());
    const std::vector<std::string_view> texts(GetParam().texts.begin(), GetParam().texts.end());
    EXPECT_EQ(countTextsContaining(patterns, texts), GetParam().counts);
}

// In "abc", the pattern "abd" fails at its third letter, but the "b" already read begins "bc", so
// the counts are 0 and 1. A search that restarted from nothing after the failure would miss it.
INSTANTIATE_TEST_SUITE_P(
    Cases, CountTextsContaining,
    ::testing::Values(
        CountCase{"RepeatedInOneTextCountsOnce", {"CH3"}, {"CH3_CH2_CH3", "CH4"}, {1}},
        CountCase{"PatternInsideAnother", {"CH", "CH2", "H2"}, {"CH2_o", "CH3", "H2O"}, {2, 1, 2}},
        CountCase{"SamePatternTwice", {"o", "o"}, {"CH3o", "V"}, {1, 1}},
        CountCase{"EmptyPatternIsEverywhere", {"", "V"}, {"V", "W", ""}, {3, 1}},
        CountCase{"SuffixFoundAfterAFailedLongerMatch", {"abd", "bc"}, {"abc"}, {0, 1}},
        CountCase{"HighBytes", {"\xE9", "t\xE9"}, {"\xE9t\xE9", "e"}, {1, 1}},
        CountCase{"NoTexts", {"a"}, {}, {0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CountTextsContaining, AgreesWithASearchOneByOneOnRandomCodes) {
    // The fixed seed gives the same codes on each run, so a failure can be repeated.
    std::mt19937 random(13);
    auto code = [&](int maxLength) {
        std::string text;
        // Lengths run from 0 to maxLength inclusive, so empty patterns and empty texts can turn
        // up.
        const int length = static_cast<int>(random() % static_cast<unsigned>(maxLength + 1));
        for (int i = 0; i < length; ++i) {
            // Seven letters only, so that short patterns are often found, overlap and repeat.
            text += "CHo3V_W"[random() % 7];
        }
        return text;
    };
    std::vector<std::string> patterns;
    std::vector<std::string> texts;
    for (int i = 0; i < 300; ++i) {
        patterns.push_back(code(4));
        texts.push_back(code(14));
    }
    // Taken once both vectors are full: growing a vector moves its strings and would leave earlier
    // views dangling.
    const std::vector<std::string_view> patternViews(patterns.begin(), patterns.end());
    const std::vector<std::string_view> textViews(texts.begin(), texts.end());
    EXPECT_EQ(countTextsContaining(patternViews, textViews), countOneByOne(patterns, texts));
}

TEST(FamilyPoolSizes, EqualThePoolsTheDrillBuilds) {
    // Mixes in a family with no code, two families sharing the code "o", an entry without '!' and
    // one with nothing before it.
    const QuestionBank bank =
        makeQuestionBank({"tout/tf", "cycles/tf1", "doubles/tf2", "fonctions/tft", "vide/",
                          "alcools/o", "alcools encore/o", "cha\xEEnes/CH2", "rien/Q"},
                         {"nom!code", "propane!CH3_CH2_CH3V", "\xE9thanol!CH3_CH2_o",
                          "ac\xE9tone!CH3_cE_CH3", "benz\xE8ne!B", "sans code", "!CH2o"});
    const auto sizes = familyPoolSizes(bank);
    // Stops the test on a mismatch, as the loop uses one index for both the sizes and the
    // families.
    ASSERT_EQ(sizes.size(), bank.familyCodes.size());
    QuestionPool pool;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        // The same pool serves each family in turn, so the sizes agree only if building replaces
        // the previous content.
        buildQuestionPool(pool, bank, i);
        EXPECT_EQ(sizes[i].size, pool.size()) << "family " << bank.familyLabels[i];
    }
}

} // namespace
} // namespace velinor
