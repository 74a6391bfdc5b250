// The corrigé window: every question of the test just taken, in order, with "Juste", "Faux" or
// "Sans réponse", the pupil's choice, the right choice and the worked solution. Offered at the
// result when the corrigé is turned on; modal over the quiz window.
#pragma once

#include "kit/controls.h"

#include <QDialog>
#include <QList>
#include <QStringList>

class QTextEdit;

// One question of the corrigé: its heading ("Question 3 : Faux"), then its lines.
struct CorrigeBlock {
    QString heading;
    QStringList lines;
};

class TCorrige : public QDialog
{
    Q_OBJECT
  public:
    // Laid out for a text height of 16 pixels and scaled with the screen's, over its owner.
    explicit TCorrige(QWidget *owner);

    // What the window shows: a note first when there is one (a file that could not be read), then
    // each question's block.
    void setContent(const QString &note, const QList<CorrigeBlock> &blocks);
    // The whole text shown, as a screen reader reads it.
    QString wholeText() const;

    QTextEdit *Texte = nullptr; // the questions and their solutions, scrolled by keyboard and wheel
    GlyphButton *OK = nullptr;  // closes the window, as Enter, Esc and the frame's Close do

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
