// A label: a caption of one line or several, fixed or fitted to its text.
#pragma once

#include <QImage>
#include <QLabel>

// A label: fixed size, or refitting itself to its text on one line whenever the text changes.
class Label : public QLabel
{
    Q_OBJECT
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
