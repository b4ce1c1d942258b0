#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace velinor::fuzz {

// The bytes of a fuzz input cut into the files it stands for, at each line
// "====" (the kept seeds are the bank's files joined that way).
inline std::vector<std::string_view> splitFiles(const std::uint8_t* data, std::size_t size,
                                                std::size_t count) {
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    constexpr std::string_view kMark = "\n====\n";
    std::vector<std::string_view> files;
    while (files.size() + 1 < count) {
        const auto mark = rest.find(kMark);
        if (mark == std::string_view::npos) {
            break;
        }
        files.push_back(rest.substr(0, mark));
        rest.remove_prefix(mark + kMark.size());
    }
    files.push_back(rest);
    files.resize(count);
    return files;
}

} // namespace velinor::fuzz
