#pragma once

#include "ui/score_context.h"

#include <QDialog>

// The best-scores window: 15 rows of family, holder, best time and "secondes".
class Tres : public QDialog {
    Q_OBJECT

public:
    explicit Tres(QWidget* parent = nullptr);

    void setContext(velinor::ScoreContext context) { m_context = std::move(context); }

    // Judges a finished series of `seriesTime` seconds against the best time of the
    // family shown in the family list, and records a new best time.
    void estmeill(int seriesTime);

private:
    velinor::ScoreContext m_context;
};

extern Tres* res;
