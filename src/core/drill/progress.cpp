/*
 * Counts a pupil's answers molecule by molecule and turns that history into a text file and back.
 * Recording updates the molecule's current summary and queues the answer; when the queue grows too
 * long, its oldest answers are replayed into a second set of summaries. Writing puts these folded
 * summaries first and the queued answers after them, and reading takes them in that order, through
 * the same recording code. Both maps rely on places counted from 0 over the whole history.
 */
#include "core/drill/progress.h"

#include "core/text/text_lines.h"
#include "core/text/windows1252_literal.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

namespace velinor {

namespace {

constexpr std::string_view kHeader = "Velinor progression 1";
constexpr std::string_view kSummaryKey = "bilan";
const std::string kAnswerKey = "réponse"_w1252;
constexpr std::string_view kRight = "juste";
constexpr std::string_view kWrong = "faux";
// Far above a lifetime of answers, low enough that no sum overflows.
constexpr long long kMostCount = 1'000'000'000'000LL;

// Answers must be applied oldest first, since the streak and the latest places depend on order:
// right, wrong, right from place 0 gives seen 3, right 2, streak 1, lastMiss 1 and lastSeen 2.
void apply(MoleculeProgress& molecule, const AnswerRecord& answer, long long place) {
    ++molecule.seen;
    if (answer.right) {
        ++molecule.right;
        ++molecule.streak;
    } else {
        molecule.streak = 0;
        molecule.lastMiss = place;
    }
    molecule.lastSeen = place;
    molecule.lastDate = answer.date;
}

// Succeeds when the line holds exactly N fields, that is N - 1 tabs: a missing tab is accepted at
// the last field and nowhere else. The views point into `line`; on failure `out` may be partly
// filled.
template <std::size_t N>
bool splitFields(std::string_view line, std::array<std::string_view, N>& out) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < N; ++i) {
        const std::size_t tab = line.find('\t', start);
        if ((tab == std::string_view::npos) != (i + 1 == N)) {
            return false;
        }
        out[i] = line.substr(start,
                             tab == std::string_view::npos ? std::string_view::npos : tab - start);
        start = tab + 1;
    }
    return true;
}

// A count of the file: decimal digits only, "-1" where a place may be missing.
std::optional<long long> readCount(std::string_view text, bool mayBeNone = false) {
    if (mayBeNone && text == "-1") {
        return -1;
    }
    long long value = 0;
    const auto* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars accepts a minus sign and stops without an error at the first character after the
    // digits, so both are checked here: "-5" and "12x" yield nothing. The empty test must come
    // before text[0].
    if (text.empty() || text[0] == '-' || text[0] == '+' || error != std::errc() || stop != end ||
        value > kMostCount) {
        return std::nullopt;
    }
    return value;
}

std::optional<MoleculeProgress> readSummary(const std::array<std::string_view, 8>& f) {
    const auto seen = readCount(f[2]);
    const auto right = readCount(f[3]);
    const auto streak = readCount(f[4]);
    const auto lastMiss = readCount(f[5], true);
    const auto lastSeen = readCount(f[6], true);
    // Refuses totals that no run of answers could produce. With 5 seen and a streak of 4 there was
    // a miss, so a lastMiss of -1 is turned down; nor can the latest answer stand before the
    // latest miss.
    if (!seen || !right || !streak || !lastMiss || !lastSeen || *seen == 0 || *right > *seen ||
        *streak > *right || (*streak < *seen && *lastMiss < 0) || *lastSeen < *lastMiss ||
        *lastSeen < 0) {
        return std::nullopt;
    }
    return MoleculeProgress{*seen, *right, *streak, *lastMiss, *lastSeen, std::string(f[7])};
}

std::optional<AnswerRecord> readAnswer(const std::array<std::string_view, 6>& f) {
    if (f[1].empty() || f[3].empty() || (f[5] != kRight && f[5] != kWrong)) {
        return std::nullopt;
    }
    return AnswerRecord{std::string(f[1]), std::string(f[2]), std::string(f[3]), std::string(f[4]),
                        f[5] == kRight};
}

void appendLine(std::string& out, std::initializer_list<std::string_view> fields) {
    bool first = true;
    for (const std::string_view field : fields) {
        if (!first) {
            out += '\t';
        }
        out += field;
        first = false;
    }
    out += "\r\n";
}

} // namespace

std::string progressField(std::string_view text) {
    std::string field(text);
    std::replace_if(
        field.begin(), field.end(),
        [](char c) { return c == '\t' || c == '\r' || c == '\n' || c == '\0'; }, ' ');
    return field;
}

