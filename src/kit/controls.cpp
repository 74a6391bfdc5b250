// The classic controls the windows are built from: panels, bevels, labels, buttons with glyphs,
// radio buttons, the text box and the picture box, one helper to place any of them, and what a
// screen reader is told of them.
#include "kit/controls.h"

#include "kit/art.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>

namespace {

// A bevel of the given width inside r; returns the rectangle left inside it.
QRect drawBevel(QPainter &p, QRect r, Bevel bevel, int width)
{
    if (bevel == Bevel::None)
        return r;
    const QColor topLeft = bevel == Bevel::Raised ? sys::buttonHighlight : sys::buttonShadow;
    const QColor bottomRight = bevel == Bevel::Raised ? sys::buttonShadow : sys::buttonHighlight;
    for (int i = 0; i < width; ++i) {
        p.setPen(topLeft);
        p.drawLine(r.left(), r.top(), r.right(), r.top());
        p.drawLine(r.left(), r.top(), r.left(), r.bottom());
        p.setPen(bottomRight);
        p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
        p.drawLine(r.right(), r.top(), r.right(), r.bottom());
        r.adjust(1, 1, -1, -1);
    }
    return r;
}

// A control of a window that is never shown: what a screen reader hears of news while the
// pupil stays where he is. Its role is a notification, and a notification that appears is spoken.
class Notice : public QWidget
{
    Q_OBJECT
  public:
    explicit Notice(QWidget *window) : QWidget(window) { hide(); }
    QString news;
};

// The notice as a screen reader sees it: a notification whose name is the news.
class NoticeAccessible : public QAccessibleWidget
{
  public:
    explicit NoticeAccessible(Notice *notice) : QAccessibleWidget(notice, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? static_cast<const Notice *>(widget())->news : QString();
    }
};

// The window whose description carries news until the focus first moves in it, and what its
// description was before.
struct NewsCarrier {
    QPointer<QWidget> window;
    QString own;
};

NewsCarrier &newsCarrier()
{
    static NewsCarrier carrier;
    return carrier;
}

void dropNews()
{
    NewsCarrier &c = newsCarrier();
    if (c.window)
        c.window->setAccessibleDescription(c.own);
    c.window = nullptr;
}

// The text box as a screen reader reads it: one static text, every line in order.
class MemoAccessible : public QAccessibleWidget
{
  public:
    explicit MemoAccessible(Memo *memo) : QAccessibleWidget(memo, QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<const Memo *>(widget())->spokenText();
        return QAccessibleWidget::text(t);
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
        return new QAccessibleWidget(w, QAccessible::Pane);
    if (className == QLatin1String("BevelBox"))
        return new QAccessibleWidget(w, QAccessible::Client); // a filler: a drawn frame, nothing in it
    if (className == QLatin1String("PictureBox"))
        return new QAccessibleWidget(w, QAccessible::Graphic);
    if (className == QLatin1String("Memo"))
        return new MemoAccessible(static_cast<Memo *>(w));
    if (className == QLatin1String("Notice"))
        return new NoticeAccessible(static_cast<Notice *>(w));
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

const bool accessibleRolesInstalled = [] {
    QAccessible::installFactory(accessibleFor);
    return true;
}();

} // namespace

void tellScreenReader(QWidget *window, const QString &news)
{
    dropNews();
    if (window->isActiveWindow()) {
        Notice *notice = window->findChild<Notice *>(QString(), Qt::FindDirectChildrenOnly);
        if (!notice)
            notice = new Notice(window);
        notice->news = news;
        QAccessibleEvent appears(notice, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&appears);
        return;
    }
    // A window about to become active: a screen reader says its description with its title, and
    // then the control that takes the focus. The news goes at the first move of the focus in it.
    static const QMetaObject::Connection watch =
        QObject::connect(qApp, &QApplication::focusChanged, [](QWidget *old, QWidget *) {
            if (old && newsCarrier().window && newsCarrier().window->isAncestorOf(old))
                dropNews();
        });
    newsCarrier() = {window, window->accessibleDescription()};
    window->setAccessibleDescription(news);
}

QPalette classicPalette()
{
    QPalette p;
    p.setColor(QPalette::Window, sys::window);
    p.setColor(QPalette::WindowText, sys::windowText);
    p.setColor(QPalette::Base, sys::window);
    p.setColor(QPalette::Text, sys::windowText);
    p.setColor(QPalette::Button, sys::buttonFace);
    p.setColor(QPalette::ButtonText, sys::windowText);
    p.setColor(QPalette::Light, sys::buttonHighlight);
    p.setColor(QPalette::Midlight, QColor(223, 223, 223));
    p.setColor(QPalette::Mid, sys::buttonShadow);
    p.setColor(QPalette::Dark, sys::buttonShadow);
    p.setColor(QPalette::Shadow, sys::windowFrame);
    p.setColor(QPalette::Highlight, QColor(0, 0, 128));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Disabled, QPalette::WindowText, sys::buttonShadow);
    p.setColor(QPalette::Disabled, QPalette::Text, sys::buttonShadow);
    p.setColor(QPalette::Disabled, QPalette::ButtonText, sys::buttonShadow);
    return p;
}

Panel::Panel(QWidget *parent) : QFrame(parent)
{
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, sys::buttonFace);
    setPalette(pal);
}

