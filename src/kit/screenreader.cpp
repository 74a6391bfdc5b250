// What a screen reader is told of the program: the roles of its controls and windows, the
// language they speak, the text boxes it reads line by line, the status line, and the news a
// window tells without moving the focus.
#include "kit/screenreader.h"

#include "content/spoken.h"
#include "kit/memo.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDialog>
#include <QLabel>
#include <QLocale>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace {

// What a screen reader hears of news while the pupil stays where he is: a control of the
// window's status bar that is never shown. Its role is a notification, which a screen reader
// speaks when it appears; in a status bar it is spoken without its role's name, by its text, a
// label of its own (what a braille display shows and the screen reader's history keeps).
class Notice : public QWidget
{
    Q_OBJECT
  public:
    explicit Notice(QWidget *bar) : QWidget(bar), text(new QLabel(this)) { hide(); }
    QLabel *const text;
    // The news waits for its window to become active, to be told after the window and its focus.
    bool waiting = false;

    void tell()
    {
        waiting = false;
        QAccessibleEvent appears(this, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&appears);
    }
};

class NoticeAccessible : public QAccessibleWidget
{
  public:
    explicit NoticeAccessible(Notice *notice) : QAccessibleWidget(notice, QAccessible::Notification) {}
    QString text(QAccessible::Text) const override { return {}; }
};

// A panel given the role of the window's status bar: read as its line, its labels not read
// again; the notice of the window's news is its only child.
constexpr char statusBarProperty[] = "orvane-status-bar";
// A panel that names a group of controls. Orca says a panel's name with its kind ("tableau de
// bord"), unless the panel is selected, as a chosen row of a list is: the group, which holds the
// chosen button, is told as selected, so that it is said by its name alone. (The toolkit has no
// role for a group but the panel's, and no way to tell a button of its group.)
constexpr char groupProperty[] = "orvane-group";

class PanelAccessible : public QAccessibleWidget
{
  public:
    explicit PanelAccessible(QWidget *panel) : QAccessibleWidget(panel, QAccessible::Pane) {}
    QAccessible::Role role() const override
    {
        return statusBar() ? QAccessible::StatusBar : widget()->property(groupProperty).toBool() ? QAccessible::Grouping
                                                                                                 : QAccessible::Pane;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (widget()->property(groupProperty).toBool())
            s.selected = true;
        return s;
    }
    int childCount() const override { return statusBar() ? int(notices().size()) : QAccessibleWidget::childCount(); }
    QAccessibleInterface *child(int index) const override
    {
        if (!statusBar())
            return QAccessibleWidget::child(index);
        const QList<Notice *> n = notices();
        return index >= 0 && index < n.size() ? QAccessible::queryAccessibleInterface(n[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!statusBar())
            return QAccessibleWidget::indexOfChild(child);
        return int(notices().indexOf(qobject_cast<Notice *>(child ? child->object() : nullptr)));
    }

  private:
    bool statusBar() const { return widget()->property(statusBarProperty).toBool(); }
    QList<Notice *> notices() const { return widget()->findChildren<Notice *>(QString(), Qt::FindDirectChildrenOnly); }
};

// A text a window says in its own description (a message box's): not a label (which a screen
// reader would read again with the window), but what it shows, for the review keys.
constexpr char toldWithWindowProperty[] = "orvane-told-with-window";

class ToldWithWindowAccessible : public QAccessibleWidget
{
  public:
    explicit ToldWithWindowAccessible(QLabel *text) : QAccessibleWidget(text, QAccessible::Client) {}
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? static_cast<const QLabel *>(widget())->text() : QString();
    }
};

// A column of a line of one length, at the same place in the line of another length: where a
// spoken column shows, and where a shown one is said.
int inProportion(int column, int from, int to)
{
    return from == 0 ? 0 : int(qRound(double(column) * to / from));
}

// Where a place of the spoken lines is in the box's document: the spoken column stands in
// proportion in the shown line; a line that does not show is at the end of the shown line
// before it, or at the start.
int shownPosition(const QTextEdit *box, const QList<SpokenLine> &lines, TextPlace place)
{
    if (place.line < 0 || place.line >= lines.size())
        return 0;
    const QTextDocument *document = box->document();
    const SpokenLine &line = lines[place.line];
    if (line.block < 0) {
        int shownBefore = -1;
        for (int i = 0; i < place.line; ++i)
            shownBefore = lines[i].block >= 0 ? lines[i].block : shownBefore;
        if (shownBefore < 0)
            return 0;
        const QTextBlock b = document->findBlockByNumber(shownBefore);
        return b.position() + b.length() - 1;
    }
    const QTextBlock b = document->findBlockByNumber(line.block);
    return b.position() + inProportion(qBound(0, place.column, int(line.said.size())), int(line.said.size()),
                                       int(b.text().size()));
}

