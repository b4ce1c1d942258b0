#pragma once

#include "core/drill/best_times.h"

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace velinor {

enum class ScoreColumn { Family, Holder, Time, Unit };

// The 60 texts of the best-scores grid, 15 rows of family, holder, best time and unit,
// and the deciding and recording of a new best time. Records are decided on what the
// grid shows, so a family cell never filled keeps its first caption and may match.
class ScoreBoard {
public:
    ScoreBoard();

    // row 1..15
    const std::string& cell(ScoreColumn column, int row) const;

    // Takes holders and times from the table, families from the family list; false when
    // the table is short, in which case the family cells keep what they showed and the
    // caller reports the missing line.
    bool fill(const BestTimesTable& table, const std::vector<std::string>& familyLabels);

    // The row where a series of `seriesTime` seconds of `family` is a new best time; 0
    // when the family has no row or the time is no record.
    int recordRow(std::string_view family, int seriesTime) const;

    // Shows the record in `row`; a cancelled name box gives an empty name.
    void record(int row, std::string_view typedName, int seriesTime);

    // Writes the last record into the table and the table to score.txt in `folder`.
    // A failed write keeps the record in the table; the next record writes it, or
    // saveUnsaved at the end of the program.
    void save(BestTimesTable& table, const std::filesystem::path& folder);

    // Whether a record is in the table that no save has written yet.
    bool hasUnsavedRecord() const { return m_unsaved; }

    // Writes the table to score.txt in `folder` when it holds an unsaved record.
    void saveUnsaved(BestTimesTable& table, const std::filesystem::path& folder);

private:
    std::array<std::string, kScoreRows>& column(ScoreColumn column);

    std::array<std::array<std::string, kScoreRows>, 4> m_cells;
    int m_recordRow = 0;
    int m_recordTime = 0;
    bool m_unsaved = false;
    // Until a table fills the time cells they hold captions, which are no time to beat.
    bool m_timesFilled = false;
};

} // namespace velinor
