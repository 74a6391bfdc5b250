// The classic controls the windows are built from, and the helpers that lay them out.
#include "kit/controls.h"

#include <QGuiApplication>
#include <QScreen>

#include <functional>

void chainTabOrder(std::initializer_list<QWidget *> controls)
{
    QWidget *previous = nullptr;
    for (QWidget *w : controls) {
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

int systemTextHeight()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? qRound(16 * screen->logicalDotsPerInch() / 96) : 16;
}

int scaledToTextHeight(int length, int textHeight)
{
    return int(std::lround(double(length) * textHeight / 16));
}

void scaleToTextHeight(QWidget *window, int textHeight, Scaled what)
{
    if (textHeight == 16)
        return;
    const auto scale = [textHeight](int v) { return scaledToTextHeight(v, textHeight); };
    // Each edge is scaled, not the size, so that controls side by side stay side by side.
    const auto scaled = [&scale](const QRect &r) {
        return QRect(QPoint(scale(r.left()), scale(r.top())),
                     QPoint(scale(r.left() + r.width()) - 1, scale(r.top() + r.height()) - 1));
    };
    // The window's font and those set on its controls; a control that takes its parent's follows.
    const auto scaleFont = [&scale](QWidget *w) {
        QFont font = w->font();
        if (font.pixelSize() > 0) {
            font.setPixelSize(scale(font.pixelSize()));
            w->setFont(font);
        }
    };
    scaleFont(window);
    // The controls placed on the window and in its panels; the parts a control is made of (a
    // list's viewport, its scroll bars) follow the control.
    const std::function<void(QWidget *)> scaleControls = [&](QWidget *parent) {
        for (QWidget *control : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (control->isWindow())
                continue;
            control->setGeometry(scaled(control->geometry()));
            if (control->testAttribute(Qt::WA_SetFont))
                scaleFont(control);
            if (qobject_cast<Panel *>(control))
                scaleControls(control);
        }
    };
    scaleControls(window);
    if (what == Scaled::Window) {
        const QSize size(scale(window->width()), scale(window->height()));
        if (window->minimumSize() == window->maximumSize())
            window->setFixedSize(size);
        else
            window->resize(size);
    }
}
