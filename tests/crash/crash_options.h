#pragma once

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace velinor::crash {

// The options every crash test takes: how many drills to kill, and the seed that chose
// where, so that a failing run can be played again.
struct CrashOptions {
    int kills = 1000;
    unsigned seed = 1;
};

// Reads `--kills N` and `--seed S` over the defaults given; prints the usage of `program`
// and gives nothing on any other argument.
inline std::optional<CrashOptions> readCrashOptions(int argc, char** argv, const char* program,
                                                    CrashOptions options) {
    for (int i = 1; i < argc; i += 2) {
        const std::string option = argv[i];
        if (i + 1 < argc && option == "--kills") {
            options.kills = std::atoi(argv[i + 1]);
        } else if (i + 1 < argc && option == "--seed") {
            options.seed = static_cast<unsigned>(std::strtoul(argv[i + 1], nullptr, 10));
        } else {
            std::fprintf(stderr, "usage: %s [--kills N] [--seed S]\n", program);
            return std::nullopt;
        }
    }
    return options;
}

} // namespace velinor::crash