void Progress::record(AnswerRecord answer) {
    // Cleaned before the name serves as a key, so that a molecule has the same key in memory as
    // after its line is read back.
    answer.date = progressField(answer.date);
    answer.series = progressField(answer.series);
    answer.name = progressField(answer.name);
    answer.typed = progressField(answer.typed);
    // The count before the push is this answer's place: the first one gets 0.
    apply(m_current[answer.name], answer, answerCount());
    m_recent.push_back(std::move(answer));
    if (m_recent.size() > kMostAnswers) {
        fold(kKeptAnswers);
    }
}

// The front of the queue comes right after the folded answers, so m_foldedCount is its place. With
// 2001 answers, none folded yet and `keep` at 1000, places 0 to 1000 are folded and the queue then
// starts at 1001. m_current counts them already and is left as it is.
void Progress::fold(std::size_t keep) {
    while (m_recent.size() > keep) {
        const AnswerRecord& oldest = m_recent.front();
        apply(m_folded[oldest.name], oldest, m_foldedCount);
        ++m_foldedCount;
        m_recent.pop_front();
    }
}

const MoleculeProgress* Progress::molecule(std::string_view name) const {
    const auto found = m_current.find(name);
    return found == m_current.end() ? nullptr : &found->second;
}

std::vector<std::string> Progress::toRevise() const {
    std::vector<const std::pair<const std::string, MoleculeProgress>*> open;
    for (const auto& entry : m_current) {
        if (!entry.second.mastered()) {
            open.push_back(&entry);
        }
    }
    // Places of 40, 12 and -1 sort in that order, so molecules without a miss come last, told
    // apart by lastSeen.
    std::sort(open.begin(), open.end(), [](const auto* a, const auto* b) {
        if (a->second.lastMiss != b->second.lastMiss) {
            return a->second.lastMiss > b->second.lastMiss;
        }
        return a->second.lastSeen > b->second.lastSeen;
    });
    std::vector<std::string> names;
    names.reserve(open.size());
    for (const auto* entry : open) {
        names.push_back(entry->first);
    }
    return names;
}

std::string Progress::fileBytes() const {
    std::string out;
    appendLine(out, {kHeader});
    for (const auto& [name, summary] : m_folded) {
        appendLine(out,
                   {kSummaryKey, name, std::to_string(summary.seen), std::to_string(summary.right),
                    std::to_string(summary.streak), std::to_string(summary.lastMiss),
                    std::to_string(summary.lastSeen), summary.lastDate});
    }
    for (const AnswerRecord& answer : m_recent) {
        appendLine(out, {kAnswerKey, answer.date, answer.series, answer.name, answer.typed,
                         answer.right ? kRight : kWrong});
    }
    return out;
}

void Progress::addSummary(std::string name, const MoleculeProgress& summary) {
    m_current[name] = summary;
    m_folded[std::move(name)] = summary;
    m_foldedCount += summary.seen;
}

Progress::Read Progress::fromFileBytes(std::string_view bytes) {
    Read read;
    Progress& progress = read.progress;
    std::size_t number = 0;
    const auto damaged = [&read, &number] {
        ++read.damagedLines;
        if (read.firstDamagedLine == 0) {
            read.firstDamagedLine = number;
        }
    };
    forEachLine(bytes, [&](std::string_view line) {
        ++number;
        if (number == 1 && line == kHeader) {
            return;
        }
        // The prefix alone picks the branch; the whole first field is compared below, so a line
        // starting with "bilans" counts as damaged and is not tried as an answer.
        if (line.starts_with(kSummaryKey)) {
            std::array<std::string_view, 8> fields;
            // Summaries stand before every answer, each molecule once: what they hold
            // comes before the answers in the pupil's history.
            const auto summary = splitFields(line, fields) && fields[0] == kSummaryKey &&
                                         !fields[1].empty() && progress.m_recent.empty() &&
                                         !progress.m_folded.contains(fields[1])
                                     ? readSummary(fields)
                                     : std::nullopt;
            if (summary && progress.m_foldedCount + summary->seen <= kMostCount) {
                progress.addSummary(std::string(fields[1]), *summary);
            } else {
                damaged();
            }
            return;
        }
        std::array<std::string_view, 6> fields;
        const auto answer = splitFields(line, fields) && fields[0] == kAnswerKey
                                ? readAnswer(fields)
                                : std::nullopt;
        if (answer && progress.answerCount() < kMostCount) {
            // This may fold while the file is still being read, which brings a file of more than
            // 2000 answers back within the bound.
            progress.record(*answer);
        } else {
            damaged();
        }
    });
    return read;
}

} // namespace velinor
