#pragma once

#include "nomenclature/molecule.h"

#include <GraphMol/RWMol.h>

#include <memory>
#include <string>

namespace velinor::chem {

// The nomenclature's molecule as RDKit's, sanitized, each known C=C configuration kept.
std::unique_ptr<RDKit::RWMol> toRdkit(const nomenclature::Molecule& mol);

// Its isomeric SMILES, E/Z written with / and \.
std::string isomericSmiles(const nomenclature::Molecule& mol);

} // namespace velinor::chem
