#include "app/class_folder_setting.h"

#include <fstream>
#include <string>
#include <string_view>

namespace velinor {

namespace {

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

} // namespace

std::optional<std::filesystem::path> classFolderInSettings(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::optional<std::filesystem::path> folder;
    std::string line;
    while (in && std::getline(in, line)) {
        const std::string_view text = trimmed(line);
        const std::size_t equals = text.find('=');
        if (text.empty() || text.front() == '#' || equals == std::string_view::npos ||
            trimmed(text.substr(0, equals)) != kClassFolderKey) {
            continue;
        }
        const std::string_view value = trimmed(text.substr(equals + 1));
        const std::filesystem::path path(std::u8string(value.begin(), value.end()));
        folder = path.is_absolute() ? std::optional(path) : std::nullopt;
    }
    return folder;
}

} // namespace velinor
