#pragma once

#include "core/bank/bank_finding.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace velinor {

// The optional file beside formule.txt listing the other correct names of a molecule:
// "generated name!accepted name" a line, Windows-1252.
inline constexpr const char* kAcceptedFormsFileName = "variantes.txt";

struct AcceptedFormLine {
    std::string name; // the name the namer gives
    std::string form; // another correct name of the same molecule
};

// Splits a line of variantes.txt at its first "!"; false for a line without one or with
// an empty side, which names nothing.
bool splitAcceptedFormLine(std::string_view line, AcceptedFormLine& out);

// No name of the bank comes near this length; a longer line is planted or broken, and
// holding an answer to it would only cost time.
inline constexpr std::size_t kMaxAcceptedLineLength = 255;

// Every name a line ties to another stands for the same molecule: a bank's name, the
// generated name and each accepted form of it are interchangeable answers. The groups are
// kept as a union-find forest, so that loading stays linear in the file whatever order
// its lines merge in.
class AcceptedForms {
public:
    AcceptedForms() = default;
    // Lines longer than kMaxAcceptedLineLength are left out and listed in tooLongLines.
    explicit AcceptedForms(const std::vector<std::string>& lines);

    // Whether the file gives `answer` as a correct name of the molecule called `name`.
    bool accepts(std::string_view name, std::string_view answer) const;

    // The other correct names of the molecule called `name`, `name` itself left out, in
    // the order of the file; the first `most` of them only, so that a judgement costs the
    // same whatever the size of the group.
    std::vector<std::string> formsOf(std::string_view name,
                                     std::size_t most = static_cast<std::size_t>(-1)) const;

    bool empty() const { return m_names.empty(); }

    // The numbers (from 1) of the lines left out for their length.
    const std::vector<int>& tooLongLines() const { return m_tooLongLines; }

    // What of the file could not be read as written (readBankText).
    const std::vector<BankFinding>& textFaults() const { return m_textFaults; }
    void setTextFaults(std::vector<BankFinding> faults) { m_textFaults = std::move(faults); }

private:
    static constexpr std::size_t kNoName = static_cast<std::size_t>(-1);

    std::size_t indexOf(std::string_view name) const;
    std::size_t addName(const std::string& name);
    std::size_t rootOf(std::size_t index);
    void join(std::size_t first, std::size_t second);

    // Names in the order the file first gives them, and each one's group.
    std::vector<std::string> m_names;
    std::map<std::string, std::size_t, std::less<>> m_indexOfName;
    std::vector<std::size_t> m_groupOfName;
    // While loading: the forest; then each group's names, in the order of the file.
    std::vector<std::size_t> m_parent;
    std::vector<std::size_t> m_size;
    std::vector<std::vector<std::size_t>> m_groups;
    std::vector<int> m_tooLongLines;
    std::vector<BankFinding> m_textFaults;
};

// One French sentence (Windows-1252) for each line of variantes.txt left out for its
// length: "variantes.txt, ligne N : ..."; empty when none was.
std::string tooLongLinesMessage(const AcceptedForms& forms);

// Reads variantes.txt from `folder` by the rules of the bank's other files (a regular
// file, at most 64 MiB, that only the teacher could have written, read by readBankText);
// no file gives no forms. Throws cannotOpenFile when the file is there but cannot be
// read, untrustedFile when others could have changed it.
AcceptedForms loadAcceptedForms(const std::filesystem::path& folder);

} // namespace velinor
