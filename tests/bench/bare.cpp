// The floors the program's start-up is measured against: a bare Qt Widgets program that shows
// one titled window and waits, and (built with BARE_TEXT) the same window showing one line of
// text, which is what the toolkit itself takes to bring up its fonts and draw with one of them.
#include <QApplication>
#include <QWidget>
#ifdef BARE_TEXT
#include <QLabel>
#endif

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bienvenue"));
    window.resize(427, 351);
#ifdef BARE_TEXT
    QLabel line(QStringLiteral("Aide à la révision du cours de sciences physiques"), &window);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(13);
    line.setFont(font);
    line.move(16, 16);
#endif
    window.show();
    return app.exec();
}
