#pragma once

#include <QPixmap>
#include <QPushButton>

// A push button laid out as the drill's dialogs want it rather than as the style
// would: an optional glyph a few pixels from the left edge with the caption centred in
// the space to its right, or, without a glyph, the caption starting at that margin
// (its leading blanks kept).
class GlyphButton : public QPushButton {
    Q_OBJECT

public:
    GlyphButton(const QString& caption, QPixmap glyph, QWidget* parent);

    const QPixmap& glyph() const { return m_glyph; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    static constexpr int kMargin = 2;
    QPixmap m_glyph;
};
