// A multi-line text box, read-only: the question box.
#include "kit/memo.h"

#include "content/spoken.h"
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
    // The caret shows at the start while the box has the focus; the keys move only the screen
    // reader's (keyPressEvent).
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
    // The screen reader's caret moves through the lines it reads, as in a read-only Windows text
    // box: by line, by character (on to the next or previous line at an end), to a line's ends,
    // to the text's ends.
    const QList<SpokenLine> lines = spokenLines();
    if (lines.isEmpty()) {
        event->ignore();
        return;
    }
    const int last = int(lines.size()) - 1;
    const auto length = [&](int line) { return int(lines[line].said.size()); };
    TextPlace c = m_caret;
    const bool control = event->modifiers() == Qt::ControlModifier;
    const bool textEnd = event->key() == Qt::Key_Home || event->key() == Qt::Key_End;
    if (event->modifiers() != Qt::NoModifier && !(control && textEnd)) {
        event->ignore();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Up:
        c.line = std::max(0, c.line - 1);
        break;
    case Qt::Key_Down:
        c.line = std::min(last, c.line + 1);
        break;
    case Qt::Key_PageUp:
        c.line = 0;
        break;
    case Qt::Key_PageDown:
        c.line = last;
        break;
    case Qt::Key_Left:
        if (c.column > 0)
            --c.column;
        else if (c.line > 0)
            c = {c.line - 1, length(c.line - 1)};
        break;
    case Qt::Key_Right:
        if (c.column < length(c.line))
            ++c.column;
        else if (c.line < last)
            c = {c.line + 1, 0};
        break;
    case Qt::Key_Home:
        c = control ? TextPlace{0, 0} : TextPlace{c.line, 0};
        break;
    case Qt::Key_End:
        c = control ? TextPlace{last, length(last)} : TextPlace{c.line, length(c.line)};
        break;
    default:
        event->ignore();
        return;
    }
    c.column = std::min(c.column, length(c.line));
    setSpokenCaret(c);
}

void Memo::setLines(const QStringList &lines)
{
    m_caret = {};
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

void Memo::setUnseenLines(const QStringList &before, const QStringList &after)
{
    m_before = before;
    m_after = after;
    m_caret = {};
}

QList<SpokenLine> Memo::spokenLines() const
{
    QList<SpokenLine> spoken;
    for (const QString &l : m_before)
        spoken.append({spokenForm(l), -1});
    // A question's blank lines are the room left in the box: not read.
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) {
        if (!b.text().trimmed().isEmpty())
            spoken.append({spokenForm(b.text()), b.blockNumber()});
    }
    for (const QString &l : m_after)
        spoken.append({spokenForm(l), -1});
    return spoken;
}

QString Memo::spokenText() const
{
    QStringList said;
    for (const SpokenLine &l : spokenLines())
        said << l.said.trimmed();
    return said.join(u' ');
}

void Memo::setSpokenCaret(TextPlace caret)
{
    // Only the screen reader's caret moves: what shows, the caret drawn at the start included,
    // stays as it was.
    m_caret = caret;
    tellCaretMoved(this);
}
