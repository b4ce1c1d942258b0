#include "app/command_line.h"
#include "app/enter_folder.h"
#include "app/start_check.h"
#include "ui/pictures.h"
#include "ui/program_windows.h"

#include <QApplication>
#include <QFile>

#if defined(_WIN32)
#include "app/windows_start.h"

#include <windows.h>
#endif

int main(int argc, char** argv) {
#if defined(_WIN32)
    velinor::Utf8Arguments utf8Arguments(::GetCommandLineW());
    argc = utf8Arguments.argc();
    argv = utf8Arguments.argv();
#endif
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
#if defined(_WIN32)
    velinor::enterPlayFolder(
        *play.request, std::filesystem::path(QApplication::applicationDirPath().toStdWString()) /
                           VELINOR_SHIPPED_FROM_BIN);
#else
    velinor::enterPlayFolder(*play.request,
                             QFile::encodeName(QApplication::applicationDirPath()).toStdString() +
                                 "/" VELINOR_SHIPPED_FROM_BIN);
#endif

    ProgramWindows windows = makeProgramWindows(velinor::timeSeededRandomPosition());
    windows.main->showMaximized();
    const int status = app.exec();
    closeProgramWindows(windows);
    return status;
}