void Panel::setCaption(const QString &caption)
{
    m_caption = caption;
    setAccessibleName(caption);
    update();
}

void Panel::setBevels(Bevel outer, Bevel inner, int bevelWidth, int gap, bool borderLine)
{
    m_outer = outer;
    m_inner = inner;
    m_bevelWidth = bevelWidth;
    m_gap = gap;
    m_borderLine = borderLine;
    update();
}

void Panel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QRect r = rect();
    if (m_borderLine) {
        p.setPen(sys::windowFrame);
        p.drawRect(r.adjusted(0, 0, -1, -1));
        r.adjust(1, 1, -1, -1);
    }
    r = drawBevel(p, r, m_outer, m_bevelWidth);
    r.adjust(m_gap, m_gap, -m_gap, -m_gap);
    r = drawBevel(p, r, m_inner, m_bevelWidth);
    if (!m_caption.isEmpty()) {
        p.setPen(palette().color(QPalette::WindowText));
        p.setFont(font());
        p.drawText(r, Qt::AlignCenter | Qt::TextShowMnemonic, m_caption);
    }
}

BevelBox::BevelBox(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void BevelBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect r = rect().adjusted(0, 0, -1, -1);
    p.setPen(sys::buttonShadow);
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.setPen(sys::buttonHighlight);
    p.drawRect(r.adjusted(1, 1, 0, 0));
}

Label::Label(QWidget *parent) : QLabel(parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
}

void Label::setSpokenAs(const QString &pattern)
{
    m_spoken = pattern;
    setAccessibleName(m_spoken.arg(text()));
}

void Label::setCaption(const QString &text)
{
    setText(text);
    m_picture = QImage();
    if (!m_spoken.isEmpty())
        setAccessibleName(m_spoken.arg(text));
    if (m_autoSize) {
        m_fit = Fit::ToText;
        fitWhenSeen();
    }
}

void Label::setAutoSize(bool on)
{
    m_autoSize = on;
    if (on) {
        setWordWrap(false);
        if (m_fit == Fit::None)
            m_fit = Fit::Widen;
        fitWhenSeen();
    }
}

void Label::fitWhenSeen()
{
    if (isVisible() && window()->updatesEnabled())
        fitNow();
}

void Label::fitNow()
{
    if (m_fit == Fit::None)
        return;
    const QFontMetrics fm(font());
    if (m_fit == Fit::ToText)
        resize(fm.horizontalAdvance(text()), fm.height());
    else
        resize(std::max(width(), fm.horizontalAdvance(text())), height());
    m_fit = Fit::None;
}

bool Label::event(QEvent *event)
{
    if (event->type() == QEvent::Show)
        fitWhenSeen();
    return QLabel::event(event);
}

// A picture drawn ahead shows what the control would draw only in the normal colours and at
// the scale it was drawn at.
static bool showsAsDrawnAhead(const QImage &picture, const QWidget *control)
{
    return !picture.isNull() && control->isEnabled() && control->devicePixelRatio() == picture.devicePixelRatio();
}

