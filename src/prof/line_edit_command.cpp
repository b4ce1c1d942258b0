/*
 * Puts one edit of a formula line on an undo stack: redo applies the edit, undo its reverse.
 */
#include "prof/line_edit_command.h"

#include "core/text/velinor_error.h"
#include "paint/text_codec.h"

namespace velinor::prof {

LineEditCommand::LineEditCommand(std::filesystem::path folder, teacher::LineEdit edit,
                                 const QString& text, std::function<void(const QString&)> failed)
    : QUndoCommand(text), m_folder(std::move(folder)), m_edit(std::move(edit)),
      m_failed(std::move(failed)) {}

void LineEditCommand::undo() {
    apply(teacher::reversed(m_edit));
}

void LineEditCommand::redo() {
    // QUndoStack calls redo on push; an edit already written must not be applied twice.
    if (m_madeAlready) {
        m_madeAlready = false;
        return;
    }
    apply(m_edit);
}

void LineEditCommand::apply(const teacher::LineEdit& edit) {
    try {
        teacher::editFormulaLine(m_folder, edit);
    } catch (const VelinorError& error) {
        // An obsolete command is dropped by the stack, so a failed edit cannot be replayed.
        setObsolete(true);
        m_failed(fromWindows1252(error.what()));
    }
}

} // namespace velinor::prof
