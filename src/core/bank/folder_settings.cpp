#include "core/bank/folder_settings.h"

#include "core/files/file_trust.h"
#include "core/text/text_lines.h"
#include "core/text/windows1252_literal.h"

#include <array>
#include <optional>
#include <system_error>
#include <utility>

namespace velinor {

namespace {

constexpr std::string_view kNamesKey = "noms";

constexpr std::array<std::pair<NameRule, std::string_view>, 3> kNameRules{{
    {NameRule::BankOnly, "banque"},
    {NameRule::Systematic, "systematiques"},
    {NameRule::Usual, "usuels"},
}};

std::string_view trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::optional<NameRule> nameRuleOf(std::string_view value) {
    for (const auto& [rule, text] : kNameRules) {
        if (text == value) {
            return rule;
        }
    }
    return std::nullopt;
}

std::string quoted(std::string_view text) {
    // A line of a damaged file may be long: the sentence shows its beginning.
    constexpr std::size_t kShown = 40;
    std::string shown(text.substr(0, kShown));
    if (text.size() > kShown) {
        shown += "...";
    }
    return "« "_w1252 + shown + " »"_w1252;
}

} // namespace

std::string_view nameRuleValue(NameRule rule) {
    for (const auto& [known, text] : kNameRules) {
        if (known == rule) {
            return text;
        }
    }
    return {};
}

FolderSettings parseFolderSettings(std::string_view bytes, std::vector<std::string>& faults) {
    FolderSettings settings;
    bool namesGiven = false;
    const std::string where = std::string(kFolderSettingsFileName) + " : ";
    forEachLine(bytes, [&](std::string_view line) {
        const std::string_view text = trimmed(line);
        if (text.empty() || text.front() == '#') {
            return;
        }
        const auto equals = text.find('=');
        if (equals == std::string_view::npos) {
            faults.push_back(where + "la ligne "_w1252 + quoted(text) +
                             " n'a pas la forme clé=valeur."_w1252);
            return;
        }
        const std::string_view key = trimmed(text.substr(0, equals));
        const std::string_view value = trimmed(text.substr(equals + 1));
        if (key != kNamesKey) {
            return;
        }
        if (namesGiven) {
            faults.push_back(where +
                             "la clé noms est donnée deux fois ; la première valeur compte."_w1252);
            return;
        }
        namesGiven = true;
        if (const auto rule = nameRuleOf(value)) {
            settings.names = *rule;
        } else {
            faults.push_back(where + "noms="_w1252 + quoted(value) +
                             " n'est pas une valeur permise (banque, systematiques ou usuels) ; "
                             "la valeur systematiques s'applique."_w1252);
        }
    });
    return settings;
}

std::string folderSettingsText(const FolderSettings& settings) {
    return joinLinesCrLf(
        {std::string(kNamesKey) + "=" + std::string(nameRuleValue(settings.names))});
}

FolderSettings loadFolderSettings(const std::filesystem::path& folder,
                                  std::vector<std::string>& faults) {
    const auto path = folder / kFolderSettingsFileName;
    std::error_code error;
    // As for the accepted forms: only a name that leads nowhere means "no file".
    if (std::filesystem::symlink_status(path, error).type() ==
        std::filesystem::file_type::not_found) {
        return {};
    }
    return parseFolderSettings(readTeacherFile(path, kFolderSettingsFileName), faults);
}

} // namespace velinor
