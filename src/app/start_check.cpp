#include "app/start_check.h"

#include "app/start_files.h"

#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace velinor {

StartCheck::StartCheck() : m_enabled(std::getenv("VELINOR_CHECK_START") != nullptr) {
    if (m_enabled) {
        // A zero timer runs in the first event loop: an error box's own loop while the
        // windows are made, else the program's loop once the main window is shown.
        QTimer::singleShot(0, [this] { inspect(); });
    }
}

void StartCheck::reportPlace(const PlayPlace& place) const {
    if (!m_enabled) {
        return;
    }
    std::printf("banque : %s\nrecords : %s\n", shown(place.bank).c_str(),
                shown(place.records).c_str());
    std::fflush(stdout);
}

void StartCheck::inspect() {
    bool mainWindowShown = false;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible()) {
            continue;
        }
        if (auto* box = qobject_cast<QMessageBox*>(window)) {
            std::fprintf(stderr, "%s\n", box->text().toUtf8().constData());
            m_failed = true;
            box->done(QMessageBox::Ok);
        } else if (qobject_cast<QMainWindow*>(window) != nullptr) {
            mainWindowShown = true;
        }
    }
    if (mainWindowShown && QApplication::activeModalWidget() == nullptr) {
        QApplication::exit(m_failed ? 1 : 0);
        return;
    }
    QTimer::singleShot(0, [this] { inspect(); });
}

} // namespace velinor
