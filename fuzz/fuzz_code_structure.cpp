// The chemist's reading of any FormulaCode, and the way back. A picture read gives a
// molecule or an error; a molecule gets a French name or the reason it has none; and a
// code written for that molecule draws that very molecule again, never another one.

#include "chem/code_structure.h"
#include "chem/code_writer.h"
#include "chem/french_name.h"
#include "chem/molecule_io.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

[[noreturn]] void fail(const char* what, const std::string& code, const std::string& detail) {
    std::fprintf(stderr, "%s: code \"%s\": %s\n", what, code.c_str(), detail.c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 96) {
        return 0; // longer than any code that fits the picture
    }
    const std::string code(reinterpret_cast<const char*>(data), size);
    const velinor::chem::CodeStructure read = velinor::chem::readCodeStructure(code);
    if (!read.mol) {
        if (!read.hasError()) {
            fail("no molecule and no error", code, "");
        }
        return 0;
    }
    if (read.hasError()) {
        return 0;
    }
    const std::string smiles = velinor::chem::canonicalSmiles(*read.mol);
    const auto name = velinor::chem::frenchName(*read.mol);
    if (const auto* out = std::get_if<velinor::chem::OutOfScope>(&name);
        out != nullptr && out->reason.empty()) {
        fail("out of scope without a reason", code, smiles);
    }
    const auto written = velinor::chem::writeCode(*read.mol);
    if (const auto* cannot = std::get_if<velinor::chem::CannotDraw>(&written)) {
        if (cannot->reason.empty()) {
            fail("cannot draw without a reason", code, smiles);
        }
        return 0;
    }
    const std::string& again = std::get<std::string>(written);
    const velinor::chem::CodeStructure reread = velinor::chem::readCodeStructure(again);
    if (!reread.mol || reread.hasError()) {
        fail("written code does not read", code, smiles + " -> " + again);
    }
    const std::string back = velinor::chem::canonicalSmiles(*reread.mol);
    if (back != smiles) {
        fail("written code draws another molecule", code, smiles + " -> " + again + " -> " + back);
    }
    return 0;
}
