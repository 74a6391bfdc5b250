// A picture box: shows a picture at its own size, centred and cut at its edges, or stretched.
#pragma once

#include <QImage>
#include <QWidget>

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
