#include "core/family_filter.h"

#include "core/drawing_language.h"

#include <algorithm>

namespace velinor {

bool familyCodeIsSearched(std::string_view familyCode) {
    // The empty code would be found everywhere by a plain search; it selects nothing.
    return !familyCode.empty() && familyCode != "tf" && !revisionFamilyMark(familyCode);
}

bool familyFilterPasses(std::string_view familyCode, std::string_view formulaCode) {
    if (familyCode == "tf") {
        return true;
    }
    if (const std::optional<FamilyMark> mark = revisionFamilyMark(familyCode)) {
        return std::any_of(formulaCode.begin(), formulaCode.end(),
                           [&](char c) { return (signOf(c).families & *mark) != 0; });
    }
    return familyCodeIsSearched(familyCode) &&
           formulaCode.find(familyCode) != std::string_view::npos;
}

} // namespace velinor
