/*
 * Turns a code into strokes and texts: rad reads one character at a time, looks up its role on the
 * chain and hands it to the matching glyph. Glyphs share the reader and m_chainPos, so one may
 * consume further characters, as lowerleft does, and each starts where the last left the chain.
 * Marks such as "z" and "{" draw nothing themselves but set a flag that a later glyph of the same
 * code uses up.
 */
#include "core/drawing/formula_renderer.h"

#include "core/drawing/drawing_surface.h"
#include "core/drawing/glyph_dimensions.h"
#include "core/text/velinor_error.h"

namespace velinor {

// At the end of the code m_currentChar keeps the last character read.
bool FormulaRenderer::readNext() {
    const std::optional<char> c = m_reader.next();
    if (!c) {
        return false;
    }
    m_currentChar = *c;
    return true;
}

void FormulaRenderer::rad() {
    m_reader = FormulaCodeReader(m_code);
    // A code may end before the glyph its mark was meant for; without these resets the mark would
    // alter the next formula drawn.
    m_amideSecondGroup = false;
    m_ketoneOnRingCorner = false;
    while (readNext()) {
        drawOnChain(signOf(m_currentChar).onChain);
    }
}

void FormulaRenderer::drawOnChain(ChainRole role) {
    switch (role) {
    case ChainRole::Text:
        affchar(m_chainPos.x, m_chainPos.y);
        break;
    case ChainRole::Subscript:
        affchif(m_chainPos.x, m_chainPos.y);
        break;
    case ChainRole::HalfBond:
        halfBond(m_chainPos);
        break;
    case ChainRole::InlineDoubleBond:
        inlineDoubleBond();
        break;
    case ChainRole::BranchAbove:
        updown(true);
        break;
    case ChainRole::BranchBelow:
        updown(false);
        break;
    case ChainRole::Ring:
        phenyl(1);
        break;
    case ChainRole::Cyclohexane:
        cyclohexane(false);
        break;
    case ChainRole::Cyclopentane:
        cyclopentane(false);
        break;
    case ChainRole::CyclopentaneFromLeft:
        cyclopentaneFromLeft();
        break;
    case ChainRole::DoubleBond:
        alcene();
        break;
    case ChainRole::LowerLeft:
        lowerleft();
        break;
    case ChainRole::LowerRight:
        lowerright();
        break;
    case ChainRole::Aldehyde:
        aldehyde();
        break;
    case ChainRole::Ketone:
        cetone();
        break;
    case ChainRole::Anhydride:
        anhydride();
        break;
    case ChainRole::Ester:
        ester();
        break;
    case ChainRole::Amide:
        amide();
        break;
    case ChainRole::AmideSecondGroup:
        m_amideSecondGroup = true;
        break;
    case ChainRole::KetoneOnRingCorner:
        m_ketoneOnRingCorner = true;
        break;
    case ChainRole::Acid:
        acide();
        break;
    case ChainRole::AcylChloride:
        chlorure();
        break;
    case ChainRole::Alcohol:
        alcool();
        break;
    case ChainRole::Amine:
        amine();
        break;
    case ChainRole::Nothing:
        break;
    }
}

// From (50, 100) the stroke runs from x = 50 to 70 at y = 110 and the position moves to x = 60, so
// the bond has to be drawn before the text that follows it.
void FormulaRenderer::halfBond(Point& at) {
    m_surface.segment(at.x, at.y + kHalfBondRise, at.x + 2 * kHalfBondAdvance,
                      at.y + kHalfBondRise);
    at.x += kHalfBondAdvance;
}

void FormulaRenderer::inlineDoubleBond() {
    Point& at = m_chainPos;
    // Halving the gap of 3 gives 1, so the strokes lie 9 and 12 px below the line's top; taking
    // the second as the gap minus that half keeps an odd gap whole.
    for (const int rise : {kHalfBondRise - kInlineDoubleBondGap / 2,
                           kHalfBondRise + kInlineDoubleBondGap - kInlineDoubleBondGap / 2}) {
        m_surface.segment(at.x, at.y + rise, at.x + 2 * kHalfBondAdvance, at.y + rise);
    }
    at.x += kHalfBondAdvance;
}

void FormulaRenderer::affchar(int& x, int& y) {
    const std::string_view written = signOf(m_currentChar).text;
    const std::string text = written.empty() ? std::string(1, m_currentChar) : std::string(written);
    m_surface.textOut(x, y, text);
    // Advances by the width of what was written: "J" moves the chain on by "Br".
    x += m_surface.textWidth(text);
}

void FormulaRenderer::affchif(int& x, int& y) {
    const std::string text(1, m_currentChar);
    m_surface.setFontSize(kSubscriptFontPoints);
    m_surface.textOut(x, y + kSubscriptDrop, text);
    // Measured before the font is restored, or the chain would advance by the width of a full-size
    // digit. y stays as it was, so the next text returns to the line.
    x += m_surface.textWidth(text);
    m_surface.setFontSize(kFormulaFontPoints);
}

// With the lower-left position at x = 80, ",2" puts the chain at 80 - 2 * 8 = 64. A code ending at
// the "," keeps the jump without a shift.
void FormulaRenderer::lowerleft() {
    m_chainPos = m_lowerLeftPos;
    // The digit is consumed without becoming CurrentChar.
    const std::optional<char> digit = m_reader.next();
    if (!digit) {
        return;
    }
    const std::optional<int> steps = digitValue(*digit);
    if (!steps) {
        throw notAnInteger(std::string(1, *digit));
    }
    m_chainPos.x -= kLowerLeftStep * *steps;
}

// Takes no digit, unlike lowerleft. An amide drawn after "z" also sets this target, below its N.
void FormulaRenderer::lowerright() {
    m_chainPos = m_lowerRightPos;
}

void FormulaRenderer::amine() {}

// The surface must be the one the renderer was built on, since the clearing goes to the argument
// and the drawing to the renderer's own.
void drawFormulaPicture(FormulaRenderer& renderer, DrawingSurface& surface,
                        const std::string& code) {
    renderer.setCode(code);
    surface.fillRect(0, 0, kPictureWidth, kPictureHeight);
    renderer.setChainPos(kFormulaStart);
    renderer.rad();
}

} // namespace velinor
