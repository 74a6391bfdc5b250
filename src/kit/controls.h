// The classic controls the windows are built from: panels, bevels, labels, buttons with glyphs,
// radio buttons, the text box and the picture box, one helper to place any of them, and what a
// screen reader is told of them.
#pragma once

#include <QFont>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

// The system colours of the classic look.
namespace sys {
inline const QColor window{255, 255, 255};
inline const QColor windowText{0, 0, 0};
inline const QColor buttonFace{192, 192, 192};
inline const QColor buttonShadow{128, 128, 128};
inline const QColor buttonHighlight{255, 255, 255};
inline const QColor windowFrame{0, 0, 0};
} // namespace sys

enum class Bevel { None, Raised, Lowered };

// A panel: an optional single border line, an outer and an inner bevel, a centred caption.
class Panel : public QFrame
{
    Q_OBJECT
  public:
    explicit Panel(QWidget *parent);
    void setCaption(const QString &caption);
    QString caption() const { return m_caption; }
    void setBevels(Bevel outer, Bevel inner, int bevelWidth = 1, int gap = 0, bool borderLine = false);

  protected:
    void paintEvent(QPaintEvent *) override;

  private:
    QString m_caption;
    Bevel m_outer = Bevel::Raised;
    Bevel m_inner = Bevel::None;
    int m_bevelWidth = 1;
    int m_gap = 0;
    bool m_borderLine = false;
};

// A lowered box frame drawn around another control; takes no input.
class BevelBox : public QWidget
{
    Q_OBJECT
  public:
    explicit BevelBox(QWidget *parent);

  protected:
    void paintEvent(QPaintEvent *) override;
};

// A label: fixed size, or refitting itself to its text on one line whenever the text changes.
class Label : public QLabel
{
  public:
    explicit Label(QWidget *parent);
    void setCaption(const QString &text);
    QString caption() const { return text(); }
    // An auto-size label shows its text on one line; where our fonts run a few pixels wider
    // than the stored size allows, it widens rather than lose the end of the text.
    void setAutoSize(bool on);
    void setColours(const QColor &text, const QColor &background = QColor());
    // What a screen reader says of the label, "%1" standing for its text ("Question %1").
    void setSpokenAs(const QString &pattern);

    // Fits the label now if its fitting waits (see below).
    void fitNow();

    // The label as drawn ahead, its text on its background, a picture of its whole size: it is
    // painted instead of the text, which needs no font, while the caption stays the same.
    void setTextPicture(const QImage &picture) { m_picture = picture; }
    const QImage &textPicture() const { return m_picture; }

  protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

  private:
    // Measuring a text loads its font, which takes time; an auto-size label that no one can see
    // yet (its window hidden, or not painting) is fitted when it first can be.
    enum class Fit { None, Widen, ToText };
    void fitWhenSeen();
    bool m_autoSize = false;
    Fit m_fit = Fit::None;
    QString m_spoken;
    QImage m_picture;
};

// Fits the labels of a window whose painting was held back, before it paints again.
void fitLabels(QWidget *window);

// A push button with a glyph (normal and greyed image) and a caption.
class GlyphButton : public QPushButton
{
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

// A radio button that paints its own background (so a later one covers an earlier one). The
// checked button of its group is the group's tab stop; while none is checked, the first visible
// one is, so that the keyboard alone can reach the group.
class RadioButton : public QRadioButton
{
  public:
    explicit RadioButton(QWidget *parent);
    void setCaption(const QString &caption) { setText(caption); }
    QString caption() const { return text(); }
    // Unchecks the button without running anything bound to a click.
    void clear();

  protected:
    bool event(QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    // A click anywhere in the button's box checks it, as a Windows radio button's, not only on
    // its mark and its text: where a hidden choice was, the choice beneath it takes the click.
    bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }

  private:
    void updateGroupTabStops();
};

// A list of one selectable item at a time, as a Windows list box: the pupil moves the selection
// with the left mouse button and the keys, but cannot take it away (a click beside the items, or
// Ctrl with a click or Space on the selected item, leaves it); the other mouse buttons select
// nothing; with no item current yet, End and Page Down go down from the first item.
class ListBox : public QListWidget
{
  public:
    using QListWidget::QListWidget;

  protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event = nullptr) const override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    // Coming back to the list, a screen reader hears the chosen item, not the list alone.
    void focusInEvent(QFocusEvent *event) override;
};

// Chains the keyboard focus order of the given controls, first to last.
void chainTabOrder(std::initializer_list<QWidget *> controls);

// A read-only multi-line text box without scroll bars, each line centred and word-wrapped. A
// screen reader reads it as one text, all its lines in order, since the pupil cannot move in it.
class Memo : public QTextEdit
{
    Q_OBJECT
  public:
    explicit Memo(QWidget *parent);
    void setLines(const QStringList &lines);
    QStringList lines() const;
    // The lines as a screen reader says them: the lines with text, in order, as one text.
    QString spokenText() const;
};

// A picture box: the picture centred at its own size and cut at the edges, or stretched.
class PictureBox : public QWidget
{
    Q_OBJECT
  public:
    explicit PictureBox(QWidget *parent);
    void setPicture(const QImage &image);
    const QImage &picture() const { return m_image; }
    void setStretch(bool on) { m_stretch = on; }

  protected:
    void paintEvent(QPaintEvent *) override;

  private:
    QImage m_image;
    bool m_stretch = false;
};

// Makes a control of the given type from its parent, place, caption and font, so a window's
// constructor reads like its layout table.
template <class T> T *place(QWidget *parent, QRect geometry, const QString &caption = {}, const QFont &font = {})
{
    T *control = new T(parent);
    control->setGeometry(geometry);
    if (font != QFont())
        control->setFont(font);
    if constexpr (requires { control->setCaption(caption); }) {
        if (!caption.isEmpty())
            control->setCaption(caption);
    }
    return control;
}

// Tells a screen reader what a window now shows, without moving the keyboard focus: the news is
// spoken with the control that has the window's focus, at once if the window is active, else
// when the focus enters the window.
void tellScreenReader(QWidget *window, const QString &news);

// The Windows-style palette the program uses everywhere.
QPalette classicPalette();
