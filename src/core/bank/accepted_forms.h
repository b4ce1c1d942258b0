#pragma once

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

// Every name a line ties to another stands for the same molecule: a bank's name, the
// generated name and each accepted form of it are interchangeable answers.
class AcceptedForms {
public:
    AcceptedForms() = default;
    explicit AcceptedForms(const std::vector<std::string>& lines);

    // Whether the file gives `answer` as a correct name of the molecule called `name`.
    bool accepts(std::string_view name, std::string_view answer) const;

    // The other correct names of the molecule called `name`, `name` itself left out, in
    // the order of the file.
    std::vector<std::string> formsOf(std::string_view name) const;

    bool empty() const { return m_groups.empty(); }

private:
    std::size_t groupOf(std::string_view name) const;

    std::map<std::string, std::size_t, std::less<>> m_groupOfName;
    std::vector<std::vector<std::string>> m_groups;
};

// Reads variantes.txt from `folder` by the rules of the bank's other files (a regular
// file, at most 64 MiB); no file gives no forms. Throws cannotOpenFile when the file is
// there but cannot be read.
AcceptedForms loadAcceptedForms(const std::filesystem::path& folder);

} // namespace velinor
