#pragma once

#include <string>
#include <string_view>

namespace velinor::nomenclature {

// Whether "de" before the Windows-1252 word drops its e: before a vowel or a mute h
// ("d'éthyle", "d'hexanoyle").
bool elidesBefore(std::string_view word);

// "de méthyle", "d'éthyle": the word after "de" or "d'", Windows-1252.
std::string ofWord(std::string_view word);

} // namespace velinor::nomenclature
