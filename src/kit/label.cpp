// A label: a caption of one line or several, fixed or fitted to its text.
#include "kit/label.h"

#include "kit/fonts.h"
#include "kit/look.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>

Label::Label(QWidget *parent) : QLabel(parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(true);
    // Plain text keeps a caption containing markup characters from being read as rich text.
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
    // The old picture would go on showing the previous caption, so a new one must be set after
    // this call.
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
        // A waiting ToText fit is kept, since Widen would not shrink the label to a shorter text.
        if (m_fit == Fit::None)
            m_fit = Fit::Widen;
        fitWhenSeen();
    }
}

// When the label can't be seen, m_fit stays set and the fit waits for the Show event or for
// fitLabels. Turning a window's updates back on does not trigger it, hence the explicit call.
void Label::fitWhenSeen()
{
    if (isVisible() && window()->updatesEnabled())
        fitNow();
}

// ToText takes the text's exact size, while Widen keeps the height and only grows: a label 80 px
// wide with an 84 px text becomes 84, with a 60 px text it stays 80.
void Label::fitNow()
{
    if (m_fit == Fit::None)
        return;
    const QFontMetrics fm(font());
    const int textWidth = fm.horizontalAdvance(text()) + emboldening(font());
    if (m_fit == Fit::ToText)
        resize(textWidth, fm.height());
    else
        resize(std::max(width(), textWidth), height());
    m_fit = Fit::None;
}

bool Label::event(QEvent *event)
{
    if (event->type() == QEvent::Show)
        fitWhenSeen();
    // Another font: the picture drawn ahead no longer shows the text, and an auto-size label
    // refits itself.
    if (event->type() == QEvent::FontChange) {
        m_picture = QImage();
        if (m_autoSize) {
            m_fit = Fit::ToText;
            fitWhenSeen();
        }
    }
    return QLabel::event(event);
}

void Label::paintEvent(QPaintEvent *event)
{
    // After a resize the picture no longer covers the label exactly, so the text is drawn instead.
    if (showsAsDrawnAhead(m_picture, this) && m_picture.size() == size()) {
        QPainter(this).drawImage(0, 0, m_picture);
    } else if (const int bolder = emboldening(font())) {
        // A face without a bold of its own: the text drawn again, a little to the right.
        QPainter p(this);
        const int flags = int(alignment()) | (wordWrap() ? int(Qt::TextWordWrap) : 0);
        // One copy for each pixel of shift, the unshifted one included: a 48 px font is emboldened
        // by 2 and drawn three times.
        for (int dx = 0; dx <= bolder; ++dx)
            style()->drawItemText(&p, contentsRect().translated(dx, 0), flags, palette(), isEnabled(), text(),
                                  foregroundRole());
    } else {
        QLabel::paintEvent(event);
    }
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
    // An omitted background is an invalid colour, which leaves the present background and its
    // filling as they are.
    if (background.isValid()) {
        pal.setColor(QPalette::Window, background);
        setAutoFillBackground(true);
    }
    setPalette(pal);
}
