#pragma once

#include "core/bank/question_bank.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QPainter;

namespace velinor::teacher {

// Every drawing of the bank stays between these lines of the picture: sheets and lists
// leave out the empty bands above and below.
inline constexpr int kDrawnBandTop = 40;
inline constexpr int kDrawnBandHeight = 185;

// A molecule of a sheet. Pictures are painted when their page is, so a long family never
// holds more than a page in memory.
struct SheetEntry {
    QString name;
    std::string code; // Windows-1252
};

// The family whose label is `label` (UTF-8, as the teacher reads it in the list).
std::optional<std::size_t> familyByLabel(const QuestionBank& bank, std::string_view label);

// The molecules of family `familyIndex` a sheet asks: at most `count` of them (0 for all),
// in the bank's order, or without it in an order drawn from `seed`. The draw is the same on
// every system, so a sheet is made again from its seed.
std::vector<SheetEntry> chooseSheetEntries(const QuestionBank& bank, std::size_t familyIndex,
                                           std::size_t count, std::optional<std::uint32_t> seed);

// One pupil's sheet: its pages of pictures, then its answer key if asked.
struct Sheet {
    QString title;
    QString footnote; // under the pupil's line, e.g. which draw made it
    std::vector<SheetEntry> entries;
};

// `pupils` sheets of family `familyIndex` under `title`, each drawn by chooseSheetEntries:
// in the bank's order without a seed (all alike), else the k-th sheet (from 0) from seed
// `seed + k`, its footnote naming that number so the sheet can be made again.
std::vector<Sheet> pupilSheets(const QuestionBank& bank, std::size_t familyIndex,
                               std::size_t count, std::optional<std::uint32_t> seed,
                               int pupils, const QString& title);

// A4 pages laid out at 150 dots per inch, in pixels of that grid: each sheet's questions,
// ten a page, then its answer key.
class Worksheet {
public:
    static constexpr int kDotsPerInch = 150;
    static constexpr int kPageWidth = 1240;
    static constexpr int kPageHeight = 1754;

    Worksheet(std::vector<Sheet> sheets, bool withAnswers);

    int pageCount() const { return static_cast<int>(m_pages.size()); }
    void paintPage(QPainter& painter, int page) const;

private:
    struct Page {
        std::size_t sheet;
        bool answers;
        int first;  // the first entry it shows
        int number; // counted from 1 within its sheet
        int ofPages;
    };

    void paintQuestions(QPainter& painter, const Sheet& sheet, int first) const;
    void paintAnswers(QPainter& painter, const Sheet& sheet, int first) const;

    std::vector<Sheet> m_sheets;
    std::vector<Page> m_pages;
};

// The worksheet as a PDF, its formulas vectors whose letters stay text; empty when Qt
// could not make it. Made in memory, a few kilobytes a page, so that it reaches the disk
// through the one atomic save.
QByteArray worksheetPdf(const Worksheet& sheet, const QString& title, const QString& creator);

// The same pages stacked in one tall image.
QImage worksheetImage(const Worksheet& sheet);

} // namespace velinor::teacher
