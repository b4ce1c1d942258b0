#pragma once

#include "core/drill/progress.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace velinor {

// The pupil's progress and the file it lives in. Nothing here stops play: what goes wrong
// is returned as French sentences (Windows-1252) for the window to show, and the progress
// goes on in memory.
class ProgressFile {
public:
    // An empty path keeps the progress in memory only (no user folder could be found).
    explicit ProgressFile(std::filesystem::path file) : m_file(std::move(file)) {}

    const std::filesystem::path& path() const { return m_file; }
    bool loaded() const { return m_loaded; }

    // Reads the file once; later calls do nothing. A missing file is a new pupil. A file
    // with unreadable lines keeps the rest, and a copy of it as it was is put beside it
    // before it is first rewritten; a file that cannot be read at all, or holds nothing a
    // progress file holds, is never replaced during this run.
    std::vector<std::string> load();

    Progress& progress() { return m_progress; }
    const Progress& progress() const { return m_progress; }

    // Records an answer and rewrites the file in one step; the sentence to show when it
    // could not be written, said once until a save succeeds again, and nothing otherwise.
    // A file another drill of the pupil's rewrote meanwhile is read again first, and the
    // answers of this drill not yet written go after its own.
    std::vector<std::string> record(AnswerRecord answer);

    // The name of the copy of a damaged file.
    static std::filesystem::path damagedCopyOf(const std::filesystem::path& file);

private:
    std::vector<std::string> save();
    void catchUp();

    std::filesystem::path m_file;
    Progress m_progress;
    bool m_loaded = false;
    bool m_mayWrite = true;
    bool m_toldWriteFailure = false;
    std::string m_damagedBytes;
    // The file as this drill last read or wrote it (a hash of its bytes); nothing while
    // there was no file.
    std::optional<std::size_t> m_lastSeen;
    std::vector<AnswerRecord> m_unsaved;
};

// The date and time of now as an answer keeps it ("2026-12-19 15:04"), local time.
std::string answerDateNow();

} // namespace velinor
