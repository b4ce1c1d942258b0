#pragma once

#include "chem/code_structure.h"

#include "core/drawing/text_cell.h"

#include <string>
#include <vector>

namespace velinor::chem {

struct Vec {
    double x = 0;
    double y = 0;
};

double distance(Vec a, Vec b);
double distance(Vec p, const Box& box);

// One text the picture shows (blanks show nothing and are left out).
struct PictureText {
    Box cell;
    int points = 0;
    std::string text; // Windows-1252 bytes
};

struct Stroke {
    Vec from;
    Vec to;
};

// One bond as the pupil sees it: a stroke, or two or three parallel strokes side by
// side, all oriented the same way, so that from/to of each stroke are the bond's two
// ends.
struct PictureBond {
    std::vector<Stroke> strokes;
    int order() const { return static_cast<int>(strokes.size()); }
};

// A ring: a benzene ring (a circle with a hexagon around it), or a saturated ring (a
// hexagon or pentagon alone), its corners in order around it.
struct PictureRing {
    std::vector<Vec> corners;
    bool aromatic = true;
};

// What a chemist takes from the picture of a code: its texts, the visible parts of its
// strokes grouped into bonds, and its rings, in the picture's own pixels (y down).
struct DrawnPicture {
    std::vector<PictureText> texts;
    std::vector<PictureBond> bonds;
    std::vector<PictureRing> rings;
    std::vector<StructureFinding> findings;
};

// Draws `code` as the drill does, with its fixed font widths, and reads the picture.
// Later texts hide what lies under their opaque cells and a ring's circle hides what
// lies inside it, so only what the pupil can see becomes a bond. The sides of a ring
// are not bonds of their own: they belong to the ring, even where a text covers them.
DrawnPicture readDrawnPicture(const std::string& code);

} // namespace velinor::chem
