#pragma once

#include "core/bank/bank_check.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace velinor::teacher {

// One finding of the bank's check, placed so that the teacher can open its line.
struct ReportedFinding {
    std::string file; // the bare file name: famille.txt, formule.txt ...
    int line = 0;     // counted from 1; 0 for a file that cannot be opened
    std::string text; // the whole line `check` prints, "file:line: message", UTF-8
    bool fault = true; // false for warnings and for names the generator leaves unchecked
};

// Everything `velinor-tool check` finds in a folder.
struct BankReport {
    // File by file, each in the order of its lines, so that one pass through the bank
    // mends them.
    std::vector<ReportedFinding> findings;
    // What keeps the pupils from saving their records in the folder, UTF-8.
    std::vector<std::string> folderFaults;
    std::vector<FamilyPoolSize> pools; // empty unless both files of the bank were read
    std::optional<std::size_t> moleculeCount;
    bool faulty = false;
};

// Reads famille.txt, formule.txt, score.txt and variantes.txt of `folder` as the drill
// reads them and checks them: encoding, drawing codes, chemistry, names against those
// generated from the drawings, families, the best-times table and the class folder.
BankReport checkBankFolder(const std::filesystem::path& folder);

} // namespace velinor::teacher
