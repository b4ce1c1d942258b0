/*
 * Holds the best-times grid as text and decides from its cells whether a series sets a record.
 * fill copies a table into the cells, recordRow finds the family and compares times, record writes
 * the new holder and time into that row, and save carries the row to the table and the file. save
 * reads the row and time that record remembered, so record has to come first.
 */
#include "core/drill/score_board.h"

namespace velinor {

namespace {

constexpr std::array<const char*, 4> kFirstCaptions = {"famille", "nom", "temps", "secondes"};

// Rows count from 1 and the arrays from 0; row 0, the "no row" answer, must not get here, as it
// would wrap to a huge index.
std::size_t at(int row) {
    return static_cast<std::size_t>(row - 1);
}

} // namespace

ScoreBoard::ScoreBoard() {
    for (std::size_t c = 0; c < m_cells.size(); ++c) {
        m_cells[c].fill(kFirstCaptions[c]);
    }
}

const std::string& ScoreBoard::cell(ScoreColumn column, int row) const {
    return m_cells[static_cast<std::size_t>(column)][at(row)];
}

std::array<std::string, kScoreRows>& ScoreBoard::column(ScoreColumn column) {
    return m_cells[static_cast<std::size_t>(column)];
}

bool ScoreBoard::fill(const BestTimesTable& table, const std::vector<std::string>& familyLabels) {
    const ScoreGridFill fill = fillScoreGrid(table, familyLabels);
    for (std::size_t i = 0; i < fill.holderAndTime.size(); ++i) {
        const bool holder = i < static_cast<std::size_t>(kScoreRows);
        // Holders come first, then times: with 15 rows, entry 17 is the time at index 2, row 3.
        column(holder ? ScoreColumn::Holder : ScoreColumn::Time)[i % kScoreRows] =
            fill.holderAndTime[i];
    }
    for (std::size_t k = 0; k < fill.familyCells.size(); ++k) {
        column(ScoreColumn::Family)[k] = fill.familyCells[k];
    }
    // Stays true once a full table has been shown, even if a later one is short.
    m_timesFilled = m_timesFilled || !fill.tableShort;
    return !fill.tableShort;
}

int ScoreBoard::recordRow(std::string_view family, int seriesTime) const {
    const int row = findFamilyRow(m_cells[static_cast<std::size_t>(ScoreColumn::Family)], family);
    // Row 0 is tested first because cell() cannot take it.
    if (row == 0 || !m_timesFilled || !beatsBestTime(seriesTime, cell(ScoreColumn::Time, row))) {
        return 0;
    }
    return row;
}

void ScoreBoard::record(int row, std::string_view typedName, int seriesTime) {
    m_recordRow = row;
    m_recordTime = seriesTime;
    column(ScoreColumn::Holder)[at(row)] = holderNameForTable(typedName);
    column(ScoreColumn::Time)[at(row)] = std::to_string(seriesTime);
}

void ScoreBoard::save(BestTimesTable& table, const std::filesystem::path& folder) {
    recordBestTime(table, m_recordRow, cell(ScoreColumn::Holder, m_recordRow), m_recordTime);
    // Set before the write, so an exception from it leaves the flag up for saveUnsaved.
    m_unsaved = true;
    // The table comes back with the records other drills saved meanwhile.
    table = saveBestTimes(folder, table);
    m_unsaved = false;
}

void ScoreBoard::saveUnsaved(BestTimesTable& table, const std::filesystem::path& folder) {
    if (m_unsaved) {
        table = saveBestTimes(folder, table);
        m_unsaved = false;
    }
}

} // namespace velinor
