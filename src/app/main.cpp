#include "app/command_line.h"
#include "app/enter_folder.h"
#include "app/start_check.h"
#include "ui/pictures.h"
#include "ui/program_windows.h"

#include <QApplication>
#include <QFile>

int main(int argc, char** argv) {
    if (const auto status = velinor::answerInformationRequest(argc, argv)) {
        return *status;
    }
    QApplication app(argc, argv);
    // The GUI library has taken its own options out of the arguments.
    const velinor::PlayRequest play = velinor::playRequest(argc, argv);
    if (!play.request) {
        return play.status;
    }
    app.setWindowIcon(velinor::programIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral(VELINOR_APP_ID));
    velinor::StartCheck startCheck;
    const auto folder = velinor::openPlayFolder(
        *play.request, QFile::encodeName(QApplication::applicationDirPath()).toStdString() +
                           "/" VELINOR_SHIPPED_FROM_BIN);

    ProgramWindows windows = makeProgramWindows(velinor::timeSeededRandomPosition(), folder);
    windows.main->showMaximized();
    const int status = app.exec();
    closeProgramWindows(windows);
    return status;
}
