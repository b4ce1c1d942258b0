#pragma once

#include <filesystem>
#include <string>

namespace velinor::testing {

// A throw-away folder holding the bank files of one test, removed afterwards.
class BankFolder {
public:
    BankFolder();
    ~BankFolder();
    BankFolder(const BankFolder&) = delete;
    BankFolder& operator=(const BankFolder&) = delete;

    // Writes `bytes` as they are (Windows-1252, the line ends included).
    void write(const std::string& fileName, const std::string& bytes) const;
    const std::filesystem::path& path() const { return m_path; }
    // The folder quoted for the shell.
    std::string quoted() const { return "'" + m_path.string() + "'"; }

private:
    std::filesystem::path m_path;
};

// famille.txt, formule.txt and score.txt of a small bank that check finds clean: two
// families of one molecule each, and starting times of 600 seconds.
void writeCleanBank(const BankFolder& folder);
std::string scoreFile(const std::string& familyTimeLine, int lines = 30);

} // namespace velinor::testing