// The offset of a place in the spoken lines joined by line ends, as the text interface counts.
int spokenOffset(const QList<SpokenLine> &lines, TextPlace place)
{
    int offset = 0;
    for (int i = 0; i < place.line && i < lines.size(); ++i)
        offset += int(lines[i].said.size()) + 1;
    return offset + (place.line < lines.size() ? qBound(0, place.column, int(lines[place.line].said.size())) : 0);
}

// The lines of a text box that does not say which lines it reads: each of its lines, spoken,
// with the box's own caret.
class EveryLine : public SpokenText
{
  public:
    explicit EveryLine(QTextEdit *box) : m_box(box) {}
    QList<SpokenLine> spokenLines() const override
    {
        QList<SpokenLine> lines;
        for (QTextBlock b = m_box->document()->begin(); b.isValid(); b = b.next())
            lines.append({spokenForm(b.text()), b.blockNumber()});
        return lines;
    }
    TextPlace spokenCaret() const override
    {
        const QTextCursor c = m_box->textCursor();
        const QList<SpokenLine> lines = spokenLines();
        const int line = c.blockNumber();
        return {line, inProportion(c.positionInBlock(), int(c.block().text().size()), int(lines.value(line).said.size()))};
    }
    void setSpokenCaret(TextPlace caret) override
    {
        QTextCursor c = m_box->textCursor();
        c.setPosition(shownPosition(m_box, spokenLines(), caret));
        m_box->setTextCursor(c);
    }

  private:
    QTextEdit *m_box;
};

