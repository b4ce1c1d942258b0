#pragma once

#include "nomenclature/name_parts.h"
#include "nomenclature/typed_text.h"

#include <optional>

namespace velinor::nomenclature {

// The shape of a whole name and its parts.
struct ParsedName {
    enum class Shape {
        Substitutive, // "2-méthylbutan-2-ol"
        Acid,         // "acide éthanoïque"
        Anhydride,    // "anhydride éthanoïque propanoïque"
        AcylHalide,   // "chlorure d'éthanoyle"
        AlkylHalide,  // "chlorure d'éthyle"
        Ester,        // "éthanoate de méthyle"
        AlkylAlcohol, // "alcool éthylique"
    };
    Shape shape = Shape::Substitutive;
    Hydride main;                  // the parent, the acid, the acyl group
    std::optional<Hydride> second; // the other acid, the ester's or the halide's alkyl group
    int alkylCount = 1;            // "de diméthyle": a diester's group, twice
    std::optional<Hydride> third;  // "d'éthyle et de méthyle": a diester's other group
    bool alkylsOutOfOrder = false; // "de méthyle et d'éthyle"
    bool alkylsRepeated = false;   // "d'éthyle et d'éthyle"
    Element halogen = Element::Cl;
    bool missingMultiplier = false; // "propan-1,3-ol"
};

// Reads the parts of a name as the vocabulary's words, noting the slips it forgives and
// the forms it recognises; throws ReadError at the first thing it cannot read.
ParsedName parseName(const TypedText& text, std::vector<Slip>& slips, std::vector<Form>& forms);

} // namespace velinor::nomenclature
