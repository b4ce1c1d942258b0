#include "prof/formula_picture.h"

#include "chem/input_limits.h"
#include "core/drawing/formula_renderer.h"
#include "core/text/velinor_error.h"
#include "paint/qt_drawing_surface.h"
#include "teacher/worksheet.h"

#include <algorithm>
#include <cmath>

namespace velinor::prof {

QImage formulaPicture(const std::string& code, qreal devicePixelRatio) {
    QtDrawingSurface surface(kPictureWidth, kPictureHeight, devicePixelRatio);
    FormulaRenderer renderer(surface);
    // A code far beyond the picture would only be clipped strokes, drawn at length.
    if (!chem::codeBeyondLimits(code)) {
        try {
            drawFormulaPicture(renderer, surface, code);
        } catch (const VelinorError&) {
            // The drill keeps what was drawn before the fault; so does the preview.
        }
    } else {
        surface.fillRect(0, 0, kPictureWidth, kPictureHeight);
    }
    return surface.image();
}

QImage formulaBand(const std::string& code, qreal devicePixelRatio) {
    const QImage picture = formulaPicture(code, devicePixelRatio);
    // The rows the drawing touches, a few pixels around them, within the band every drawing
    // of the bank stays in: a list then shows as many molecules as the screen holds.
    const int margin = static_cast<int>(std::lround(8 * devicePixelRatio));
    const int bandTop = static_cast<int>(std::lround(teacher::kDrawnBandTop * devicePixelRatio));
    const int bandBottom = std::min(
        picture.height(),
        bandTop + static_cast<int>(std::lround(teacher::kDrawnBandHeight * devicePixelRatio)));
    const QRgb white = qRgb(255, 255, 255);
    int top = -1;
    int bottom = -1;
    for (int y = bandTop; y < bandBottom; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            if ((row[x] | 0xff000000u) != white) {
                top = top < 0 ? y : top;
                bottom = y;
                break;
            }
        }
    }
    if (top < 0) {
        top = bandTop;
        bottom = bandTop + 2 * margin;
    }
    top = std::max(bandTop, top - margin);
    bottom = std::min(bandBottom - 1, bottom + margin);
    QImage band = picture.copy(0, top, picture.width(), bottom - top + 1);
    band.setDevicePixelRatio(devicePixelRatio);
    return band;
}

} // namespace velinor::prof
