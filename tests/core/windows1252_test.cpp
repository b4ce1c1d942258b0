/*
 * Checks the conversions between Windows-1252 bytes, Unicode code points and UTF-8, and the _w1252
 * literals. Text that fits the set must come through both ways unchanged and be reported as
 * lossless. Text that does not fit, or is not valid UTF-8, must still convert, with a replacement
 * character in place of what is lost and the lossless flag cleared.
 */
#include "core/text/windows1252.h"

#include "core/text/windows1252_literal.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace velinor {
namespace {

TEST(Windows1252, EveryByteSurvivesTheRoundTripThroughUtf8) {
    // The counter is an int because an unsigned char could not reach 256 and the loop would not
    // end. Bytes without a printable character are covered too, so any byte read from a file can
    // be written back as it was.
    for (int b = 0; b < 256; ++b) {
        const std::string byte(1, static_cast<char>(b));
        const auto back = utf8ToWindows1252(windows1252ToUtf8(byte));
        EXPECT_EQ(back.bytes, byte) << "byte " << b;
        EXPECT_TRUE(back.lossless) << "byte " << b;
    }
}

// One character in its three forms: UTF-8 bytes, Windows-1252 byte and code point.
struct CharacterCase {
    const char* name;
    std::string utf8;
    unsigned char byte;
    char32_t codePoint;
};

class Windows1252Character : public ::testing::TestWithParam<CharacterCase> {};

TEST_P(Windows1252Character, MapsBothWays) {
    const auto& c = GetParam();
    EXPECT_EQ(windows1252ToCodePoint(c.byte), c.codePoint);
    EXPECT_EQ(codePointToWindows1252(c.codePoint), std::optional<unsigned char>(c.byte));
    EXPECT_EQ(windows1252ToUtf8(std::string(1, static_cast<char>(c.byte))), c.utf8);
    const auto converted = utf8ToWindows1252(c.utf8);
    EXPECT_EQ(converted.bytes, std::string(1, static_cast<char>(c.byte)));
    EXPECT_TRUE(converted.lossless);
}

// From 0xA0 up, byte and code point are the same number: 0xE9 is U+00E9, or C3 A9 in UTF-8.
// Between 0x80 and 0x9F a table is needed: 0x80 is U+20AC, or E2 82 AC. The byte 0x81 has no
// character there and maps to the control U+0081, which keeps the round trip whole.
INSTANTIATE_TEST_SUITE_P(
    French, Windows1252Character,
    ::testing::Values(CharacterCase{"Ascii", "a", 0x61, U'a'},
                      CharacterCase{"EAcute", "\xC3\xA9", 0xE9, U'\u00E9'},
                      CharacterCase{"EGrave", "\xC3\xA8", 0xE8, U'\u00E8'},
                      CharacterCase{"CapitalEAcute", "\xC3\x89", 0xC9, U'\u00C9'},
                      CharacterCase{"CCedilla", "\xC3\xA7", 0xE7, U'\u00E7'},
                      CharacterCase{"Euro", "\xE2\x82\xAC", 0x80, U'\u20AC'},
                      CharacterCase{"OeLigature", "\xC5\x93", 0x9C, U'\u0153'},
                      CharacterCase{"CapitalOeLigature", "\xC5\x92", 0x8C, U'\u0152'},
                      CharacterCase{"RightQuote", "\xE2\x80\x99", 0x92, U'\u2019'},
                      CharacterCase{"EnDash", "\xE2\x80\x93", 0x96, U'\u2013'},
                      CharacterCase{"EmDash", "\xE2\x80\x94", 0x97, U'\u2014'},
                      CharacterCase{"SCaron", "\xC5\xA1", 0x9A, U'\u0161'},
                      CharacterCase{"LowQuote", "\xE2\x80\x9A", 0x82, U'\u201A'},
                      CharacterCase{"Ellipsis", "\xE2\x80\xA6", 0x85, U'\u2026'},
                      CharacterCase{"CapitalYDiaeresis", "\xC5\xB8", 0x9F, U'\u0178'},
                      CharacterCase{"NoBreakSpace", "\xC2\xA0", 0xA0, U'\u00A0'},
                      CharacterCase{"YDiaeresis", "\xC3\xBF", 0xFF, U'\u00FF'},
                      CharacterCase{"UndefinedByteKeptAsControl", "\xC2\x81", 0x81, U'\u0081'}),
    [](const auto& info) { return std::string(info.param.name); });

// `bytes` is the expected result with the default replacement, '?'.
struct LossyCase {
    const char* name;
    std::string utf8;
    std::string bytes;
};

class Windows1252Lossy : public ::testing::TestWithParam<LossyCase> {};

TEST_P(Windows1252Lossy, ReplacesWhatItCannotHold) {
    const auto converted = utf8ToWindows1252(GetParam().utf8);
    EXPECT_EQ(converted.bytes, GetParam().bytes);
    EXPECT_FALSE(converted.lossless);
}

// One '?' stands for a whole character, however long: the four bytes F0 9F 98 80 followed by "x"
// give "?x". A lead byte with nothing after it and a stray continuation byte each give one '?' as
// well. Some literals are split in two because a hex escape takes in all the hex digits that
// follow, so "\x83b" would be read as a single escape.
INSTANTIATE_TEST_SUITE_P(
    NotRepresentable, Windows1252Lossy,
    ::testing::Values(LossyCase{"Snowman",
                                "a\xE2\x98\x83"
                                "b",
                                "a?b"},
                      LossyCase{"LatinExtended", "\xC4\x80", "?"},
                      LossyCase{"FourByteCharacterIsOneReplacement", "\xF0\x9F\x98\x80x", "?x"},
                      LossyCase{"KeepsTheRestAroundIt", "Zo\xC3\xAB \xE2\x98\x83", "Zo\xEB ?"},
                      LossyCase{"TruncatedSequence", "\xC3", "?"},
                      LossyCase{"StrayContinuationByte",
                                "\x80"
                                "a",
                                "?a"},
                      LossyCase{"InvalidLeadByte", "\xFF", "?"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Windows1252, CodePointOutsideTheSetHasNoByte) {
    EXPECT_FALSE(codePointToWindows1252(U'\u2603').has_value());
    EXPECT_FALSE(codePointToWindows1252(U'\u0100').has_value());
    // U+0080 has no byte since 0x80 is taken by the euro sign, unlike U+0081, whose byte is
    // otherwise unassigned.
    EXPECT_FALSE(codePointToWindows1252(U'\u0080').has_value());
}

TEST(Windows1252, ReplacementCharacterCanBeChosen) {
    // The three bytes of the snowman become the one space passed in, not three.
    EXPECT_EQ(utf8ToWindows1252("x\xE2\x98\x83", ' ').bytes, "x ");
}

// With nothing to convert nothing is lost, so the flag must start out true.
TEST(Windows1252, EmptyTextIsLossless) {
    const auto converted = utf8ToWindows1252("");
    EXPECT_EQ(converted.bytes, "");
    EXPECT_TRUE(converted.lossless);
}

// Only views are held, so the bytes behind them must outlive the table.
struct LiteralCase {
    const char* name;
    std::string_view converted;
    std::string_view bytes; // from the Windows-1252 code chart
};

class Windows1252Literal : public ::testing::TestWithParam<LiteralCase> {};

TEST_P(Windows1252Literal, HoldsTheBytesOfTheCodeChart) {
    EXPECT_EQ(GetParam().converted, GetParam().bytes);
}

// The expected side is written as escapes, so it does not depend on the conversion under test. In
// "€ œ …" the three signs take 3, 2 and 3 bytes in UTF-8 but one each here: 0x80, 0x9C and 0x85.
INSTANTIATE_TEST_SUITE_P(
    Windows1252, Windows1252Literal,
    ::testing::Values(LiteralCase{"Ascii", "Velinor 2"_w1252, "Velinor 2"},
                      LiteralCase{"Accents", "déjà entière"_w1252, "d\xE9j\xE0 enti\xE8re"},
                      LiteralCase{"Guillemets", "« x »"_w1252, "\xAB x \xBB"},
                      LiteralCase{"HighControls", "€ œ …"_w1252, "\x80 \x9C \x85"},
                      LiteralCase{"Empty", ""_w1252, ""}),
    [](const ::testing::TestParamInfo<LiteralCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace velinor
