#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace velinor::teacher {

// One change of one line of formule.txt, as the teacher's program undoes and redoes it.
// Lines are Windows-1252, without their line end, counted from 1; the first line is never
// a question and is never changed.
struct LineEdit {
    std::size_t lineNumber = 0;
    std::string above;                 // the line just above, which stays as it is
    std::optional<std::string> before; // the line there now; none: a line is inserted there
    std::optional<std::string> after;  // what goes there; none: the line is removed
};

// The same change the other way round.
LineEdit reversed(const LineEdit& edit);

// Makes `edit` in `folder`/formule.txt under the bank's lock, written beside and renamed
// over, CR LF kept. Throws a VelinorError (its French message in Windows-1252) and leaves
// the file as it was when the bank no longer holds `above` and `before` at that place:
// another teacher, or an editor, changed it since it was read.
void editFormulaLine(const std::filesystem::path& folder, const LineEdit& edit);

} // namespace velinor::teacher
