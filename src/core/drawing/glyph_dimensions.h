#pragma once

namespace velinor {

// Dimensions of the glyphs, in the picture's pixels: the renderer draws with them, and the
// picture reader and the code writer know from them where it puts things.

// The circle of a benzene ring, and its corners' distance from the circle's centre.
inline constexpr int kRingCircleDiameter = 15;
inline constexpr double kRingRadius = 15.0;

// A half bond "_" is drawn twice as long as it moves the chain on: the next text's cell
// covers its right half.
inline constexpr int kHalfBondAdvance = 10;
// ... and that far below the top of the line it joins, level with the middle of its texts.
inline constexpr int kHalfBondRise = 10;
// The strokes of "~" stand as far apart as those of the C=C of W.
inline constexpr int kInlineDoubleBondGap = 3;

// A subscript is written this far below the top of its line's cell.
inline constexpr int kSubscriptDrop = 14;

// "," puts the chain this far left of where the C=C's lower-left bond starts, and each
// step of the digit after it moves the chain on to the left by kLowerLeftStep more.
inline constexpr int kAlkeneLowerLeftBack = 8;
inline constexpr int kLowerLeftStep = 8;

} // namespace velinor
