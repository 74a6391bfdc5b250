// A multi-line text box, read-only: the question box.
#pragma once

#include <QStringList>
#include <QTextEdit>

// A read-only multi-line text box without scroll bars, each line centred and word-wrapped: only
// what fits is seen, whatever the wheel or the keys. With the focus it shows its caret at the
// start, as a read-only Windows text box does. A screen reader reads it as one text, all its
// lines in order, since the pupil cannot move in it.
class Memo : public QTextEdit
{
    Q_OBJECT
  public:
    explicit Memo(QWidget *parent);
    void setLines(const QStringList &lines);
    QStringList lines() const;
    // The lines as a screen reader says them: the lines with text, in order, as one text.
    QString spokenText() const;

  protected:
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};
