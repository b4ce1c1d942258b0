#include "chem/code_layout.h"

#include "core/drawing/drawing_language.h"

#include <algorithm>
#include <cstdlib>

namespace velinor::chem::writer {

namespace {

bool isRunCarbon(const Unit& unit) {
    return !unit.hasBranch() && (unit.label == "CH2" || unit.label == "CH3");
}

// A halogen may end the run, as it ends a branch chain (CH2^Cl); not "I", whose narrow
// text a bond would run past.
bool isRunEnd(const Unit& unit) {
    return isRunCarbon(unit) || (!unit.hasBranch() && (unit.label == "Cl" || unit.label == "F" ||
                                                       unit.label == chainTextCode("Br")));
}

// The O of an ester written through it (a diester's first) holds the folded alkyl as well.
bool isPivot(const Unit& unit) {
    return (unit.label.starts_with("CH") || unit.label == "O") &&
           (unit.above.empty() || unit.below.empty());
}

// The branch chain goes to the free side of the pivot, below when both are free.
void hang(Unit& pivot, const std::string& text) {
    (pivot.below.empty() ? pivot.below : pivot.above) = text;
    pivot.flippable = true;
}

std::string joined(const std::vector<std::string>& labels) {
    std::string text;
    for (const auto& label : labels) {
        text += (text.empty() ? "" : std::string(1, '^')) + label;
    }
    return text;
}

} // namespace

std::vector<Units> foldedRuns(const Units& units, bool head) {
    const int n = static_cast<int>(units.size());
    std::vector<std::pair<int, Units>> folds; // how uneven the two lines are, the units
    const std::string bond(1, chainSign(ChainRole::HalfBond));
    if (head) {
        // units[0, pivot) folded under units[pivot].
        for (int pivot = 2; pivot < n; ++pivot) {
            const auto first = units.begin();
            const bool plain = isRunEnd(units[0]) &&
                               std::all_of(first + 1, first + pivot, [&](const Unit& unit) {
                                   return isRunCarbon(unit) && unit.join == bond;
                               });
            if (!plain || units[static_cast<std::size_t>(pivot)].join != bond ||
                !isPivot(units[static_cast<std::size_t>(pivot)])) {
                break;
            }
            std::vector<std::string> labels;
            for (int i = pivot - 1; i >= 0; --i) {
                labels.push_back(units[static_cast<std::size_t>(i)].label);
            }
            Units folded(first + pivot, units.end());
            folded.front().join = units[0].join;
            hang(folded.front(), joined(labels));
            folds.emplace_back(std::abs((n - pivot) - pivot), std::move(folded));
        }
    } else {
        // units(pivot, n) folded under units[pivot].
        for (int pivot = n - 3; pivot >= 0; --pivot) {
            const auto tail = units.begin() + pivot + 1;
            const bool plain =
                isRunEnd(units.back()) &&
                std::all_of(tail, units.end() - 1, [](const Unit& unit) { return isRunCarbon(unit); }) &&
                std::all_of(tail, units.end(), [&](const Unit& unit) { return unit.join == bond; });
            if (!plain || !isPivot(units[static_cast<std::size_t>(pivot)])) {
                break;
            }
            std::vector<std::string> labels;
            for (auto it = tail; it != units.end(); ++it) {
                labels.push_back(it->label);
            }
            Units folded(units.begin(), tail);
            hang(folded.back(), joined(labels));
            folds.emplace_back(std::abs((n - pivot - 1) - (pivot + 1)), std::move(folded));
        }
    }
    std::stable_sort(folds.begin(), folds.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Units> result;
    for (auto& fold : folds) {
        result.push_back(std::move(fold.second));
    }
    // Last, a lone end carbon under its neighbour: it may be all that keeps a group at the
    // other end of the chain inside the picture.
    const std::size_t end = head ? 0 : units.size() - 1;
    const std::size_t pivot = head ? 1 : units.size() - 2;
    if (n >= 2 && units[end].label == "CH3" && !units[end].hasBranch() &&
        units[head ? pivot : end].join == bond && isPivot(units[pivot])) {
        Units folded = units;
        if (head) {
            folded[pivot].join = units[0].join;
        }
        hang(folded[pivot], units[end].label);
        folded.erase(folded.begin() + static_cast<long>(end));
        result.push_back(std::move(folded));
    }
    return result;
}

} // namespace velinor::chem::writer
