#include "ui/window_fonts.h"

#include <QStringList>

namespace velinor {

namespace {

QFont fontOf(const QStringList& families, int pixels, bool bold, QFont::StyleHint hint) {
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(hint);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QStringList arialFamilies() {
    return {QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
            QStringLiteral("Nimbus Sans")};
}

} // namespace

QFont arialFont(int pixels, bool bold) {
    return fontOf(arialFamilies(), pixels, bold, QFont::SansSerif);
}

QFont msSansSerifFont(bool bold) {
    QStringList families{QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif")};
    families << arialFamilies();
    return fontOf(families, 11, bold, QFont::SansSerif);
}

QFont courierFont(int pixels) {
    return fontOf({QStringLiteral("Courier"), QStringLiteral("Courier New"),
                   QStringLiteral("Liberation Mono"), QStringLiteral("Nimbus Mono PS")},
                  pixels, false, QFont::TypeWriter);
}

} // namespace velinor
