// The chemistry reader on any text a teacher might type: a molecule or a French
// reason, and a molecule read always has a canonical SMILES that reads back. A molecule
// within the tool's limits gets a name or the reason it has none, and a code written for
// it draws it, not another molecule. The limits are the tool's own (chem/input_limits.h):
// what lies beyond them is refused before any costly step, and is not fuzzed further.

#include "chem/code_structure.h"
#include "chem/code_writer.h"
#include "chem/french_name.h"
#include "chem/input_limits.h"
#include "chem/molecule_io.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > velinor::chem::kMaxSmilesLength) {
        return 0; // refused on its length before RDKit reads it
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
    // `name` and `draw` refuse it as it is: its canonical SMILES may be longer than any
    // text the reader takes.
    if (velinor::chem::moleculeBeyondLimits(mol)) {
        return 0;
    }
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

    const auto name = velinor::chem::frenchName(mol);
    if (const auto* out = std::get_if<velinor::chem::OutOfScope>(&name);
        out != nullptr && out->reason.empty()) {
        std::fprintf(stderr, "%s: out of scope without a reason\n", canonical.c_str());
        std::abort();
    }
    if (velinor::chem::drawingBeyondLimits(mol)) {
        return 0; // `draw` and `add` refuse it before looking for a drawing
    }
    const auto written = velinor::chem::writeCode(mol);
    if (const auto* code = std::get_if<std::string>(&written)) {
        const velinor::chem::CodeStructure drawn = velinor::chem::readCodeStructure(*code);
        const std::string back =
            drawn.mol && !drawn.hasError() ? velinor::chem::canonicalSmiles(*drawn.mol) : "";
        // The drawing language has no wedges: an R/S given in the SMILES is not drawn.
        RDKit::RWMol flat(mol);
        for (auto* atom : flat.atoms()) {
            atom->setChiralTag(RDKit::Atom::CHI_UNSPECIFIED);
        }
        const std::string expected = velinor::chem::canonicalSmiles(flat);
        if (back != expected) {
            std::fprintf(stderr, "%s: code %s draws \"%s\"\n", expected.c_str(), code->c_str(),
                         back.c_str());
            std::abort();
        }
    } else if (std::get<velinor::chem::CannotDraw>(written).reason.empty()) {
        std::fprintf(stderr, "%s: cannot draw without a reason\n", canonical.c_str());
        std::abort();
    }
    return 0;
}
