// A radio button of a group: the choices of a question, the subjects of the menu.
#pragma once

#include <QRadioButton>

// A radio button that paints its own background (so a later one covers an earlier one). The
// checked button of its group is the group's tab stop; while none is checked, the first visible
// one is, so that the keyboard alone can reach the group. The arrows move through the group in
// its order, as in Windows: Down or Right to the next button, Up or Left to the previous one,
// round from end to end, and check the button they reach. A screen reader is told where the
// button stands among the shown buttons of its group ("2 sur 4").
class RadioButton : public QRadioButton
{
    Q_OBJECT
  public:
    explicit RadioButton(QWidget *parent);
    // The caption, said by a screen reader in spoken form (content/spoken.h).
    void setCaption(const QString &caption);
    QString caption() const { return text(); }
    // Unchecks the button without running anything bound to a click.
    void clear();

  protected:
    bool event(QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    // A click anywhere in the button's box checks it, as a Windows radio button's, not only on
    // its mark and its text: where a hidden choice was, the choice beneath it takes the click.
    bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }

  private:
    QList<RadioButton *> group() const;
    void updateGroupTabStops();
};
