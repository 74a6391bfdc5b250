// A list box: a list of items of which one at a time is selected.
#include "kit/listbox.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QTimer>

QItemSelectionModel::SelectionFlags ListBox::selectionCommand(const QModelIndex &index, const QEvent *event) const
{
    if (event && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease ||
                  event->type() == QEvent::MouseMove || event->type() == QEvent::MouseButtonDblClick)) {
        const auto *mouse = static_cast<const QMouseEvent *>(event);
        const Qt::MouseButtons buttons = event->type() == QEvent::MouseMove ? mouse->buttons() : mouse->button();
        if (!(buttons & Qt::LeftButton))
            return QItemSelectionModel::NoUpdate;
    }
    const QItemSelectionModel::SelectionFlags command = QListWidget::selectionCommand(index, event);
    if (!index.isValid() || (command & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle)))
        return QItemSelectionModel::NoUpdate;
    return command;
}

QModelIndex ListBox::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    // With none current, Qt takes every key to the first item; End and Page Down go on from it.
    if (!currentIndex().isValid() && count() > 0 && (action == MoveEnd || action == MovePageDown))
        selectionModel()->setCurrentIndex(model()->index(0, 0), QItemSelectionModel::NoUpdate);
    return QListWidget::moveCursor(action, modifiers);
}

void ListBox::focusInEvent(QFocusEvent *event)
{
    QListWidget::focusInEvent(event);
    // The toolkit tells a screen reader of the current item only when it changes; told once the
    // list's own focus has been told.
    QTimer::singleShot(0, this, [this] {
        if (hasFocus() && currentIndex().isValid()) {
            // An item the list's focus is on but that is not chosen says so; a chosen one is said
            // by its text alone.
            QListWidgetItem *current = currentItem();
            current->setData(Qt::AccessibleTextRole,
                             current->isSelected() ? QVariant()
                                                   : QVariant(current->text() + QStringLiteral(" non sélectionné")));
            m_markedUnchosen = current->isSelected() ? nullptr : current;
            QAccessibleEvent focus(this, QAccessible::Focus);
            focus.setChild(currentIndex().row());
            QAccessible::updateAccessibility(&focus);
        }
    });
}

void ListBox::focusOutEvent(QFocusEvent *event)
{
    unmark();
    QListWidget::focusOutEvent(event);
}

void ListBox::selectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    unmark();
    QListWidget::selectionChanged(selected, deselected);
}

void ListBox::unmark()
{
    if (m_markedUnchosen)
        m_markedUnchosen->setData(Qt::AccessibleTextRole, QVariant());
    m_markedUnchosen = nullptr;
}
