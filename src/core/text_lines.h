#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace velinor {

// Splits raw file bytes into lines: CR, LF and CR LF each end a line (LF CR is two
// breaks), a NUL byte ends the text, and a break at the very end adds no empty line.
std::vector<std::string> splitLines(std::string_view bytes);

// Reads a whole file as bytes; throws cannotOpenFile(displayName) when it cannot be read.
std::string readFileBytes(const std::filesystem::path& path, const std::string& displayName);

// readFileBytes then splitLines.
std::vector<std::string> readLines(const std::filesystem::path& path,
                                   const std::string& displayName);

// Every line followed by CR LF, the way the drill writes its files.
std::string joinLinesCrLf(const std::vector<std::string>& lines);

} // namespace velinor
