/*
 * Drives a QuestionCycle through whole series by calling it as the window would: a family is
 * chosen, Enter is pressed, the clock ticks, a browse step is taken. Fixtures give the cycle a
 * recording surface, a recording display and a scripted position generator, so a test can compare
 * the exact order of display calls, the drawing operations and the sequence of draws. Choosing a
 * family fills the pool and draws a question; a first Enter corrects the answer and a second one
 * goes on to the next question or ends the series. Recorded events pile up until a test takes
 * them, so many tests empty the recorder just before the step they check.
 */
#include "core/drill/question_cycle.h"

#include "core/bank/accepted_forms.h"
#include "core/drill/drill_display.h"
#include "core/drawing/formula_renderer.h"
#include "core/bank/question_bank.h"
#include "core/text/velinor_error.h"
#include "draw_ops.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velinor {
namespace {

using namespace test;
using Events = std::vector<std::string>;

// Every call of the cycle on its display, in order, as one readable line each.
class RecordingDisplay : public DrillDisplay {
public:
    // Running state, minutes text and panel text go into one line, so "clock stopped 1min | 1min
    // 1sec" checks all three together.
    void clockChanged(const SeriesClock& clock) override {
        m_events.push_back(std::string("clock ") + (clock.running() ? "running " : "stopped ") +
                           clock.minutesText() + " | " + clock.panelText());
    }
    void showRemaining(const std::string& text) override {
        m_events.push_back("remaining " + text);
    }
    void showScore(const std::string& text) override { m_events.push_back("score " + text); }
    void clearAnswer() override { m_events.push_back("clearAnswer"); }
    void focusAnswer() override { m_events.push_back("focusAnswer"); }
    void showPrompt(const std::string& text) override { m_events.push_back("prompt " + text); }
    void revealPrompt() override { m_events.push_back("revealPrompt"); }
    void showCredits() override { m_events.push_back("credits"); }
    void seriesEnded(int seriesTime) override {
        m_events.push_back("seriesEnded " + std::to_string(seriesTime));
    }
    void browseFinished() override { m_events.push_back("browseFinished"); }

    // The events since the last call.
    Events take() {
        // Swapping with an empty vector hands the events over and empties the log, so the next
        // expectation covers just the steps made after this call.
        Events events;
        events.swap(m_events);
        return events;
    }

private:
    Events m_events;
};

// Names are Windows-1252 bytes, where E9 is an accented e. The escape ends at the t, which is not
// a hexadecimal digit.
const std::string kMethanol = "m\xE9thanol";
const std::string kEthanol = "\xE9thanol";
const std::string kEthanal = "\xE9thanal";
// The label in its neutral state, as it is put back when the cycle leaves a correction; during a
// correction the label holds the molecule's name instead.
const std::string kPrompt = std::string("prompt ") + kPromptText;

// Right answers come first, then all answers given: score(1, 5) means one right out of five.
std::string score(int right, int answered) {
    return "score " + std::to_string(right) + " bonnes r\xE9ponses sur " + std::to_string(answered);
}

class QuestionCycleTest : public ::testing::Test {
protected:
    QuestionCycleTest() {
        // The first formula line is a heading and never enters a pool, although its code looks
        // like methanol's. Family 0 takes in the four molecules, family 1 none, and family 2 the
        // two whose code contains an o: methanol and ethanol.
        useBank({"Tout/tf", "Vide/XYZ", "Alcools/o"},
                {"premi\xE8re ligne!CH3o", kMethanol + "!CH3o", kEthanol + "!CH3_CH2o",
                 "propane!CH3_CH2_CH3", kEthanal + "!CH3_A"});
    }

    // The bank is replaced inside the same member, whose address the cycle holds. A test must
    // choose a family afterwards to get a pool from the new formulas.
    void useBank(const std::vector<std::string>& families, std::vector<std::string> formulas) {
        m_bank = makeQuestionBank(families, std::move(formulas));
        m_cycle.setBank(&m_bank);
    }

    // Enter twice: the correction, then the next question.
    void answerAndGoOn(const std::optional<std::string>& answer) {
        m_cycle.pressEnter(answer);
        m_cycle.pressEnter(answer);
    }

    // Names in pool order, which matters because the generator picks by position and browsing
    // takes from the front.
    std::vector<std::string> poolNames() const {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < m_cycle.pool().size(); ++i) {
            names.emplace_back(m_cycle.pool().name(i));
        }
        return names;
    }

    RecordingSurface m_picture;
    FormulaRenderer m_renderer{m_picture};
    RecordingDisplay m_display;
    // The count passed to the generator at each call. A draw made without the generator leaves no
    // entry here.
    std::vector<int> m_drawCounts;
    // Read again at each draw, so a test can replace it after construction, but it must do so
    // before chooseFamily, which draws the first question at once.
    std::function<int(int)> m_choose = [](int) { return 0; };
    // The cycle is built from the surface, renderer and display, and its generator uses
    // m_drawCounts and m_choose, so those members have to be declared above it.
    QuestionCycle m_cycle{m_renderer, m_picture, m_display, [this](int count) {
                              m_drawCounts.push_back(count);
                              return m_choose(count);
                          }};
    QuestionBank m_bank;
};

