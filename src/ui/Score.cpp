#include "ui/Score.h"

#include "core/drill/best_times.h"
#include "core/text/velinor_error.h"
#include "paint/text_codec.h"
#include "ui/error_box.h"
#include "ui/glyph_button.h"
#include "ui/pictures.h"
#include "ui/window_fonts.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScreen>

#include <algorithm>
#include <array>

Tres* res = nullptr;

namespace {

using velinor::kScoreRows;

struct GridColumn {
    const char* prefix;
    int firstNumber;
    bool rightAligned;
    int x; // left edge of a left-aligned cell, right edge of a right-aligned one
    std::array<int, kScoreRows> tops;
};

// Rows lie 28 or 29 px apart; the few pixels by which the columns differ within a
// row are part of the window's look.
const std::array<GridColumn, 4> kGridColumns = {{
    {"Lab", 1, false, 8, {14, 42, 71, 99, 127, 155, 184, 212, 240, 266, 294, 323, 351, 379, 407}},
    {"Label",
     1,
     true,
     309,
     {14, 42, 71, 99, 127, 155, 184, 212, 240, 270, 298, 327, 355, 383, 411}},
    {"Label",
     16,
     true,
     401,
     {16, 44, 72, 102, 130, 159, 187, 215, 243, 272, 300, 328, 352, 380, 409}},
    {"Label",
     46,
     true,
     473,
     {16, 44, 72, 102, 130, 159, 187, 215, 243, 272, 300, 328, 352, 380, 409}},
}};

constexpr int kCellHeight = 16;
constexpr int kInputMaxLength = 255;

QPixmap checkMarkPicture() {
    QPixmap picture(18, 18);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 128, 0), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QPointF stroke[3] = {{3, 9}, {7, 14}, {15, 4}};
    painter.drawPolyline(stroke, 3);
    return picture;
}

// A cell sizes itself to its text: a left-aligned one keeps its left edge, a
// right-aligned one its right edge, so names and times stay flush in their columns.
void fitCellToText(QLabel* label) {
    const int width = QFontMetrics(label->font()).horizontalAdvance(label->text());
    const QRect old = label->geometry();
    const int left =
        (label->alignment() & Qt::AlignRight) ? old.x() + old.width() - width : old.x();
    label->setGeometry(left, old.y(), width, kCellHeight);
}

} // namespace

Tres::Tres(velinor::DrillContext& data, QWidget* parent) : SteadyDialog(parent), m_data(data) {
    setObjectName(QStringLiteral("res"));
    setWindowTitle(QStringLiteral("Meilleurs Scores"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(587, 506);
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this,
            &Tres::saveUnsavedRecord);
}

void Tres::createControls() {
    setWindowIcon(velinor::programIcon());
    m_panel = new QFrame(this);
    m_panel->setObjectName(QStringLiteral("Panel1"));
    // A box drawn sunken is a lowered outer bevel around a raised inner one.
    m_panel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    m_panel->setLineWidth(1);
    m_panel->setMidLineWidth(0);
    m_panel->setGeometry(32, 16, 523, 441);

    QPalette cellPalette = palette();
    cellPalette.setColor(QPalette::WindowText, Qt::black);
    for (const GridColumn& column : kGridColumns) {
        for (int row = 0; row < kScoreRows; ++row) {
            auto* label = new QLabel(m_panel);
            label->setObjectName(QString::fromLatin1(column.prefix) +
                                 QString::number(column.firstNumber + row));
            label->setTextFormat(Qt::PlainText);
            label->setFont(velinor::arialFont(13));
            label->setPalette(cellPalette);
            label->setAlignment((column.rightAligned ? Qt::AlignRight : Qt::AlignLeft) |
                                Qt::AlignTop);
            label->setGeometry(column.x, column.tops[static_cast<std::size_t>(row)], 0,
                               kCellHeight);
        }
    }
    showBoard();

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("ProgramIcon"));
    icon->setGeometry(8, 464, 32, 33);
    icon->setScaledContents(true);
    icon->setPixmap(velinor::programIconPicture());

    m_okButton = new GlyphButton(QStringLiteral("OK"), checkMarkPicture(), this);
    m_okButton->setObjectName(QStringLiteral("OKButton"));
    m_okButton->setGeometry(352, 472, 77, 27);
    m_okButton->setFont(velinor::msSansSerifFont(true));
    m_okButton->setDefault(true);
    connect(m_okButton, &QPushButton::clicked, this, &Tres::OKButtonClick);
    m_okButton->setFocus();
}

QLabel* Tres::cell(const QString& name) const {
    if (m_panel == nullptr) {
        return nullptr;
    }
    for (QObject* child : m_panel->children()) {
        auto* label = qobject_cast<QLabel*>(child);
        if (label != nullptr && label->objectName().compare(name, Qt::CaseInsensitive) == 0) {
            return label;
        }
    }
    return nullptr;
}

