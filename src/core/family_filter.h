#pragma once

#include <string_view>

namespace velinor {

// Whether a molecule of FormulaCode `formulaCode` belongs to the family of `familyCode`.
// "tf", "tf1", "tf2" and "tft" are compared whole and select by reserved characters;
// any other code, the empty one included, must stand in the FormulaCode as it is.
bool familyFilterPasses(std::string_view familyCode, std::string_view formulaCode);

// Whether family `familyCode` takes the molecules whose FormulaCode holds it: false for
// the reserved codes and for the empty one.
bool familyCodeIsSearched(std::string_view familyCode);

} // namespace velinor
