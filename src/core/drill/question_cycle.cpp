/*
 * Runs the question and answer loop as a small state machine driven by Enter, browse steps and
 * clock ticks. Starting a series fills the pool, resets clock and score and draws a question;
 * Enter then alternates between correcting and drawing the next one, until the pool is empty and
 * the series ends. A right answer takes its question out of the pool, a wrong one leaves it to
 * come again. In Asking, m_current.position still points at the question in the pool; in
 * AskingTakenOut it no longer does.
 */
#include "core/drill/question_cycle.h"

#include "core/answer/verdict_wording.h"
#include "core/bank/question_bank.h"
#include "core/drawing/formula_renderer.h"
#include "core/drill/drill_display.h"
#include "core/text/windows1252_literal.h"

#include <algorithm>
#include <chrono>
#include <random>

namespace velinor {

RandomPosition timeSeededRandomPosition() {
    const auto seed = static_cast<std::mt19937::result_type>(
        std::chrono::system_clock::now().time_since_epoch().count());
    // The engine lives in the closure and moves on with each call, hence mutable. `count` must be
    // at least 1.
    return [engine = std::mt19937(seed)](int count) mutable {
        return std::uniform_int_distribution<int>(0, count - 1)(engine);
    };
}

QuestionCycle::QuestionCycle(FormulaRenderer& renderer, DrawingSurface& picture,
                             DrillDisplay& display, RandomPosition random)
    : m_renderer(renderer), m_picture(picture), m_display(display), m_random(std::move(random)) {}

// The bank is borrowed, so it must stay alive while it is set here; with null, chooseFamily and
// startSeries do nothing.
void QuestionCycle::setBank(const QuestionBank* bank) {
    m_bank = bank;
    m_bankMolecules = BankMolecules(bank);
    m_judge.setNamer(&m_bankMolecules);
}

int QuestionCycle::answerState() const {
    return m_state == CycleState::Corrected || m_state == CycleState::IdleShowingCorrection ? 1 : 0;
}

std::string QuestionCycle::scoreText() const {
    return std::to_string(m_rightCount) + " bonnes réponses sur "_w1252 +
           std::to_string(m_answeredCount);
}

void QuestionCycle::chooseFamily(std::size_t familyIndex) {
    if (m_bank == nullptr || familyIndex >= m_bank->familyCodes.size()) {
        return;
    }
    buildQuestionPool(m_pool, *m_bank, familyIndex);
    // Cut down before beginSeries, which announces the pool's size and draws the first question.
    if (m_seriesOfTen) {
        m_pool.keepAtRandom(kSampleSize, m_random);
    }
    beginSeries(m_seriesOfTen ? SeriesKind::Sample : SeriesKind::Family,
                m_bank->familyLabels.at(familyIndex));
}

void QuestionCycle::startSeries(SeriesKind kind, std::vector<std::uint32_t> lines,
                                std::string label) {
    if (m_bank == nullptr) {
        return;
    }
    buildQuestionPool(m_pool, *m_bank, std::move(lines));
    beginSeries(kind, std::move(label));
}

void QuestionCycle::beginSeries(SeriesKind kind, std::string label) {
    m_kind = kind;
    m_seriesLabel = std::move(label);
    m_missed.clear();
    m_clock.reset();
    m_clock.start();
    m_display.clockChanged(m_clock);
    m_answeredCount = 0;
    m_rightCount = 0;
    m_display.showScore(scoreText());
    m_display.clearAnswer();
    m_display.focusAnswer();
    // Matters when the pool is empty: showQuestion then does not run, and Enter does nothing in
    // either idle state.
    m_state = answerState() == 1 ? CycleState::IdleShowingCorrection : CycleState::Idle;
    nextQuestion();
}

// Outside a revision, 10 questions left means m_random(9), which gives 0 to 8, so index 9 waits.
// With one left the draw is skipped, as m_random(0) would have an empty range.
void QuestionCycle::nextQuestion() {
    const auto count = m_pool.size();
    m_display.showRemaining("Encore " + std::to_string(count) + " formules");
    if (count == 0) {
        m_seriesTime = m_clock.reading();
        m_clock.stop();
        m_display.clockChanged(m_clock);
        m_display.seriesEnded(m_seriesTime);
        return;
    }
    m_display.revealPrompt();
    // The last entry stays out of the draw: it is always the last question of a series.
    // A revision asks in its own order.
    const int position =
        count == 1 || m_kind == SeriesKind::Revision ? 0 : m_random(static_cast<int>(count) - 1);
    showQuestion(static_cast<std::size_t>(position));
}

void QuestionCycle::showQuestion(std::size_t position) {
    const FormulaLine question = m_pool.at(position);
    m_current = {std::string(question.name), std::string(question.code), position,
                 m_pool.lineAt(position)};
    m_state = CycleState::Asking;
    m_browsed = false;
    m_display.showVerdict({});
    m_display.showOtherMolecule({});
    drawFormulaPicture(m_renderer, m_picture, m_current.code);
    m_bankMolecules.readMore(BankMolecules::kNamesPerQuestion);
}

void QuestionCycle::pressEnter(const std::optional<std::string>& answer) {
    switch (m_state) {
    case CycleState::Idle:
    case CycleState::IdleShowingCorrection:
        return;
    case CycleState::Asking:
    case CycleState::AskingTakenOut:
        correct(answer);
        return;
    case CycleState::Corrected:
        break;
    }
    m_display.clearAnswer();
    m_display.showPrompt(kPromptText);
    nextQuestion();
}

void QuestionCycle::correct(const std::optional<std::string>& answer) {
    m_display.showPrompt(m_current.name);
    ++m_answeredCount;
    const Verdict verdict = m_judge.judge(m_current.name, answer);
    if (verdict.right()) {
        ++m_rightCount;
        // A browsed question is out of the pool already; removing at its position would take out
        // another one.
        if (m_state == CycleState::Asking) {
            m_pool.removeAt(m_current.position);
            m_state = CycleState::AskingTakenOut;
        }
    }
    // Must run before the state becomes Corrected: it reads m_state to know whether the question
    // is still in its place.
    noteAnswer(answer, verdict.right());
    m_display.showVerdict(verdict.kind == VerdictKind::BankName ? std::string(kRightAnswerText)
                                                                : verdictSentence(verdict));
    // A code the judge found is drawn at once; without one, the display is asked to look it up,
    // provided the answer names another molecule.
    if (verdict.other && !verdict.other->code.empty()) {
        m_display.showOtherMolecule(verdict.other->code);
    } else if (verdict.kind == VerdictKind::OtherMolecule) {
        m_display.lookUpOtherMolecule(m_current.name, verdict.answer);
    }
    if (m_answeredCount % 5 == 0) {
        m_display.showCredits();
    }
    m_display.showScore(scoreText());
    m_state = CycleState::Corrected;
}

// A browsed question had its name on screen, so it is neither kept as missed nor passed to the
// observer, though `correct` has counted it in the score.
void QuestionCycle::noteAnswer(const std::optional<std::string>& answer, bool right) {
    if (m_browsed) {
        return;
    }
    // A character Windows-1252 cannot hold is shown as the file can keep it.
    const std::string typed = answer.value_or("?");
    if (!right) {
        // One entry a line of the bank: a second miss replaces the typed text, and a later right
        // answer does not remove the entry.
        const auto known =
            std::find_if(m_missed.begin(), m_missed.end(),
                         [this](const MissedQuestion& q) { return q.line == m_current.line; });
        if (known == m_missed.end()) {
            m_missed.push_back({m_current.line, m_current.name, m_current.code, typed});
        } else {
            known->typed = typed;
        }
        // In a revision of A, B, C a miss on A gives B, C, A, and B comes next at position 0. The
        // stored position no longer fits A, hence the new state.
        if (m_kind == SeriesKind::Revision && m_state == CycleState::Asking) {
            m_pool.moveToEnd(m_current.position);
            m_state = CycleState::AskingTakenOut;
        }
    }
    if (m_observer) {
        m_observer(JudgedAnswer{m_seriesLabel, m_current.name, typed, right});
    }
}

// Browsing takes from the same pool as the series, so a question browsed is used up for it.
void QuestionCycle::browseStep() {
    if (m_pool.empty()) {
        m_clock.stop();
        m_display.clockChanged(m_clock);
        m_display.browseFinished();
        return;
    }
    m_display.revealPrompt();
    const FormulaLine first = m_pool.at(0);
    CurrentQuestion question{std::string(first.name), std::string(first.code), 0, m_pool.lineAt(0)};
    m_display.showPrompt(question.name);
    // Taken out before drawing, so that a drawing that fails half-way still leaves the
    // pool and the question on screen in step.
    m_pool.removeAt(0);
    m_current = question;
    m_state = CycleState::AskingTakenOut;
    m_browsed = true;
    m_display.showVerdict({});
    m_display.showOtherMolecule({});
    drawFormulaPicture(m_renderer, m_picture, m_current.code);
}

// The display is told even when the clock is stopped.
void QuestionCycle::tick() {
    m_clock.tick();
    m_display.clockChanged(m_clock);
}

} // namespace velinor
