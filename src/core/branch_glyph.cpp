#include "core/drawing_surface.h"
#include "core/formula_renderer.h"

namespace velinor {

// A substituent above ("*") or below ("/") the chain, closed by either sign; branches
// do not nest and never move ChainPos.
void FormulaRenderer::updown() {
    const Point start = m_chainPos;
    m_branchPos = start;
    if (m_currentChar == '*') {
        m_surface.segment(start.x + 6, start.y, start.x + 6, start.y - 20);
        m_branchPos.y = start.y - 30;
    } else {
        m_surface.segment(start.x + 6, start.y + 20, start.x + 6, start.y + 30);
        m_branchPos.y = start.y + 30;
    }
    while (readNext()) {
        switch (m_currentChar) {
        case '*':
        case '/':
            return;
        case 'N':
            m_surface.textOut(m_branchPos.x, m_branchPos.y, "NH");
            // The subscript 2 after a fixed advance: NH2 reads as one group.
            m_currentChar = '2';
            m_branchPos.x += 27;
            affchif(m_branchPos.x, m_branchPos.y);
            break;
        case '0': case '1': case '2': case '3': case '4':
        case '5': case '6': case '7': case '8': case '9':
            affchif(m_branchPos.x, m_branchPos.y);
            break;
        case 'P':
            phenyl(2);
            break;
        case 'o':
            m_surface.textOut(m_branchPos.x, m_branchPos.y, "OH");
            break;
        default:
            affchar(m_branchPos.x, m_branchPos.y);
            break;
        }
    }
}

} // namespace velinor
