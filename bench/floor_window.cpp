// The least a window with the drill's kinds of widgets costs to show: the floor its
// start-up is measured against. Nothing is read, converted or built beyond what is shown.
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QStatusBar>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    QMenu* menu = window.menuBar()->addMenu(QStringLiteral("&Fichier"));
    menu->addAction(QStringLiteral("&Quitter"), &app, &QApplication::quit);

    auto* central = new QWidget(&window);
    auto* layout = new QVBoxLayout(central);
    auto* family = new QComboBox(central);
    family->setEditable(true);
    family->addItem(QStringLiteral("Alcanes"));
    layout->addWidget(family);
    layout->addWidget(new QLineEdit(central));
    QImage image(391, 235, QImage::Format_RGB32);
    image.fill(Qt::white);
    auto* picture = new QLabel(central);
    picture->setFixedSize(image.size());
    picture->setPixmap(QPixmap::fromImage(image));
    layout->addWidget(picture);
    window.setCentralWidget(central);

    for (int panel = 0; panel < 4; ++panel) {
        window.statusBar()->addPermanentWidget(new QLabel(QStringLiteral("0"), &window), 1);
    }
    window.showMaximized();
    return app.exec();
}
