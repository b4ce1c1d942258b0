#pragma once

#include "core/answer/verdict.h"

#include <string>

namespace velinor {

// The one sentence the drill shows under a corrected answer, Windows-1252; empty for the
// bank's name itself, which needs none.
std::string verdictSentence(const Verdict& verdict);

} // namespace velinor
