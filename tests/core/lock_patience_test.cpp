#include "core/files/file_lock.h"

#include "core/text/velinor_error.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <thread>

namespace velinor {
namespace {

using namespace std::chrono_literals;
using Clock = LockPatience::Clock;

constexpr FileLock::Timing kTiming{200ms, 1000ms};

TEST(LockPatience, HolderThatMakesNoProgressIsGivenUpOnAfterTheWait) {
    const Clock::time_point start{};
    LockPatience patience(kTiming, start);
    const LockPatience::Identity table{1, 7};
    EXPECT_FALSE(patience.exhausted(table, start + 10ms));
    EXPECT_FALSE(patience.exhausted(table, start + 199ms));
    EXPECT_TRUE(patience.exhausted(table, start + 200ms));
}

TEST(LockPatience, EachSaveAheadThatEndsStartsTheWaitAgainUpToTheCeiling) {
    const Clock::time_point start{};
    LockPatience patience(kTiming, start);
    EXPECT_FALSE(patience.exhausted({1, 7}, start + 150ms));
    // Another drill renamed its table in: one more saver is done.
    EXPECT_FALSE(patience.exhausted({1, 8}, start + 190ms));
    EXPECT_FALSE(patience.exhausted({1, 8}, start + 380ms));
    EXPECT_TRUE(patience.exhausted({1, 8}, start + 390ms));
    LockPatience busy(kTiming, start);
    std::uint64_t file = 0;
    auto at = start;
    while (at < start + 990ms) {
        EXPECT_FALSE(busy.exhausted({1, ++file}, at));
        at += 100ms;
    }
    EXPECT_TRUE(busy.exhausted({1, ++file}, start + 1000ms));
}

// Drills saving one after the other, each holding the lock less than the wait but all of
// them longer: the drill waiting behind them still gets its turn.
TEST(LockPatience, SaveWaitsLongerThanTheWaitWhileTheSavesAheadGetOn) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("velinor-patience-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder);
    const std::filesystem::path table = folder / "score.txt";
    std::ofstream(table, std::ios::binary) << "d\xE9part\r\n";
    constexpr FileLock::Timing kRelay{10s, 60s};
    auto held = std::make_unique<FileLock>(table, "score.txt", kRelay);
    bool taken = false;
    std::string failure;
    std::thread waiter([&] {
        try {
            const FileLock mine(table, "score.txt", FileLock::Timing{1000ms, 60s});
            taken = true;
        } catch (const VelinorError& error) {
            failure = error.what();
        }
    });
    // Each save far quicker than the wait, all of them longer.
    for (int save = 0; save < 15; ++save) {
        std::this_thread::sleep_for(100ms);
        held->replace("save " + std::to_string(save) + "\r\n");
        // The next saver locks the new table before this one lets go of the old.
        auto next = std::make_unique<FileLock>(table, "score.txt", kRelay);
        held = std::move(next);
    }
    held.reset();
    waiter.join();
    EXPECT_TRUE(taken) << failure;
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

} // namespace
} // namespace velinor
