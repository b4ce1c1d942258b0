/*
 * Groups the names that the lines of variantes.txt tie together and answers whether two names
 * share a group. Each usable line gives two name indices, merged in a union-find forest while the
 * constructor runs. The constructor then flattens the forest into numbered groups and drops it, so
 * merging belongs to construction and the lookups read just the index and the groups.
 * loadAcceptedForms supplies the decoded lines and attaches the decoding faults afterwards.
 */
#include "core/bank/accepted_forms.h"

#include "core/files/file_trust.h"
#include "core/bank/bank_text.h"
#include "core/text/text_lines.h"
#include "core/text/windows1252_literal.h"

#include <algorithm>
#include <utility>
#include <system_error>

namespace velinor {

bool splitAcceptedFormLine(std::string_view line, AcceptedFormLine& out) {
    // A later "!" stays in the form: "a!b!c" gives name "a" and form "b!c". On false, `out` keeps
    // what it held.
    const auto mark = line.find('!');
    if (mark == std::string_view::npos || mark == 0 || mark + 1 == line.size()) {
        return false;
    }
    out.name = std::string(line.substr(0, mark));
    out.form = std::string(line.substr(mark + 1));
    return true;
}

AcceptedForms::AcceptedForms(const std::vector<std::string>& lines) {
    AcceptedFormLine pair;
    int number = 0;
    for (const auto& line : lines) {
        // Counted before any line is skipped, so that the numbers reported match the file.
        ++number;
        if (line.size() > kMaxAcceptedLineLength) {
            m_tooLongLines.push_back(number);
            continue;
        }
        if (!splitAcceptedFormLine(line, pair)) {
            continue;
        }
        // The name is added in its own statement because the order of two calls among arguments is
        // unspecified. "a!b" then "a!c" must index a, b, c as 0, 1, 2 for formsOf to follow the
        // file.
        const std::size_t first = addName(pair.name);
        join(first, addName(pair.form));
    }
    m_groupOfName.resize(m_names.size());
    // A root can be any member of its group, so this maps each root to a group number given at the
    // group's first name.
    std::vector<std::size_t> groupOfRoot(m_names.size(), kNoName);
    for (std::size_t i = 0; i < m_names.size(); ++i) {
        const std::size_t root = rootOf(i);
        if (groupOfRoot[root] == kNoName) {
            groupOfRoot[root] = m_groups.size();
            m_groups.emplace_back();
        }
        m_groupOfName[i] = groupOfRoot[root];
        m_groups[groupOfRoot[root]].push_back(i);
    }
    // rootOf and join index these vectors, so neither may be called from here on.
    m_parent = {};
    m_size = {};
}

std::size_t AcceptedForms::addName(const std::string& name) {
    const auto found = m_indexOfName.find(name);
    if (found != m_indexOfName.end()) {
        return found->second;
    }
    // The index is taken before the vectors grow; the new name starts as its own root, in a tree
    // of one.
    const std::size_t index = m_names.size();
    m_names.push_back(name);
    m_indexOfName.emplace(name, index);
    m_parent.push_back(index);
    m_size.push_back(1);
    return index;
}

std::size_t AcceptedForms::rootOf(std::size_t index) {
    std::size_t root = index;
    while (m_parent[root] != root) {
        root = m_parent[root];
    }
    // Second walk, pointing the path straight at the root: with 3 -> 2 -> 1 -> 0, names 3 and 2
    // end up under 0 as 1 already was. std::exchange hands back the old parent before it is
    // overwritten.
    while (m_parent[index] != root) {
        index = std::exchange(m_parent[index], root);
    }
    return root;
}

// Two lines that name the same molecule through different names make one group; the
// smaller tree goes under the larger, so no chain of merges grows deep.
void AcceptedForms::join(std::size_t first, std::size_t second) {
    std::size_t a = rootOf(first);
    std::size_t b = rootOf(second);
    if (a == b) {
        return;
    }
    if (m_size[a] < m_size[b]) {
        std::swap(a, b);
    }
    m_parent[b] = a;
    // Sizes are kept up to date for roots only; that of `b` is not read again.
    m_size[a] += m_size[b];
}

std::size_t AcceptedForms::indexOf(std::string_view name) const {
    const auto found = m_indexOfName.find(name);
    return found == m_indexOfName.end() ? kNoName : found->second;
}

bool AcceptedForms::accepts(std::string_view name, std::string_view answer) const {
    const std::size_t named = indexOf(name);
    const std::size_t typed = indexOf(answer);
    // A name absent from the file is not accepted even for itself.
    return named != kNoName && typed != kNoName && m_groupOfName[named] == m_groupOfName[typed];
}

std::vector<std::string> AcceptedForms::formsOf(std::string_view name, std::size_t most) const {
    const std::size_t named = indexOf(name);
    if (named == kNoName) {
        return {};
    }
    std::vector<std::string> forms;
    for (const std::size_t index : m_groups[m_groupOfName[named]]) {
        // Tested before adding, so `most` = 0 gives an empty list.
        if (forms.size() == most) {
            break;
        }
        if (index != named) {
            forms.push_back(m_names[index]);
        }
    }
    return forms;
}

std::string tooLongLinesMessage(const AcceptedForms& forms) {
    std::string message;
    for (const int line : forms.tooLongLines()) {
        if (!message.empty()) {
            message += "\n";
        }
        message += std::string(kAcceptedFormsFileName) + ", ligne " + std::to_string(line) +
                   " : plus longue que tout nom (plus de "_w1252 +
                   std::to_string(kMaxAcceptedLineLength) + " caractères), elle est ignorée."_w1252;
    }
    return message;
}

AcceptedForms loadAcceptedForms(const std::filesystem::path& folder) {
    const auto path = folder / kAcceptedFormsFileName;
    std::error_code error;
    // Only a name that leads nowhere means "no file": a dangling link or a folder in its
    // place is a file that cannot be read, and says so.
    if (std::filesystem::symlink_status(path, error).type() ==
        std::filesystem::file_type::not_found) {
        return {};
    }
    BankText text = readBankText(path, kAcceptedFormsFileName);
    AcceptedForms forms(splitLines(text.bytes));
    forms.setTextFaults(std::move(text.faults));
    return forms;
}

} // namespace velinor
