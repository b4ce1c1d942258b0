#pragma once

#include <filesystem>
#include <optional>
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

// The tool's user for as long as it lives: their data folder is `home` (XDG_DATA_HOME,
// %APPDATA% on Windows), so that the user's own drill folder is `ownFolder()`.
class UserDataHome {
public:
    explicit UserDataHome(const std::filesystem::path& home);
    ~UserDataHome();
    UserDataHome(const UserDataHome&) = delete;
    UserDataHome& operator=(const UserDataHome&) = delete;

    std::filesystem::path ownFolder() const;

private:
    std::filesystem::path m_home;
    std::optional<std::string> m_before;
};

// famille.txt, formule.txt and score.txt of a small bank that check finds clean: two
// families of one molecule each, and starting times of 600 seconds.
void writeCleanBank(const BankFolder& folder);

// What check prints of the clean bank after its findings: its families, then its molecules.
inline constexpr const char* kCleanBankPools =
    "famille 1 \xC2\xAB alcanes \xC2\xBB (V) : 1 mol\xC3\xA9"
    "cule\n"
    "famille 2 \xC2\xAB alcools \xC2\xBB (o) : 1 mol\xC3\xA9"
    "cule\n"
    "2 mol\xC3\xA9"
    "cules dans formule.txt\n";
std::string scoreFile(const std::string& familyTimeLine, int lines = 30);

} // namespace velinor::testing
