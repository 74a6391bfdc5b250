// A push button with a glyph and a caption (a bitmap button).
#pragma once

#include <QImage>
#include <QPixmap>
#include <QPushButton>

// A push button with a glyph (normal and greyed image) and a caption.
class GlyphButton : public QPushButton
{
    Q_OBJECT
  public:
    enum class Placement {
        Together, // glyph left of the caption, both centred, 4 px apart
        OkKind,   // glyph 2 px from the left edge, caption centred in the room right of it
    };
    explicit GlyphButton(QWidget *parent);
    void setCaption(const QString &caption)
    {
        setText(caption);
        m_captionPicture = QImage();
    }
    QString caption() const { return text(); }
    void setGlyph(const QString &normal, const QString &greyed, Placement placement = Placement::Together);

    // The caption's line: as wide as its text, as high as its font's line, centred in height.
    QRect captionLine() const;
    // The caption's line as drawn ahead on the button's face, in the normal colours: painted
    // instead of the text, which needs no font, while the button is enabled.
    void setCaptionPicture(const QImage &picture) { m_captionPicture = picture; }
    const QImage &captionPicture() const { return m_captionPicture; }

  protected:
    void paintEvent(QPaintEvent *) override;
    void keyPressEvent(QKeyEvent *event) override;
    // Another font: the caption drawn ahead no longer shows it.
    void changeEvent(QEvent *event) override;

  private:
    bool drawsCaptionPicture() const;
    QSize captionSize() const;
    int glyphX(int captionWidth) const;
    const QPixmap &glyph() const { return isEnabled() ? m_normal : m_greyed; }
    // The room between the glyph and the caption when they are placed together.
    int glyphGap() const { return glyph().isNull() ? 0 : 4; }
    QPixmap m_normal;
    QPixmap m_greyed;
    Placement m_placement = Placement::Together;
    QImage m_captionPicture;
};
