// Kills drills in the middle of saving score.txt and checks after every kill, and all
// along from a reader, that the file is one whole table that lost no record.
//
//   score_crash [--kills N] [--seed S]
//
// Two savers record ever better times, both on family 1 and each on families of its
// own; the table carries half a megabyte of lines after the 30th so that a kill often
// lands in the middle of a write. Run as root, the savers are two pupils of a class
// group (spare numeric ids) saving in the group's setgid folder. A lock file of the old
// kind is planted beside the table by a third user, one kind chosen by the seed: it must
// hold nobody up. Prints the figures and exits 1 on any fault.

#include "core/drill/best_times.h"
#include "core/files/file_read.h"
#include "crash_options.h"
#include "core/text/text_lines.h"
#include "core/text/velinor_error.h"

#include <grp.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using velinor::kScoreRows;

constexpr long long kFirstTime = 1000000000;
constexpr int kPaddingLines = 5000;

std::string paddingLine(int index) {
    char text[128];
    std::snprintf(text, sizeof text, "ligne %05d %s", index,
                  "conservee telle quelle par chaque enregistrement...........................");
    return text;
}

std::vector<std::string> firstTable() {
    std::vector<std::string> lines(kScoreRows, "init:" + std::to_string(kFirstTime));
    lines.resize(2 * kScoreRows, std::to_string(kFirstTime));
    for (int i = 0; i < kPaddingLines; ++i) {
        lines.push_back(paddingLine(i));
    }
    return lines;
}

using Times = std::array<long long, kScoreRows>;

// Empty when `bytes` is a whole table of this test, else what is wrong with it.
std::string judge(const std::string& bytes, Times& times) {
    if (bytes.empty()) {
        return "empty table";
    }
    if (!bytes.ends_with("\r\n")) {
        return "table cut short";
    }
    const auto lines = velinor::splitLines(bytes);
    if (lines.size() != 2 * kScoreRows + kPaddingLines) {
        return "table of " + std::to_string(lines.size()) + " lines";
    }
    for (int i = 0; i < kPaddingLines; ++i) {
        if (lines[2 * kScoreRows + static_cast<std::size_t>(i)] != paddingLine(i)) {
            return "line " + std::to_string(2 * kScoreRows + i + 1) + " changed";
        }
    }
    for (std::size_t row = 0; row < kScoreRows; ++row) {
        const std::string& holder = lines[row];
        const std::string& time = lines[row + kScoreRows];
        long long value = 0;
        const auto [end, ec] = std::from_chars(time.data(), time.data() + time.size(), value);
        if (ec != std::errc() || end != time.data() + time.size()) {
            return "row " + std::to_string(row + 1) + " time \"" + time + "\"";
        }
        const auto colon = holder.find(':');
        if (colon == std::string::npos || holder.substr(colon + 1) != time ||
            (holder.substr(0, colon) != "init" && holder.substr(0, colon) != "A" &&
             holder.substr(0, colon) != "B")) {
            return "row " + std::to_string(row + 1) + " holder \"" + holder + "\" with time " +
                   time + ": mixed rows";
        }
        times[row] = value;
    }
    return {};
}

// Empty when `now` loses no record seen in `before`.
std::string compare(const Times& before, const Times& now) {
    for (std::size_t row = 0; row < kScoreRows; ++row) {
        if (now[row] > before[row]) {
            return "row " + std::to_string(row + 1) + " went back from " +
                   std::to_string(before[row]) + " to " + std::to_string(now[row]);
        }
    }
    return {};
}

[[noreturn]] void saveForever(const fs::path& folder, char name, unsigned seed) {
    std::mt19937 random(seed);
    // Family 1 is fought over; each saver has seven families of its own.
    const int own = name == 'A' ? 2 : 9;
    for (;;) {
        try {
            velinor::BestTimesTable table = velinor::loadBestTimes(folder);
            const int row = random() % 4 == 0 ? 1 : own + static_cast<int>(random() % 7);
            const int time = velinor::readBestTime(table.lines[row - 1 + kScoreRows]) - 1;
            velinor::recordBestTime(table, row, std::string(1, name) + ":" + std::to_string(time),
                                    time);
            velinor::saveBestTimes(folder, table);
        } catch (const velinor::VelinorError& error) {
            std::fprintf(stderr, "saver %c: %s\n", name, error.what());
            _exit(2);
        }
    }
}

constexpr gid_t kClassGroup = 42430;
constexpr uid_t kPlanter = 42433;

bool asRoot() {
    return geteuid() == 0;
}

pid_t startSaver(const fs::path& folder, char name, unsigned seed) {
    const pid_t child = fork();
    if (child == 0) {
        const uid_t pupil = name == 'A' ? 42431 : 42432;
        if (asRoot() && (setgroups(1, &kClassGroup) != 0 || setresgid(pupil, pupil, pupil) != 0 ||
                         setresuid(pupil, pupil, pupil) != 0)) {
            _exit(3);
        }
        saveForever(folder, name, seed);
    }
    return child;
}

const char* const kPlantedKinds[] = {"file of a live pid dated next year", "symlink", "folder",
                                     "FIFO"};

