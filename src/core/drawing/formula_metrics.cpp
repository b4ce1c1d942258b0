/*
 * Measures a text from fixed tables of pixel advances, without asking any font. A text listed
 * whole takes its listed width, and any other is the sum of its bytes' advances. Sizes without a
 * table go through the 14-point path first, so they inherit its whole-text widths.
 */
#include "core/drawing/formula_metrics.h"

#include <array>
#include <cmath>
#include <string_view>

namespace velinor {

namespace {

// Advances of the Windows-1252 bytes 32 to 255, in pixels.
constexpr std::array<unsigned char, 224> kWidths14{
    5,  5,  7,  11, 11, 17, 13, 4,  6,  6,  7,  11, 5,  6,  5,  5,  11, 11, 11, 11, 11, 11, 11,
    11, 11, 11, 5,  5,  11, 11, 11, 11, 19, 13, 13, 14, 14, 13, 12, 15, 14, 5,  10, 13, 11, 16,
    14, 15, 13, 15, 14, 13, 12, 14, 13, 18, 13, 13, 12, 5,  5,  5,  9,  11, 6,  11, 11, 10, 11,
    11, 5,  11, 11, 4,  4,  10, 4,  16, 11, 11, 11, 11, 6,  10, 5,  11, 10, 14, 10, 10, 10, 6,
    5,  6,  11, 7,  11, 7,  4,  11, 6,  19, 11, 11, 6,  19, 13, 6,  19, 7,  12, 7,  7,  4,  4,
    6,  6,  7,  11, 19, 6,  19, 10, 6,  18, 7,  10, 13, 5,  6,  11, 11, 11, 11, 5,  11, 6,  14,
    7,  11, 11, 0,  14, 10, 8,  10, 6,  6,  6,  11, 10, 5,  6,  6,  7,  11, 16, 16, 16, 12, 13,
    13, 13, 13, 13, 13, 19, 14, 13, 13, 13, 13, 5,  5,  5,  5,  14, 14, 15, 15, 15, 15, 15, 11,
    15, 14, 14, 14, 14, 13, 13, 12, 11, 11, 11, 11, 11, 11, 17, 10, 11, 11, 11, 11, 5,  5,  5,
    5,  11, 11, 11, 11, 11, 11, 11, 10, 12, 11, 11, 11, 11, 10, 11, 10,
};

// Indexed as kWidths14 is, by the byte minus 32; both tables must keep their 224 entries in byte
// order.
constexpr std::array<unsigned char, 224> kWidths8{
    3, 3, 4,  6, 6,  10, 7, 2,  4, 4,  4, 6, 3,  4, 3, 3, 6, 6,  6, 6, 6, 6,  6, 6, 6,  6, 3,  3,
    6, 6, 6,  6, 11, 7,  7, 8,  8, 7,  7, 9, 8,  3, 6, 7, 6, 9,  8, 9, 7, 9,  8, 7, 7,  8, 7,  10,
    7, 7, 7,  3, 3,  3,  5, 6,  4, 6,  6, 6, 6,  6, 3, 6, 6, 2,  2, 6, 2, 9,  6, 6, 6,  6, 4,  6,
    3, 6, 6,  8, 6,  6,  6, 4,  3, 4,  6, 4, 6,  4, 2, 6, 4, 11, 6, 6, 4, 11, 7, 4, 11, 4, 7,  4,
    4, 2, 2,  4, 4,  4,  6, 11, 4, 11, 6, 4, 10, 4, 6, 7, 3, 4,  6, 6, 6, 6,  3, 6, 4,  8, 4,  6,
    6, 0, 8,  6, 4,  6,  4, 4,  4, 6,  6, 3, 4,  4, 4, 6, 9, 9,  9, 7, 7, 7,  7, 7, 7,  7, 11, 8,
    7, 7, 7,  7, 3,  3,  3, 3,  8, 8,  9, 9, 9,  9, 9, 6, 9, 8,  8, 8, 8, 7,  7, 7, 6,  6, 6,  6,
    6, 6, 10, 6, 6,  6,  6, 6,  3, 3,  3, 3, 6,  6, 6, 6, 6, 6,  6, 6, 7, 6,  6, 6, 6,  6, 6,  6,
};

// The few texts the glyphs measure whole; kerning makes them narrower than the sum of
// their letters.
struct WholeText {
    std::string_view text;
    int width14;
    int width8;
};

// Only a text equal to an entry matches: "CO" is 28 px at 14 points where its letters add up to 14
// + 15 = 29, but "COOH" is summed letter by letter.
constexpr std::array kWholeTexts{
    WholeText{"CO", 28, 16}, WholeText{"CN", 27, 16}, WholeText{"NH", 27, 16},
    WholeText{"OH", 28, 16}, WholeText{"Cl", 18, 10},
};

int byteWidth(unsigned char byte, const std::array<unsigned char, 224>& widths) {
    // Bytes below 32 have no entry and take no room; the test also keeps the index from going
    // negative.
    return byte < 32 ? 0 : widths[byte - 32];
}

} // namespace

int formulaTextWidth(const std::string& text, int points) {
    if (points != 14 && points != 8) {
        // Recurses once, since 14 has its own table. Dividing by 14.0 keeps the fraction for the
        // rounding: "a" at 10 points is 11 * 10 / 14 = 7.86, so 8, where integer division would
        // give 7.
        return static_cast<int>(std::lround(formulaTextWidth(text, 14) * points / 14.0));
    }
    for (const WholeText& whole : kWholeTexts) {
        if (whole.text == text) {
            return points == 14 ? whole.width14 : whole.width8;
        }
    }
    const auto& widths = points == 14 ? kWidths14 : kWidths8;
    int width = 0;
    for (const char c : text) {
        width += byteWidth(static_cast<unsigned char>(c), widths);
    }
    return width;
}

} // namespace velinor
