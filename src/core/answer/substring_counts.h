#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace velinor {

// For each pattern, how many of the texts hold it at least once. All patterns are
// sought together (Aho-Corasick), so the cost grows with the total length of patterns
// and texts and with the number of (pattern, text) pairs found, never with patterns
// times texts. The empty pattern is in every text.
std::vector<std::size_t> countTextsContaining(const std::vector<std::string_view>& patterns,
                                              const std::vector<std::string_view>& texts);

} // namespace velinor
