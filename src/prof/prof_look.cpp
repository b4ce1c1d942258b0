#include "prof/prof_look.h"

#include "ui/window_fonts.h"

#include <QLabel>
#include <QPalette>
#include <QWidget>

namespace velinor::prof {

QColor panelGreen() {
    return {0, 128, 0};
}

QColor refusalRed() {
    return {160, 0, 0};
}

QLabel* makeMessageLabel(QWidget* parent) {
    auto* message = new QLabel(parent);
    message->setObjectName(QStringLiteral("message"));
    message->setWordWrap(true);
    message->setTextFormat(Qt::PlainText);
    message->setFont(arialFont(13));
    QPalette red = message->palette();
    red.setColor(QPalette::WindowText, refusalRed());
    message->setPalette(red);
    return message;
}

void setDrillLook(QWidget& window) {
    // The scheme's colour for highlighted text, white as a rule, as the drill's window.
    QPalette background = window.palette();
    background.setColor(QPalette::Window, background.color(QPalette::HighlightedText));
    background.setColor(QPalette::WindowText, Qt::black);
    window.setPalette(background);
    window.setAutoFillBackground(true);
    window.setFont(arialFont(19));
}

void setWhiteField(QWidget& field) {
    QPalette white = field.palette();
    white.setColor(QPalette::Base, Qt::white);
    white.setColor(QPalette::Text, Qt::black);
    white.setColor(QPalette::AlternateBase, QColor(240, 246, 240));
    field.setPalette(white);
}

} // namespace velinor::prof