// A text box as a screen reader reads it: its spoken lines through the text interface, each
// ending at a line end a screen reader pauses at, in French.
class TextBoxAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
  public:
    TextBoxAccessible(QTextEdit *box, QAccessible::Role role, SpokenText *lines, std::unique_ptr<SpokenText> owned = {})
        : QAccessibleWidget(box, role), m_lines(lines), m_owned(std::move(owned))
    {
    }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        return t == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface *>(this)
                                               : QAccessibleWidget::interface_cast(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.multiLine = true;
        return s;
    }

    // The text interface.
    void selection(int, int *startOffset, int *endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return spokenOffset(m_lines->spokenLines(), m_lines->spokenCaret()); }
    void setCursorPosition(int position) override { m_lines->setSpokenCaret(placeOf(position)); }
    QString text(int startOffset, int endOffset) const override
    {
        const QString all = whole();
        if (endOffset < 0 || endOffset > all.size())
            endOffset = int(all.size());
        startOffset = qBound(0, startOffset, endOffset);
        return all.mid(startOffset, endOffset - startOffset);
    }
    QString text(QAccessible::Text t) const override { return QAccessibleWidget::text(t); }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                         int *endOffset) const override
    {
        if (boundary != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAtOffset(offset, boundary, startOffset, endOffset);
        return lineAround(placeOf(offset).line, startOffset, endOffset);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                             int *endOffset) const override
    {
        if (boundary != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textBeforeOffset(offset, boundary, startOffset, endOffset);
        return lineAround(placeOf(offset).line - 1, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                            int *endOffset) const override
    {
        if (boundary != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAfterOffset(offset, boundary, startOffset, endOffset);
        return lineAround(placeOf(offset).line + 1, startOffset, endOffset);
    }
    int characterCount() const override { return int(whole().size()); }
    QRect characterRect(int offset) const override
    {
        const QList<SpokenLine> lines = m_lines->spokenLines();
        const TextPlace place = placeOf(offset);
        const QTextEdit *box = this->box();
        const int height = box->fontMetrics().height();
        if (lines.value(place.line).block < 0) {
            // A line that does not show is off the window, above it or below it in the order of
            // the lines, so that a review of the screen passes it by.
            const QWidget *window = box->window();
            const QPoint top = window->mapToGlobal(QPoint(0, 0));
            const bool before = std::all_of(lines.begin(), lines.begin() + place.line,
                                            [](const SpokenLine &l) { return l.block < 0; });
            const int y = before ? top.y() - (place.line + 1) * height : top.y() + window->height() + place.line * height;
            return QRect(top.x(), y, 1, height);
        }
        QTextCursor c(box->document());
        c.setPosition(shownPosition(box, lines, place));
        const QRect caret = box->cursorRect(c);
        QTextCursor next = c;
        next.movePosition(QTextCursor::NextCharacter);
        const QRect after = box->cursorRect(next);
        const int width = after.y() == caret.y() ? std::max(1, after.x() - caret.x()) : box->fontMetrics().averageCharWidth();
        return QRect(box->viewport()->mapToGlobal(caret.topLeft()), QSize(width, caret.height()));
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        const QTextEdit *box = this->box();
        const int position = box->cursorForPosition(box->viewport()->mapFromGlobal(point)).position();
        const QList<SpokenLine> lines = m_lines->spokenLines();
        // The spoken line of the box's line at the point, or the next one that is spoken.
        const QTextBlock block = box->document()->findBlock(position);
        for (int i = 0; i < lines.size(); ++i) {
            if (lines[i].block >= block.blockNumber()) {
                const int column = lines[i].block == block.blockNumber()
                                       ? inProportion(position - block.position(), int(block.text().size()),
                                                      int(lines[i].said.size()))
                                       : 0;
                return spokenOffset(lines, {i, column});
            }
        }
        return characterCount();
    }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return QStringLiteral("language:fr;");
    }

  private:
    const QTextEdit *box() const { return static_cast<const QTextEdit *>(widget()); }
    QString whole() const
    {
        QStringList said;
        for (const SpokenLine &l : m_lines->spokenLines())
            said << l.said;
        return said.join(u'\n');
    }
    TextPlace placeOf(int offset) const
    {
        const QList<SpokenLine> lines = m_lines->spokenLines();
        int start = 0;
        for (int i = 0; i < lines.size(); ++i) {
            const int end = start + int(lines[i].said.size());
            if (offset <= end || i + 1 == lines.size())
                return {i, qBound(0, offset - start, end - start)};
            start = end + 1;
        }
        return {};
    }
    // A line with its line end, as a screen reader reads a line.
    QString lineAround(int line, int *startOffset, int *endOffset) const
    {
        const QList<SpokenLine> lines = m_lines->spokenLines();
        if (line < 0 || line >= lines.size()) {
            *startOffset = *endOffset = line < 0 ? 0 : characterCount();
            return {};
        }
        *startOffset = spokenOffset(lines, {line, 0});
        const QString said = lines[line].said + (line + 1 < lines.size() ? QStringLiteral("\n") : QString());
        *endOffset = *startOffset + int(said.size());
        return said;
    }

    SpokenText *m_lines;
    std::unique_ptr<SpokenText> m_owned;
};

// A picture box as a screen reader sees it: a graphic while it has a name, else a mere filler,
// so that a decorative picture is not announced.
class PictureBoxAccessible : public QAccessibleWidget
{
  public:
    explicit PictureBoxAccessible(QWidget *box) : QAccessibleWidget(box, QAccessible::Graphic) {}
    QAccessible::Role role() const override
    {
        return widget()->accessibleName().isEmpty() ? QAccessible::Client : QAccessible::Graphic;
    }
};

// The roles a screen reader is given for our own controls and windows. Left to Qt, a panel (a
// QFrame) would be a "border", which AT-SPI shows with the role of a top-level frame: a screen
// reader then takes the panel for the window of the controls inside it and, finding that
// "window" inactive, says nothing of them. And a window of ours (a plain widget) would be a
// mere filler, with no window role at all.
QAccessibleInterface *accessibleFor(const QString &className, QObject *object)
{
    auto *w = qobject_cast<QWidget *>(object);
    if (!w)
        return nullptr;
    if (className == QLatin1String("Panel"))
        return new PanelAccessible(w);
    if (className == QLatin1String("BevelBox"))
        return new QAccessibleWidget(w, QAccessible::Client); // a filler: a drawn frame, nothing in it
    if (className == QLatin1String("PictureBox"))
        return new PictureBoxAccessible(w);
    // The question box is read as a text, all of it when the focus comes to it, and line by line.
    if (className == QLatin1String("Memo"))
        return new TextBoxAccessible(static_cast<Memo *>(w), QAccessible::StaticText, static_cast<Memo *>(w));
    if (className == QLatin1String("QTextEdit")) {
        auto *box = static_cast<QTextEdit *>(w);
        auto lines = std::make_unique<EveryLine>(box);
        SpokenText *read = lines.get();
        return new TextBoxAccessible(box, QAccessible::EditableText, read, std::move(lines));
    }
    if (className == QLatin1String("Notice"))
        return new NoticeAccessible(static_cast<Notice *>(w));
    if (className == QLatin1String("QLabel") && w->property(toldWithWindowProperty).toBool())
        return new ToldWithWindowAccessible(static_cast<QLabel *>(w));
    // A window of ours, asked for by its own class: a dialog if it has a dialog frame with a
    // title bar, else a window (a frameless one is a window to the pupil, whatever it is to the
    // window manager). Message boxes (QDialog) keep Qt's own dialog.
    if (w->isWindow() && className == QLatin1String(w->metaObject()->className()) && !qobject_cast<QDialog *>(w)) {
        const bool frameless = w->windowFlags() & Qt::FramelessWindowHint;
        if (w->windowType() == Qt::Dialog && !frameless)
            return new QAccessibleWidget(w, QAccessible::Dialog);
        if (w->windowType() == Qt::Dialog || w->windowType() == Qt::Window)
            return new QAccessibleWidget(w, QAccessible::Window);
    }
    return nullptr;
}

// The toolkit tells a screen reader only that a control is now "showing" when it is shown or
// hidden, though it reports it "visible" at the same time: a screen reader that first looked at a
// control while it was hidden (Orca, started before the program, looks at a window's controls as
// it builds them) keeps it "not visible" ever after, and its review keys find nothing on screen
// in the menu or the quiz window. The "visible" state is told with it, on the toolkit's own
// connection to the accessibility bus, as the toolkit would tell it.
class VisibleStates : public QObject
{
  public:
    using QObject::QObject;
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if ((event->type() == QEvent::Show || event->type() == QEvent::Hide) && object->isWidgetType() &&
            QAccessible::isActive())
            tell(static_cast<QWidget *>(object), event->type() == QEvent::Show);
        return false;
    }

  private:
    static void tell(QWidget *widget, bool visible)
    {
        QDBusConnection bus(QStringLiteral("a11y"));
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
        if (!bus.isConnected() || !accessible)
            return;
        QDBusMessage changed = QDBusMessage::createSignal(
            QStringLiteral("/org/a11y/atspi/accessible/%1").arg(QAccessible::uniqueId(accessible)),
            QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("StateChanged"));
        changed << QStringLiteral("visible") << int(visible) << 0 << QVariant::fromValue(QDBusVariant(0))
                << QVariantMap();
        bus.send(changed);
    }
};

} // namespace

