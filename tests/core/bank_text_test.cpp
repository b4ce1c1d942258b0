/*
 * Checks how the bytes of a bank file, as saved by various editors, are turned into the
 * Windows-1252 text the drill reads. decodeBankText takes the file name and the raw bytes, and
 * returns the converted bytes with a list of faults and flags for UTF-8 and unreadable input. The
 * three suites follow its possible outcomes: a faithful conversion, a conversion with "?" in place
 * of some characters, and a refusal of files that are not plain text.
 */
#include "core/bank/bank_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velinor {
namespace {

// The same bank lines as a teacher's editor may save them: the drill must read each as
// the Windows-1252 text Velinor itself writes.
struct SavedAsCase {
    const char* name;
    std::string saved;
};

// Besides accents, the sample holds \x9C, \x80 and \x92, the bytes for the oe ligature, the euro
// sign and the curly apostrophe. Windows-1252 places them between 80 and 9F, where their values
// differ from their Unicode numbers, so a conversion that merely copied the low byte would fail
// here.
const std::string kWindows1252 = "nom!code\r\n(E)-4-m\xE9thylpent-2-\xE8ne!CH3_CH;CH_CH_CH3\r\n\x9C"
                                 "uf \x80 \x92\r\n";

class BankTextSavedAsTest : public ::testing::TestWithParam<SavedAsCase> {};

TEST_P(BankTextSavedAsTest, ReadsAsItsWindows1252Copy) {
    const BankText text = decodeBankText("formule.txt", GetParam().saved);
    EXPECT_EQ(text.bytes, kWindows1252);
    EXPECT_TRUE(text.faults.empty());
    EXPECT_FALSE(text.unreadable);
}

INSTANTIATE_TEST_SUITE_P(
    Editors, BankTextSavedAsTest,
    ::testing::Values(
        SavedAsCase{"Windows1252", kWindows1252},
        SavedAsCase{"Utf8", "nom!code\r\n(E)-4-m\xC3\xA9thylpent-2-\xC3\xA8ne!CH3_CH;CH_CH_CH3\r\n"
                            "\xC5\x93uf \xE2\x82\xAC \xE2\x80\x99\r\n"},
        SavedAsCase{"Utf8WithByteOrderMark",
                    "\xEF\xBB\xBFnom!code\r\n(E)-4-m\xC3\xA9thylpent-2-\xC3\xA8ne!CH3_CH;CH_CH_CH3"
                    "\r\n\xC5\x93uf \xE2\x82\xAC \xE2\x80\x99\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// The faultLines hold one entry for each line with a fault, however many characters of that line
// were replaced.
struct FaultCase {
    const char* name;
    std::string saved;
    std::string read;
    std::vector<int> faultLines;
};

class BankTextFaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(BankTextFaultTest, ReplacesWhatItCannotHoldAndSaysOnWhichLine) {
    const BankText text = decodeBankText("famille.txt", GetParam().saved);
    EXPECT_EQ(text.bytes, GetParam().read);
    std::vector<int> lines;
    for (const auto& fault : text.faults) {
        EXPECT_EQ(fault.file, "famille.txt");
        lines.push_back(fault.line);
    }
    EXPECT_EQ(lines, GetParam().faultLines);
}

// A replaced character becomes a single "?", even when it took three bytes. Without a mark, one
// invalid sequence makes the whole file Windows-1252, so the pair \xC3\xA9 stays two characters;
// with the mark the file stays UTF-8 and the lone \xE9 becomes "?". The letter a is written \x61
// after \xBF because the escape would otherwise absorb it.
INSTANTIATE_TEST_SUITE_P(
    Texts, BankTextFaultTest,
    ::testing::Values(
        // "CH₃": a subscript digit pasted from a word processor.
        FaultCase{"SubscriptOnTheSecondLine",
                  "a/V\r\nCH\xE2\x82\x83/V\r\n\xC3\xA9/o",
                  "a/V\r\nCH?/V\r\n\xE9/o",
                  {2}},
        FaultCase{"OneFaultALineWithCrAndLfEnds",
                  "\xCE\xB1\xCE\xB2\rb\n\xE2\x89\xA0\r\n",
                  "??\rb\n?\r\n",
                  {1, 3}},
        // Marked as UTF-8, then saved in another encoding by a second editor.
        FaultCase{
            "MarkedUtf8WithAWindows1252Byte", "\xEF\xBB\xBF\x61\r\nd\xE9/V", "a\r\nd?/V", {2}},
        // Not UTF-8 from end to end: taken as the Windows-1252 it is.
        FaultCase{
            "Windows1252PairThatLooksLikeUtf8", "d\xC3\xA9\r\nd\xE9", "d\xC3\xA9\r\nd\xE9", {}},
        // The drill stops at a NUL: the bytes after it are kept as they are.
        FaultCase{
            "Utf8ThenNul", std::string("\xC3\xA9\0\xE9", 4), std::string("\xE9\0\xE9", 3), {}},
        FaultCase{"EmptyMarkedFile", "\xEF\xBB\xBF", "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The position counts from 1 within the line: C, H, then the subscript. The utf8 flag is set here
// without a byte order mark, from the bytes alone.
TEST(BankText, MessagesNameTheCharacterItsPlaceAndWhatToDo) {
    const BankText text = decodeBankText("formule.txt", "nom!code\r\nCH\xE2\x82\x83!V\r\n");
    ASSERT_EQ(text.faults.size(), 1u);
    EXPECT_EQ(formatFinding(text.faults[0]),
              "formule.txt:2: caract\xE8re U+2083 en position 3 que Windows-1252 ne peut "
              "\xE9"
              "crire, lu \xAB ? \xBB : remplacez-le par un caract\xE8re du clavier");
    EXPECT_TRUE(text.utf8);
}

struct NotPlainTextCase {
    const char* name;
    std::string saved;
    std::string message;
};

class BankTextNotPlainTest : public ::testing::TestWithParam<NotPlainTextCase> {};

// A UTF-16 file is full of NUL bytes, yet it must give a single fault about its format and no
// others.
TEST_P(BankTextNotPlainTest, IsOneFaultOfTheFirstLineSayingHowToSave) {
    const BankText text = decodeBankText("famille.txt", GetParam().saved);
    EXPECT_TRUE(text.unreadable);
    ASSERT_EQ(text.faults.size(), 1u);
    EXPECT_EQ(formatFinding(text.faults[0]), "famille.txt:1: " + GetParam().message);
}

const std::string kUtf16 = "fichier enregistr\xE9 en UTF-16 (\xAB Unicode \xBB), que Velinor ne "
                           "lit pas : enregistrez-le en UTF-8 ou en ANSI (Windows-1252)";
const std::string kSaveAsText =
    "pas du texte brut : enregistrez-le en \xAB Texte brut \xBB ou \xAB Document texte \xBB "
    "(.txt)";

// Each format is known by its first bytes: FF FE or FE FF for UTF-16, "{\rtf" for RTF, and "PK"
// with 03 04 for a zip archive. Word and LibreOffice documents are both zip archives, hence the
// message that names the two.
INSTANTIATE_TEST_SUITE_P(
    Editors, BankTextNotPlainTest,
    ::testing::Values(
        NotPlainTextCase{"Utf16LittleEndian", std::string("\xFF\xFE\x61\0/\0V\0", 8), kUtf16},
        NotPlainTextCase{"Utf16BigEndian", std::string("\xFE\xFF\0\x61\0/\0V", 8), kUtf16},
        NotPlainTextCase{"WordPad", "{\\rtf1\\ansi alcanes/V\\par}",
                         "document RTF (WordPad, Word), " + kSaveAsText},
        NotPlainTextCase{"WordDocument", std::string("PK\x03\x04\x14\0\x06\0", 8),
                         "document Word ou LibreOffice, " + kSaveAsText}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace velinor
