#include "nomenclature/elision.h"

#include "nomenclature/vocabulary.h"

namespace velinor::nomenclature {

bool elidesBefore(std::string_view word) {
    if (word.empty()) {
        return false;
    }
    const auto first = static_cast<unsigned char>(word[0]);
    // Every accented letter that begins a French name is a vowel: é, è, î, ô...
    return std::string_view("aeiouyhAEIOUYH").find(static_cast<char>(first)) !=
               std::string_view::npos ||
           first >= 0xC0;
}

std::string ofWord(std::string_view word) {
    if (elidesBefore(word)) {
        return std::string(kClassWords.ofElided) + std::string(word);
    }
    return std::string(kClassWords.of) + " " + std::string(word);
}

} // namespace velinor::nomenclature
