#include "core/drawing/text_cell.h"

#include "core/drawing/drawing_surface.h"
#include "core/drawing/formula_metrics.h"

#include <algorithm>

namespace velinor {

Box textCell(const DrawOp& text) {
    const int width = formulaTextWidth(text.text, text.fontSize);
    const int height =
        text.fontSize == kSubscriptFontPoints ? kSubscriptLineHeight : kFormulaLineHeight;
    return {double(text.x1), double(text.y1), double(text.x1 + width), double(text.y1 + height)};
}

Box textInk(const DrawOp& text) {
    const Box cell = textCell(text);
    if (text.fontSize == kSubscriptFontPoints) {
        return {cell.left, cell.top + 2, cell.right, cell.bottom - 2};
    }
    return {cell.left + 1, cell.top + 4, cell.right - 1, cell.bottom - 4};
}

bool isBlankText(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
}

} // namespace velinor
