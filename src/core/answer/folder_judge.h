#pragma once

#include "core/answer/answer_judge.h"

#include <filesystem>
#include <string>
#include <vector>

namespace velinor {

// Sets `judge` as the drill playing on `folder` does: the rule of reglages.txt and the
// forms of variantes.txt. The faults of reglages.txt, the lines of variantes.txt left
// out and what of it could not be read as written (French, Windows-1252) go to
// `faults`, the defaults holding. A file that is there
// but cannot be read or trusted leaves its part of the judge as it was, the other file
// still taken, then throws the first such error.
void setUpJudge(AnswerJudge& judge, const std::filesystem::path& folder,
                std::vector<std::string>& faults);

} // namespace velinor
