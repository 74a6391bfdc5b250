// The floors the program's start-up is measured against: a bare Qt Widgets program that shows
// one titled window and waits; (built with BARE_TEXT) the same window showing one line of text,
// which is what the toolkit itself takes to bring up its fonts and draw with one of them; and
// (built with BARE_TWO) the same empty window shown as Orvane shows its welcome window, over an
// empty maximised main window shown first, which is what the toolkit and the window manager
// take to bring up two windows.
#include <QApplication>
#include <QWidget>
#include <QWindow>
#ifdef BARE_TEXT
#include <QLabel>
#endif

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
#ifdef BARE_TWO
    QWidget main;
    main.setWindowTitle(QStringLiteral("Orvane 1.0"));
    main.setEnabled(false);
    main.showMaximized();
    QWidget window(nullptr, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    window.winId();
    window.windowHandle()->setTransientParent(main.windowHandle());
#else
    QWidget window;
#endif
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
    window.activateWindow();
    return app.exec();
}
