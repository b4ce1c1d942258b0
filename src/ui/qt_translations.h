#pragma once

class QCoreApplication;

namespace velinor {

// Installs the GUI library's own French texts (the answer box's menu, the standard
// dialogs) from the system's Qt, or from inside the program on Windows, so that no English word
// reaches a pupil. The drill's own texts are set by the program and never go through translation.
// False when the system has no French translation of Qt: the program then runs with Qt's English.
bool installQtFrenchTranslations(QCoreApplication& application);

} // namespace velinor
