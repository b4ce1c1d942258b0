#pragma once

#include <QImage>

#include <string>

namespace velinor::prof {

// The picture of a FormulaCode exactly as the drill shows the question, at the screen's
// pixel ratio; a code beyond the picture, or one whose drawing stops at a fault, shows
// what the drill would show.
QImage formulaPicture(const std::string& code, qreal devicePixelRatio = 1.0);

// The rows of that picture the drawing covers, for lists: as wide as the picture, so
// every molecule keeps the place the pupil sees it at.
QImage formulaBand(const std::string& code, qreal devicePixelRatio = 1.0);

} // namespace velinor::prof
