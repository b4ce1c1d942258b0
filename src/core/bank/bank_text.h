#pragma once

#include "core/bank/bank_finding.h"

#include <filesystem>
#include <string>
#include <vector>

namespace velinor {

// A teacher's file of the bank (famille.txt, formule.txt, variantes.txt) as an editor
// saved it: Windows-1252, as Velinor writes, or UTF-8 with or without a byte-order
// mark, as Notepad and most editors save today. Every reader of the bank reads it
// through here, so that the drill, the tool and the teacher's program see the same
// Windows-1252 text whichever way it was saved.
struct BankText {
    std::string bytes;               // Windows-1252, the line ends as they were
    std::vector<BankFinding> faults; // what could not be read as it was written, by line
    bool utf8 = false;               // read as UTF-8
    bool unreadable = false;         // not plain text Velinor reads (UTF-16, RTF, a Word document)
};

// UTF-8 is recognised by its byte-order mark, or by text that reads as UTF-8 from end to
// end and holds a character beyond ASCII, which Windows-1252 text with accents almost
// never does. A character Windows-1252 cannot hold becomes "?" and is a fault of its
// line, as is a byte of a marked UTF-8 file that is not UTF-8. A NUL byte ends the text
// for the drill: what follows it is kept as it is. A file an editor saved as something
// else than plain text is one fault, of its first line, saying how to save it.
BankText decodeBankText(const std::string& fileName, std::string bytes);

// readTeacherFile then decodeBankText: throws cannotOpenFile(fileName) and untrustedFile
// as readTeacherFile does.
BankText readBankText(const std::filesystem::path& path, const std::string& fileName);

// Throws a VelinorError listing `faults`, one a line, for the drill to show at start;
// returns when there are none.
void requireReadableText(const std::vector<BankFinding>& faults);

// The Windows-1252 text of a teacher's file about to be written back, whichever way it
// was saved. Throws a VelinorError listing the lines that hold what the file could not
// keep, since writing would lose it.
std::string textToRewrite(const std::string& fileName, std::string bytes);

} // namespace velinor
