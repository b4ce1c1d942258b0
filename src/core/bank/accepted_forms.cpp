#include "core/bank/accepted_forms.h"

#include "core/text/text_lines.h"

#include <algorithm>
#include <system_error>

namespace velinor {

namespace {

constexpr std::size_t kNoGroup = static_cast<std::size_t>(-1);

} // namespace

bool splitAcceptedFormLine(std::string_view line, AcceptedFormLine& out) {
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
    for (const auto& line : lines) {
        if (!splitAcceptedFormLine(line, pair)) {
            continue;
        }
        const std::size_t first = groupOf(pair.name);
        const std::size_t second = groupOf(pair.form);
        if (first == kNoGroup && second == kNoGroup) {
            m_groups.push_back({pair.name, pair.form});
            m_groupOfName[pair.name] = m_groups.size() - 1;
            m_groupOfName[pair.form] = m_groups.size() - 1;
        } else if (second == kNoGroup) {
            m_groups[first].push_back(pair.form);
            m_groupOfName[pair.form] = first;
        } else if (first == kNoGroup) {
            m_groups[second].push_back(pair.name);
            m_groupOfName[pair.name] = second;
        } else if (first != second) {
            // Two lines named the same molecule through different names: one group.
            for (auto& name : m_groups[second]) {
                m_groupOfName[name] = first;
                m_groups[first].push_back(std::move(name));
            }
            m_groups[second].clear();
        }
    }
}

std::size_t AcceptedForms::groupOf(std::string_view name) const {
    const auto found = m_groupOfName.find(name);
    return found == m_groupOfName.end() ? kNoGroup : found->second;
}

bool AcceptedForms::accepts(std::string_view name, std::string_view answer) const {
    const std::size_t group = groupOf(name);
    return group != kNoGroup && groupOf(answer) == group;
}

std::vector<std::string> AcceptedForms::formsOf(std::string_view name) const {
    const std::size_t group = groupOf(name);
    if (group == kNoGroup) {
        return {};
    }
    std::vector<std::string> forms;
    for (const auto& form : m_groups[group]) {
        if (form != name) {
            forms.push_back(form);
        }
    }
    return forms;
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
    return AcceptedForms(readLines(path, kAcceptedFormsFileName));
}

} // namespace velinor
