#pragma once

#include <array>
#include <string>
#include <string_view>

namespace velinor::chem {

// An element a picture may show. The programme's are drawn and named; the others are
// only read, so that a refusal can say which atom lies outside it. A halogen hangs on a
// chain as "chloro", and an acyl group on it is a "chlorure": words of the nomenclature's
// tables.
struct ProgrammeElement {
    int atomicNumber;
    std::string_view symbol;
    // The bonds it makes, its hydrogens included.
    int valence;
    bool inProgramme;
    bool halogen;
};

inline constexpr std::array kProgrammeElements = {
    ProgrammeElement{1, "H", 1, false, false},  ProgrammeElement{6, "C", 4, true, false},
    ProgrammeElement{7, "N", 3, true, false},   ProgrammeElement{8, "O", 2, true, false},
    ProgrammeElement{9, "F", 1, true, true},    ProgrammeElement{15, "P", 3, false, false},
    ProgrammeElement{16, "S", 2, false, false}, ProgrammeElement{17, "Cl", 1, true, true},
    ProgrammeElement{35, "Br", 1, true, true},  ProgrammeElement{53, "I", 1, true, true},
};

// The row of the element, or nullptr for an element outside the programme.
const ProgrammeElement* programmeElement(int atomicNumber);

bool isHalogen(int atomicNumber);

// "chloro" for chlorine, UTF-8; empty for an element that is no halogen.
std::string halogenPrefixOf(int atomicNumber);

// "chlorure" for chlorine, UTF-8; empty for an element that is no halogen.
std::string halideWordOf(int atomicNumber);

// The row a text of the picture names, in or outside the programme; nullptr for a text
// that is no element's symbol.
const ProgrammeElement* elementWithSymbol(std::string_view symbol);

} // namespace velinor::chem
