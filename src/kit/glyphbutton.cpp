// A push button with a glyph and a caption (a bitmap button).
#include "kit/glyphbutton.h"

#include "kit/art.h"
#include "kit/look.h"

#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

GlyphButton::GlyphButton(QWidget *parent) : QPushButton(parent)
{
    // Without this, a button placed in a dialog would become its default when it gets the focus.
    // Enter is handled in keyPressEvent instead.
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

void GlyphButton::changeEvent(QEvent *event)
{
    // setCaption drops the picture in the same way, so setCaptionPicture has to come after both
    // the font and the caption are set.
    if (event->type() == QEvent::FontChange)
        m_captionPicture = QImage();
    QPushButton::changeEvent(event);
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
    // The picture's own size stands in for the text's, so no font metrics are needed while it is
    // painted.
    if (drawsCaptionPicture())
        return m_captionPicture.size();
    const QFontMetrics fm(font());
    return {fm.horizontalAdvance(QString(text()).remove(u'&')), fm.height()};
}

int GlyphButton::glyphX(int captionWidth) const
{
    if (m_placement == Placement::OkKind)
        return 2;
    // Glyph, gap and caption are centred as one block: a 16 px glyph and a 40 px caption on a 100
    // px button give (100 - 60) / 2 = 20. Without a glyph, its width and the gap are both 0 and
    // the caption is centred alone.
    return (width() - (glyph().width() + glyphGap() + captionWidth)) / 2;
}

QRect GlyphButton::captionLine() const
{
    const QSize line = captionSize();
    const int glyphEnd = glyphX(line.width()) + glyph().width();
    // On that same 100 px button the caption starts at 40 when together; for OkKind the glyph ends
    // at 18 and the caption starts at 18 + (100 - 18 - 40) / 2 = 39.
    const int x =
        m_placement == Placement::OkKind ? glyphEnd + (width() - glyphEnd - line.width()) / 2 : glyphEnd + glyphGap();
    return QRect(QPoint(x, (height() - line.height()) / 2), line);
}

void GlyphButton::paintEvent(QPaintEvent *)
{
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // With text and icon emptied, the style draws the button's face alone; the glyph and caption
    // are then placed by captionLine.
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
        // The height leaves the same margin below as above: for a 25 px button and a 15 px line, y
        // is 5 and the frame covers rows 4 to 20.
        focus.rect = QRect(line.x() - 2, line.y() - 1, line.width() + 4, height() - 2 * line.y() + 2);
        p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}
