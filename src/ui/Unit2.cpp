#include "ui/Unit2.h"

#include "ui/glyph_button.h"
#include "ui/pictures.h"
#include "ui/window_fonts.h"

#include <QLabel>

Tqui* qui = nullptr;

Tqui::Tqui(QWidget* parent) : SteadyDialog(parent) {
    setObjectName(QStringLiteral("qui"));
    setWindowTitle(QStringLiteral("qui"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(446, 222);
    QPalette background = palette();
    background.setColor(QPalette::Window, background.color(QPalette::Button));
    setPalette(background);
    setAutoFillBackground(true);
    setFont(velinor::msSansSerifFont(false));
}

void Tqui::createControls() {
    auto* version = new QLabel(QStringLiteral(" Version 2 le 9 IV 1997 "), this);
    version->setObjectName(QStringLiteral("Label1"));
    version->setTextFormat(Qt::PlainText);
    version->move(312, 165);
    version->adjustSize();

    auto* credit = new QLabel(this);
    credit->setObjectName(QStringLiteral("ProductName"));
    credit->setTextFormat(Qt::PlainText);
    credit->setWordWrap(true);
    credit->setFont(velinor::msSansSerifFont(true));
    QPalette black = credit->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    credit->setPalette(black);
    credit->setAttribute(Qt::WA_TranslucentBackground);
    credit->setAutoFillBackground(false);
    credit->setText(
        QStringLiteral("Velinor : exercices de nomenclature organique pour la terminale."));
    credit->setGeometry(292, 40, 130, credit->heightForWidth(130));

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("ProgramIcon"));
    picture->setGeometry(2, 10, 240, 180);
    picture->setScaledContents(true);
    picture->setPixmap(QPixmap::fromImage(velinor::decorativePicture()));

    auto* ok = new GlyphButton(QStringLiteral("   VU"), QPixmap(), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setGeometry(343, 191, 50, 27);
    ok->setFont(velinor::msSansSerifFont(true));
    QPalette buttonText = ok->palette();
    buttonText.setColor(QPalette::ButtonText, Qt::black);
    ok->setPalette(buttonText);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    ok->setFocus();
}

void Tqui::showModally() {
    move(205, 155);
    exec();
}
