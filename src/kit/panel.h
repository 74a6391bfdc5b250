// A panel: a raised or lowered frame with a centred caption, holding other controls.
#pragma once

#include "kit/look.h"

#include <QFrame>
#include <QString>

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
