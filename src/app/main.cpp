#include "ui/Main.h"
#include "ui/Score.h"
#include "ui/Unit2.h"
#include "ui/pictures.h"

#include <QApplication>

// The three windows are made once, in this order, and live until the main window is
// closed: the main window loads the data files of the working directory as it is made.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setWindowIcon(velinor::programIcon());

    TMainForm mainForm;
    MainForm = &mainForm;
    Tqui credits;
    qui = &credits;
    Tres scores;
    res = &scores;
    res->setContext(MainForm->scoreContext());
    // Closing the main window ends the program, whatever else is open.
    qui->setAttribute(Qt::WA_QuitOnClose, false);
    res->setAttribute(Qt::WA_QuitOnClose, false);

    MainForm->showMaximized();
    const int status = app.exec();
    res = nullptr;
    qui = nullptr;
    MainForm = nullptr;
    return status;
}
