#include "core/drawing/drawing_surface.h"
#include "core/drawing/formula_renderer.h"

namespace velinor {

// A substituent above ("*") or below ("/") the chain, closed by either sign; branches
// do not nest and never move ChainPos.
void FormulaRenderer::updown(bool above) {
    const Point start = m_chainPos;
    m_branchPos = start;
    if (above) {
        m_surface.segment(start.x + 6, start.y, start.x + 6, start.y - 20);
        m_branchBondEnd = {start.x + 6, start.y - 20};
        m_branchPos.y = start.y - 30;
    } else {
        m_surface.segment(start.x + 6, start.y + 20, start.x + 6, start.y + 30);
        m_branchBondEnd = {start.x + 6, start.y + 30};
        m_branchPos.y = start.y + 30;
    }
    const FormulaCodeReader::Branch branch = m_reader.readBranch();
    for (const char c : branch.contents) {
        m_currentChar = c;
        drawInBranch(signOf(c).inBranch);
    }
    if (branch.closingSign) {
        m_currentChar = *branch.closingSign;
    }
}

void FormulaRenderer::drawInBranch(BranchRole role) {
    switch (role) {
    case BranchRole::Text:
        affchar(m_branchPos.x, m_branchPos.y);
        break;
    case BranchRole::Subscript:
        affchif(m_branchPos.x, m_branchPos.y);
        break;
    case BranchRole::Amino:
        m_surface.textOut(m_branchPos.x, m_branchPos.y, "NH");
        // The subscript 2 after a fixed advance: NH2 reads as one group.
        m_currentChar = '2';
        m_branchPos.x += 27;
        affchif(m_branchPos.x, m_branchPos.y);
        break;
    case BranchRole::Ring:
        phenyl(2);
        break;
    case BranchRole::Cyclohexane:
        cyclohexane(true);
        break;
    case BranchRole::Cyclopentane:
        cyclopentane(true);
        break;
    case BranchRole::Hydroxyl:
        m_surface.textOut(m_branchPos.x, m_branchPos.y, "OH");
        break;
    case BranchRole::HalfBond:
        halfBond(m_branchPos);
        break;
    case BranchRole::Close:
        break;
    }
}

} // namespace velinor
