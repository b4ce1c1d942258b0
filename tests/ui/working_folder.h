#pragma once

#include <QTemporaryDir>

#include <filesystem>
#include <string>

// A temporary folder made the current working directory for the life of the object,
// where a test writes the data files the program reads by their bare names.
class WorkingFolder {
public:
    WorkingFolder();
    ~WorkingFolder();
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

    // Writes `bytes` as they are (Windows-1252, CR LF where the test wants them).
    void write(const std::string& name, const std::string& bytes) const;
    std::string read(const std::string& name) const;
    std::filesystem::path path() const;

private:
    QTemporaryDir m_dir;
    std::filesystem::path m_previous;
};