std::string Tres::cellText(const QString& name) const {
    const QLabel* label = cell(name);
    return label == nullptr ? std::string() : velinor::toWindows1252Lossy(label->text());
}

void Tres::setCellText(QLabel* label, const std::string& bytes) {
    label->setText(velinor::fromWindows1252(bytes));
    fitCellToText(label);
}

void Tres::showBoard() {
    makeControls();
    for (std::size_t c = 0; c < kGridColumns.size(); ++c) {
        const GridColumn& column = kGridColumns[c];
        for (int row = 1; row <= kScoreRows; ++row) {
            setCellText(cell(QString::fromLatin1(column.prefix) +
                             QString::number(column.firstNumber + row - 1)),
                        m_board.cell(static_cast<velinor::ScoreColumn>(c), row));
        }
    }
}

void Tres::FormActivate() {
    if (!m_data.bestTimes) {
        return;
    }
    static const std::vector<std::string> noFamilies;
    const auto& families = m_data.bank ? m_data.bank->familyLabels : noFamilies;
    const bool tableWhole = m_board.fill(*m_data.bestTimes, families);
    showBoard();
    if (!tableWhole) {
        reportShortTable();
    }
}

void Tres::reportShortTable() {
    if (m_skipNextShortTableReport) {
        m_skipNextShortTableReport = false;
        return;
    }
    velinor::showErrorBox(this, velinor::listIndexOutOfBounds());
    m_skipNextShortTableReport = isVisible() && !isActiveWindow();
}

void Tres::estmeill(int seriesTime, const std::string& family) {
    if (!m_data.bestTimes) {
        return;
    }
    const int row = m_board.recordRow(family, seriesTime);
    if (row == 0) {
        return;
    }
    // A cancelled box still records the time, under an empty name.
    const std::optional<std::string> name = askHolderName(family);
    m_board.record(row, name.value_or(std::string()), seriesTime);
    showBoard();
    velinor::reportingErrors(this, [&] { m_board.save(*m_data.bestTimes, m_data.records); });
}

std::optional<std::string> Tres::askHolderName(const std::string& family) {
    QInputDialog box(this);
    box.setInputMode(QInputDialog::TextInput);
    const QString title =
        QStringLiteral("Meilleur temps pour la catégorie ") + velinor::fromWindows1252(family);
    box.setWindowTitle(title);
    box.setLabelText(QStringLiteral("Inscrit ton nom pour la postérité"));
    box.setTextValue(QString());
    box.setOkButtonText(QStringLiteral("OK"));
    box.setCancelButtonText(QStringLiteral("Annuler"));
    if (auto* field = box.findChild<QLineEdit*>()) {
        field->setMaxLength(kInputMaxLength);
        // Wide enough for the title bar to show the family whole, within reason. The title
        // is drawn by the system or the window manager, in a font of its own and beside
        // buttons of its own (under Wine or Openbox, a bold font a size up and three
        // buttons): measured a fifth larger than ours, with room for the icon and three
        // buttons of Windows 10's width.
        QFont titleFont = box.font();
        titleFont.setBold(true);
        if (titleFont.pointSizeF() > 0) {
            titleFont.setPointSizeF(titleFont.pointSizeF() * 1.2);
        } else {
            titleFont.setPixelSize(titleFont.pixelSize() * 6 / 5);
        }
        const int titleWidth = QFontMetrics(titleFont).horizontalAdvance(title);
        field->setMinimumWidth(std::min(titleWidth + 200, 900));
    }
    if (box.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return velinor::toWindows1252Lossy(box.textValue());
}

void Tres::saveUnsavedRecord() {
    if (m_data.bestTimes && m_board.hasUnsavedRecord()) {
        velinor::reportingErrors(this,
                                 [&] { m_board.saveUnsaved(*m_data.bestTimes, m_data.records); });
    }
}

void Tres::OKButtonClick() {
    hide();
}

void Tres::setVisible(bool visible) {
    if (visible && !m_placed) {
        // Centred on the screen the first time; afterwards wherever it was left.
        m_placed = true;
        if (const QScreen* target = screen()) {
            const QRect area = target->geometry();
            const QSize outer = frameGeometry().size();
            move(std::max(area.left(), area.center().x() - outer.width() / 2),
                 std::max(area.top(), area.center().y() - outer.height() / 2));
        }
    }
    if (!visible) {
        m_skipNextShortTableReport = false;
    }
    const bool appearing = visible && !isVisible();
    SteadyDialog::setVisible(visible);
    // The window system activates a window some time after it is shown; whoever
    // shows this one (the end of a series) reads its cells at once.
    if (appearing) {
        refill();
    }
}

void Tres::changeEvent(QEvent* event) {
    SteadyDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        refill();
    }
}

void Tres::refill() {
    // An error box raised while filling takes the activation and gives it back.
    if (m_inActivation) {
        return;
    }
    const QScopedValueRollback<bool> busy(m_inActivation, true);
    FormActivate();
}
