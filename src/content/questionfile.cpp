// The layout of a question file: which lines hold each question's text and its choices.
#include "content/questionfile.h"

namespace questionfile {

QStringList layOut(const QList<Question> &list)
{
    QStringList lines(firstBlock + questions * blockLines);
    for (int q = 0; q < questions && q < list.size(); ++q) {
        const Question &question = list[q];
        for (int i = 0; i < textLines && i < question.text.size(); ++i)
            lines[textLine(q) + i] = question.text[i];
        for (int k = 1; k <= choices; ++k)
            lines[choiceLine(textLine(q), k)] = k <= question.choices.size() ? question.choices[k - 1] : absentChoice();
    }
    return lines;
}

} // namespace questionfile
