#pragma once

namespace velinor {

// Dimensions of the glyphs, in the picture's pixels: the renderer draws with them, and the
// picture reader and the code writer know from them where it puts things.

// The circle of a benzene ring, and its corners' distance from the circle's centre.
inline constexpr int kRingCircleDiameter = 15;
inline constexpr double kRingRadius = 15.0;

} // namespace velinor
