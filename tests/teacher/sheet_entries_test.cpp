/*
 * Checks how molecules of one family are picked for a worksheet, in bank order or drawn from a
 * seed, and how a class gets one sheet per pupil. The tests share a small bank built in memory and
 * compare the chosen entries by name, so the order counts as well as the choice.
 */
#include "teacher/worksheet.h"

#include "core/text/windows1252_literal.h"

#include <gtest/gtest.h>

#include <set>

using velinor::operator""_w1252;

namespace {

// Seven alcohols and a ketone, the ketone in the middle of the file.
velinor::QuestionBank bank() {
    // Family 0 is the alcohols, family 1 the ketones. The first formula line is a heading, not a
    // molecule.
    return velinor::makeQuestionBank(
        {"alcools/o", "cétones/B"_w1252},
        {"nom!code", "éthanol!CH3_CH2_o"_w1252, "propan-1-ol!CH3_CH2_CH2_o",
         "propan-2-ol!CH3_*o*CH_CH3", "butan-1-ol!CH3_CH2_CH2_CH2_o", "propanone!CH3_B_CH3",
         "méthanol!CH3_o"_w1252, "pentan-1-ol!CH3_CH2_CH2_CH2_CH2_o",
         "hexan-1-ol!CH3_CH2_CH2_CH2_CH2_CH2_o"});
}

QStringList names(const std::vector<velinor::teacher::SheetEntry>& entries) {
    QStringList list;
    for (const auto& entry : entries) {
        list << entry.name;
    }
    return list;
}

} // namespace

TEST(SheetEntries, WithoutASeedTheyKeepTheBanksOrderUpToTheCount) {
    EXPECT_EQ(names(velinor::teacher::chooseSheetEntries(bank(), 0, 3, std::nullopt)),
              (QStringList{"éthanol", "propan-1-ol", "propan-2-ol"}));
    // A count of 0 means no limit, and a count above the family's size gives the whole family: 7
    // both times.
    EXPECT_EQ(names(velinor::teacher::chooseSheetEntries(bank(), 0, 0, std::nullopt)).size(), 7);
    EXPECT_EQ(names(velinor::teacher::chooseSheetEntries(bank(), 0, 50, std::nullopt)).size(), 7);
}

TEST(SheetEntries, ADrawTakesDistinctMoleculesOfTheFamilyAndIsMadeAgainFromItsSeed) {
    const auto drawn = names(velinor::teacher::chooseSheetEntries(bank(), 0, 5, 17u));
    ASSERT_EQ(drawn.size(), 5);
    // A set drops repeats, so a size still at 5 proves that no molecule was drawn twice.
    EXPECT_EQ(std::set<QString>(drawn.begin(), drawn.end()).size(), 5u);
    EXPECT_FALSE(drawn.contains("propanone"));
    EXPECT_EQ(names(velinor::teacher::chooseSheetEntries(bank(), 0, 5, 17u)), drawn);
    // Pupils beside each other get other sheets: of ten seeds, not all give this order.
    int same = 0;
    for (std::uint32_t seed = 18; seed < 28; ++seed) {
        same += names(velinor::teacher::chooseSheetEntries(bank(), 0, 5, seed)) == drawn ? 1 : 0;
    }
    EXPECT_LT(same, 10);
}

TEST(SheetEntries, PupilsSheetsFollowEachOtherFromTheSeed) {
    const auto sheets = velinor::teacher::pupilSheets(bank(), 0, 4, 100u, 3, "Interrogation");
    ASSERT_EQ(sheets.size(), 3u);
    for (std::size_t k = 0; k < sheets.size(); ++k) {
        EXPECT_EQ(sheets[k].title, "Interrogation");
        // Sheet k is drawn with seed 100 + k, and its footnote gives that number: the third reads
        // "fiche 3, tirage 102". One pupil's sheet can thus be made again alone from its footnote.
        EXPECT_EQ(sheets[k].footnote, QString("fiche %1, tirage %2").arg(k + 1).arg(100 + k));
        EXPECT_EQ(names(sheets[k].entries),
                  names(velinor::teacher::chooseSheetEntries(bank(), 0, 4,
                                                             static_cast<std::uint32_t>(100 + k))));
    }
}

TEST(SheetEntries, AFamilyIsFoundByItsLabelAsTheTeacherReadsIt) {
    // The bank holds the label in Windows-1252 and the search text is not in that encoding, yet
    // they match. The accent counts: "cetones" finds nothing.
    EXPECT_EQ(velinor::teacher::familyByLabel(bank(), "cétones"), std::optional<std::size_t>(1));
    EXPECT_EQ(velinor::teacher::familyByLabel(bank(), "cetones"), std::nullopt);
}
