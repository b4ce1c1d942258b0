#pragma once

#include <QTemporaryDir>

#include <filesystem>
#include <string>

// A temporary folder where a test writes the data files the program reads; the program
// is given the folder, as start-up gives it the one it plays in.
class WorkingFolder {
public:
    WorkingFolder() = default;
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

    // Writes `bytes` as they are (Windows-1252, CR LF where the test wants them).
    void write(const std::string& name, const std::string& bytes) const;
    std::string read(const std::string& name) const;
    std::filesystem::path path() const;

private:
    QTemporaryDir m_dir;
};