TEST_F(QuestionCycleTest, ChoosingAFamilyShowsItsFirstQuestionStepByStep) {
    m_choose = [](int) { return 1; };
    m_cycle.chooseFamily(0);
    // The clock and score are reset before the question is set up, and the prompt is revealed
    // last.
    EXPECT_EQ(m_display.take(),
              (Events{"clock running 0min | 0min", score(0, 0), "clearAnswer", "focusAnswer",
                      "remaining Encore 4 formules", "revealPrompt"}));
    // With four molecules in the pool the generator is offered three positions: the last entry is
    // held back. Position 1 of the pool is then ethanol.
    EXPECT_EQ(m_drawCounts, (std::vector<int>{3}));
    EXPECT_EQ(m_cycle.currentQuestion().name, kEthanol);
    EXPECT_EQ(m_cycle.currentQuestion().code, "CH3_CH2o");
    EXPECT_EQ(m_cycle.currentQuestion().position, 1u);
    // The surface is cleared first. Letters and the subscript advance by 10 (50, 60, 70), the bond
    // moves the pen from 80 to 86, and the next group follows at 86, 96 and 106, with the o of the
    // code written as OH at 116.
    EXPECT_EQ(m_picture.ops(),
              (Ops{fill(0, 0, 391, 235), text(50, 100, "C"), text(60, 100, "H"),
                   subscript(70, 100, "3"), segment(76, 110, 96, 110), text(86, 100, "C"),
                   text(96, 100, "H"), subscript(106, 100, "2"), text(116, 100, "OH")}));
    EXPECT_EQ(m_cycle.answerState(), 0);
    EXPECT_TRUE(m_cycle.clock().running());
}

// The generator returns 0, so the questions come in bank order: a, b, c. The recorded operations
// are emptied before each answer, so what is found next belongs to the following question.
TEST_F(QuestionCycleTest, EveryQuestionIsDrawnOnAClearedPictureFromTheStart) {
    useBank({"Tout/tf"}, {"t", "a!W;CH3", "b!C", "c!D"});
    m_cycle.chooseFamily(0);
    for (const std::string name : {"a", "b", "c"}) {
        EXPECT_EQ(m_cycle.currentQuestion().name, name);
        ASSERT_GE(m_picture.ops().size(), 2u);
        EXPECT_EQ(m_picture.ops()[0], fill(0, 0, 391, 235));
        m_picture.clearOps();
        answerAndGoOn(name);
    }
    // The right answer to c empties the pool, and ending the series draws nothing, not even the
    // clearing rectangle.
    EXPECT_EQ(m_picture.ops(), Ops{});
}

// The C of the second question lands at 50, 100, where the first letter of a first question goes,
// so nothing of the first code's pen position carries over.
TEST_F(QuestionCycleTest, SecondQuestionStartsAtTheStartPositionAgain) {
    useBank({"Tout/tf"}, {"t", "a!W;", "b!C"});
    m_cycle.chooseFamily(0);
    m_picture.clearOps();
    answerAndGoOn("a");
    EXPECT_EQ(m_picture.ops(), (Ops{fill(0, 0, 391, 235), text(50, 100, "C")}));
}

struct DrawStrategy {
    // Becomes part of the test's name in GoogleTest, so it has to be made of letters, digits or
    // underscores and be unique within the suite.
    const char* name;
    std::function<int(int)> choose;
    std::vector<std::string> order;
    // Counts the generator must be offered, in order. Four molecules give three entries, as the
    // last one left is taken without a call.
    std::vector<int> drawCounts;
};

class LastEntryComesLast : public QuestionCycleTest,
                           public ::testing::WithParamInterface<DrawStrategy> {};

// Whatever the generator returns, ethanal is asked last, because the last pool entry is not among
// the positions offered while others remain.
TEST_P(LastEntryComesLast, WhateverTheDraw) {
    m_choose = GetParam().choose;
    m_cycle.chooseFamily(0);
    std::vector<std::string> asked;
    // Every answer is right and takes one molecule out, so the loop ends after four rounds.
    while (!m_cycle.pool().empty()) {
        asked.push_back(m_cycle.currentQuestion().name);
        answerAndGoOn(m_cycle.currentQuestion().name);
    }
    EXPECT_EQ(asked, GetParam().order);
    EXPECT_EQ(m_drawCounts, GetParam().drawCounts);
    EXPECT_EQ(m_cycle.rightCount(), 4);
    EXPECT_EQ(m_cycle.answeredCount(), 4);
}

