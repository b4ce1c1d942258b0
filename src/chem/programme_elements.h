#pragma once

#include <array>
#include <string_view>

namespace velinor::chem {

// An element the lycée programme draws and names. A halogen is a row with a prefix: it
// hangs on a chain as "chloro", and an acyl group on it is a "chlorure".
struct ProgrammeElement {
    int atomicNumber;
    std::string_view symbol;
    std::string_view prefix;
    std::string_view acylHalide;
};

inline constexpr std::array kProgrammeElements = {
    ProgrammeElement{6, "C", "", ""},
    ProgrammeElement{7, "N", "", ""},
    ProgrammeElement{8, "O", "", ""},
    ProgrammeElement{9, "F", "fluoro", "fluorure"},
    ProgrammeElement{17, "Cl", "chloro", "chlorure"},
    ProgrammeElement{35, "Br", "bromo", "bromure"},
    ProgrammeElement{53, "I", "iodo", "iodure"},
};

// The row of the element, or nullptr for an element outside the programme.
const ProgrammeElement* programmeElement(int atomicNumber);

bool isHalogen(int atomicNumber);

} // namespace velinor::chem
