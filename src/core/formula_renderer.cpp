#include "core/formula_renderer.h"

#include "core/drawing_surface.h"
#include "core/velinor_error.h"

namespace velinor {

bool FormulaRenderer::readNext() {
    if (m_codeIndex >= static_cast<int>(m_code.size())) {
        return false;
    }
    ++m_codeIndex;
    m_currentChar = m_code[static_cast<std::size_t>(m_codeIndex - 1)];
    return true;
}

void FormulaRenderer::rad() {
    m_codeIndex = 0;
    while (readNext()) {
        switch (m_currentChar) {
        case '0': case '1': case '2': case '3': case '4':
        case '5': case '6': case '7': case '8': case '9':
            affchif(m_chainPos.x, m_chainPos.y);
            break;
        case '_':
            m_surface.segment(m_chainPos.x, m_chainPos.y + 10, m_chainPos.x + 20,
                              m_chainPos.y + 10);
            // Half the bond: the next text covers its right half with its opaque cell.
            m_chainPos.x += 10;
            break;
        case '*':
        case '/':
            updown();
            break;
        case 'P': phenyl(1); break;
        case 'W': alcene(); break;
        case ',': lowerleft(); break;
        case ';': lowerright(); break;
        case 'A': aldehyde(); break;
        case 'B': cetone(); break;
        case 'D': anhydride(); break;
        case 'E': ester(); break;
        case 'Z': amide(); break;
        case 'a': acide(); break;
        case 'c': chlorure(); break;
        case 'o': alcool(); break;
        case 'M': amine(); break;
        case 'V':
        case 'X':
            break;
        default:
            affchar(m_chainPos.x, m_chainPos.y);
            break;
        }
    }
}

void FormulaRenderer::affchar(int& x, int& y) {
    const std::string text(1, m_currentChar);
    m_surface.textOut(x, y, text);
    x += m_surface.textWidth(text);
}

void FormulaRenderer::affchif(int& x, int& y) {
    const std::string text(1, m_currentChar);
    m_surface.setFontSize(kSubscriptFontPoints);
    m_surface.textOut(x, y + 14, text);
    x += m_surface.textWidth(text);
    m_surface.setFontSize(kFormulaFontPoints);
}

void FormulaRenderer::lowerleft() {
    m_chainPos = m_lowerLeftPos;
    if (m_codeIndex >= static_cast<int>(m_code.size())) {
        return;
    }
    // The digit is consumed without becoming CurrentChar.
    ++m_codeIndex;
    const char digit = m_code[static_cast<std::size_t>(m_codeIndex - 1)];
    if (digit < '0' || digit > '9') {
        throw notAnInteger(std::string(1, digit));
    }
    m_chainPos.x -= 8 * (digit - '0');
}

void FormulaRenderer::lowerright() { m_chainPos = m_lowerRightPos; }

void FormulaRenderer::amine() {}

void drawFormulaPicture(FormulaRenderer& renderer, DrawingSurface& surface,
                        const std::string& code) {
    renderer.setCode(code);
    surface.fillRect(0, 0, kPictureWidth, kPictureHeight);
    renderer.setChainPos(kFormulaStart);
    renderer.rad();
}

} // namespace velinor
