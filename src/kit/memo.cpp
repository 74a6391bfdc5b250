// A multi-line text box, read-only: the question box.
#include "kit/memo.h"

#include "kit/look.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QWheelEvent>

Memo::Memo(QWidget *parent) : QTextEdit(parent)
{
    setReadOnly(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setAcceptRichText(false);
    // The caret shows while the box has the focus; the keys that would move it do nothing here.
    setTextInteractionFlags(Qt::TextSelectableByKeyboard);
    setContextMenuPolicy(Qt::NoContextMenu);
    // A click gives it the focus and shows the caret, as Tab does (a Windows read-only text box).
    setFocusPolicy(Qt::StrongFocus);
    document()->setDocumentMargin(2);
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, sys::windowFrame);
    setPalette(pal);
}

void Memo::wheelEvent(QWheelEvent *event)
{
    event->ignore();
}

void Memo::keyPressEvent(QKeyEvent *event)
{
    event->ignore();
}

void Memo::setLines(const QStringList &lines)
{
    setPlainText(lines.join(u'\n'));
    QTextCursor cursor(document());
    cursor.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    cursor.mergeBlockFormat(centred);
    verticalScrollBar()->setValue(0);
}

QStringList Memo::lines() const
{
    QStringList out;
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next())
        out << b.text();
    return out;
}

QString Memo::spokenText() const
{
    // A question's text runs on from line to line, so its lines are read as one text.
    QStringList shown;
    for (const QString &line : lines()) {
        if (!line.trimmed().isEmpty())
            shown << line.trimmed();
    }
    return shown.join(u' ');
}
