#include "ui/pictures.h"
#include "ui/program_windows.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setWindowIcon(velinor::programIcon());
    ProgramWindows windows = makeProgramWindows(velinor::timeSeededRandomPosition());
    windows.main->showMaximized();
    const int status = app.exec();
    closeProgramWindows(windows);
    return status;
}
