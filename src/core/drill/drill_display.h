#pragma once

#include <string>

namespace velinor {

class SeriesClock;

// What the question cycle shows, implemented by the main window (and by a recording
// fake in tests). The cycle calls these in the order the pupil sees things happen.
class DrillDisplay {
public:
    virtual ~DrillDisplay() = default;

    // The clock was reset, started, stopped or ticked: refresh the gauge, the minutes
    // label and the clock panel, and run the one-second timer exactly while it runs.
    virtual void clockChanged(const SeriesClock& clock) = 0;
    virtual void showRemaining(const std::string& text) = 0; // status panel 2
    virtual void showScore(const std::string& text) = 0;     // status panel 3
    virtual void clearAnswer() = 0;                          // empty the answer box
    virtual void focusAnswer() = 0;
    virtual void showPrompt(const std::string& text) = 0; // the label above the answer
    virtual void revealPrompt() = 0;                      // make that label visible
    // The credits window, modal: returns when the pupil has closed it.
    virtual void showCredits() = 0;
    // The series is over: show the best-scores window and judge `seriesTime`.
    virtual void seriesEnded(int seriesTime) = 0;
    // A browse step found nothing left to show.
    virtual void browseFinished() = 0;
    // One sentence about the answer just corrected: the other correct name it used, or
    // what differs in a wrong one; empty when a question is drawn. A display with no
    // room for it may leave it out, the drill being complete without it.
    virtual void showVerdict(const std::string& text) { static_cast<void>(text); }
    // The molecule a wrong answer names, as a code to draw beside the molecule asked
    // until the next question; empty when a question is drawn. Optional like the verdict.
    virtual void showOtherMolecule(const std::string& code) { static_cast<void>(code); }
    // A wrong answer names a molecule the bank does not hold: a display that can reach
    // the chemistry (the teacher's tool, when installed) may find its name and a code,
    // then show them through showVerdict and showOtherMolecule, as long as no other
    // question was drawn meanwhile. The drill never waits for it.
    virtual void lookUpOtherMolecule(const std::string& expected, const std::string& answer) {
        static_cast<void>(expected);
        static_cast<void>(answer);
    }
};

} // namespace velinor
