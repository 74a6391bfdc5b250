// A radio button of a group: the choices of a question, the subjects of the menu.
#include "kit/radiobutton.h"

#include "content/spoken.h"

#include <QKeyEvent>

RadioButton::RadioButton(QWidget *parent) : QRadioButton(parent)
{
    setAutoFillBackground(true);
    connect(this, &QRadioButton::toggled, this, [this] { updateGroupTabStops(); });
    updateGroupTabStops();
}

void RadioButton::setCaption(const QString &caption)
{
    setText(caption);
    const QString said = spokenForm(caption);
    setAccessibleName(said == caption ? QString() : said);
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
    const int key = e->key();
    const int step = key == Qt::Key_Down || key == Qt::Key_Right ? 1
                     : key == Qt::Key_Up || key == Qt::Key_Left  ? -1
                                                                 : 0;
    if (step == 0 || e->modifiers() != Qt::NoModifier) {
        QRadioButton::keyPressEvent(e);
        return;
    }
    // The toolkit moves by the buttons' places and stops at the edges: the group's own order is
    // the order of its buttons, the hidden and disabled ones passed.
    QList<RadioButton *> stops;
    for (RadioButton *b : group()) {
        if (b == this || (b->isVisible() && b->isEnabled()))
            stops << b;
    }
    RadioButton *next = stops.at((stops.indexOf(this) + step + stops.size()) % stops.size());
    next->setFocus(Qt::TabFocusReason);
    if (!next->isChecked())
        next->click();
}

QList<RadioButton *> RadioButton::group() const
{
    return parentWidget()->findChildren<RadioButton *>(Qt::FindDirectChildrenOnly);
}

void RadioButton::updateGroupTabStops()
{
    const QList<RadioButton *> group = this->group();
    RadioButton *stop = nullptr;
    for (RadioButton *b : group) {
        if (b->isChecked())
            stop = b;
    }
    // Kept on purpose against the Windows rule that only a checked radio button is a tab stop:
    // with none checked (the menu at its first showing) the group would be out of the
    // keyboard's reach, a plain fault for a pupil without a mouse. The first shown button is the
    // group's tab stop then; the window's first focus still passes it by (WindowRules).
    for (RadioButton *b : group) {
        if (!stop && !b->isHidden())
            stop = b;
    }
    for (RadioButton *b : group)
        b->setFocusPolicy(b == stop ? Qt::StrongFocus : Qt::ClickFocus);
    // Where each shown button stands in the group, which the toolkit does not tell.
    QList<RadioButton *> shown;
    for (RadioButton *b : group) {
        if (!b->isHidden())
            shown << b;
    }
    for (int i = 0; i < shown.size(); ++i) {
        const QString position = QStringLiteral("%1 sur %2").arg(i + 1).arg(shown.size());
        if (shown[i]->accessibleDescription() != position)
            shown[i]->setAccessibleDescription(position);
    }
}
