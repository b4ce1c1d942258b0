#include "app/class_folder_setting.h"

#include "core/files/file_read.h"
#include "core/text/velinor_error.h"

#include <string>
#include <string_view>
#include <system_error>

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
    // Read without a stream, whose locale would wake all of the C++ library's facets at
    // every start, and looked for first: the file is most often absent, and an exception
    // thrown at every start would page in the unwinder.
    std::error_code missing;
    if (!std::filesystem::is_regular_file(file, missing)) {
        return std::nullopt;
    }
    std::string bytes;
    try {
        bytes = readRegularFile(file, std::string());
    } catch (const VelinorError&) {
        return std::nullopt;
    }
    std::optional<std::filesystem::path> folder;
    std::string_view rest = bytes;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::string_view text = trimmed(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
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
