#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace velinor::teacher {

// Prepares `folder` as a class folder for the pupils of `group`, as `velinor-tool init`
// does, after copying into it the teacher's files of `bank` (famille.txt, formule.txt,
// variantes.txt, reglages.txt) it lacks; `bank` empty copies nothing. Returns one French
// line (UTF-8) for each thing done; throws a VelinorError saying what stopped it, the
// files it copied removed and a folder it made taken away.
std::vector<std::string> prepareClassFolder(const std::filesystem::path& bank,
                                            const std::filesystem::path& folder,
                                            const std::string& group);

} // namespace velinor::teacher