// Highest position, traced: of four entries, count 3 gives position 2, propane; of methanol,
// ethanol and ethanal, count 2 gives position 1, ethanol; of the two left, count 1 gives position
// 0, methanol. Ethanal remains and needs no call.
INSTANTIATE_TEST_SUITE_P(Cycle, LastEntryComesLast,
                         ::testing::Values(DrawStrategy{"AlwaysFirst",
                                                        [](int) { return 0; },
                                                        {kMethanol, kEthanol, "propane", kEthanal},
                                                        {3, 2, 1}},
                                           DrawStrategy{"AlwaysHighestAllowed",
                                                        [](int count) { return count - 1; },
                                                        {"propane", kEthanol, kMethanol, kEthanal},
                                                        {3, 2, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Two alcohols give one call with count 1. After methanol is removed, ethanol is alone, so
// position 0 is taken directly and the recorded counts stay at one entry.
TEST_F(QuestionCycleTest, PoolOfOneIsDrawnWithoutTheGenerator) {
    m_cycle.chooseFamily(2);
    answerAndGoOn(kMethanol);
    EXPECT_EQ(m_drawCounts, (std::vector<int>{1}));
    EXPECT_EQ(m_cycle.currentQuestion().name, kEthanol);
    EXPECT_EQ(m_cycle.currentQuestion().position, 0u);
}

TEST_F(QuestionCycleTest, RightAnswerLeavesBothListsAtItsPosition) {
    m_choose = [](int) { return 1; };
    m_cycle.chooseFamily(0);
    m_display.take();
    m_cycle.pressEnter(kEthanol);
    EXPECT_EQ(m_display.take(), (Events{"prompt " + kEthanol, score(1, 1)}));
    EXPECT_EQ(poolNames(), (std::vector<std::string>{kMethanol, "propane", kEthanal}));
    // The name and the code have to be removed at the same position. If just the name went,
    // position 1 would read propane beside ethanol's code.
    EXPECT_EQ(m_cycle.pool().code(1), "CH3_CH2_CH3");
    EXPECT_EQ(m_cycle.answerState(), 1);
}

// The missing accent makes the answer wrong. The molecule keeps its place in the pool, and since
// the generator returns 0 again, the same one is asked straight away.
TEST_F(QuestionCycleTest, WrongAnswerStaysAndMayComeBackAtOnce) {
    m_cycle.chooseFamily(0);
    m_display.take();
    m_cycle.pressEnter("methanol");
    EXPECT_EQ(m_display.take(), (Events{"prompt " + kMethanol, score(0, 1)}));
    EXPECT_EQ(m_cycle.pool().size(), 4u);
    EXPECT_EQ(m_cycle.answerState(), 1);
    m_cycle.pressEnter("methanol");
    // The second Enter clears the box and puts the neutral label back before the new count is
    // shown. The score is not sent again, since nothing was judged.
    EXPECT_EQ(m_display.take(),
              (Events{"clearAnswer", kPrompt, "remaining Encore 4 formules", "revealPrompt"}));
    EXPECT_EQ(m_cycle.currentQuestion().name, kMethanol);
    EXPECT_EQ(m_cycle.answerState(), 0);
}

struct AnswerCase {
    const char* name;
    // Empty optional: the typed text has no Windows-1252 form. This differs from an empty string,
    // which is a real answer.
    std::optional<std::string> answer;
    bool right;
};

class AnswerCheck : public QuestionCycleTest, public ::testing::WithParamInterface<AnswerCase> {};

// Without accepted forms for the name, the answer must equal it exactly: case, accents and spaces
// at either end all count. Each case counts as one answer, and a right one reduces the pool from 4
// to 3.
TEST_P(AnswerCheck, ComparesByteForByte) {
    m_cycle.chooseFamily(0);
    m_cycle.pressEnter(GetParam().answer);
    EXPECT_EQ(m_cycle.rightCount(), GetParam().right ? 1 : 0);
    EXPECT_EQ(m_cycle.answeredCount(), 1);
    EXPECT_EQ(m_cycle.pool().size(), GetParam().right ? 3u : 4u);
}

INSTANTIATE_TEST_SUITE_P(Cycle, AnswerCheck,
                         ::testing::Values(AnswerCase{"Exact", kMethanol, true},
                                           AnswerCase{"CaseDiffers", "M\xE9thanol", false},
                                           AnswerCase{"AccentMissing", "methanol", false},
                                           AnswerCase{"TrailingSpace", kMethanol + " ", false},
                                           AnswerCase{"LeadingSpace", " " + kMethanol, false},
                                           AnswerCase{"Empty", std::string(), false},
                                           AnswerCase{"NotRepresentable", std::nullopt, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QuestionCycleTest, EmptyNameIsAnsweredByAnEmptyBox) {
    // A formula line without an exclamation mark gives a molecule with an empty name.
    useBank({"Tout/tf"}, {"t", "CH4"});
    m_cycle.chooseFamily(0);
    EXPECT_EQ(m_cycle.currentQuestion().name, "");
    m_cycle.pressEnter(std::string());
    EXPECT_EQ(m_cycle.rightCount(), 1);
    EXPECT_TRUE(m_cycle.pool().empty());
}

// An absent answer must not be turned into an empty string before the comparison, or it would
// match this empty name and count as right.
TEST_F(QuestionCycleTest, UnrepresentableAnswerIsWrongEvenForAnEmptyName) {
    useBank({"Tout/tf"}, {"t", "CH4"});
    m_cycle.chooseFamily(0);
    m_cycle.pressEnter(std::nullopt);
    EXPECT_EQ(m_cycle.rightCount(), 0);
    EXPECT_EQ(m_cycle.pool().size(), 1u);
}

TEST_F(QuestionCycleTest, CreditsAfterTheFifthAndTenthAnswersRightOrWrong) {
    m_cycle.chooseFamily(0);
    std::vector<int> creditedAnswers;
    for (int answer = 1; answer <= 14; ++answer) {
        m_display.take();
        // The fifth answer is right and the tenth wrong, which shows that credits depend on the
        // number of answers and not on their result.
        m_cycle.pressEnter(answer == 5 ? std::optional(m_cycle.currentQuestion().name)
                                       : std::optional<std::string>("faux"));
        const Events events = m_display.take();
        ASSERT_EQ(events.front(), "prompt " + m_cycle.currentQuestion().name);
        // A correction normally records two events, the name and the score; a third means the
        // credits came between them.
        if (events.size() == 3) {
            EXPECT_EQ(events[1], "credits");
            EXPECT_EQ(events[2], score(1, answer));
            creditedAnswers.push_back(answer);
        }
        // Leaves the correction and draws again. The absent text does not matter here, as this
        // press judges nothing.
        m_cycle.pressEnter(std::nullopt);
    }
    EXPECT_EQ(creditedAnswers, (std::vector<int>{5, 10}));
    EXPECT_EQ(m_cycle.rightCount(), 1);
    EXPECT_EQ(m_cycle.answeredCount(), 14);
}

// Three answers, then four in a new series make seven. A counter carried over from the first
// series would show credits at the second answer of the second one.
TEST_F(QuestionCycleTest, CreditsCountStartsAgainWithEveryFamily) {
    m_cycle.chooseFamily(0);
    for (int answer = 1; answer <= 3; ++answer) {
        answerAndGoOn("faux");
    }
    m_cycle.chooseFamily(0);
    EXPECT_EQ(m_cycle.answeredCount(), 0);
    EXPECT_EQ(m_cycle.rightCount(), 0);
    for (int answer = 1; answer <= 4; ++answer) {
        answerAndGoOn("faux");
    }
    Events events = m_display.take();
    EXPECT_EQ(std::count(events.begin(), events.end(), "credits"), 0);
    m_cycle.pressEnter("faux");
    events = m_display.take();
    EXPECT_EQ(events, (Events{"prompt " + kMethanol, "credits", score(0, 5)}));
}

// The thirty ticks give the clock a reading to lose: the empty family still resets it to zero
// before ending, so the series time is 0 and not 30. No prompt is revealed and nothing is drawn.
TEST_F(QuestionCycleTest, EmptyPoolEndsTheSeriesAtOnce) {
    m_cycle.chooseFamily(0);
    for (int i = 0; i < 30; ++i) {
        m_cycle.tick();
    }
    m_display.take();
    m_picture.clearOps();
    m_cycle.chooseFamily(1);
    EXPECT_EQ(m_display.take(), (Events{"clock running 0min | 0min", score(0, 0), "clearAnswer",
                                        "focusAnswer", "remaining Encore 0 formules",
                                        "clock stopped 0min | 0min", "seriesEnded 0"}));
    EXPECT_EQ(m_cycle.seriesTime(), 0);
    EXPECT_FALSE(m_cycle.clock().running());
    EXPECT_EQ(m_picture.ops(), Ops{});
}

TEST_F(QuestionCycleTest, FamilyChosenDuringACorrectionKeepsTheLabelUntilTheNextCorrection) {
    m_cycle.chooseFamily(0);
    m_cycle.pressEnter("faux");
    ASSERT_EQ(m_cycle.answerState(), 1);
    m_display.take();
    m_cycle.chooseFamily(2);
    const Events events = m_display.take();
    // Looks for any change of the label. The name shown by the interrupted correction stays until
    // the next correction replaces it, while the state and the counters start afresh.
    EXPECT_EQ(std::count_if(events.begin(), events.end(),
                            [](const std::string& e) { return e.rfind("prompt", 0) == 0; }),
              0);
    EXPECT_EQ(m_cycle.answerState(), 0);
    EXPECT_EQ(m_cycle.answeredCount(), 0);
    EXPECT_EQ(m_cycle.pool().size(), 2u);
    m_cycle.pressEnter(kMethanol);
    EXPECT_EQ(m_display.take(), (Events{"prompt " + kMethanol, score(1, 1)}));
    EXPECT_EQ(poolNames(), (std::vector<std::string>{kEthanol}));
}

TEST_F(QuestionCycleTest, EnterBeforeAnyFamilyIsIgnored) {
    // At start the expected name is empty: an empty box must not count as an answer.
    m_cycle.pressEnter(std::string());
    // Pressed twice, because a first press wrongly taken as a correction would make the second one
    // go on to a next question.
    m_cycle.pressEnter(std::string());
    EXPECT_EQ(m_display.take(), Events{});
    EXPECT_EQ(m_cycle.answeredCount(), 0);
    EXPECT_EQ(m_cycle.answerState(), 0);
}

// Methanol was the question of the previous series. With an empty family chosen since, its name
// must not be accepted any more, nor the score moved.
TEST_F(QuestionCycleTest, EnterAfterAnEmptyFamilyIsIgnored) {
    m_cycle.chooseFamily(0);
    m_cycle.chooseFamily(1);
    m_display.take();
    m_cycle.pressEnter(kMethanol);
    m_cycle.pressEnter(kMethanol);
    EXPECT_EQ(m_display.take(), Events{});
    EXPECT_EQ(m_cycle.answeredCount(), 0);
}

// The answer state is still 1 here, as it is after a finished series, yet Enter must not go on: no
// question was drawn in this series.
TEST_F(QuestionCycleTest, EnterAfterAnEmptyFamilyChosenDuringACorrectionIsIgnored) {
    m_cycle.chooseFamily(0);
    m_cycle.pressEnter("faux");
    m_cycle.chooseFamily(1);
    m_display.take();
    m_cycle.pressEnter("faux");
    EXPECT_EQ(m_display.take(), Events{});
}

// answerState gives 1 for both Corrected and IdleShowingCorrection, so state is needed to tell
// them apart. An empty family leads to IdleShowingCorrection when chosen during a correction and
// to Idle otherwise. A browse step leads to AskingTakenOut, since the molecule on screen has
// already left the pool.
TEST_F(QuestionCycleTest, StatesFollowDrawCorrectionBrowseAndAnEmptyFamily) {
    EXPECT_EQ(m_cycle.state(), velinor::CycleState::Idle);
    m_cycle.chooseFamily(0);
    EXPECT_EQ(m_cycle.state(), velinor::CycleState::Asking);
    m_cycle.pressEnter("faux");
    EXPECT_EQ(m_cycle.state(), velinor::CycleState::Corrected);
    m_cycle.chooseFamily(1);
    EXPECT_EQ(m_cycle.state(), velinor::CycleState::IdleShowingCorrection);
    EXPECT_EQ(m_cycle.answerState(), 1);
    m_cycle.chooseFamily(0);
    m_cycle.browseStep();
    EXPECT_EQ(m_cycle.state(), velinor::CycleState::AskingTakenOut);
    EXPECT_EQ(m_cycle.answerState(), 0);
    m_cycle.chooseFamily(1);
    EXPECT_EQ(m_cycle.state(), velinor::CycleState::Idle);
}

TEST_F(QuestionCycleTest, FinishedSeriesReportsItsTimeAndLeavesTheLastPicture) {
    m_cycle.chooseFamily(2);
    for (int i = 0; i < 61; ++i) {
        m_cycle.tick();
    }
    answerAndGoOn(kMethanol);
    m_cycle.pressEnter(kEthanol);
    m_display.take();
    m_picture.clearOps();
    m_cycle.pressEnter(kEthanol);
    // 61 ticks read as one minute in the short text and one minute one second in the panel, and
    // the same 61 is reported as the series time. The label is put back before the clock stops.
    EXPECT_EQ(m_display.take(), (Events{"clearAnswer", kPrompt, "remaining Encore 0 formules",
                                        "clock stopped 1min | 1min 1sec", "seriesEnded 61"}));
    EXPECT_EQ(m_cycle.seriesTime(), 61);
    EXPECT_EQ(m_picture.ops(), Ops{});
    // The state stays at 1 after the end and the last molecule remains the current question, so a
    // further Enter goes through the ending again.
    EXPECT_EQ(m_cycle.answerState(), 1);
    EXPECT_EQ(m_cycle.currentQuestion().name, kEthanol);
}

TEST_F(QuestionCycleTest, EnterAfterTheEndJudgesTheSameTimeAgain) {
    m_cycle.chooseFamily(2);
    answerAndGoOn(kMethanol);
    for (int i = 0; i < 120; ++i) {
        m_cycle.tick();
    }
    answerAndGoOn(kEthanol);
    m_display.take();
    // The series has already ended. This Enter repeats the end with the same 120 seconds and is
    // not counted as an answer, so the answered count stays at 2.
    m_cycle.pressEnter("");
    EXPECT_EQ(m_display.take(), (Events{"clearAnswer", kPrompt, "remaining Encore 0 formules",
                                        "clock stopped 2min | 1min 60sec", "seriesEnded 120"}));
    EXPECT_EQ(m_cycle.answeredCount(), 2);
}

TEST_F(QuestionCycleTest, TicksShowOnTheDisplay) {
    m_cycle.chooseFamily(0);
    m_display.take();
    m_cycle.tick();
    EXPECT_EQ(m_display.take(), (Events{"clock running 0min | 0min 1sec"}));
}

TEST_F(QuestionCycleTest, FamilyChosenWhileTheClockRunsStartsFromZero) {
    m_cycle.chooseFamily(0);
    for (int i = 0; i < 70; ++i) {
        m_cycle.tick();
    }
    m_display.take();
    m_cycle.chooseFamily(0);
    EXPECT_EQ(m_display.take().front(), "clock running 0min | 0min");
    EXPECT_EQ(m_cycle.clock().reading(), 0);
    EXPECT_TRUE(m_cycle.clock().running());
}

// Families are numbered from 0, so with three of them 3 is the first number out of range. The
// clock must not start either.
TEST_F(QuestionCycleTest, FamilyThatDoesNotExistIsIgnored) {
    m_cycle.chooseFamily(3);
    EXPECT_EQ(m_display.take(), Events{});
    EXPECT_FALSE(m_cycle.clock().running());
}

TEST_F(QuestionCycleTest, NoBankNoFamily) {
    m_cycle.setBank(nullptr);
    m_cycle.chooseFamily(0);
    EXPECT_EQ(m_display.take(), Events{});
}

// The generator picks propane for the first question, but browsing ignores the draw and takes the
// pool's first entry at each step.
TEST_F(QuestionCycleTest, BrowseShowsTheSeriesInFileOrderEachOnce) {
    m_choose = [](int) { return 2; };
    m_cycle.chooseFamily(0);
    m_display.take();
    std::vector<std::string> shown;
    for (int step = 0; step < 4; ++step) {
        m_picture.clearOps();
        m_cycle.browseStep();
        const std::string name = m_cycle.currentQuestion().name;
        shown.push_back(name);
        EXPECT_EQ(m_display.take(), (Events{"revealPrompt", "prompt " + name}));
        EXPECT_EQ(m_picture.ops().front(), fill(0, 0, 391, 235));
        // The molecule leaves the pool as it is shown: 3 remain after the first step and 0 after
        // the fourth.
        EXPECT_EQ(m_cycle.pool().size(), static_cast<std::size_t>(3 - step));
        EXPECT_EQ(m_cycle.answerState(), 0);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{kMethanol, kEthanol, "propane", kEthanal}));
    EXPECT_TRUE(m_cycle.clock().running());
    // With the pool empty, the fifth step stops the clock and reports browseFinished, not
    // seriesEnded, so no series time is handed over.
    m_cycle.browseStep();
    EXPECT_EQ(m_display.take(), (Events{"clock stopped 0min | 0min", "browseFinished"}));
    EXPECT_FALSE(m_cycle.clock().running());
}

TEST_F(QuestionCycleTest, FirstBrowseStepShowsTheFirstMoleculeWhateverWasDrawn) {
    m_choose = [](int) { return 1; };
    m_cycle.chooseFamily(0);
    ASSERT_EQ(m_cycle.currentQuestion().name, kEthanol);
    m_picture.clearOps();
    m_cycle.browseStep();
    EXPECT_EQ(m_cycle.currentQuestion().name, kMethanol);
    EXPECT_EQ(m_cycle.currentQuestion().code, "CH3o");
    // Methanol, the molecule shown, is the one removed. Ethanol, drawn earlier and never answered,
    // stays in the pool.
    EXPECT_EQ(poolNames(), (std::vector<std::string>{kEthanol, "propane", kEthanal}));
    EXPECT_EQ(m_picture.ops(), (Ops{fill(0, 0, 391, 235), text(50, 100, "C"), text(60, 100, "H"),
                                    subscript(70, 100, "3"), text(80, 100, "OH")}));
}

// The browse step leaves the correction without a second Enter, and the answer already counted is
// kept.
TEST_F(QuestionCycleTest, BrowseStepDuringACorrectionAsksAgain) {
    m_cycle.chooseFamily(0);
    m_cycle.pressEnter("faux");
    m_cycle.browseStep();
    EXPECT_EQ(m_cycle.answerState(), 0);
    EXPECT_EQ(m_cycle.answeredCount(), 1);
}

TEST_F(QuestionCycleTest, BrowseBeforeAnyFamilyFindsNothing) {
    m_cycle.browseStep();
    EXPECT_EQ(m_display.take().back(), "browseFinished");
    EXPECT_EQ(m_picture.ops(), Ops{});
}

TEST_F(QuestionCycleTest, EnterAfterBrowseCorrectsTheMoleculeOnScreenButRemovesNothing) {
    m_cycle.chooseFamily(0);
    m_cycle.browseStep();
    m_display.take();
    m_cycle.pressEnter(kMethanol);
    EXPECT_EQ(m_display.take(), (Events{"prompt " + kMethanol, score(1, 1)}));
    // Browsing had already taken methanol out. A second removal at position 0 would wrongly lose
    // ethanol, so the right answer is scored and the pool stays at three.
    EXPECT_EQ(poolNames(), (std::vector<std::string>{kEthanol, "propane", kEthanal}));
    m_cycle.pressEnter(kMethanol);
    EXPECT_EQ(m_display.take(),
              (Events{"clearAnswer", kPrompt, "remaining Encore 3 formules", "revealPrompt"}));
}

// An empty pool does not block the correction of the molecule on screen; the series ends at the
// following Enter, when there is nothing left to draw.
TEST_F(QuestionCycleTest, EnterAfterBrowsingEverythingEndsTheSeries) {
    m_cycle.chooseFamily(2);
    m_cycle.browseStep();
    m_cycle.browseStep();
    ASSERT_TRUE(m_cycle.pool().empty());
    m_display.take();
    m_cycle.pressEnter(kEthanol);
    EXPECT_EQ(m_display.take(), (Events{"prompt " + kEthanol, score(1, 1)}));
    m_cycle.pressEnter(kEthanol);
    EXPECT_EQ(m_display.take(), (Events{"clearAnswer", kPrompt, "remaining Encore 0 formules",
                                        "clock stopped 0min | 0min", "seriesEnded 0"}));
}

TEST_F(QuestionCycleTest, CommaErrorOfTheFirstQuestionPassesOutOfChooseFamily) {
    useBank({"Tout/tf"}, {"t", "virgule!C,C"});
    // Caught by hand rather than with EXPECT_THROW because the message is checked too.
    try {
        m_cycle.chooseFamily(0);
        FAIL() << "no error raised";
    } catch (const VelinorError& error) {
        EXPECT_STREQ(error.what(), "'C' n'est pas une valeur enti\xE8re correcte");
    }
    // The renderer draws as it reads the code, so the part before the faulty comma is already on
    // the picture when the error is raised.
    EXPECT_EQ(m_picture.ops(), (Ops{fill(0, 0, 391, 235), text(50, 100, "C")}));
    // The event ends there, and the question on screen can still be answered.
    m_cycle.pressEnter("virgule");
    EXPECT_EQ(m_cycle.rightCount(), 1);
    EXPECT_TRUE(m_cycle.pool().empty());
}

TEST_F(QuestionCycleTest, CommaErrorOfALaterQuestionPassesOutOfEnter) {
    useBank({"Tout/tf"}, {"t", "a!C", "b!,x"});
    m_cycle.chooseFamily(0);
    m_cycle.pressEnter("a");
    EXPECT_THROW(m_cycle.pressEnter("a"), VelinorError);
    // The new question and its asking state are set before the drawing starts, so the error leaves
    // the cycle on b, ready for an answer.
    EXPECT_EQ(m_cycle.currentQuestion().name, "b");
    EXPECT_EQ(m_cycle.answerState(), 0);
}

TEST(TimeSeededRandomPosition, StaysWithinTheCountItIsGiven) {
    auto random = timeSeededRandomPosition();
    for (int count = 1; count <= 6; ++count) {
        std::vector<bool> seen(static_cast<std::size_t>(count), false);
        // With a uniform draw over six positions, a given one is missed 400 times in a row with a
        // chance of about 2 in 10^32, so requiring every position to be seen does not make the
        // test flaky.
        for (int draw = 0; draw < 400; ++draw) {
            const int position = random(count);
            ASSERT_GE(position, 0);
            ASSERT_LT(position, count);
            seen[static_cast<std::size_t>(position)] = true;
        }
        EXPECT_EQ(std::count(seen.begin(), seen.end(), true), count) << "count " << count;
    }
}

// The sentence under the picture, beside everything the cycle showed before.
class VerdictDisplay : public RecordingDisplay {
public:
    // Sentences are kept in their own list, so the event lists inherited from the base stay the
    // same as for a display that ignores them.
    void showVerdict(const std::string& text) override { m_verdicts.push_back(text); }

    std::vector<std::string> takeVerdicts() {
        std::vector<std::string> verdicts;
        verdicts.swap(m_verdicts);
        return verdicts;
    }

private:
    std::vector<std::string> m_verdicts;
};

class AcceptedFormsInTheCycle : public ::testing::Test {
protected:
    AcceptedFormsInTheCycle() {
        // Two molecules, and a generator that returns 0: propanone comes first, and butanone
        // follows once propanone is answered right.
        m_bank = makeQuestionBank({"Tout/tf"}, {"t", "propanone!C", "butanone!D"});
        m_cycle.setBank(&m_bank);
    }

    RecordingSurface m_picture;
    FormulaRenderer m_renderer{m_picture};
    VerdictDisplay m_display;
    QuestionCycle m_cycle{m_renderer, m_picture, m_display, [](int) { return 0; }};
    QuestionBank m_bank;
};

TEST_F(AcceptedFormsInTheCycle, OtherFormCountsAsRightWhileTheBankNameIsShown) {
    // An entry gives the bank name, then the other form, parted by an exclamation mark.
    m_cycle.setAcceptedForms(AcceptedForms({"propanone!propan-2-one"}));
    m_cycle.chooseFamily(0);
    m_display.take();
    // A new question sends an empty sentence, which wipes the verdict of the one before.
    EXPECT_EQ(m_display.takeVerdicts(), std::vector<std::string>{""});
    m_cycle.pressEnter("propan-2-one");
    // The label shows the bank's name and not the typed form, so the learner sees both: the label
    // gives one and the sentence quotes the other.
    EXPECT_EQ(m_display.take(), (Events{"prompt propanone", score(1, 1)}));
    EXPECT_EQ(m_display.takeVerdicts(),
              std::vector<std::string>{"Bonne réponse : « propan-2-one » est aussi un nom correct."_w1252});
    EXPECT_EQ(m_cycle.rightCount(), 1);
    EXPECT_EQ(m_cycle.pool().size(), 1u);
    m_cycle.pressEnter("propan-2-one");
    EXPECT_EQ(m_cycle.currentQuestion().name, "butanone");
    EXPECT_EQ(m_display.takeVerdicts(), std::vector<std::string>{""});
}

// No accepted forms are set here, so the systematic name is recognised from the name itself and
// still removes the molecule.
TEST_F(AcceptedFormsInTheCycle, AnotherSystematicNameIsRightWithoutTheFile) {
    m_cycle.chooseFamily(0);
    m_display.takeVerdicts();
    m_cycle.pressEnter("propan-2-one");
    EXPECT_EQ(m_display.takeVerdicts(),
              std::vector<std::string>{"Bonne réponse : « propan-2-one » est aussi un nom correct."_w1252});
    EXPECT_EQ(m_cycle.rightCount(), 1);
    EXPECT_EQ(m_cycle.pool().size(), 1u);
}

TEST_F(AcceptedFormsInTheCycle, WhereTheFolderTakesTheBankNameOnlyTheOtherFormIsWrongAndToldWhy) {
    // Set before the family is chosen. The other form is then scored as wrong and the molecule
    // stays in the pool, but the sentence says the name is correct and which one is expected.
    m_cycle.setNameRule(NameRule::BankOnly);
    m_cycle.chooseFamily(0);
    m_display.take();
    m_display.takeVerdicts();
    m_cycle.pressEnter("propan-2-one");
    EXPECT_EQ(m_display.take(), (Events{"prompt propanone", score(0, 1)}));
    EXPECT_EQ(m_display.takeVerdicts(),
              std::vector<std::string>{
                  "C'est aussi un nom correct, mais ici on attend « propanone »."_w1252});
    EXPECT_EQ(m_cycle.rightCount(), 0);
    EXPECT_EQ(m_cycle.pool().size(), 2u);
}

// The remark quotes "propan", a part of the accepted form, so a wrong answer is compared with the
// other forms and not just with the bank name.
TEST_F(AcceptedFormsInTheCycle, WrongAnswerIsHeldToTheFormsToo) {
    m_cycle.setAcceptedForms(AcceptedForms({"propanone!propan-2-one"}));
    m_cycle.chooseFamily(0);
    m_display.takeVerdicts();
    m_cycle.pressEnter("Propan-2-one");
    EXPECT_EQ(m_display.takeVerdicts(),
              std::vector<std::string>{"Pas de majuscule ici : on écrit « propan »."_w1252});
}

TEST_F(AcceptedFormsInTheCycle, TheBankNameItselfIsToldRightWithoutMore) {
    m_cycle.setAcceptedForms(AcceptedForms({"propanone!propan-2-one"}));
    m_cycle.chooseFamily(0);
    m_display.takeVerdicts();
    m_cycle.pressEnter("propanone");
    EXPECT_EQ(m_display.takeVerdicts(), std::vector<std::string>{"Bonne r\xE9ponse !"});
    EXPECT_EQ(m_cycle.rightCount(), 1);
}

TEST_F(AcceptedFormsInTheCycle, BrowseStepClearsTheSentence) {
    m_cycle.chooseFamily(0);
    m_cycle.pressEnter("propanal");
    m_display.takeVerdicts();
    m_cycle.browseStep();
    // The empty sentence keeps the remark about the previous answer from standing under the
    // molecule now shown.
    EXPECT_EQ(m_display.takeVerdicts(), std::vector<std::string>{""});
}

// A bank of twelve alkanes and an alcohol, answered through a cycle that tells its answers.
class SeriesKindsTest : public ::testing::Test {
protected:
    SeriesKindsTest() {
        std::vector<std::string> formulas{"nom!code"};
        for (int i = 1; i <= 12; ++i) {
            formulas.push_back("alcane" + std::to_string(i) + "!C" + std::to_string(i) + "V");
        }
        formulas.push_back("m\xE9thanol!CH3o");
        m_bank = makeQuestionBank({"alcanes/V", "alcools/o"}, formulas);
        m_cycle.setBank(&m_bank);
        // Flattens each judged answer to "series|name|typed|juste" or "faux". It is called at the
        // correction, not at the Enter that goes on.
        m_cycle.setAnswerObserver([this](const JudgedAnswer& answer) {
            m_answers.push_back(answer.series + "|" + answer.name + "|" + answer.typed + "|" +
                                (answer.right ? "juste" : "faux"));
        });
    }

    // Bank line numbers in pool order; they identify molecules even where names or codes might
    // repeat.
    std::vector<std::uint32_t> poolLines() const {
        std::vector<std::uint32_t> lines;
        for (std::size_t i = 0; i < m_cycle.pool().size(); ++i) {
            lines.push_back(m_cycle.pool().lineAt(i));
        }
        return lines;
    }

    RecordingSurface m_picture;
    FormulaRenderer m_renderer{m_picture};
    RecordingDisplay m_display;
    int m_draws = 0;
    QuestionCycle m_cycle{m_renderer, m_picture, m_display, [this](int count) {
                              // A fixed walk through the positions, never the same twice.
                              return (m_draws++ * 7) % count;
                          }};
    QuestionBank m_bank;
    std::vector<std::string> m_answers;
};

TEST_F(SeriesKindsTest, SeriesOfTenAsksTenDifferentMoleculesOfTheFamilyAndIsNoRecord) {
    m_cycle.setSeriesOfTen(true);
    m_cycle.chooseFamily(0);
    const std::vector<std::uint32_t> lines = poolLines();
    ASSERT_EQ(lines.size(), kSampleSize);
    EXPECT_TRUE(std::is_sorted(lines.begin(), lines.end()));
    // Equal neighbours would be the sign of a repeat; this is enough because the lines were just
    // checked to be sorted. For the same reason the last line is the highest.
    EXPECT_EQ(std::adjacent_find(lines.begin(), lines.end()), lines.end());
    EXPECT_LE(lines.back(), 12u) << "only alkanes";
    EXPECT_EQ(m_cycle.seriesKind(), SeriesKind::Sample);
    EXPECT_FALSE(m_cycle.seriesMayBeRecord());

    // The same family without the setting gives its twelve molecules, and only such a complete
    // series may be a record.
    m_cycle.setSeriesOfTen(false);
    m_cycle.chooseFamily(0);
    EXPECT_EQ(m_cycle.pool().size(), 12u);
    EXPECT_TRUE(m_cycle.seriesMayBeRecord());
}

TEST_F(SeriesKindsTest, SeriesOfTenOfASmallerFamilyAsksItAll) {
    m_cycle.setSeriesOfTen(true);
    m_cycle.chooseFamily(1);
    EXPECT_EQ(poolLines(), (std::vector<std::uint32_t>{13}));
}

TEST_F(SeriesKindsTest, MissedMoleculesAreListedOnceWithTheLastTextTyped) {
    m_cycle.chooseFamily(0);
    // A copy, since the cycle's current question changes with the next draw.
    const CurrentQuestion first = m_cycle.currentQuestion();
    m_cycle.pressEnter(std::string("faux un"));
    m_cycle.pressEnter(std::string("faux un"));
    // The draw walks on; answer until the first molecule comes back.
    while (m_cycle.currentQuestion().line != first.line) {
        m_cycle.pressEnter(m_cycle.currentQuestion().name);
        m_cycle.pressEnter(std::string());
    }
    m_cycle.pressEnter(std::string("faux deux"));
    // Two misses of the same molecule make one entry, and the later text replaces "faux un". The
    // observer, by contrast, was told of both.
    ASSERT_EQ(m_cycle.missed().size(), 1u);
    EXPECT_EQ(m_cycle.missed()[0].line, first.line);
    EXPECT_EQ(m_cycle.missed()[0].name, first.name);
    EXPECT_EQ(m_cycle.missed()[0].code, first.code);
    EXPECT_EQ(m_cycle.missed()[0].typed, "faux deux");
    EXPECT_EQ(m_answers.front(), "alcanes|" + first.name + "|faux un|faux");
    EXPECT_EQ(m_answers.back(), "alcanes|" + first.name + "|faux deux|faux");
    m_cycle.chooseFamily(1);
    EXPECT_TRUE(m_cycle.missed().empty()) << "each series has its own";
}

TEST_F(SeriesKindsTest, RevisionAsksInItsOrderAndAMissGoesAfterTheOthers) {
    m_cycle.startSeries(SeriesKind::Revision, {5, 2, 13, 0, 99}, "Mes r\xE9visions");
    EXPECT_EQ(poolLines(), (std::vector<std::uint32_t>{5, 2, 13})) << "no such places";
    EXPECT_FALSE(m_cycle.seriesMayBeRecord());
    std::vector<std::uint32_t> asked;
    asked.push_back(m_cycle.currentQuestion().line);
    // The literal is split because a is a hexadecimal digit and would otherwise be read as part of
    // the escape.
    m_cycle.pressEnter(std::string("pas \xE7""a"));
    m_cycle.pressEnter(std::string());
    while (m_cycle.state() == CycleState::Asking) {
        asked.push_back(m_cycle.currentQuestion().line);
        m_cycle.pressEnter(m_cycle.currentQuestion().name);
        m_cycle.pressEnter(std::string());
    }
    EXPECT_EQ(asked, (std::vector<std::uint32_t>{5, 2, 13, 5}));
    EXPECT_EQ(m_display.take().back(), "seriesEnded 0");
    EXPECT_EQ(m_answers.front(), "Mes r\xE9visions|alcane5|pas \xE7""a|faux");
    EXPECT_EQ(m_answers.size(), 4u);
}

TEST_F(SeriesKindsTest, ReviewIsDrawnLikeAFamilyAndIsNoRecord) {
    m_cycle.startSeries(SeriesKind::Review, {3, 7}, "R\xE9viser ces mol\xE9""cules");
    EXPECT_EQ(m_cycle.seriesKind(), SeriesKind::Review);
    EXPECT_FALSE(m_cycle.seriesMayBeRecord());
    EXPECT_EQ(m_cycle.currentQuestion().line, 3u) << "the last entry is kept for last";
    EXPECT_EQ(m_cycle.seriesLabel(), "R\xE9viser ces mol\xE9""cules");
}

// The name had been shown by the browse step, so the answer reaches neither the observer nor the
// missed list. Choosing the family again makes the next answer count.
TEST_F(SeriesKindsTest, AnswerToAMoleculeShownByABrowseStepIsNotKept) {
    m_cycle.chooseFamily(1);
    m_cycle.browseStep();
    m_cycle.pressEnter(std::string("m\xE9thanol"));
    EXPECT_TRUE(m_answers.empty());
    EXPECT_TRUE(m_cycle.missed().empty());
    m_cycle.chooseFamily(1);
    m_cycle.pressEnter(std::string("m\xE9thanol"));
    EXPECT_EQ(m_answers, (std::vector<std::string>{"alcools|m\xE9thanol|m\xE9thanol|juste"}));
}

TEST_F(SeriesKindsTest, TextWindows1252CannotHoldIsKeptAsAQuestionMark) {
    m_cycle.chooseFamily(1);
    m_cycle.pressEnter(std::nullopt);
    // The observer needs some text to keep, so the absent answer is reported as "?", and it is
    // judged wrong.
    EXPECT_EQ(m_answers, (std::vector<std::string>{"alcools|m\xE9thanol|?|faux"}));
}

} // namespace
} // namespace velinor
