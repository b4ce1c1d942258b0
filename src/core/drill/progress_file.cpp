/*
 * Keeps the pupil's progress in memory and in step with a file that another drill may rewrite
 * meanwhile. Recording an answer loads the file if that was not done yet, adds the answer to the
 * progress and to the unsaved ones, then saves: a file whose hash has changed is read again, the
 * unsaved answers go after its own, and the whole is written back. Once loading has cleared
 * m_mayWrite, nothing is written for the rest of the run.
 */
#include "core/drill/progress_file.h"

#include "core/files/atomic_file.h"
#include "core/files/file_read.h"
#include "core/text/velinor_error.h"
#include "core/text/windows1252.h"
#include "core/text/windows1252_literal.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <system_error>

namespace velinor {

namespace {

namespace fs = std::filesystem;

// Far above what the program writes (a summary a molecule and two thousand answers);
// a larger file is no progress of ours.
constexpr std::size_t kMaxProgressBytes = 32u * 1024u * 1024u;

std::string shown(const fs::path& path) {
    const std::u8string utf8 = path.u8string();
    return utf8ToWindows1252(
               std::string_view(reinterpret_cast<const char*>(utf8.data()), utf8.size()))
        .bytes;
}

std::string keptInMemory() {
    return " Ta progression de cette séance est gardée tant que le programme reste ouvert."_w1252;
}

} // namespace

fs::path ProgressFile::damagedCopyOf(const fs::path& file) {
    fs::path copy = file;
    copy.replace_filename("progression-abimee.txt");
    return copy;
}

std::vector<std::string> ProgressFile::load() {
    if (m_loaded) {
        return {};
    }
    // Set before anything can fail, so that a failed load is not tried again at the next answer.
    m_loaded = true;
    if (m_file.empty()) {
        m_mayWrite = false;
        return {};
    }
    std::error_code error;
    // Looks at the link itself: one whose target is gone is not taken for a missing file and goes
    // on to the read below.
    const fs::file_status status = fs::symlink_status(m_file, error);
    if (status.type() == fs::file_type::not_found) {
        return {};
    }
    // A save takes a fraction of a second: a temporary this old is a killed drill's.
    removeStrayTemporaries(m_file, std::chrono::seconds(30));
    std::string bytes;
    try {
        bytes = readRegularFile(m_file, shown(m_file), kMaxProgressBytes);
    } catch (const VelinorError&) {
        m_mayWrite = false;
        return {"Ne peut lire le fichier de progression "_w1252 + shown(m_file) +
                " : ce n'est pas un fichier ordinaire, il est illisible ou trop grand. Il "
                "n'est pas remplacé."_w1252 +
                keptInMemory()};
    }
    m_lastSeen = std::hash<std::string>{}(bytes);
    Progress::Read read = Progress::fromFileBytes(bytes);
    m_progress = std::move(read.progress);
    if (read.damagedLines == 0) {
        return {};
    }
    // Damaged lines and not one answer: the file is taken for something else and left alone. One
    // holding just the header has already returned above and may be rewritten.
    if (m_progress.answerCount() == 0 && !bytes.empty()) {
        m_mayWrite = false;
        return {"Le fichier "_w1252 + shown(m_file) +
                " n'est pas un fichier de progression de Velinor : il n'est pas remplacé."_w1252 +
                keptInMemory()};
    }
    m_damagedBytes = std::move(bytes);
    return {"Le fichier de progression "_w1252 + shown(m_file) + " est abîmé : "_w1252 +
            std::to_string(read.damagedLines) +
            (read.damagedLines == 1
                 ? " ligne illisible est ignorée (ligne "_w1252
                 : " lignes illisibles sont ignorées (la première est la ligne "_w1252) +
            std::to_string(read.firstDamagedLine) +
            "). Le fichier tel qu'il était sera gardé dans "_w1252 + shown(damagedCopyOf(m_file)) +
            "."};
}

std::vector<std::string> ProgressFile::record(AnswerRecord answer) {
    // Loading comes first so that this answer follows those of the file. It must also be in
    // m_unsaved before the save, because catchUp may rebuild the progress from the file.
    std::vector<std::string> problems = load();
    m_progress.record(answer);
    m_unsaved.push_back(std::move(answer));
    for (std::string& problem : save()) {
        problems.push_back(std::move(problem));
    }
    return problems;
}

std::vector<std::string> ProgressFile::save() {
    if (!m_mayWrite) {
        return {};
    }
    try {
        const std::string name = shown(m_file);
        std::error_code ignored;
        fs::create_directories(m_file.parent_path(), ignored);
        // The copy goes first: if it fails, the exception leaves the damaged file as it is, and
        // m_damagedBytes stays for the next save to try again.
        if (!m_damagedBytes.empty()) {
            const fs::path copy = damagedCopyOf(m_file);
            writeFileAtomically(copy, m_damagedBytes, shown(copy));
            m_damagedBytes.clear();
        }
        const fs::path target = resolveSaveTarget(m_file, name);
        requireReplaceable(target, name);
        // Must come before fileBytes, or what another drill wrote meanwhile would be lost.
        catchUp();
        const std::string bytes = m_progress.fileBytes();
        // Private: nobody but the pupil reads what they answered.
        replaceFileContents(target, bytes, name, ReplacedAttributes{0600, -1, -1});
        m_lastSeen = std::hash<std::string>{}(bytes);
        // Reached once the file is written; after a failure the answers stay here for the next
        // save.
        m_unsaved.clear();
        m_toldWriteFailure = false;
        return {};
    } catch (const VelinorError& error) {
        if (m_toldWriteFailure) {
            return {};
        }
        m_toldWriteFailure = true;
        return {std::string(error.what()) + "." + keptInMemory()};
    }
}

void ProgressFile::catchUp() {
    std::string bytes;
    try {
        bytes = readRegularFile(m_file, shown(m_file), kMaxProgressBytes);
    } catch (const VelinorError&) {
        // Gone or unreadable: what this drill holds is all there is.
        return;
    }
    // An empty m_lastSeen equals no hash, so a file that appeared since loading is read.
    if (m_lastSeen == std::hash<std::string>{}(bytes)) {
        return;
    }
    // Only a whole file of another drill is taken; anything else is replaced as before.
    Progress::Read read = Progress::fromFileBytes(bytes);
    if (read.damagedLines != 0 || read.progress.answerCount() == 0) {
        return;
    }
    // Replaced whole, so doing this again after a failed write doubles nothing. If the file went
    // from 50 to 53 answers and one is unsaved here, the result holds 54, ours last.
    m_progress = std::move(read.progress);
    for (const AnswerRecord& answer : m_unsaved) {
        m_progress.record(answer);
    }
}

std::string answerDateNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
#if defined(_WIN32)
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    char text[64];
    // tm_year counts from 1900 and tm_mon from 0: 126 and 11 give "2026-12".
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", local.tm_year + 1900,
                  local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min);
    return text;
}

} // namespace velinor
