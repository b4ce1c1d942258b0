#pragma once

#include "nomenclature/molecule.h"

#include <optional>

// The sequence rule of Cahn, Ingold and Prelog by atomic numbers, explored sphere by
// sphere with the duplicate atoms of multiple bonds and ring closures: what E and Z
// mean on a C=C.
namespace velinor::nomenclature {

// Greater than zero when the substituent `a` of `center` ranks before `b`, zero when
// nothing tells them apart. A hydrogen is -1.
int comparePriority(const Molecule& mol, int center, int a, int b);

// Whether the C=C `bond` has two different substituents at each end, so that E and Z
// name two molecules.
bool stereogenic(const Molecule& mol, int bond);

// Gives the stereogenic C=C the configuration (E) or (Z).
void setDescriptor(Molecule& mol, int bond, bool z);

// 'E' or 'Z' of a C=C whose configuration is known.
std::optional<char> descriptorOf(const Molecule& mol, int bond);

} // namespace velinor::nomenclature
