/*
 * Checks that one line of formule.txt can be replaced, removed or inserted, and that the edit is
 * refused when the file no longer matches what it expects. Each test starts from a fresh temporary
 * folder with a three-line bank, runs editFormulaLine and looks at the folder afterwards. Accepted
 * edits are undone through reversed and must give back the first bytes; refused ones must throw
 * and change nothing.
 */
#include "teacher/bank_edit.h"

#include "core/text/velinor_error.h"
#include "core/text/windows1252_literal.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

using velinor::operator""_w1252;
using velinor::teacher::LineEdit;

namespace {

class BankEditTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        write("nom de la molécule!code de la formule\r\nméthane!CH4V\r\néthanol!CH3_CH2_o\r\n"_w1252);
    }
    std::filesystem::path folder() const { return m_dir.path().toStdString(); }
    void write(const std::string& bytes) const {
        // The stream is a temporary, closed at the end of this statement, so a read that follows
        // sees all the bytes. Binary mode keeps each \r\n as written.
        std::ofstream(folder() / "formule.txt", std::ios::binary) << bytes;
    }
    std::string read() const {
        std::ifstream in(folder() / "formule.txt", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    QTemporaryDir m_dir;
};

} // namespace

struct EditRow {
    const char* name;
    // In order: the line number counted from 1, the text of the line above, the text expected at
    // that line, and the new text. An empty old text inserts, an empty new text removes.
    LineEdit edit;
    std::string after;
};

class BankEditRowTest : public BankEditTest, public ::testing::WithParamInterface<EditRow> {};

TEST_P(BankEditRowTest, IsMadeThenUndoneByteForByte) {
    const std::string before = read();
    velinor::teacher::editFormulaLine(folder(), GetParam().edit);
    EXPECT_EQ(read(), GetParam().after);
    velinor::teacher::editFormulaLine(folder(), velinor::teacher::reversed(GetParam().edit));
    EXPECT_EQ(read(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Edits, BankEditRowTest,
    ::testing::Values(
        EditRow{"mended",
                {3, "méthane!CH4V"_w1252, "éthanol!CH3_CH2_o"_w1252, "éthane!CH3_CH3V"_w1252},
                "nom de la molécule!code de la formule\r\nméthane!CH4V\r\néthane!CH3_CH3V\r\n"_w1252},
        EditRow{"removed",
                {2, "nom de la molécule!code de la formule"_w1252, "méthane!CH4V"_w1252, {}},
                "nom de la molécule!code de la formule\r\néthanol!CH3_CH2_o\r\n"_w1252},
        EditRow{"inserted_at_the_end",
                {4, "éthanol!CH3_CH2_o"_w1252, {}, "propanone!CH3_B_CH3"},
                "nom de la molécule!code de la formule\r\nméthane!CH4V\r\néthanol!CH3_CH2_o\r\n"
                "propanone!CH3_B_CH3\r\n"_w1252}),
    [](const auto& info) { return std::string(info.param.name); });

struct ConflictRow {
    const char* name;
    LineEdit edit;
};

class BankConflictTest : public BankEditTest, public ::testing::WithParamInterface<ConflictRow> {};

// Another teacher, or an editor, changed the bank since the program read it: nothing is
// written over their change.
TEST_P(BankConflictTest, IsRefusedAndTheFileLeftAsItIs) {
    const std::string before = read();
    EXPECT_THROW(velinor::teacher::editFormulaLine(folder(), GetParam().edit), velinor::VelinorError);
    EXPECT_EQ(read(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Conflicts, BankConflictTest,
    ::testing::Values(
        ConflictRow{"line_changed", {3, "méthane!CH4V"_w1252, "propanone!CH3_B_CH3", {}}},
        ConflictRow{"line_above_changed",
                    {3, "butane!CH3_CH2_CH2_CH3V", "éthanol!CH3_CH2_o"_w1252, {}}},
        ConflictRow{"line_gone", {4, "éthanol!CH3_CH2_o"_w1252, "propanone!CH3_B_CH3", {}}},
        ConflictRow{"insert_past_the_end", {5, "éthanol!CH3_CH2_o"_w1252, {}, "propanone!CH3_B_CH3"}},
        ConflictRow{"first_line_never_changed",
                    {1, "", "nom de la molécule!code de la formule"_w1252, "x!CH4V"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BankEditTest, AMissingBankIsSaidNotCreated) {
    std::filesystem::remove(folder() / "formule.txt");
    EXPECT_THROW(velinor::teacher::editFormulaLine(folder(), {2, "x", {}, "méthane!CH4V"}),
                 velinor::VelinorError);
    // The throw alone is not enough: opening the file for writing on the way would leave an empty
    // bank behind.
    EXPECT_FALSE(std::filesystem::exists(folder() / "formule.txt"));
}
