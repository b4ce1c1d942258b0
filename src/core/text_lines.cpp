#include "core/text_lines.h"

#include "core/velinor_error.h"

#include <fstream>
#include <iterator>

namespace velinor {

std::vector<std::string> splitLines(std::string_view bytes) {
    if (const auto nul = bytes.find('\0'); nul != std::string_view::npos) {
        bytes = bytes.substr(0, nul);
    }
    std::vector<std::string> lines;
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < bytes.size()) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
            lines.emplace_back(bytes.substr(start, i - start));
            ++i;
            if (c == '\r' && i < bytes.size() && bytes[i] == '\n') {
                ++i;
            }
            start = i;
        } else {
            ++i;
        }
    }
    if (start < bytes.size()) {
        lines.emplace_back(bytes.substr(start));
    }
    return lines;
}

std::string readFileBytes(const std::filesystem::path& path, const std::string& displayName) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        throw cannotOpenFile(displayName);
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw cannotOpenFile(displayName);
    }
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        throw cannotOpenFile(displayName);
    }
    return bytes;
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
