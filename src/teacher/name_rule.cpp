#include "teacher/name_rule.h"

#include "core/files/atomic_file.h"
#include "core/text/text_lines.h"

#include <string>
#include <vector>

namespace velinor::teacher {

namespace {

constexpr std::string_view kNamesKey = "noms";

bool isNamesLine(std::string_view line) {
    const auto equals = line.find('=');
    if (equals == std::string_view::npos) {
        return false;
    }
    std::string_view key = line.substr(0, equals);
    const auto first = key.find_first_not_of(" \t");
    const auto last = key.find_last_not_of(" \t");
    return first != std::string_view::npos && key.substr(first, last - first + 1) == kNamesKey;
}

} // namespace

void saveNameRule(const std::filesystem::path& folder, NameRule rule) {
    const std::filesystem::path file = folder / kFolderSettingsFileName;
    std::vector<std::string> lines;
    if (std::filesystem::exists(std::filesystem::symlink_status(file))) {
        lines = splitLines(readFileBytes(file, kFolderSettingsFileName));
    }
    const std::string namesLine = std::string(kNamesKey) + "=" + std::string(nameRuleValue(rule));
    bool replaced = false;
    for (auto& line : lines) {
        if (isNamesLine(line)) {
            line = namesLine;
            replaced = true;
            break;
        }
    }
    if (!replaced) {
        lines.insert(lines.begin(), namesLine);
    }
    std::string bytes;
    for (const auto& line : lines) {
        bytes += line + "\r\n";
    }
    writeFileAtomically(file, bytes, file.string());
}

} // namespace velinor::teacher
