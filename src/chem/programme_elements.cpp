#include "chem/programme_elements.h"

#include "core/text/windows1252.h"
#include "nomenclature/vocabulary.h"

#include <algorithm>

namespace velinor::chem {

const ProgrammeElement* programmeElement(int atomicNumber) {
    const auto* found =
        std::find_if(kProgrammeElements.begin(), kProgrammeElements.end(),
                     [&](const ProgrammeElement& row) { return row.atomicNumber == atomicNumber; });
    return found == kProgrammeElements.end() || !found->inProgramme ? nullptr : found;
}

bool isHalogen(int atomicNumber) {
    const ProgrammeElement* row = programmeElement(atomicNumber);
    return row != nullptr && row->halogen;
}

namespace {

std::string halogenWord(int atomicNumber, const char* (*wordOf)(nomenclature::Element)) {
    const auto element = nomenclature::elementOf(atomicNumber);
    const char* text = element && isHalogen(atomicNumber) ? wordOf(*element) : nullptr;
    return text == nullptr ? std::string() : windows1252ToUtf8(text);
}

} // namespace

std::string halogenPrefixOf(int atomicNumber) {
    return halogenWord(atomicNumber, nomenclature::halogenPrefix);
}

std::string halideWordOf(int atomicNumber) {
    return halogenWord(atomicNumber, nomenclature::halideWord);
}

const ProgrammeElement* elementWithSymbol(std::string_view symbol) {
    const auto* found =
        std::find_if(kProgrammeElements.begin(), kProgrammeElements.end(),
                     [&](const ProgrammeElement& row) { return row.symbol == symbol; });
    return found == kProgrammeElements.end() ? nullptr : found;
}

} // namespace velinor::chem
