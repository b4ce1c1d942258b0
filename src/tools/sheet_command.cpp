#include "tools/tool_commands.h"

#include "chem/input_limits.h"
#include "core/drawing/formula_renderer.h"
#include "core/bank/question_bank.h"
#include "core/drill/question_pool.h"
#include "core/text/velinor_error.h"
#include "core/text/windows1252.h"
#include "paint/painter_surface.h"
#include "paint/text_codec.h"
#include "tools/output_file.h"
#include "tools/tool_options.h"

#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QString>

#include <filesystem>
#include <iostream>

namespace velinor::tool {

namespace {

// Pages are laid out on A4 at 150 dots per inch, in pixels of that grid.
constexpr int kDotsPerInch = 150;
constexpr int kPageWidth = 1240;
constexpr int kPageHeight = 1754;
constexpr int kMargin = 70;
constexpr int kTitleHeight = 130;
constexpr int kFooterHeight = 60;
constexpr int kColumns = 2;
constexpr int kPictureRows = 5;
constexpr int kPicturesPerPage = kColumns * kPictureRows;
constexpr int kAnswerLineHeight = 40;
constexpr int kPngPageGap = 20;

// Every drawing of the bank stays between these lines of the picture; the empty bands
// above and below are left out so that ten molecules fit on a page.
constexpr int kCropTop = 40;
constexpr int kCropHeight = 185;

struct SheetRequest {
    std::filesystem::path folder = ".";
    int familyNumber = 0;
    std::string output;
};

SheetRequest parseRequest(const Arguments& args) {
    static constexpr OptionSpec kOptions[] = {{"--family", true}, {"-o", true}};
    const ToolOptions options(args, kOptions);
    options.require("--family");
    options.require("-o");
    options.operandCount(0, 1, "un dossier");
    SheetRequest request;
    if (!options.operands().empty()) {
        request.folder = options.operands()[0];
    }
    request.familyNumber = options.number("--family");
    request.output = options.value("-o");
    if (!request.output.ends_with(".pdf") && !request.output.ends_with(".png")) {
        throw BadArgument("la fiche s'écrit en .pdf ou en .png, pas dans " +
                          inGuillemets(request.output));
    }
    return request;
}

// Pictures are painted when their page is, so a long family never holds more than a
// page in memory.
struct SheetEntry {
    QString name;
    std::string code;
};

// Each molecule by a fresh renderer, drawn exactly as the drill shows a question, its
// band scaled into `target`.
void paintPicture(QPainter& painter, const QRect& target, const std::string& code) {
    // Painted, a code far beyond the picture would fill the PDF with clipped strokes, as
    // much memory as the line is long: it is said instead.
    if (chem::codeBeyondLimits(code)) {
        QFont font("Arial");
        font.setPixelSize(24);
        painter.setFont(font);
        painter.drawText(target, Qt::AlignCenter | Qt::TextWordWrap,
                         QStringLiteral("(formule trop longue pour l'image)"));
        return;
    }
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(static_cast<double>(target.width()) / kPictureWidth,
                  static_cast<double>(target.height()) / kCropHeight);
    painter.translate(0, -kCropTop);
    painter.setClipRect(QRect(0, kCropTop, kPictureWidth, kCropHeight));
    PainterSurface surface(painter);
    FormulaRenderer renderer(surface);
    try {
        drawFormulaPicture(renderer, surface, code);
    } catch (const VelinorError&) {
        // The drill keeps what was drawn before the fault; so does the sheet.
    }
    painter.restore();
}

QFont pixelFont(int pixels, bool bold = false) {
    QFont font("Arial");
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

class Worksheet {
public:
    Worksheet(QString title, std::vector<SheetEntry> entries)
        : m_title(std::move(title)), m_entries(std::move(entries)) {}

    int questionPages() const {
        return std::max(
            1, static_cast<int>((m_entries.size() + kPicturesPerPage - 1) / kPicturesPerPage));
    }
    int answerPages() const {
        return std::max(
            1, static_cast<int>((m_entries.size() + answersPerPage() - 1) / answersPerPage()));
    }
    int pageCount() const { return questionPages() + answerPages(); }

    void paintPage(QPainter& painter, int page) const {
        painter.fillRect(QRect(0, 0, kPageWidth, kPageHeight), Qt::white);
        painter.setPen(Qt::black);
        if (page < questionPages()) {
            paintQuestions(painter, page);
        } else {
            paintAnswers(painter, page - questionPages());
        }
        painter.setFont(pixelFont(20));
        painter.drawText(QRect(kMargin, kPageHeight - kFooterHeight, kPageWidth - 2 * kMargin,
                               kFooterHeight - 20),
                         Qt::AlignRight | Qt::AlignBottom,
                         QString("%1 / %2").arg(page + 1).arg(pageCount()));
    }

private:
    static int answersPerPage() {
        return kColumns *
               ((kPageHeight - 2 * kMargin - kTitleHeight - kFooterHeight) / kAnswerLineHeight);
    }

    void paintTitle(QPainter& painter, const QString& title, bool withPupilLine) const {
        painter.setFont(pixelFont(44, true));
        painter.drawText(QRect(kMargin, kMargin, kPageWidth - 2 * kMargin, 60),
                         Qt::AlignLeft | Qt::AlignVCenter, title);
        if (withPupilLine) {
            painter.setFont(pixelFont(24));
            painter.drawText(QRect(kMargin, kMargin + 66, kPageWidth - 2 * kMargin, 40),
                             Qt::AlignLeft | Qt::AlignVCenter,
                             QStringLiteral("Nom : ______________________   Classe : ________"
                                            "   Date : ____________"));
        }
    }

    void paintQuestions(QPainter& painter, int page) const {
        paintTitle(painter, m_title, true);
        const int columnWidth = (kPageWidth - 2 * kMargin) / kColumns;
        const int cellHeight =
            (kPageHeight - 2 * kMargin - kTitleHeight - kFooterHeight) / kPictureRows;
        // The picture keeps its proportions and leaves room under it for the name.
        const int pictureHeight = cellHeight - 75;
        const int pictureWidth = pictureHeight * kPictureWidth / kCropHeight;
        const std::size_t first = static_cast<std::size_t>(page) * kPicturesPerPage;
        for (int slot = 0; slot < kPicturesPerPage; ++slot) {
            const std::size_t index = first + static_cast<std::size_t>(slot);
            if (index >= m_entries.size()) {
                break;
            }
            const int x = kMargin + (slot % kColumns) * columnWidth;
            const int y = kMargin + kTitleHeight + (slot / kColumns) * cellHeight;
            const QRect pictureRect(x, y, pictureWidth, pictureHeight);
            paintPicture(painter, pictureRect, m_entries[index].code);
            painter.setPen(QPen(Qt::gray, 1));
            painter.drawRect(pictureRect);
            painter.setPen(Qt::black);
            painter.setFont(pixelFont(26, true));
            const int lineY = y + pictureHeight + 46;
            const QString number = QString("%1.").arg(index + 1);
            painter.drawText(QPoint(x, lineY), number);
            painter.drawLine(x + 50, lineY + 2, x + pictureWidth, lineY + 2);
        }
    }

    void paintAnswers(QPainter& painter, int page) const {
        paintTitle(painter, m_title + QStringLiteral(" : corrig\u00e9"), false);
        painter.setFont(pixelFont(26));
        const int rows = answersPerPage() / kColumns;
        const int columnWidth = (kPageWidth - 2 * kMargin) / kColumns;
        const std::size_t first = static_cast<std::size_t>(page) * answersPerPage();
        for (int slot = 0; slot < answersPerPage(); ++slot) {
            const std::size_t index = first + static_cast<std::size_t>(slot);
            if (index >= m_entries.size()) {
                break;
            }
            const int x = kMargin + (slot / rows) * columnWidth;
            const int y = kMargin + kTitleHeight + (slot % rows) * kAnswerLineHeight;
            painter.drawText(QRect(x, y, columnWidth - 10, kAnswerLineHeight),
                             Qt::AlignLeft | Qt::AlignVCenter,
                             QString("%1. %2").arg(index + 1).arg(m_entries[index].name));
        }
    }

    QString m_title;
    std::vector<SheetEntry> m_entries;
};

// The PDF is made in memory, a few kilobytes a page since the formulas are vectors, so
// that it reaches the disk through the one atomic save.
bool writePdf(const Worksheet& sheet, const std::filesystem::path& path, const QString& title) {
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(kDotsPerInch);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setTitle(title);
    writer.setCreator("velinor-tool");
    QPainter painter;
    if (!painter.begin(&writer)) {
        return false;
    }
    for (int page = 0; page < sheet.pageCount(); ++page) {
        if (page > 0 && !writer.newPage()) {
            return false;
        }
        sheet.paintPage(painter, page);
    }
    return painter.end() &&
           writeOutputFile(path,
                           std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
}

bool writePng(const Worksheet& sheet, const std::filesystem::path& path) {
    const int pages = sheet.pageCount();
    QImage image(kPageWidth, pages * kPageHeight + (pages - 1) * kPngPageGap, QImage::Format_RGB32);
    image.fill(Qt::darkGray);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        for (int page = 0; page < pages; ++page) {
            painter.save();
            painter.translate(0, page * (kPageHeight + kPngPageGap));
            sheet.paintPage(painter, page);
            painter.restore();
        }
    }
    return writePngFile(image, path);
}

int runSheet(const Arguments& args) {
    const SheetRequest request = parseRequest(args);
    QuestionBank bank;
    try {
        bank = loadQuestionBank(request.folder);
    } catch (const VelinorError& error) {
        std::cerr << windows1252ToUtf8(error.what()) << '\n';
        return 1;
    }
    const int families = static_cast<int>(bank.familyLabels.size());
    if (request.familyNumber < 1 || request.familyNumber > families) {
        throw BadArgument("il n'y a pas de famille " + std::to_string(request.familyNumber) +
                          " : " + kFamilyFileName + " en compte " + std::to_string(families) +
                          ", numérotées à partir de 1");
    }
    const auto familyIndex = static_cast<std::size_t>(request.familyNumber - 1);
    QuestionPool pool;
    buildQuestionPool(pool, bank, familyIndex);
    const QString label = fromWindows1252(bank.familyLabels[familyIndex]);
    if (pool.empty()) {
        std::cerr << "velinor-tool sheet : la famille « " << label.toStdString()
                  << " » n'a aucune molécule\n";
        return 1;
    }
    std::vector<SheetEntry> entries;
    for (std::size_t i = 0; i < pool.size(); ++i) {
        const FormulaLine question = pool.at(i);
        entries.push_back(
            {fromWindows1252(std::string(question.name)), std::string(question.code)});
    }
    const Worksheet sheet(label, std::move(entries));
    const std::filesystem::path path = request.output;
    const bool written =
        request.output.ends_with(".pdf") ? writePdf(sheet, path, label) : writePng(sheet, path);
    if (!written) {
        std::cerr << "velinor-tool sheet : ne peut écrire la fiche " << request.output << '\n';
        return 1;
    }
    return 0;
}

} // namespace

const ToolCommand kSheetCommand{
    "sheet", runSheet,
    "velinor-tool sheet [DOSSIER] --family N -o FICHIER.pdf|FICHIER.png\n"
    "  N compte les familles de famille.txt à partir de 1, comme les lignes de\n"
    "  score.txt. En PDF, des pages A4 de dix molécules puis le corrigé ; en PNG, les\n"
    "  mêmes pages l'une sous l'autre.\n",
    true, "Fait une fiche d'exercices d'une famille, avec son corrigé."};

} // namespace velinor::tool
