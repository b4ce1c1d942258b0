#pragma once

#include "core/drill/progress.h"

#include <cstdint>
#include <string>
#include <vector>

namespace velinor {

struct QuestionBank;

// What the pupil stands at in one family of the bank.
struct FamilyMastery {
    std::string label;
    std::size_t mastered = 0;
    std::size_t seen = 0;
    std::size_t total = 0;
};

// One row a family of the bank, in the order of famille.txt: its molecules the pupil has
// mastered, has answered at least once, and all of them.
std::vector<FamilyMastery> familyMastery(const QuestionBank& bank, const Progress& progress);

// The places in formule.txt of the molecules still to revise, in the order of
// Progress::toRevise; a molecule the bank no longer holds is left out, and a name the bank
// holds twice is asked once, at its first line.
std::vector<std::uint32_t> revisionLines(const QuestionBank& bank, const Progress& progress);

} // namespace velinor
