// Kills a drill again and again while it writes the pupil's progress, and checks after
// every kill that progression.txt is one whole file holding every answer the drill had
// confirmed, and at most the one it was writing.
//
//   progress_crash [--kills N] [--seed S]
//
// The drill answers a fixed sequence (answer i is known from i alone), so the file after
// n answers is known byte for byte. It starts from a progress of twenty thousand answers
// over five thousand molecules (four hundred kilobytes, rewritten whole at each answer),
// so that a kill often lands in the middle of a write. Prints the figures and exits 1 on
// any fault.

#include "core/drill/progress_file.h"
#include "core/files/file_read.h"
#include "crash_options.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;

constexpr long long kFirstAnswers = 20000;

velinor::AnswerRecord answerNumber(long long i) {
    return {"2026-12-19 15:04", i % 7 == 0 ? "Mes r\xE9visions" : "alcanes",
            "mol\xE9"
            "cule " +
                std::to_string(i % 5000),
            "r\xE9ponse " + std::to_string(i), i % 3 != 0};
}

// Records answers from where the file stands, telling the parent each one saved.
[[noreturn]] void drill(const fs::path& file, int report) {
    velinor::ProgressFile progress(file);
    if (!progress.load().empty()) {
        std::_Exit(2);
    }
    for (;;) {
        const long long next = progress.progress().answerCount();
        if (!progress.record(answerNumber(next)).empty()) {
            std::_Exit(3);
        }
        const long long saved = next + 1;
        if (::write(report, &saved, sizeof saved) != sizeof saved) {
            std::_Exit(4);
        }
    }
}

std::string readProgress(const fs::path& file) {
    return velinor::readRegularFile(file, "progression.txt");
}

} // namespace

int main(int argc, char** argv) {
    const auto options = velinor::crash::readCrashOptions(argc, argv, "progress_crash", {});
    if (!options) {
        return 2;
    }
    const int kills = options->kills;
    const unsigned seed = options->seed;
    const fs::path folder =
        fs::temp_directory_path() / ("velinor-progress-crash-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    const fs::path file = folder / "velinor" / "progression.txt";

    // The expected progress after `expected.answerCount()` answers.
    velinor::ProgressFile first(file);
    velinor::Progress expected;
    for (long long i = 0; i < kFirstAnswers; ++i) {
        first.progress().record(answerNumber(i));
        expected.record(answerNumber(i));
    }
    first.record(answerNumber(kFirstAnswers));
    expected.record(answerNumber(kFirstAnswers));
    const auto sizeOfFile = fs::file_size(file);

    // A save's length, to spread the kills over it.
    const auto before = std::chrono::steady_clock::now();
    for (int i = 0; i < 5; ++i) {
        first.record(answerNumber(kFirstAnswers + 1 + i));
        expected.record(answerNumber(kFirstAnswers + 1 + i));
    }
    const auto save = (std::chrono::steady_clock::now() - before) / 5;

    std::mt19937 random(seed);
    int faults = 0;
    int midWrite = 0;
    int killedInAWrite = 0;
    const auto fault = [&faults](const std::string& what) {
        ++faults;
        std::printf("FAULT %s\n", what.c_str());
    };
    for (int kill = 0; kill < kills && faults < 5; ++kill) {
        int pipeEnds[2];
        if (::pipe(pipeEnds) != 0) {
            std::perror("pipe");
            return 1;
        }
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(pipeEnds[0]);
            drill(file, pipeEnds[1]);
        }
        ::close(pipeEnds[1]);
        // Somewhere within the load and the first few saves, often in the middle of one.
        std::uniform_int_distribution<long long> wait(0, 8 * save.count());
        std::this_thread::sleep_for(std::chrono::steady_clock::duration(wait(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        long long confirmed = expected.answerCount();
        long long saved = 0;
        while (::read(pipeEnds[0], &saved, sizeof saved) == sizeof saved) {
            confirmed = saved;
        }
        ::close(pipeEnds[0]);
        if (!WIFSIGNALED(status)) {
            fault("drill ended by itself, status " + std::to_string(status));
            continue;
        }
        // A killed save leaves at most its own temporary, which the next start clears
        // once it is old; cleared here at once so that a thousand kills fill no disk.
        int strays = 0;
        for (const auto& entry : fs::directory_iterator(file.parent_path())) {
            if (entry.path().filename().string().starts_with(".progression.txt")) {
                ++strays;
                fs::remove(entry.path());
            }
        }
        killedInAWrite += strays;
        if (strays > 1) {
            fault("after kill " + std::to_string(kill + 1) + ": " + std::to_string(strays) +
                  " temporaries");
        }
        while (expected.answerCount() < confirmed) {
            expected.record(answerNumber(expected.answerCount()));
        }
        const std::string bytes = readProgress(file);
        if (bytes == expected.fileBytes()) {
            continue;
        }
        // Killed after its save and before its word: one answer more, whole.
        expected.record(answerNumber(expected.answerCount()));
        if (bytes == expected.fileBytes()) {
            ++midWrite;
            continue;
        }
        const velinor::Progress::Read read = velinor::Progress::fromFileBytes(bytes);
        fault("after kill " + std::to_string(kill + 1) + ": " +
              std::to_string(read.progress.answerCount()) + " answers, " +
              std::to_string(read.damagedLines) + " damaged lines, " + std::to_string(confirmed) +
              " confirmed");
        break;
    }
    std::printf("kills %d, file %llu bytes, answers %lld, kills in the middle of a write %d, "
                "saved but unconfirmed at a kill %d, faults %d\n",
                kills, static_cast<unsigned long long>(sizeOfFile), expected.answerCount(),
                killedInAWrite, midWrite, faults);
    fs::remove_all(folder);
    return faults == 0 ? 0 : 1;
}
