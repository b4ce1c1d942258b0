#pragma once

#include "nomenclature/molecule.h"

#include <optional>
#include <string>

namespace velinor::nomenclature {

// A text that two molecules share exactly when they are the same compound, the
// configuration of each C=C included: the least of the encodings over the numberings
// that refinement of the atoms' neighbourhoods leaves open. Nothing for a molecule so
// symmetric that this would take too long (none of the programme's comes near).
std::optional<std::string> canonicalForm(const Molecule& mol);

} // namespace velinor::nomenclature
