// How much text the quiz window shows unbroken: the widths of the question box and the choices.
#include "windows/fit.h"

#include "windows/fonts.h"

#include <QApplication>
#include <QFontMetrics>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace fit {

int questionLineWidth(const QString &line)
{
    return QFontMetrics(police(Face::Arial, 13)).horizontalAdvance(line);
}

int choiceWidth(const QString &choice)
{
    // The radio button's own idea of its width: mark, spacing, text and focus margin.
    QRadioButton button(choice);
    button.setFont(police(Face::Arial, 13));
    return button.sizeHint().width();
}

int choiceRoom(int k, bool coveringChoiceHidden)
{
    if (k == 3 || k == 4)
        return choiceRightWidth;
    return coveringChoiceHidden ? choiceFullWidth : choiceCoveredWidth;
}

} // namespace fit
