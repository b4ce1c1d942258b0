#pragma once

#include <string>
#include <vector>

namespace velinor {

// What would make a picture hard to read: a figure that leaves the 391 x 235 picture, a
// text written over another text, a bond that crosses a text it does not end at. Each
// fault is one French sentence (Windows-1252). The code is drawn as the drill draws it,
// from ChainPos (50, 100), with the drill's own font widths.
std::vector<std::string> pictureFaults(const std::string& code);

} // namespace velinor
