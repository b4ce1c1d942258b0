/*
 * Gives the tool tests throwaway bank folders, a data home of their own and a small valid bank to
 * start from. The folder and the environment variable are each tied to an object's lifetime, so a
 * test that stops early still puts things back.
 */
#include "bank_folder.h"

#include <cstdlib>
#include <fstream>
#include <random>

namespace velinor::testing {

BankFolder::BankFolder() {
    std::random_device seed;
    m_path = std::filesystem::temp_directory_path() /
             ("velinor-bank-" + std::to_string(seed()) + "-" + std::to_string(seed()));
    std::filesystem::create_directories(m_path);
}

BankFolder::~BankFolder() {
    // With an error code remove_all reports failure instead of throwing, which must not happen in
    // a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

void BankFolder::write(const std::string& fileName, const std::string& bytes) const {
    std::ofstream out(m_path / fileName, std::ios::binary | std::ios::trunc);
    out << bytes;
}

namespace {

#if defined(_WIN32)
constexpr const char* kDataHome = "APPDATA";
constexpr const char* kOwnFolder = "Velinor";
#else
constexpr const char* kDataHome = "XDG_DATA_HOME";
constexpr const char* kOwnFolder = "velinor";
#endif

void setVariable(const char* name, const std::optional<std::string>& value) {
#if defined(_WIN32)
    // On Windows an empty value removes the variable, which matches unsetenv below.
    _putenv_s(name, value ? value->c_str() : "");
#else
    if (value) {
        setenv(name, value->c_str(), 1);
    } else {
        unsetenv(name);
    }
#endif
}

} // namespace

UserDataHome::UserDataHome(const std::filesystem::path& home) : m_home(home) {
    // The old value has to be read before the variable is overwritten. Objects that overlap must
    // end in reverse order, or the wrong value is restored.
    if (const char* before = std::getenv(kDataHome)) {
        m_before = before;
    }
    setVariable(kDataHome, home.string());
}

UserDataHome::~UserDataHome() {
    setVariable(kDataHome, m_before);
}

std::filesystem::path UserDataHome::ownFolder() const {
    return m_home / kOwnFolder;
}

std::string scoreFile(const std::string& familyTimeLine, int lines) {
    std::string bytes;
    for (int i = 1; i <= lines; ++i) {
        bytes += (i == 16 ? familyTimeLine : i > 15 ? std::string("600") : std::string()) + "\r\n";
    }
    return bytes;
}

void writeCleanBank(const BankFolder& folder) {
    folder.write("famille.txt", "alcanes/V\r\nalcools/o\r\n");
    // The add tests compare against these same bytes in kCleanFormulas, so the two must change
    // together.
    folder.write("formule.txt", "nom!code\r\npropane!CH3_CH2_CH3V\r\n\xE9thanol!CH3_CH2_o\r\n");
    folder.write("score.txt", scoreFile("600"));
}

} // namespace velinor::testing
