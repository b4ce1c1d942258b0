#pragma once

#include <array>
#include <string>
#include <string_view>

namespace velinor {

// Whether a molecule of FormulaCode `formulaCode` belongs to the family of `familyCode`.
// "tf", "tf1", "tf2" and "tft" are compared whole and select by reserved characters;
// any other code, the empty one included, must stand in the FormulaCode as it is.
bool familyFilterPasses(std::string_view familyCode, std::string_view formulaCode);

// Whether family `familyCode` takes the molecules whose FormulaCode holds it: false for
// the reserved codes and for the empty one.
bool familyCodeIsSearched(std::string_view familyCode);

// The same test with the FamilyCode read once, for a whole bank.
class FamilyFilter {
public:
    explicit FamilyFilter(std::string_view familyCode);

    bool passes(std::string_view formulaCode) const;

private:
    enum class Kind { Every, AnyMark, Substring, Nothing };

    Kind m_kind = Kind::Nothing;
    std::array<bool, 256> m_marks{};
    std::string m_substring;
};

} // namespace velinor
