#include "core/text/text_lines.h"

#include "core/files/file_read.h"

namespace velinor {

std::vector<std::string> splitLines(std::string_view bytes) {
    std::vector<std::string> lines;
    forEachLine(bytes, [&lines](std::string_view line) { lines.emplace_back(line); });
    return lines;
}

std::string readFileBytes(const std::filesystem::path& path, const std::string& displayName) {
    return readRegularFile(path, displayName);
}

std::vector<std::string> readLines(const std::filesystem::path& path,
                                   const std::string& displayName) {
    return splitLines(readFileBytes(path, displayName));
}

std::string joinLinesCrLf(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& line : lines) {
        out += line;
        out += "\r\n";
    }
    return out;
}

} // namespace velinor
