#include "ui/glyph_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

GlyphButton::GlyphButton(const QString& caption, QPixmap glyph, QWidget* parent)
    : QPushButton(caption, parent), m_glyph(std::move(glyph)) {}

void GlyphButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    // The style draws the bevel and the focus frame; glyph and caption are ours.
    option.text.clear();
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButton, option);

    QRect area = rect();
    if (isDown() || isChecked()) {
        area.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                       style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    }
    area.setLeft(area.left() + kMargin);
    if (!m_glyph.isNull()) {
        const QSize glyphSize = m_glyph.deviceIndependentSize().toSize();
        painter.drawPixmap(area.left(), area.top() + (area.height() - glyphSize.height()) / 2,
                           m_glyph);
        area.setLeft(area.left() + glyphSize.width());
        painter.drawItemText(area, Qt::AlignCenter, palette(), isEnabled(), caption,
                             QPalette::ButtonText);
    } else {
        painter.drawItemText(area, Qt::AlignLeft | Qt::AlignVCenter, palette(), isEnabled(),
                             caption, QPalette::ButtonText);
    }
}
