#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velinor {

// What the window says when the pupil typed another correct name of the molecule.
std::string acceptedFormSentence(std::string_view answer);

// One short French sentence saying what differs between a wrong answer and the name
// expected: accents, case, separators, (E)/(Z), locants, the order or the multiplying
// prefix of the substituents, the ester's two parts, the family's ending, the main
// chain's length, or else another molecule. The answer is held to the expected name and
// to each of `otherForms`, and the closest of them speaks. Every text is Windows-1252;
// `answer` is nothing when the pupil typed a character Windows-1252 cannot hold.
std::string wrongAnswerReason(const std::optional<std::string>& answer, std::string_view expected,
                              const std::vector<std::string>& otherForms = {});

} // namespace velinor
