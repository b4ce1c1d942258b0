// The reader of names on any bytes a pupil could type: a molecule or a reason, never
// both; a molecule whose every atom keeps its valence and has a canonical form; and the
// same reading each time.

#include "nomenclature/canonical_form.h"
#include "nomenclature/name_reading.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string name(reinterpret_cast<const char*>(data), size);
    const auto reading = velinor::nomenclature::readName(name);
    if (reading.molecule.has_value() == reading.failure.has_value()) {
        std::fprintf(stderr, "a reading with both or neither of a molecule and a reason\n");
        std::abort();
    }
    if (reading.failure) {
        if (reading.failure->reason.empty() || reading.failure->at > name.size()) {
            std::fprintf(stderr, "a failure without its reason or its place\n");
            std::abort();
        }
        return 0;
    }
    const auto& mol = *reading.molecule;
    for (int a = 0; a < mol.atomCount(); ++a) {
        if (mol.hydrogens(a) < 0) {
            std::fprintf(stderr, "an atom beyond its valence\n");
            std::abort();
        }
    }
    const auto form = velinor::nomenclature::canonicalForm(mol);
    const auto again = velinor::nomenclature::readName(name);
    if (!form || !again.molecule || velinor::nomenclature::canonicalForm(*again.molecule) != form) {
        std::fprintf(stderr, "a reading without its canonical form, or not the same twice\n");
        std::abort();
    }
    return 0;
}
