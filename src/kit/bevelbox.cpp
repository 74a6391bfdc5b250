// A bevel: a lowered box frame drawn around another control.
#include "kit/bevelbox.h"

#include "kit/look.h"

#include <QPainter>

BevelBox::BevelBox(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void BevelBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect r = rect().adjusted(0, 0, -1, -1);
    p.setPen(sys::buttonShadow);
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.setPen(sys::buttonHighlight);
    p.drawRect(r.adjusted(1, 1, 0, 0));
}
