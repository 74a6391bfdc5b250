// A radio button of a group: the choices of a question, the subjects of the menu.
#include "kit/radiobutton.h"

#include <QApplication>
#include <QKeyEvent>

RadioButton::RadioButton(QWidget *parent) : QRadioButton(parent)
{
    setAutoFillBackground(true);
    connect(this, &QRadioButton::toggled, this, [this] { updateGroupTabStops(); });
    updateGroupTabStops();
}

void RadioButton::clear()
{
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(true);
}

bool RadioButton::event(QEvent *e)
{
    if (e->type() == QEvent::ShowToParent || e->type() == QEvent::HideToParent)
        updateGroupTabStops();
    return QRadioButton::event(e);
}

void RadioButton::keyPressEvent(QKeyEvent *e)
{
    QRadioButton::keyPressEvent(e);
    // An arrow key checks the button it moves to, as in a Windows group of radio buttons, also
    // when none of the group is checked yet: the toolkit then only moves the focus.
    const int key = e->key();
    if (key != Qt::Key_Up && key != Qt::Key_Down && key != Qt::Key_Left && key != Qt::Key_Right)
        return;
    auto *next = dynamic_cast<RadioButton *>(QApplication::focusWidget());
    if (next && next != this && next->parentWidget() == parentWidget() && !next->isChecked())
        next->click();
}

void RadioButton::updateGroupTabStops()
{
    const QList<RadioButton *> group = parentWidget()->findChildren<RadioButton *>(Qt::FindDirectChildrenOnly);
    RadioButton *stop = nullptr;
    for (RadioButton *b : group) {
        if (b->isChecked())
            stop = b;
    }
    for (RadioButton *b : group) {
        if (!stop && !b->isHidden())
            stop = b;
    }
    for (RadioButton *b : group)
        b->setFocusPolicy(b == stop ? Qt::StrongFocus : Qt::ClickFocus);
}
