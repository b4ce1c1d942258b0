// The chemistry reader on any text a teacher might type: a molecule or a French
// reason, and a molecule read always has a canonical SMILES that reads back.

#include "chem/molecule_io.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 256) {
        return 0; // RDKit's own limits are not ours to fuzz
    }
    const std::string smiles(reinterpret_cast<const char*>(data), size);
    auto read = velinor::chem::readSmiles(smiles);
    if (auto* error = std::get_if<velinor::chem::SmilesError>(&read)) {
        if (error->reason.empty()) {
            std::abort();
        }
        return 0;
    }
    const auto& mol = *std::get<std::unique_ptr<RDKit::RWMol>>(read);
    const std::string canonical = velinor::chem::canonicalSmiles(mol);
    auto again = velinor::chem::readSmiles(canonical);
    if (!std::holds_alternative<std::unique_ptr<RDKit::RWMol>>(again)) {
        std::fprintf(stderr, "canonical %s does not read back\n", canonical.c_str());
        std::abort();
    }
    const std::string second =
        velinor::chem::canonicalSmiles(*std::get<std::unique_ptr<RDKit::RWMol>>(again));
    if (second != canonical) {
        std::fprintf(stderr, "canonical %s reads back as %s\n", canonical.c_str(), second.c_str());
        std::abort();
    }
    velinor::chem::hillFormula(mol);
    return 0;
}
