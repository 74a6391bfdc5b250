// A label: a caption of one line or several, fixed or fitted to its text.
#include "kit/label.h"

#include "kit/look.h"

#include <QEvent>
#include <QPainter>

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
