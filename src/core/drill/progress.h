#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace velinor {

// One answer as the pupil gave it: when, in which series, to which molecule (its name in
// the bank, which identifies it), what was typed and whether it was right. Texts are
// Windows-1252 bytes.
struct AnswerRecord {
    std::string date; // "2026-12-19 15:04", local time
    std::string series;
    std::string name;
    std::string typed;
    bool right = false;
};

// What the answers to one molecule add up to.
struct MoleculeProgress {
    long long seen = 0;
    long long right = 0;
    // Right answers in a row, up to the latest answer.
    long long streak = 0;
    // The place in the pupil's whole history of the latest wrong answer; -1 for none.
    long long lastMiss = -1;
    // The same for the latest answer, right or wrong.
    long long lastSeen = -1;
    std::string lastDate;

    // Leitner's boxes: a molecule leaves the ones still to be revised once it has been
    // named right twice in a row.
    bool mastered() const { return streak >= 2; }
};

// A pupil's answers over days: the latest answers word for word, the older ones folded
// into one summary a molecule, so that the history stays bounded and nothing it tells
// is lost.
class Progress {
public:
    // Beyond kMostAnswers kept word for word, the oldest are folded until kKeptAnswers
    // remain, so that a file is rewritten whole only every thousand answers or so.
    static constexpr std::size_t kMostAnswers = 2000;
    static constexpr std::size_t kKeptAnswers = 1000;

    void record(AnswerRecord answer);

    // Nothing for a molecule never answered.
    const MoleculeProgress* molecule(std::string_view name) const;
    const std::map<std::string, MoleculeProgress, std::less<>>& molecules() const {
        return m_current;
    }

    // The molecules seen and not yet mastered: the most recently missed first, then those
    // named right once and never missed, the most recently answered first.
    std::vector<std::string> toRevise() const;

    // Every answer ever recorded, the folded ones included.
    long long answerCount() const {
        return m_foldedCount + static_cast<long long>(m_recent.size());
    }
    const std::deque<AnswerRecord>& recentAnswers() const { return m_recent; }

    // The file's bytes: Windows-1252, one line each ended by CR LF, fields apart by tabs.
    std::string fileBytes() const;

    // A progress file read back. Lines that cannot be read are left out and counted; the
    // rest is kept.
    struct Read;
    static Read fromFileBytes(std::string_view bytes);

private:
    void fold(std::size_t keep);
    void addSummary(std::string name, const MoleculeProgress& summary);

    // The state of each molecule once every answer is counted, and once only the folded
    // ones are.
    std::map<std::string, MoleculeProgress, std::less<>> m_current;
    std::map<std::string, MoleculeProgress, std::less<>> m_folded;
    std::deque<AnswerRecord> m_recent;
    long long m_foldedCount = 0;
};

struct Progress::Read {
    Progress progress;
    std::size_t damagedLines = 0;
    std::size_t firstDamagedLine = 0; // from 1; 0 when none
};

// A text as it may stand in one field: tabs, line breaks and NUL become blanks.
std::string progressField(std::string_view text);

} // namespace velinor