// Leaves `score.txt.lock` beside the table as a pupil could; returns its kind.
std::string plantLock(const fs::path& folder, unsigned kind) {
    const fs::path lock = folder / "score.txt.lock";
    switch (kind % 4) {
    case 0:
        std::ofstream(lock, std::ios::binary) << "1\nlocalhost\n";
        fs::last_write_time(lock, fs::file_time_type::clock::now() + std::chrono::hours(24 * 365));
        break;
    case 1:
        fs::create_symlink("/nonexistent", lock);
        break;
    case 2:
        fs::create_directory(lock);
        break;
    default:
        mkfifo(lock.c_str(), 0666);
        break;
    }
    if (asRoot()) {
        [[maybe_unused]] const int owned = lchown(lock.c_str(), kPlanter, kPlanter);
    }
    return kPlantedKinds[kind % 4];
}

} // namespace

int main(int argc, char** argv) {
    const auto options = velinor::crash::readCrashOptions(
        argc, argv, "score_crash", {.kills = 1000, .seed = std::random_device{}()});
    if (!options) {
        return 2;
    }
    const int kills = options->kills;
    const unsigned seed = options->seed;
    const fs::path folder =
        fs::temp_directory_path() / ("velinor-crash-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::ofstream(folder / "score.txt", std::ios::binary) << velinor::joinLinesCrLf(firstTable());
    if (asRoot() &&
        (chown(folder.c_str(), 0, kClassGroup) != 0 || chmod(folder.c_str(), 02770) != 0 ||
         chown((folder / "score.txt").c_str(), 0, kClassGroup) != 0 ||
         chmod((folder / "score.txt").c_str(), 0660) != 0)) {
        std::perror("class folder");
        return 2;
    }
    const std::string planted = plantLock(folder, seed);

    std::mt19937 random(seed);
    std::array<pid_t, 2> savers = {startSaver(folder, 'A', seed + 1),
                                   startSaver(folder, 'B', seed + 2)};

    std::mutex faultsMutex;
    std::vector<std::string> faults;
    auto fault = [&](const std::string& what) {
        const std::lock_guard lock(faultsMutex);
        if (faults.size() < 20) {
            faults.push_back(what);
        }
    };

    std::atomic<bool> stop{false};
    std::atomic<long> reads{0};
    std::thread reader([&] {
        Times seen;
        seen.fill(kFirstTime);
        while (!stop) {
            Times now{};
            try {
                const auto problem =
                    judge(velinor::readRegularFile(folder / "score.txt", "score.txt"), now);
                const auto lost = problem.empty() ? compare(seen, now) : problem;
                if (!lost.empty()) {
                    fault("reader: " + lost);
                } else {
                    seen = now;
                }
            } catch (const velinor::VelinorError&) {
                fault("reader: score.txt could not be read");
            }
            ++reads;
        }
    });

    Times seen;
    seen.fill(kFirstTime);
    int corrupt = 0;
    int respawns = 0;
    for (int kill = 0; kill < kills; ++kill) {
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 30000));
        const std::size_t victim = random() % 2;
        ::kill(savers[victim], SIGKILL);
        int status = 0;
        waitpid(savers[victim], &status, 0);
        if (!(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)) {
            fault("a saver ended by itself");
        }
        Times now{};
        std::string problem;
        try {
            problem = judge(velinor::readRegularFile(folder / "score.txt", "score.txt"), now);
        } catch (const velinor::VelinorError&) {
            problem = "score.txt could not be read";
        }
        if (problem.empty()) {
            problem = compare(seen, now);
        }
        if (!problem.empty()) {
            ++corrupt;
            fault("after kill " + std::to_string(kill + 1) + ": " + problem);
        } else {
            seen = now;
        }
        savers[victim] = startSaver(folder, victim == 0 ? 'A' : 'B', seed + 3 + kill);
        ++respawns;
    }
    for (const pid_t saver : savers) {
        ::kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
    }
    stop = true;
    reader.join();

    // After the last kill a drill still saves: the kernel let go of the dead's locks.
    Times last{};
    std::string finalProblem;
    try {
        auto table = velinor::loadBestTimes(folder);
        velinor::recordBestTime(table, 1, "A:1", 1);
        velinor::saveBestTimes(folder, table);
        finalProblem = judge(velinor::readRegularFile(folder / "score.txt", "score.txt"), last);
        if (finalProblem.empty() && last[0] != 1) {
            finalProblem = "the last record was not kept";
        }
    } catch (const velinor::VelinorError& error) {
        finalProblem = std::string("last save: ") + error.what();
    }
    if (!finalProblem.empty()) {
        fault(finalProblem);
    }

    long long records = 0;
    for (std::size_t row = 1; row < kScoreRows; ++row) {
        records += kFirstTime - seen[row];
    }
    std::size_t strays = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const auto name = entry.path().filename();
        strays += name != "score.txt" && name != "score.txt.lock" ? 1 : 0;
    }
    std::printf("kills %d, reads %ld, records kept on families 2-15 %lld, corrupt tables %d, "
                "stray files %zu, planted lock: %s, savers: %s, seed %u\n",
                kills, reads.load(), records, corrupt, strays, planted.c_str(),
                asRoot() ? "two pupils of a group" : "this user", seed);
    for (const auto& what : faults) {
        std::printf("FAULT %s\n", what.c_str());
    }
    fs::remove_all(folder);
    return faults.empty() && records > 0 ? 0 : 1;
}
