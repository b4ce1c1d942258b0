#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A name as typed, brought to the letters the vocabulary is matched against: lower
// case, accents off, ’ for ', a hyphen for a dash, single blanks. Windows-1252 bytes.
namespace velinor::nomenclature {

char lowerLetter(char c);
// The letter without its accent, in lower case.
char plainLetter(char c);

struct TypedText {
    std::string plain;              // lower case, without accents
    std::string lower;              // lower case, accents kept
    std::vector<bool> capital;      // whether the letter was typed as a capital
    std::vector<std::size_t> typed; // where each byte was in the name as typed
    std::vector<std::size_t> apostrophes, fullStops, dashes, blanks; // slips, as typed
};

TypedText typedText(std::string_view name);

} // namespace velinor::nomenclature
