// A list box: a list of items of which one at a time is selected.
#pragma once

#include <QListWidget>

// A list of one selectable item at a time, as a Windows list box: the pupil moves the selection
// with the left mouse button and the keys, but cannot take it away (a click beside the items, or
// Ctrl with a click or Space on the selected item, leaves it); the other mouse buttons select
// nothing; with no item current yet, End and Page Down go down from the first item.
class ListBox : public QListWidget
{
    Q_OBJECT
  public:
    using QListWidget::QListWidget;

  protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event = nullptr) const override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    // Coming back to the list, a screen reader hears the chosen item, not the list alone; the
    // focused one, if none is chosen, with "non sélectionné".
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected) override;

  private:
    void unmark();
    QListWidgetItem *m_markedUnchosen = nullptr; // said as not chosen until the selection changes
};
