// A bevel: a lowered box frame drawn around another control.
#pragma once

#include <QWidget>

// A lowered box frame drawn around another control; takes no input.
class BevelBox : public QWidget
{
    Q_OBJECT
  public:
    explicit BevelBox(QWidget *parent);

  protected:
    void paintEvent(QPaintEvent *) override;
};
