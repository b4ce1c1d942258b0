#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace velinor {

// Far above any real bank or table, low enough that a runaway file cannot eat the
// machine's memory.
inline constexpr std::size_t kMaxReadBytes = 64u * 1024u * 1024u;

// Reads a whole regular file as bytes. A FIFO, a device, a folder, a file over
// `maxBytes` and every I/O error (a failing USB key, a network share gone away) give
// cannotOpenFile(displayName) at once: nothing else escapes and nothing blocks.
std::string readRegularFile(const std::filesystem::path& path, const std::string& displayName,
                            std::size_t maxBytes = kMaxReadBytes);

} // namespace velinor
