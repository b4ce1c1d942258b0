#pragma once

#include "nomenclature/molecule_builder.h"

#include <vector>

namespace velinor::nomenclature {

// The rules of choosing and numbering the parent that a name read as `h`, built as
// `built` into `mol`, breaks.
std::vector<Breach> parentBreaches(const Molecule& mol, const Hydride& h, const BuiltParent& built);

// A stereogenic C=C of `mol` without its configuration.
bool missingStereo(const Molecule& mol);

} // namespace velinor::nomenclature
