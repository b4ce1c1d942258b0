#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace velinor {

// The files of a class folder that the teacher writes and the pupils only read: the
// drill judges answers with them.
inline constexpr const char* kTeacherFileNames[] = {"famille.txt", "formule.txt", "variantes.txt",
                                                    "reglages.txt"};

// The teachers' group of a Windows share, given full control of every class folder.
inline constexpr const char* kTeachersGroupName = "Professeurs";

// Lays out `folder` for the pupils of `group` so that they write their records and
// nothing else (what `velinor-tool init` and the teacher's program do). POSIX: the folder
// (made when missing) owner:group 2750, each teacher's file there owner:group 640 (one
// that belongs to another user, has several names or is a link is replaced by a copy of
// the caller's own), `resultats` owner:group 2770 and `resultats/score.txt` owner:group
// 660, moved there from the folder when an older layout kept it beside the bank, else an
// empty table. Windows: the same two levels with access lists, the « Professeurs » full
// control, `group` read and run in the folder and modify in `resultats`.
// Returns one French line (UTF-8, as the tool prints it) for each thing done; throws
// VelinorError (Windows-1252, as every error of the core) saying what stopped it (an
// unknown group, a folder that cannot be made or changed).
std::vector<std::string> initClassFolder(const std::filesystem::path& folder,
                                         const std::string& group);

// The commands that give a folder on a Windows share those rights, for a teacher who
// sets them from a Windows prompt: `icacls` lines, `group` the pupils' group (UTF-8).
std::vector<std::string> windowsShareCommands(const std::filesystem::path& folder,
                                              const std::string& group);

} // namespace velinor
