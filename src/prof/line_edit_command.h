#pragma once

#include "teacher/bank_edit.h"

#include <QString>
#include <QUndoCommand>

#include <filesystem>
#include <functional>

namespace velinor::prof {

// One change of formule.txt on the undo stack. It is made before it is pushed, so that a
// change the bank refuses never reaches the stack; undoing and redoing write the file
// again. `failed` hears the French message of an undo or redo the bank refused (another
// teacher changed the line meanwhile); the stack is then no longer the file's history.
class LineEditCommand : public QUndoCommand {
public:
    LineEditCommand(std::filesystem::path folder, teacher::LineEdit edit, const QString& text,
                    std::function<void(const QString&)> failed);

    void undo() override;
    void redo() override;

private:
    void apply(const teacher::LineEdit& edit);

    std::filesystem::path m_folder;
    teacher::LineEdit m_edit;
    std::function<void(const QString&)> m_failed;
    bool m_madeAlready = true;
};

} // namespace velinor::prof
