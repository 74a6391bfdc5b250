// The whole program over a content tree of the test's own, with the message boxes answered
// by the test: each case builds a fresh one.
#pragma once

#include "app/orvane.h"
#include "content/answerkey.h"
#include "content/catalogue.h"
#include "content/textfile.h"
#include "contentfixture.h"
#include "kit/messagebox.h"
#include "kit/setup.h"

#include <QBuffer>
#include <QImage>
#include <QTest>

#include <memory>

// A bitmap of the given size and colour, as a file's bytes.
inline QByteArray bitmapBytes(int w, int h, QColor colour)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

// A question file, written by its layout as a teacher reads it, not with the program's code:
// lines 0 to 99 are the ten questions' texts, ten lines each (question q's read "Q<q> ligne <i>");
// from line 100 each question has a block of ten lines whose second to fifth are its choices
// ("Q<q> choix <k>"), except those given as "jml" (or anything else) in `choices` by question code.
inline QByteArray questionFile(int testCode, const QMap<int, QStringList> &choices = {})
{
    QStringList lines;
    for (int q = 0; q < 10; ++q) {
        for (int i = 0; i < 10; ++i)
            lines << QStringLiteral("Q%1 ligne %2").arg(q).arg(i);
    }
    for (int q = 0; q < 10; ++q) {
        QStringList given = choices.value(testCode + 10 * q);
        if (given.isEmpty()) {
            for (int k = 1; k <= 4; ++k)
                given << QStringLiteral("Q%1 choix %2").arg(q).arg(k);
        }
        lines << QString() << given << QStringList(5, QString());
    }
    return encodeWindows1252(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

// A click on a radio button's circle, and on a list's item, where the pupil clicks them.
inline void clickRadio(RadioButton *b)
{
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, b->height() / 2));
}

inline void clickItem(QListWidget *list, int i)
{
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(i)).center());
}

// One row of a window's layout: a control, its parent, where it is, whether it refits itself
// to its text (then its size may differ by a few pixels in our fonts).
struct LayoutRow {
    QWidget *control;
    QWidget *parent;
    QRect geometry;
    bool autoSize = false;
};

inline void checkLayout(std::initializer_list<LayoutRow> rows)
{
    for (const LayoutRow &r : rows) {
        const QString name = QString::fromLatin1(r.control->metaObject()->className()) + QStringLiteral(" at ") +
                             QString::number(r.geometry.x()) + u',' + QString::number(r.geometry.y());
        QVERIFY2(r.control->parentWidget() == r.parent, qPrintable(name));
        QVERIFY2(r.control->pos() == r.geometry.topLeft(), qPrintable(name));
        if (r.autoSize)
            QVERIFY2(std::abs(r.control->width() - r.geometry.width()) <= 12 &&
                         std::abs(r.control->height() - r.geometry.height()) <= 2,
                     qPrintable(name));
        else
            QVERIFY2(r.control->size() == r.geometry.size(), qPrintable(name));
    }
}

struct AskedMessage {
    QString text;
    MessageKind kind;
    MessageButtons buttons;
    QString caption;
};

class ProgramFixture
{
  public:
    enum Start {
        Started,          // the welcome window has drawn its first frame, as a pupil first sees it
        BeforeFirstFrame, // the program just made, its event loop not yet run
    };

    // The shared pictures and the closing text; default picture k is 10 + k pixels wide.
    explicit ProgramFixture(Start start = Started, bool corrige = false)
    {
        setUpProgram();
        for (int k = 0; k < 4; ++k)
            content.write(QStringLiteral("images/defaut%1.bmp").arg(k), bitmapBytes(10 + k, 10, Qt::gray));
        content.write(QStringLiteral("images/result.bmp"), bitmapBytes(50, 40, Qt::yellow));
        content.write(QStringLiteral("data/ftst.sci"), "Bravo !\r\nFin du test.");
        setMessageAnswerer(
            [this](const QString &text, MessageKind kind, MessageButtons buttons, const QString &caption) {
                asked.append({text, kind, buttons, caption});
                if (answers.isEmpty())
                    return buttons == MessageButtons::Ok ? mrOk : mrNo;
                return answers.takeFirst();
            });
        program = std::make_unique<Orvane>(corrige);
        program->Form2.defaultPictureDraw = [this] { return draw; };
        // The quiz window's controls and the hidden windows are built in one step after that frame.
        if (start == Started && !QTest::qWaitFor([this] { return program->Form2.Memo1 != nullptr; }))
            qFatal("the welcome window drew no first frame");
    }
    ~ProgramFixture() { setMessageAnswerer({}); }

    // The welcome window's OK: the menu.
    Tform1 &openMenu()
    {
        QTest::mouseClick(program->AboutBox.OKButton, Qt::LeftButton);
        return program->menu();
    }

    // The welcome window's OK if it shows, then a subject and a chapter of the menu.
    Tform1 &chooseChapter(int subjectIndex, int chapter)
    {
        Tform1 &m = program->AboutBox.isVisible() ? openMenu() : program->menu();
        RadioButton *subject[] = {m.RadioButton1, m.RadioButton2, m.RadioButton3, m.RadioButton4};
        clickRadio(subject[subjectIndex]);
        clickItem(m.ListBox1, chapter);
        return m;
    }

    // The same, then "Début du test".
    void startTest(int subjectIndex, int chapter)
    {
        QTest::mouseClick(chooseChapter(subjectIndex, chapter).BitBtn1, Qt::LeftButton);
    }

    // Checks choice k (1 to 4) as the pupil would, then presses OK.
    void answer(int k)
    {
        TForm2 &q = program->Form2;
        RadioButton *choice[] = {nullptr, q.RadioButton1, q.RadioButton2, q.RadioButton3, q.RadioButton4};
        if (k > 0)
            clickRadio(choice[k]);
        QTest::mouseClick(q.BitBtn4, Qt::LeftButton);
    }

    // Answers the ten questions of the test on display with choice k each (0: none).
    void answerAll(int k)
    {
        for (int n = 0; n < 10; ++n)
            answer(k);
    }

    // Answers the ten questions of a test with the key's right choices: a score of 10.
    void answerAllRight(qint16 test)
    {
        for (int q = 0; q < 10; ++q)
            answer(rightChoice(qint16(test + 10 * q)).value_or(0));
    }

    ContentFixture content;
    std::unique_ptr<Orvane> program;
    QList<AskedMessage> asked;
    QList<int> answers; // what the next boxes answer; No (or OK) when empty
    int draw = 0;
};
