// How much the quiz window shows: the question box, the choices and the picture box.
#include "kit/fit.h"

#include "kit/controls.h"
#include "kit/fonts.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFontMetrics>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextBlock>

namespace fit {

QFont quizFont()
{
    return classicFont(Face::Arial, 13);
}

int questionLineWidth(const QString &line)
{
    return QFontMetrics(quizFont()).horizontalAdvance(line);
}

int firstHiddenLine(const QStringList &lines)
{
    // The quiz window's own question box, laid out at its size without being shown.
    Memo box(nullptr);
    box.resize(questionBoxWidth, questionBoxHeight);
    box.setFont(quizFont());
    box.setLines(lines);
    QTextDocument *doc = box.document();
    doc->setTextWidth(box.viewport()->width());
    const int bottom = box.viewport()->height();
    int i = 0;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next(), ++i) {
        if (doc->documentLayout()->blockBoundingRect(b).bottom() > bottom)
            return i;
    }
    return -1;
}

int choiceWidth(const QString &choice)
{
    // The radio button's own idea of its width: mark, spacing, text and focus margin.
    QRadioButton button(choice);
    button.setFont(quizFont());
    return button.sizeHint().width();
}

int choiceRoom(int k, bool coveringChoiceHidden)
{
    if (k == 3 || k == 4)
        return choiceRightWidth;
    return coveringChoiceHidden ? choiceFullWidth : choiceCoveredWidth;
}

} // namespace fit
