// The loading of score.txt, the best-scores grid and the record of a best time: a
// holder name never adds a line, a table read is whole (30 lines at least, none longer
// than the record box), and saving then loading gives back the table as read.

#include "core/drill/best_times.h"
#include "core/text/text_lines.h"
#include "core/text/velinor_error.h"

#include "fuzz_input.h"

#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>

namespace {

std::filesystem::path scratchFolder() {
    // A memory file system when there is one: every save is flushed to the disk.
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm")
                                           ? "/dev/shm"
                                           : std::filesystem::temp_directory_path();
    auto folder = base / ("velinor-fuzz-score-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto files = velinor::fuzz::splitFiles(data, size, 3);
    velinor::BestTimesTable table{velinor::splitLines(files[0])};
    const auto families = velinor::splitLines(files[1]);
    const std::string holder(files[2]);

    const auto fill = velinor::fillScoreGrid(table, families);
    std::array<std::string, velinor::kScoreRows> cells;
    for (std::size_t k = 0; k < fill.familyCells.size(); ++k) {
        cells[k] = fill.familyCells[k];
    }
    const int row = families.empty() ? 1 : velinor::findFamilyRow(cells, families.back());
    const std::size_t lines = table.lines.size();
    const int time = static_cast<int>(size % 1000);
    try {
        velinor::beatsBestTime(time, table.lines.empty() ? "" : table.lines.back());
        velinor::recordBestTime(table, row == 0 ? 1 : row, holder, time);
    } catch (const velinor::VelinorError&) {
        if (lines >= static_cast<std::size_t>(velinor::kScoreLines)) {
            std::abort();
        }
    }
    if (table.lines.size() != lines ||
        velinor::splitLines(velinor::joinLinesCrLf(table.lines)).size() != lines) {
        std::abort(); // the holder name added or removed a line
    }

    static const auto folder = scratchFolder();
    std::error_code ec;
    std::filesystem::remove(folder / velinor::kScoreFileName, ec);
    velinor::saveBestTimes(folder, table);
    const auto loaded = velinor::loadBestTimes(folder).lines;
    if (loaded != velinor::readBestTimesTable(velinor::joinLinesCrLf(table.lines)).lines ||
        loaded.size() < static_cast<std::size_t>(velinor::kScoreLines)) {
        std::abort();
    }
    for (std::size_t i = 0; i < static_cast<std::size_t>(velinor::kScoreLines); ++i) {
        if (loaded[i].size() > velinor::kMaxHolderLength) {
            std::abort();
        }
    }
    return 0;
}
