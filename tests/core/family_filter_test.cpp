#include "core/bank/family_filter.h"

#include <gtest/gtest.h>

#include <string>

namespace velinor {
namespace {

struct FilterCase {
    const char* name;
    std::string familyCode;
    std::string formulaCode;
    bool passes;
};

class FamilyFilter : public ::testing::TestWithParam<FilterCase> {};

TEST_P(FamilyFilter, DecidesAsTheFamilyCodeSays) {
    EXPECT_EQ(familyFilterPasses(GetParam().familyCode, GetParam().formulaCode), GetParam().passes);
}

INSTANTIATE_TEST_SUITE_P(Everything, FamilyFilter,
                         ::testing::Values(FilterCase{"TfTakesAPlainChain", "tf", "CH3_CH3", true},
                                           FilterCase{"TfTakesAnEmptyCode", "tf", "", true},
                                           FilterCase{"TfTakesAnyByte", "tf", "\xE9", true}),
                         [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Tf1, FamilyFilter,
    ::testing::Values(FilterCase{"Aldehyde", "tf1", "CH3_A", true},
                      FilterCase{"Ketone", "tf1", "CH3_B_CH3", true},
                      FilterCase{"Acid", "tf1", "CH3_a", true},
                      FilterCase{"Alcohol", "tf1", "CH3_CH2o", true},
                      FilterCase{"AlcoholOnlyInABranch", "tf1", "CH3_CH*o*_CH3", true},
                      FilterCase{"ChlorideIsNotOfIt", "tf1", "CH3_c", false},
                      FilterCase{"EsterIsNotOfIt", "tf1", "CH3_E_CH3", false},
                      FilterCase{"UppercaseOIsAPlainLetter", "tf1", "CH3_OH", false},
                      FilterCase{"ItsOwnNameIsNoMatch", "tf1", "tf1", false},
                      FilterCase{"Empty", "tf1", "", false}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Tf2, FamilyFilter,
    ::testing::Values(FilterCase{"DoubleBond", "tf2", "CH3W;CH3", true},
                      FilterCase{"Invisible", "tf2", "VCH3", true},
                      FilterCase{"LowercaseIsNotOfIt", "tf2", "vw", false},
                      FilterCase{"PlainDoubleBondIsNotOfIt", "tf2", "CH3wH;a", false},
                      FilterCase{"PlainRingIsNotOfIt", "tf2", "q_a", false},
                      FilterCase{"SaturatedRingWithTheAlkaneMark", "tf2", "      xV", true},
                      FilterCase{"Alcohol", "tf2", "CH3o", false},
                      FilterCase{"ItsOwnNameIsNoMatch", "tf2", "tf2", false}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Tft, FamilyFilter,
    ::testing::Values(FilterCase{"Aldehyde", "tft", "A", true},
                      FilterCase{"Ketone", "tft", "B", true}, FilterCase{"Acid", "tft", "a", true},
                      FilterCase{"Alcohol", "tft", "o", true},
                      FilterCase{"Chloride", "tft", "c", true},
                      FilterCase{"Ester", "tft", "E", true},
                      FilterCase{"Anhydride", "tft", "D", true},
                      FilterCase{"Amine", "tft", "M", true}, FilterCase{"Amide", "tft", "Z", true},
                      FilterCase{"AlcoholOnlyInABranch", "tft", "/o/CH3", true},
                      FilterCase{"DoubleBondIsNotOfIt", "tft", "CH2WCH2", false},
                      FilterCase{"RingIsNotOfIt", "tft", "P_CH3", false},
                      FilterCase{"BenzoicAcidByItsAcid", "tft", "q_a", true},
                      FilterCase{"AmideWithTwoGroupsOnN", "tft", "CH3_zZ_CH3;CH3", true},
                      FilterCase{"BromineIsNotOfIt", "tft", "CH3_CH2_JX", false},
                      FilterCase{"SaturatedRingIsNotOfIt", "tft", "j_CH3V", false},
                      FilterCase{"PlainChain", "tft", "CH3_CH2_CH3", false},
                      FilterCase{"Empty", "tft", "", false}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    SubstringCodes, FamilyFilter,
    ::testing::Values(FilterCase{"UppercaseTfIsASubstring", "TF", "CH3TF", true},
                      FilterCase{"UppercaseTfNotHeld", "TF", "CH3_CH3", false},
                      FilterCase{"TfWithTrailingSpaceNotHeld", "tf ", "CH3_CH3", false},
                      FilterCase{"TfWithTrailingSpaceHeld", "tf ", "xtf y", true},
                      FilterCase{"Tf1WithTrailingSpaceNotHeld", "tf1 ", "CH3_A", false},
                      FilterCase{"Tf1InUppercaseNotHeld", "TF1", "CH3_A", false},
                      FilterCase{"OneCharacterAnywhere", "P", "CH3*P*", true},
                      FilterCase{"OneCharacterFirst", "P", "P_CH3", true},
                      FilterCase{"OneCharacterAbsent", "P", "CH3_CH3", false},
                      FilterCase{"CaseSensitive", "a", "CH3_A", false},
                      FilterCase{"RunSideBySide", "CH2o", "CH3_CH2o", true},
                      FilterCase{"RunApartIsNoMatch", "CH2o", "CH2_o", false},
                      FilterCase{"RunInAnotherOrderIsNoMatch", "oA", "Ao", false},
                      FilterCase{"WholeCode", "CH3_CH3", "CH3_CH3", true},
                      FilterCase{"LongerThanTheCode", "CH3_CH3_", "CH3_CH3", false},
                      FilterCase{"HighByte", "\xE9", "C\xE9", true},
                      FilterCase{"HoldsASlash", "/CH3/", "C/CH3/C", true},
                      FilterCase{"EmptyCodeMatchesNothing", "", "CH3", false},
                      FilterCase{"EmptyCodeNotEvenTheEmptyFormula", "", "", false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace velinor
