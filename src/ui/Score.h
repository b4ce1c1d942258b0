#pragma once

#include "core/drill/drill_context.h"
#include "core/drill/score_board.h"
#include "ui/steady_dialog.h"

#include <exception>
#include <optional>
#include <string>

class QFrame;
class QLabel;
class QPushButton;

// The best-scores window: 15 rows of family, holder, best time and "secondes". It is
// shown non-modally and only ever hidden, never closed.
class Tres : public SteadyDialog {
    Q_OBJECT

public:
    // Reads and records the best times of `data`, which outlives the window.
    explicit Tres(velinor::DrillContext& data, QWidget* parent = nullptr);

    // Refills the cells from the table and the family list; runs at every activation.
    void FormActivate();

    // Judges a finished series of `seriesTime` seconds against the best time of
    // `family` (Windows-1252 bytes, as the family list shows it), and records a new
    // best time.
    void estmeill(int seriesTime, const std::string& family);

    void OKButtonClick();

    // Writes a record that no save could write yet (another drill held score.txt); the
    // program calls it when it ends, so that no record is lost without being told.
    void saveUnsavedRecord();

    // A grid cell by its composed name ("lab" or "label" and a number, in any case);
    // null when no cell has that name, or before the window was first shown or filled.
    QLabel* cell(const QString& name) const;
    // A cell's text as the drill's bytes; empty for a name that is no cell.
    std::string cellText(const QString& name) const;

    void setVisible(bool visible) override;

protected:
    void changeEvent(QEvent* event) override;
    void createControls() override;

private:
    void setCellText(QLabel* label, const std::string& bytes);
    void showBoard();
    // The holder's name as typed; nothing when the box was cancelled.
    std::optional<std::string> askHolderName(const std::string& family);
    void refill();
    void reportShortTable();

    velinor::DrillContext& m_data;
    velinor::ScoreBoard m_board;
    QFrame* m_panel = nullptr;
    QPushButton* m_okButton = nullptr;
    bool m_placed = false;
    bool m_inActivation = false;
    // An error box takes the activation away and gives it back when it closes; that
    // returning activation must not raise the same error again.
    bool m_skipNextShortTableReport = false;
};

extern Tres* res;
