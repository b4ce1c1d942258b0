#include "core/family_filter.h"

namespace velinor {

namespace {

bool holdsAnyOf(std::string_view code, std::string_view characters) {
    return code.find_first_of(characters) != std::string_view::npos;
}

} // namespace

bool familyFilterPasses(std::string_view familyCode, std::string_view formulaCode) {
    if (familyCode == "tf") {
        return true;
    }
    if (familyCode == "tf1") {
        return holdsAnyOf(formulaCode, "ABao");
    }
    if (familyCode == "tf2") {
        return holdsAnyOf(formulaCode, "VW");
    }
    if (familyCode == "tft") {
        return holdsAnyOf(formulaCode, "ABaocEDMZ");
    }
    // The empty code would be found everywhere by a plain search; it selects nothing.
    return !familyCode.empty() && formulaCode.find(familyCode) != std::string_view::npos;
}

} // namespace velinor
