/*
 * Lets the teacher edit the name and the drawing code of one line, with live feedback. The
 * constructor splits the line into two fields, and a change in either runs redraw, which draws the
 * code, computes the name of what it draws, compares that with the typed name and sets which
 * buttons are enabled. The caller reads the result from line(); the dialog itself writes nothing
 * to the file.
 */
#include "prof/line_dialog.h"

#include "chem/code_structure.h"
#include "chem/french_name.h"
#include "chem/input_limits.h"
#include "core/bank/formula_lines.h"
#include "core/drawing/drawing_surface.h"
#include "core/text/windows1252.h"
#include "paint/text_codec.h"
#include "prof/formula_picture.h"
#include "prof/prof_look.h"
#include "ui/picture_box.h"
#include "ui/window_fonts.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velinor::prof {

namespace {

// The name of what a code draws as a chemist reads the picture, or why there is none.
QString nameOfDrawing(const std::string& code, bool& named) {
    // The flag stays false through every early return, where the text is a reason to show; only
    // the last return gives a name.
    named = false;
    // Tested first, so that a code beyond the limits is never parsed.
    if (auto beyond = chem::codeBeyondLimits(code)) {
        return QString::fromStdString(*beyond);
    }
    const chem::CodeStructure structure = chem::readCodeStructure(code);
    if (!structure.mol) {
        // A warning does not explain why there is no molecule, so the first finding that is not a
        // warning gives the reason; failing that, the general sentence below is used.
        for (const auto& finding : structure.findings) {
            if (!finding.warning) {
                return QStringLiteral("le dessin n'est pas une molécule : %1")
                    .arg(QString::fromStdString(finding.message));
            }
        }
        return QStringLiteral("le dessin n'est pas une molécule");
    }
    const auto name = chem::frenchName(*structure.mol);
    if (const auto* outside = std::get_if<chem::OutOfScope>(&name)) {
        return QStringLiteral("hors du champ : %1").arg(QString::fromStdString(outside->reason));
    }
    named = true;
    return QString::fromStdString(std::get<std::string>(name));
}

} // namespace

LineDialog::LineDialog(std::size_t lineNumber, const std::string& line, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(QStringLiteral("Corriger la ligne %1 — Velinor professeur").arg(lineNumber));
    setDrillLook(*this);
    const FormulaLine parts = splitFormulaLine(line);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_name = new QLineEdit(fromWindows1252(std::string(parts.name)), this);
    m_name->setObjectName(QStringLiteral("nom"));
    setWhiteField(*m_name);
    m_code = new QLineEdit(fromWindows1252(std::string(parts.code)), this);
    m_code->setObjectName(QStringLiteral("code"));
    m_code->setFont(courierFont(16));
    setWhiteField(*m_code);
    form->addRow(QStringLiteral("&Nom :"), m_name);
    form->addRow(QStringLiteral("&Code du dessin :"), m_code);
    layout->addLayout(form);
    auto* pictureFrame = new QFrame(this);
    pictureFrame->setFrameShape(QFrame::Box);
    // Two pixels more each way leave room for the frame's one-pixel border around the picture
    // placed at 1, 1.
    pictureFrame->setFixedSize(kPictureWidth + 2, kPictureHeight + 2);
    m_picture = new PictureBox(pictureFrame);
    m_picture->setGeometry(1, 1, kPictureWidth, kPictureHeight);
    layout->addWidget(pictureFrame);
    m_computed = new QLabel(this);
    m_computed->setObjectName(QStringLiteral("nomCalcule"));
    m_computed->setTextFormat(Qt::PlainText);
    m_computed->setWordWrap(true);
    m_computed->setFont(arialFont(13));
    layout->addWidget(m_computed);
    m_takeComputed = new QPushButton(QStringLiteral("Prendre le nom calculé"), this);
    m_takeComputed->setAutoDefault(false);
    layout->addWidget(m_takeComputed, 0, Qt::AlignLeft);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    m_ok->setText(QStringLiteral("Enregistrer la ligne"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_code, &QLineEdit::textChanged, this, &LineDialog::redraw);
    connect(m_name, &QLineEdit::textChanged, this, &LineDialog::redraw);
    // Setting the name fires textChanged, so redraw runs, finds the two names equal and disables
    // this button.
    connect(m_takeComputed, &QPushButton::clicked, this,
            [this] { m_name->setText(m_computedName); });
    // The fields got their text before the signals were connected, so the first picture and button
    // states need this call. It comes last because redraw uses the widgets created above.
    redraw();
}

std::string LineDialog::line() const {
    const auto name = utf8ToWindows1252(m_name->text().trimmed().toStdString());
    const auto code = utf8ToWindows1252(m_code->text().trimmed().toStdString());
    // The empty string is a clear mark of failure, since a converted line holds at least its « !
    // ».
    if (!name.lossless || !code.lossless) {
        return {};
    }
    return name.bytes + "!" + code.bytes;
}

void LineDialog::redraw() {
    // The bytes are drawn even when the conversion lost a character; line() is then empty and the
    // saving button stays disabled.
    const std::string code = utf8ToWindows1252(m_code->text().trimmed().toStdString()).bytes;
    m_picture->setPicture(formulaPicture(code, devicePixelRatioF()));
    bool named = false;
    const QString computed = nameOfDrawing(code, named);
    // Kept apart from the label, which wraps the name in other words, and emptied when the label
    // shows a reason instead.
    m_computedName = named ? computed : QString();
    // Outer spaces are ignored, as line() drops them too: « butane » typed with a trailing space
    // still matches a computed « butane ».
    const bool same = named && computed == m_name->text().trimmed();
    m_computed->setText(named ? (same ? QStringLiteral("Nom calculé : %1 (le même)")
                                      : QStringLiteral("Nom calculé : %1 (différent du nom de la ligne)"))
                                    .arg(computed)
                              : computed);
    m_takeComputed->setEnabled(named && !same);
    m_ok->setEnabled(!line().empty() && !m_name->text().trimmed().isEmpty());
}

} // namespace velinor::prof
