#pragma once

#include "core/drill/drill_context.h"
#include "core/drill/progress_file.h"
#include "core/drill/question_cycle.h"

#include <QObject>

#include <string>
#include <vector>

class QAction;
class QMenuBar;
class ProgressWindow;
class ReviewWindow;
class TMainForm;

// The pupil's progress in the windows: every answer kept in the user's own file, the
// review of the molecules missed at the end of a series, the menu « Séries » with
// « Mes révisions », « Série de 10 » and « Mes progrès ». The progress file is read when
// first needed, never at start-up, whatever its size.
class ProgressMenu : public QObject {
    Q_OBJECT

public:
    ProgressMenu(TMainForm& form, velinor::QuestionCycle& cycle, velinor::DrillContext& data,
                 QMenuBar& bar);
    ~ProgressMenu() override;

    // At the end of any series: the review of what it missed, when it missed something.
    void seriesEnded();

    void startRevision();
    void showMastery();
    void reviewMissed();

    const velinor::ProgressFile& file() const { return m_file; }
    ReviewWindow* reviewWindow() const { return m_review; }
    ProgressWindow* progressWindow() const { return m_mastery; }

private:
    void ensureLoaded();
    void report(const std::vector<std::string>& problems);

    TMainForm& m_form;
    velinor::QuestionCycle& m_cycle;
    velinor::DrillContext& m_data;
    velinor::ProgressFile m_file;
    QAction* m_seriesOfTen = nullptr;
    std::vector<velinor::MissedQuestion> m_lastMissed;
    ReviewWindow* m_review = nullptr;
    ProgressWindow* m_mastery = nullptr;
};
