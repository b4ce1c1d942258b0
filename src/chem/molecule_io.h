#pragma once

#include <GraphMol/RWMol.h>

#include <memory>
#include <string>
#include <variant>

namespace velinor::chem {

// What a teacher typed could not be read as a molecule; `reason` is in French.
struct SmilesError {
    std::string reason;
};

// A molecule read from SMILES, sanitized, with implicit hydrogens and E/Z assigned,
// or why it could not be read. RDKit's own parser logs to stderr; it is silenced here
// so that a command's output is only ours.
std::variant<std::unique_ptr<RDKit::RWMol>, SmilesError> readSmiles(const std::string& smiles);

// RDKit's canonical isomeric SMILES: two molecules are the same structure exactly
// when these are equal.
std::string canonicalSmiles(const RDKit::ROMol& mol);

// The Hill formula: C first, H second, then the other elements alphabetically.
std::string hillFormula(const RDKit::ROMol& mol);

} // namespace velinor::chem
