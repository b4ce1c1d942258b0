#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace velinor {

// The teacher's settings of a play folder, beside its bank: Windows-1252, CR LF,
// one "clé=valeur" a line. Keys this version does not know are left alone, so that a
// file written by a later teacher's program still plays.
inline constexpr const char* kFolderSettingsFileName = "reglages.txt";

// Which correct names of a molecule the drill counts right.
enum class NameRule {
    BankOnly,   // "banque": the bank's name alone
    Systematic, // "systematiques": every correct systematic name, 1993 and 2013 rules
    Usual,      // "usuels": the usual names of the programme too
};

struct FolderSettings {
    NameRule names = NameRule::Systematic;
};

// The value written for each rule ("banque", "systematiques", "usuels").
std::string_view nameRuleValue(NameRule rule);

// The settings a file's bytes give. A line that cannot be read (no "=", a value the key
// does not take, a key given twice) leaves its key at the default, or at its first
// value, and adds one French sentence (Windows-1252) to `faults`. Blank lines and lines
// beginning with "#" are notes.
FolderSettings parseFolderSettings(std::string_view bytes, std::vector<std::string>& faults);

// The file's bytes for `settings`, CR LF after each line.
std::string folderSettingsText(const FolderSettings& settings);

// Reads reglages.txt from `folder` by the rules of the bank's other files; no file gives
// the defaults. Throws cannotOpenFile when the file is there but cannot be read,
// untrustedFile when others than the teacher could have changed it.
FolderSettings loadFolderSettings(const std::filesystem::path& folder,
                                  std::vector<std::string>& faults);

} // namespace velinor
