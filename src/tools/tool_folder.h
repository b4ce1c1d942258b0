#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace velinor::tool {

// A command that cannot go on, with the French sentence (UTF-8) that says why: printed
// after the command's name, the status 1.
class ToolFailure : public std::runtime_error {
public:
    explicit ToolFailure(const std::string& sentence) : std::runtime_error(sentence) {}
};

// The folder whose bank a command reads: the one named (the first operand), else the
// user's own drill folder as the drill's menu entry plays it (a class folder the school
// set, the user's own bank, or the installed one when the user has none), which it says
// on standard error so that the teacher knows what was read. Throws ToolFailure when
// there is none.
std::filesystem::path bankFolderToRead(const std::vector<std::string>& operands);

// The same for a command that writes the bank. With no folder named and no bank of the
// user's own, the user's folder is given a copy of the installed bank first: the
// installed files are never written, and the drill plays the copy from then on.
std::filesystem::path bankFolderToWrite(const std::vector<std::string>& operands);

} // namespace velinor::tool
