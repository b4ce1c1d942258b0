#include "bank_folder.h"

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
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

void BankFolder::write(const std::string& fileName, const std::string& bytes) const {
    std::ofstream out(m_path / fileName, std::ios::binary | std::ios::trunc);
    out << bytes;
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
    folder.write("formule.txt", "nom!code\r\npropane!CH3_CH2_CH3V\r\n\xE9thanol!CH3_CH2_o\r\n");
    folder.write("score.txt", scoreFile("600"));
}

} // namespace velinor::testing
