#pragma once

#include <string>

namespace velinor {

// Text widths of the drill's formula font (Arial, or its metric twin Liberation Sans)
// at 14 and 8 points on a 96 dpi picture, as the drawing measures them. Reading the
// structure of a picture and planning a new drawing both need the positions the pupil
// will see, and they must not depend on the fonts of the machine that runs the tool.
// Other sizes are scaled from 14 points.
int formulaTextWidth(const std::string& text, int points);

} // namespace velinor