void installAccessibleRoles()
{
    // The program speaks French on any desktop: the language the toolkit gives a screen reader
    // for the program (its locale) and for each text it reads (its text attributes).
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    QAccessible::installFactory(accessibleFor);
    static VisibleStates *const visibleStates = [] {
        auto *filter = new VisibleStates(qApp);
        qApp->installEventFilter(filter);
        return filter;
    }();
    Q_UNUSED(visibleStates);
}

void toldWithWindow(QWidget *text)
{
    text->setProperty(toldWithWindowProperty, true);
}

void tellCaretMoved(QTextEdit *box)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(box);
    QAccessibleTextInterface *text = accessible ? accessible->textInterface() : nullptr;
    if (!text)
        return;
    QAccessibleTextCursorEvent moved(box, text->cursorPosition());
    QAccessible::updateAccessibility(&moved);
}

void nameGroup(QWidget *panel, const QString &name)
{
    panel->setProperty(groupProperty, true);
    panel->setAccessibleName(name);
}

void setStatusLine(QWidget *panel, const QString &line)
{
    panel->setProperty(statusBarProperty, true);
    panel->setAccessibleName(line);
}

void tellScreenReader(QWidget *window, const QString &news)
{
    QWidget *bar = window;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (w->property(statusBarProperty).toBool())
            bar = w;
    }
    Notice *notice = bar->findChild<Notice *>(QString(), Qt::FindDirectChildrenOnly);
    if (!notice)
        notice = new Notice(bar);
    notice->text->setText(news);
    if (window->isActiveWindow()) {
        notice->tell();
        return;
    }
    // A window about to become active: a screen reader that sees the other window go quiets what
    // it was saying, then says this one's title and the control that takes the focus. The news
    // comes after them, once the toolkit has told them.
    notice->waiting = true;
    static const QMetaObject::Connection watch =
        QObject::connect(qApp, &QApplication::focusChanged, [](QWidget *, QWidget *now) {
            Notice *waiting = nullptr;
            for (QWidget *w = now; w && !waiting; w = w->parentWidget()) {
                if (!w->isWindow())
                    continue;
                for (Notice *n : w->findChildren<Notice *>()) {
                    if (n->waiting)
                        waiting = n;
                }
            }
            if (waiting)
                QTimer::singleShot(0, waiting, [waiting] {
                    if (waiting->waiting)
                        waiting->tell();
                });
        });
}

#include "screenreader.moc"
