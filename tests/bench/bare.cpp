// The floor the program's start-up is measured against: a bare Qt Widgets program that shows
// one titled window and waits.
#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bienvenue"));
    window.resize(427, 351);
    window.show();
    return app.exec();
}
