#pragma once

#include "core/drawing/drawing_language.h"
#include "core/drawing/formula_code_reader.h"

#include <string>

namespace velinor {

class DrawingSurface;

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

inline constexpr Point kFormulaStart{50, 100};

// Draws FormulaCodes on a surface, reading each code once from left to right.
//
// The state (the positions above all) lives as long as the renderer and is reset only
// where the drawing language says: a "," or ";" before any "W" of its code jumps to
// the places left by the last double bond drawn, possibly in an earlier molecule.
class FormulaRenderer {
public:
    explicit FormulaRenderer(DrawingSurface& surface) : m_surface(surface) {}
    FormulaRenderer(const FormulaRenderer&) = delete;
    FormulaRenderer& operator=(const FormulaRenderer&) = delete;

    // The FormulaCode that rad draws next (Windows-1252 bytes).
    void setCode(std::string code) { m_code = std::move(code); }
    const std::string& code() const { return m_code; }

    Point chainPos() const { return m_chainPos; }
    void setChainPos(Point p) { m_chainPos = p; }
    Point branchPos() const { return m_branchPos; }
    Point lowerLeftPos() const { return m_lowerLeftPos; }
    Point lowerRightPos() const { return m_lowerRightPos; }
    int codeIndex() const { return m_reader.position(); }
    char currentChar() const { return m_currentChar; }

    // Draws the current code from ChainPos; throws VelinorError when a "," is not
    // followed by a digit, leaving what was drawn on the picture. Never reads past the
    // end of the code: a code that ends too early simply stops the drawing.
    void rad();

    // The text primitives write CurrentChar at a position of the chain or of a branch
    // and advance its x.
    void affchar(int& x, int& y);
    void affchif(int& x, int& y);

    // Mode 2: a ring in a branch, placed by BranchPos; any other mode: on the chain.
    void phenyl(int mode);
    // The saturated rings: phenyl's hexagon without its circle, and the pentagon that
    // takes its place (one corner where the bond to the chain reaches the ring).
    void cyclohexane(bool inBranch);
    void cyclopentane(bool inBranch);
    void cyclopentaneFromLeft();

private:
    void drawOnChain(ChainRole role);
    void drawInBranch(BranchRole role);

    // A bond to the right from `at`, the chain's position or a branch's, which it moves on.
    void halfBond(Point& at);
    void inlineDoubleBond();
    void lowerleft();
    void lowerright();
    void amine();
    void updown(bool above);
    Point outerBranchStart(Point at, bool above);
    void alcene();
    // The top-left corner of the box of phenyl's circle, and the hexagon around it.
    Point ringCircleBox(bool inBranch) const;
    void hexagon(Point circleBox, bool inBranch);

    void aldehyde();
    void chlorure();
    void acide();
    void ester();
    void amide();
    void cetone();
    void alcool();
    void anhydride();

    // Reads the next character into CurrentChar; false (and nothing read) at the end.
    bool readNext();
    // What an amide's N has below it: its H, or the bond to a second carbon group.
    enum class BelowNitrogen { Nothing, Hydrogen, SecondGroup };
    // The five glyphs built on one carbonyl figure differ only in their end text.
    void carbonylFrame(const char* endText, BelowNitrogen below);

    DrawingSurface& m_surface;
    std::string m_code;
    FormulaCodeReader m_reader;
    char m_currentChar = '\0';
    Point m_chainPos;
    Point m_branchPos;
    Point m_lowerLeftPos;
    Point m_lowerRightPos;
    // Set by "z" for the next "Z" only; each rad starts without it.
    bool m_amideSecondGroup = false;
    // Set by "{" for the next ketone C=O only; each rad starts without it.
    bool m_ketoneOnRingCorner = false;
    // Where the bond from the chain to the current branch ends.
    Point m_branchBondEnd;
};

// Clears the whole picture to white, puts ChainPos at (50, 100) and draws `code`:
// the way every question is shown.
void drawFormulaPicture(FormulaRenderer& renderer, DrawingSurface& surface,
                        const std::string& code);

} // namespace velinor
