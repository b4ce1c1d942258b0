#pragma once

#include <QFont>

namespace velinor {

// The windows' fonts by their pixel height at 96 dots per inch. Each names the font of
// the window layouts first, then fonts of the same metrics for systems without it.
QFont arialFont(int pixels, bool bold = false);
// MS Sans Serif at 8 points.
QFont msSansSerifFont(bool bold = false);
QFont courierFont(int pixels);

} // namespace velinor
