#pragma once

#include "nomenclature/vocabulary.h"

#include <string>
#include <vector>

namespace velinor::chem {

// Thrown by the naming rules when a molecule lies outside what they can name for sure;
// frenchName turns it into its answer. `reason` is French, UTF-8.
struct Unnamable {
    std::string reason;
};

[[noreturn]] void unnamable(std::string reason);

// A word of the nomenclature's tables (Windows-1252) in the namer's UTF-8.
std::string word(const char* windows1252);

constexpr int kNitrogenLocant = 0; // "N" is cited before the numbers of the chain
constexpr int kMaxParentCarbons = nomenclature::kMaxChainCarbons;

// One prefix of a name: "méthyl" at 2, or a compound "1-méthyléthyl" that takes
// parentheses and bis/tris when it is cited.
struct Prefix {
    int locant = 0;
    std::string name;
    bool compound = false;
};

// "méth", "éth", ..., "dodéc".
std::string alkaneStem(int carbons);

// "N,2,2".
std::string locantList(std::vector<int> locants);

// The letters of a name as French alphabetical order reads them: accents folded,
// digits, commas, hyphens and parentheses left out.
std::string alphabeticalKey(const std::string& name);

// The prefixes in alphabetical order, identical ones grouped behind one multiplier:
// "3-éthyl-2-méthyl". Without chain locants only N locants are written ("dichloro").
std::string writePrefixes(const std::vector<Prefix>& prefixes, bool chainLocants);

// The locants in the order the name cites their prefixes: the last rule of numbering
// gives the lower locant to the prefix cited first.
std::vector<int> citationLocants(const std::vector<Prefix>& prefixes);

// The suffix words of the principal groups are the nomenclature's.
using nomenclature::Suffix;

// The parent hydride with its suffix: "butan-2-ol", "buta-1,3-diène", "pentane-2,4-dione",
// "but-2-énoïque". Empty locant lists are not written.
std::string parentWithSuffix(int carbons, const std::vector<int>& doubleBonds,
                             bool doubleBondLocants, Suffix suffix, int suffixCount,
                             const std::vector<int>& suffixLocants);

// "de méthyle", "d'éthyle", "d'hexanoyle".
std::string deBefore(const std::string& word);

} // namespace velinor::chem
