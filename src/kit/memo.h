// A multi-line text box, read-only: the question box.
#pragma once

#include "kit/screenreader.h"

#include <QStringList>
#include <QTextEdit>

// A read-only multi-line text box without scroll bars, each line centred and word-wrapped: only
// what fits is seen, whatever the wheel or the keys. With the focus it shows its caret at the
// start, as a read-only Windows text box does. A screen reader reads its lines that have text,
// in spoken form, with lines of its own before and after them that do not show (a figure's
// description, the result's mark), and a caret in them that the arrows, Home, End, Page Up and
// Page Down move as in a read-only Windows text box; what shows does not move.
class Memo : public QTextEdit, public SpokenText
{
    Q_OBJECT
  public:
    explicit Memo(QWidget *parent);
    // The lines shown; the caret goes to the start.
    void setLines(const QStringList &lines);
    QStringList lines() const;
    // Lines a screen reader reads before and after the shown ones, which do not show; the caret
    // goes to the start.
    void setUnseenLines(const QStringList &before, const QStringList &after);
    // The lines as a screen reader says them, as one text.
    QString spokenText() const;

    QList<SpokenLine> spokenLines() const override;
    TextPlace spokenCaret() const override { return m_caret; }
    void setSpokenCaret(TextPlace caret) override;

  protected:
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

  private:
    QStringList m_before;
    QStringList m_after;
    TextPlace m_caret;
};
