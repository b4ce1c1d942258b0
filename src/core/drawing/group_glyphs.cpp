#include "core/drawing/drawing_surface.h"
#include "core/drawing/formula_renderer.h"

namespace velinor {

// C=O up and to the right, the end text bonded down and to the right; the carbonyl
// "C" goes last so that its cell covers the ends of the bonds that start near it.
void FormulaRenderer::carbonylFrame(const char* endText, BelowNitrogen below) {
    const int x = m_chainPos.x;
    const int y = m_chainPos.y;
    m_surface.segment(x + 8, y, x + 24, y - 16);
    m_surface.segment(x + 11, y + 4, x + 27, y - 12);
    m_surface.textOut(x + 28, y - 28, "O");
    m_surface.segment(x + 12, y + 20, x + 28, y + 30);
    m_surface.textOut(x + 31, y + 20, endText);
    const Point belowN{x + 31, y + 55};
    if (below != BelowNitrogen::Nothing) {
        m_surface.segment(x + 38, y + 40, x + 38, belowN.y);
    }
    if (below == BelowNitrogen::Hydrogen) {
        m_surface.textOut(belowN.x, belowN.y, "H");
    } else if (below == BelowNitrogen::SecondGroup) {
        m_lowerRightPos = belowN;
    }
    m_surface.textOut(x, y, "C");
}

void FormulaRenderer::aldehyde() {
    carbonylFrame("H", BelowNitrogen::Nothing);
    m_chainPos.x += m_surface.textWidth("C");
}

void FormulaRenderer::chlorure() {
    carbonylFrame("Cl", BelowNitrogen::Nothing);
    m_chainPos.x += m_surface.textWidth("C");
}

void FormulaRenderer::acide() {
    carbonylFrame("OH", BelowNitrogen::Nothing);
    m_chainPos.x += m_surface.textWidth("C");
}

// The chain goes on right of the single-bonded O (or N), on its line 20 px lower.
void FormulaRenderer::ester() {
    carbonylFrame("O", BelowNitrogen::Nothing);
    m_chainPos.x += m_surface.textWidth("CO") + 20;
    m_chainPos.y += 20;
}

// After "z" the N carries a second carbon group instead of its H: the bond down stays,
// and ";" writes the group where the H stood.
void FormulaRenderer::amide() {
    carbonylFrame("N", m_amideSecondGroup ? BelowNitrogen::SecondGroup : BelowNitrogen::Hydrogen);
    m_amideSecondGroup = false;
    m_chainPos.x += m_surface.textWidth("CN") + 20;
    m_chainPos.y += 20;
}

void FormulaRenderer::cetone() {
    if (m_ketoneOnRingCorner) {
        // From the ring's right corner, where the chain stands: "=O" as "~" then "O" draw it.
        m_ketoneOnRingCorner = false;
        inlineDoubleBond();
        m_surface.textOut(m_chainPos.x, m_chainPos.y, "O");
        m_chainPos.x += m_surface.textWidth("O");
        return;
    }
    const int x = m_chainPos.x;
    const int y = m_chainPos.y;
    m_surface.segment(x + 5, y, x + 5, y - 16);
    m_surface.segment(x + 8, y + 4, x + 8, y - 12);
    m_surface.textOut(x, y - 32, "O");
    m_surface.textOut(x, y, "C");
    m_chainPos.x += m_surface.textWidth("C");
}

// OH is written beside the carbon; the chain does not move on past it.
void FormulaRenderer::alcool() {
    m_surface.textOut(m_chainPos.x + 4, m_chainPos.y, "OH");
}

// Two carbonyls 50 px apart joined through an O on their right; the rest of the code
// goes on from the start column, 50 px below the starting line.
void FormulaRenderer::anhydride() {
    const int x = m_chainPos.x;
    const int y = m_chainPos.y;
    m_chainPos.x = x + 10;
    m_surface.segment(x + 18, y, x + 34, y - 16);
    m_surface.segment(x + 21, y + 4, x + 37, y - 12);
    m_surface.textOut(x + 38, y - 28, "O");
    m_surface.segment(x + 23, y + 20, x + 38, y + 30);
    m_surface.textOut(x + 41, y + 25, "O");
    m_surface.segment(x + 38, y + 40, x + 22, y + 50);
    m_surface.textOut(x + 10, y, "C");
    m_surface.textOut(x + 10, y + 50, "C");
    m_surface.segment(x + 18, y + 70, x + 34, y + 86);
    m_surface.segment(x + 23, y + 68, x + 37, y + 82);
    m_surface.textOut(x + 38, y + 78, "O");
    m_chainPos = {50, 150};
}

} // namespace velinor
