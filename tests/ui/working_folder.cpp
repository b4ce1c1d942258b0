/*
 * Writes and reads a test's files in binary under one temporary folder, so CR LF and Windows-1252
 * bytes pass with no translation either way.
 */
#include "working_folder.h"

#include <fstream>
#include <iterator>

std::filesystem::path WorkingFolder::path() const {
    return m_dir.path().toStdString();
}

void WorkingFolder::write(const std::string& name, const std::string& bytes) const {
    std::ofstream file(path() / name, std::ios::binary);
    file << bytes;
}

std::string WorkingFolder::read(const std::string& name) const {
    std::ifstream file(path() / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}
