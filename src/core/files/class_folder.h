#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace velinor {

// The folder, inside a class folder, where its pupils write their records.
inline constexpr std::string_view kRecordsFolderName = "resultats";

// Where the records of the drill played on `folder` go: its `resultats` folder when it
// has one (the layout `velinor-tool init` makes, where pupils write nothing else), else
// `folder` itself (a user's own folder, or a class folder of the older layout).
std::filesystem::path recordsFolder(const std::filesystem::path& folder);

// A class shares one play folder: the teacher gives it and score.txt to a group of the
// class, both writable by that group, the folder with the setgid bit so that whatever a
// pupil's drill makes there stays in the group (mode 2770 or 2775, score.txt 660 or 664).
// A save replaces score.txt by renaming a new file over it; in a folder with the sticky
// bit (such as a 1777 folder) only the owner of score.txt or of the folder may do that.

// What keeps the pupils of a class from saving their records in `folder`, one French
// sentence (Windows-1252) each; empty for a folder they may save in, and for a folder
// of one user (nothing in it writable by a group or by others).
std::vector<std::string> classFolderFaults(const std::filesystem::path& folder);

// Throws a VelinorError saying what to do when the caller's own drill cannot save
// records in `folder`: a sticky folder where score.txt belongs to another user.
void requireSaveableFolder(const std::filesystem::path& folder);

} // namespace velinor
