#pragma once

#include <QImage>

#include <string>

namespace velinor {

// The picture area while a wrong answer is corrected: the molecule asked and, under it or
// beside it (whichever leaves both larger), the molecule the answer names, drawn from its
// code in the bank's style and captioned. Both shrink together only when they would not
// fit at their size. `asked` is the question's picture as drawn; a code that cannot be
// drawn leaves it alone.
QImage pictureWithAnswer(const QImage& asked, const std::string& answerCode);

} // namespace velinor
