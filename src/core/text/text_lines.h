#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace velinor {

// Calls `onLine(std::string_view)` for each line of raw file bytes, in order: CR, LF and
// CR LF each end a line (LF CR is two breaks), a NUL byte ends the text, and a break at
// the very end adds no empty line.
template <class OnLine> void forEachLine(std::string_view bytes, OnLine&& onLine) {
    if (const auto nul = bytes.find('\0'); nul != std::string_view::npos) {
        bytes = bytes.substr(0, nul);
    }
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < bytes.size()) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
            onLine(bytes.substr(start, i - start));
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
        onLine(bytes.substr(start));
    }
}

// The lines of raw file bytes, by the rules of forEachLine.
std::vector<std::string> splitLines(std::string_view bytes);

// Reads a whole file as bytes; throws cannotOpenFile(displayName) when it cannot be read.
std::string readFileBytes(const std::filesystem::path& path, const std::string& displayName);

// readFileBytes then splitLines.
std::vector<std::string> readLines(const std::filesystem::path& path,
                                   const std::string& displayName);

// Every line followed by CR LF, the way the drill writes its files.
std::string joinLinesCrLf(const std::vector<std::string>& lines);

} // namespace velinor
