#pragma once

#include "chem/molecule_io.h"

#include <gtest/gtest.h>

#include <string>

namespace velinor::chem {

// The canonical SMILES of a structure written by hand in a test table; a typing error
// in the table fails the test instead of comparing against nothing.
inline std::string canonicalOf(const std::string& smiles) {
    auto read = readSmiles(smiles);
    if (!std::holds_alternative<std::unique_ptr<RDKit::RWMol>>(read)) {
        ADD_FAILURE() << "unreadable SMILES " << smiles;
        return {};
    }
    return canonicalSmiles(*std::get<std::unique_ptr<RDKit::RWMol>>(read));
}

} // namespace velinor::chem
