/*
 * Changes one line of the bank by reading, checking and rewriting the whole file under a single
 * lock, and undoes it by sending the reversed edit through the same checks.
 */
#include "teacher/bank_edit.h"

#include "core/bank/bank_text.h"
#include "core/bank/question_bank.h"
#include "core/files/atomic_file.h"
#include "core/files/file_lock.h"
#include "core/text/text_lines.h"
#include "core/text/velinor_error.h"
#include "core/text/windows1252_literal.h"

#include <chrono>
#include <vector>

namespace velinor::teacher {

LineEdit reversed(const LineEdit& edit) {
    return {edit.lineNumber, edit.above, edit.after, edit.before};
}

void editFormulaLine(const std::filesystem::path& folder, const LineEdit& edit) {
    const std::filesystem::path file = folder / kFormulaFileName;
    const std::string displayName = file.string();
    const FileLock bank(resolveSaveTarget(file, displayName), displayName,
                        FileLock::Timing{std::chrono::seconds(60)}, FileLock::Missing::Refuse);
    std::vector<std::string> lines = splitLines(textToRewrite(kFormulaFileName, bank.read()));
    const std::size_t index = edit.lineNumber - 1;
    const bool placed = edit.lineNumber >= 2 && index - 1 < lines.size() &&
                        lines[index - 1] == edit.above &&
                        (edit.before ? index < lines.size() && lines[index] == *edit.before
                                     : index <= lines.size());
    if (!placed) {
        throw VelinorError("La ligne "_w1252 + std::to_string(edit.lineNumber) +
                           " de formule.txt a changé depuis sa lecture : rouvrez le dossier "
                           "pour voir la banque telle qu'elle est."_w1252);
    }
    if (edit.before && edit.after) {
        lines[index] = *edit.after;
    } else if (edit.before) {
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(index));
    } else if (edit.after) {
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(index), *edit.after);
    }
    // Every line gets CR LF, even a last one that had no line end.
    std::string bytes;
    for (const auto& line : lines) {
        bytes += line;
        bytes += "\r\n";
    }
    bank.replace(bytes);
}

} // namespace velinor::teacher
