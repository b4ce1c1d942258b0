#include "core/drawing/drawing_surface.h"
#include "core/drawing/formula_renderer.h"

#include <optional>

namespace velinor {

// A substituent above ("*") or below ("/") the chain, closed by either sign; branches
// nest one step only ("[" "]") and never move ChainPos.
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
    // Between "[" and "]" the texts hang one step further out, as the branch hangs from
    // the chain; the branch's own pen waits where the outer branch opened.
    std::optional<Point> branchPen;
    for (const char c : branch.contents) {
        m_currentChar = c;
        const BranchRole role = signOf(c).inBranch;
        if (role == BranchRole::OpenOuterBranch && !branchPen) {
            branchPen = m_branchPos;
            m_branchPos = outerBranchStart(m_branchPos, above);
            continue;
        }
        if (role == BranchRole::CloseOuterBranch && branchPen) {
            m_branchPos = *branchPen;
            branchPen.reset();
            continue;
        }
        drawInBranch(role);
    }
    if (branchPen) {
        m_branchPos = *branchPen;
    }
    if (branch.closingSign) {
        m_currentChar = *branch.closingSign;
    }
}

// The bond from the atom at `at` further out, drawn as the chain's to its branches; where
// the outer branch's texts start.
Point FormulaRenderer::outerBranchStart(Point at, bool above) {
    if (above) {
        m_surface.segment(at.x + 6, at.y, at.x + 6, at.y - 20);
        return {at.x, at.y - 30};
    }
    m_surface.segment(at.x + 6, at.y + 20, at.x + 6, at.y + 30);
    return {at.x, at.y + 30};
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
    case BranchRole::BackByBlank:
        m_branchPos.x -= m_surface.textWidth(" ");
        break;
    case BranchRole::Close:
    case BranchRole::OpenOuterBranch:
    case BranchRole::CloseOuterBranch:
        break;
    }
}

} // namespace velinor
