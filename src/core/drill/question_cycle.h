#pragma once

#include "core/answer/answer_judge.h"
#include "core/answer/bank_molecules.h"
#include "core/bank/accepted_forms.h"
#include "core/drill/question_pool.h"
#include "core/drill/series_clock.h"
#include "core/text/windows1252_literal.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velinor {

class DrawingSurface;
class DrillDisplay;
class FormulaRenderer;
struct QuestionBank;

// A uniform draw from 0 to count - 1.
using RandomPosition = std::function<int(int count)>;

// The generator the program uses: seeded once from the time of day.
RandomPosition timeSeededRandomPosition();

inline constexpr const char* kPromptText = "Mets ci-dessous le nom de la molécule"_w1252;
inline constexpr const char* kRightAnswerText = "Bonne réponse !"_w1252;

struct CurrentQuestion {
    std::string name;
    std::string code;
    std::size_t position = 0;
    // Its place in formule.txt.
    std::uint32_t line = 0;
};

// What a series asks, and whether its time may be a record.
enum class SeriesKind {
    // Every molecule of a family: the only series whose time may be a record.
    Family,
    // Ten molecules of a family, drawn at random.
    Sample,
    // The molecules missed in a series, asked again.
    Review,
    // The pupil's molecules not yet mastered, asked in the order given.
    Revision,
};

// A molecule answered wrong in the series, once each, with what was typed the last time.
struct MissedQuestion {
    std::uint32_t line = 0;
    std::string name;
    std::string code;
    std::string typed;
};

// An answer as the pupil's progress keeps it.
struct JudgedAnswer {
    const std::string& series;
    const std::string& name;
    const std::string& typed;
    bool right = false;
};
using AnswerObserver = std::function<void(const JudgedAnswer&)>;

// Where the drill stands between two presses of Enter.
enum class CycleState {
    // No question of the current series has been drawn: Enter does nothing.
    Idle,
    // The same, but the prompt still shows the name given by the last correction.
    IdleShowingCorrection,
    // A drawn question waits for its answer, still at its position in the pool.
    Asking,
    // A question waits for its answer, already out of the pool (a browse step, or an
    // answer found right whose correction did not finish).
    AskingTakenOut,
    // The name is shown; Enter moves on to the next question.
    Corrected,
};

// The drill: series of one family, questions, corrections, counters, clock and browse
// steps. Texts are Windows-1252 bytes.
class QuestionCycle {
public:
    QuestionCycle(FormulaRenderer& renderer, DrawingSurface& picture, DrillDisplay& display,
                  RandomPosition random);
    // The judge names other molecules from this cycle's own index of the bank.
    QuestionCycle(const QuestionCycle&) = delete;
    QuestionCycle& operator=(const QuestionCycle&) = delete;

    // The bank the families come from; without one (a failed start-up) no family can be
    // chosen.
    void setBank(const QuestionBank* bank);

    // The other correct names the teacher allows; an answer equal to one of them counts
    // as right, exactly like the bank's name.
    void setAcceptedForms(AcceptedForms forms) { m_judge.setAcceptedForms(std::move(forms)); }
    // Which correct names of the molecule count right (the folder's reglages.txt).
    void setNameRule(NameRule rule) { m_judge.setRule(rule); }
    const AnswerJudge& judge() const { return m_judge; }
    AnswerJudge& judge() { return m_judge; }

    // A family was chosen: clock reset and started, counters reset, pool rebuilt, first
    // question. Ignored when `familyIndex` designates no family.
    void chooseFamily(std::size_t familyIndex);

    // Whether a family chosen asks ten of its molecules instead of all.
    void setSeriesOfTen(bool on) { m_seriesOfTen = on; }
    bool seriesOfTen() const { return m_seriesOfTen; }

    // Starts a series of the molecules at `lines` of formule.txt, as choosing a family
    // does; `label` names it in the pupil's progress. A Revision asks them in the order
    // given, a molecule answered wrong going after the others.
    void startSeries(SeriesKind kind, std::vector<std::uint32_t> lines, std::string label);

    // Called with every answer corrected, except to a molecule a browse step showed with
    // its name.
    void setAnswerObserver(AnswerObserver observer) { m_observer = std::move(observer); }

    // Draws a random question of the pool, or ends the series when it is empty. The last
    // entry of the pool is never drawn while others remain.
    void nextQuestion();

    // Enter in the answer box: corrects, or moves on to the next question. `answer` is the
    // pupil's text in Windows-1252, nothing when it holds a character Windows-1252 cannot
    // (such an answer is wrong). Ignored while no question of the series is on screen.
    void pressEnter(const std::optional<std::string>& answer);

    // Shows the first molecule left in the pool with its name, and takes it out.
    void browseStep();

    // One second of the series clock.
    void tick();

    const QuestionPool& pool() const { return m_pool; }
    const CurrentQuestion& currentQuestion() const { return m_current; }
    CycleState state() const { return m_state; }
    // 1 while the prompt shows a correction, 0 otherwise.
    int answerState() const;
    int answeredCount() const { return m_answeredCount; }
    int rightCount() const { return m_rightCount; }
    int seriesTime() const { return m_seriesTime; }
    const SeriesClock& clock() const { return m_clock; }
    SeriesKind seriesKind() const { return m_kind; }
    const std::string& seriesLabel() const { return m_seriesLabel; }
    // Whether the time of the series may be a record: a whole family's only.
    bool seriesMayBeRecord() const { return m_kind == SeriesKind::Family; }
    // The molecules answered wrong since the series began, in the order first missed.
    const std::vector<MissedQuestion>& missed() const { return m_missed; }

private:
    void beginSeries(SeriesKind kind, std::string label);
    void noteAnswer(const std::optional<std::string>& answer, bool right);
    void correct(const std::optional<std::string>& answer);
    void showQuestion(std::size_t position);
    std::string scoreText() const;

    FormulaRenderer& m_renderer;
    DrawingSurface& m_picture;
    DrillDisplay& m_display;
    RandomPosition m_random;
    const QuestionBank* m_bank = nullptr;
    BankMolecules m_bankMolecules{nullptr};
    AnswerJudge m_judge;

    QuestionPool m_pool;
    SeriesClock m_clock;
    CurrentQuestion m_current;
    CycleState m_state = CycleState::Idle;
    int m_answeredCount = 0;
    int m_rightCount = 0;
    int m_seriesTime = 0;

    SeriesKind m_kind = SeriesKind::Family;
    std::string m_seriesLabel;
    bool m_seriesOfTen = false;
    // The question on screen was shown with its name by a browse step.
    bool m_browsed = false;
    std::vector<MissedQuestion> m_missed;
    AnswerObserver m_observer;
};

// How many molecules a series of ten asks.
inline constexpr std::size_t kSampleSize = 10;

} // namespace velinor