void Label::paintEvent(QPaintEvent *event)
{
    if (showsAsDrawnAhead(m_picture, this) && m_picture.size() == size())
        QPainter(this).drawImage(0, 0, m_picture);
    else
        QLabel::paintEvent(event);
}

void fitLabels(QWidget *window)
{
    for (Label *label : window->findChildren<Label *>())
        label->fitNow();
}

void Label::setColours(const QColor &text, const QColor &background)
{
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, text);
    if (background.isValid()) {
        pal.setColor(QPalette::Window, background);
        setAutoFillBackground(true);
    }
    setPalette(pal);
}

GlyphButton::GlyphButton(QWidget *parent) : QPushButton(parent)
{
    setAutoDefault(false);
}

void GlyphButton::keyPressEvent(QKeyEvent *event)
{
    // Enter presses the focused button, as Space does.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void GlyphButton::setGlyph(const QString &normal, const QString &greyed, Placement placement)
{
    m_normal = QPixmap::fromImage(artImage(normal));
    m_greyed = QPixmap::fromImage(artImage(greyed));
    m_placement = placement;
    update();
}

bool GlyphButton::drawsCaptionPicture() const
{
    return showsAsDrawnAhead(m_captionPicture, this);
}

QSize GlyphButton::captionSize() const
{
    if (drawsCaptionPicture())
        return m_captionPicture.size();
    const QFontMetrics fm(font());
    return {fm.horizontalAdvance(QString(text()).remove(u'&')), fm.height()};
}

int GlyphButton::glyphX(int captionWidth) const
{
    if (m_placement == Placement::OkKind)
        return 2;
    return (width() - (glyph().width() + glyphGap() + captionWidth)) / 2;
}

QRect GlyphButton::captionLine() const
{
    const QSize line = captionSize();
    const int glyphEnd = glyphX(line.width()) + glyph().width();
    const int x =
        m_placement == Placement::OkKind ? glyphEnd + (width() - glyphEnd - line.width()) / 2 : glyphEnd + glyphGap();
    return QRect(QPoint(x, (height() - line.height()) / 2), line);
}

void GlyphButton::paintEvent(QPaintEvent *)
{
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    option.icon = QIcon();
    p.drawControl(QStyle::CE_PushButtonBevel, option);

    const QRect line = captionLine();
    const int shift = isDown() ? 1 : 0;
    if (!glyph().isNull())
        p.drawPixmap(glyphX(line.width()) + shift, (height() - glyph().height()) / 2 + shift, glyph());
    if (drawsCaptionPicture()) {
        p.drawImage(line.topLeft() + QPoint(shift, shift), m_captionPicture);
    } else {
        const QRect textRect(line.x() + shift, shift, line.width(), height());
        style()->drawItemText(&p, textRect, Qt::AlignVCenter | Qt::TextShowMnemonic, palette(), isEnabled(), text(),
                              QPalette::ButtonText);
    }
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = QRect(line.x() - 2, line.y() - 1, line.width() + 4, height() - 2 * line.y() + 2);
        p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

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
        if (hasFocus() && currentIndex().isValid() && QAccessible::isActive()) {
            QAccessibleEvent focus(this, QAccessible::Focus);
            focus.setChild(currentIndex().row());
            QAccessible::updateAccessibility(&focus);
        }
    });
}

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

void chainTabOrder(std::initializer_list<QWidget *> controls)
{
    QWidget *previous = nullptr;
    for (QWidget *w : controls) {
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

Memo::Memo(QWidget *parent) : QTextEdit(parent)
{
    setReadOnly(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setAcceptRichText(false);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setFocusPolicy(Qt::TabFocus);
    document()->setDocumentMargin(2);
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, sys::windowFrame);
    setPalette(pal);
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

PictureBox::PictureBox(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PictureBox::setPicture(const QImage &image)
{
    m_image = image;
    update();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    if (m_image.isNull())
        return;
    QPainter p(this);
    if (m_stretch) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(rect(), m_image);
        return;
    }
    p.setClipRect(rect());
    p.drawImage(QPoint((width() - m_image.width()) / 2, (height() - m_image.height()) / 2), m_image);
}

#include "controls.moc"
