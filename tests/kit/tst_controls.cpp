// Tests of the kit's controls as the program finds them by type: a control is found as itself,
// and a plain widget of the class it is made from is never taken for it.
#include "kit/controls.h"
#include "kit/fonts.h"
#include "kit/setup.h"

#include <QApplication>
#include <QTest>

#include <functional>

namespace {

// How many children of a parent the program would find as control T, when the parent holds one
// T and one plain widget of T's base class.
template <class T, class Base> int foundAs()
{
    QWidget parent;
    new T(&parent);
    new Base(&parent);
    return int(parent.findChildren<T *>().size());
}

using Count = std::function<int()>;

} // namespace

Q_DECLARE_METATYPE(Count)

class TestControls : public QObject
{
    Q_OBJECT
  private slots:
    void initTestCase() { setUpProgram(); }

    void foundOnlyAsItself_data()
    {
        QTest::addColumn<Count>("count");
        QTest::newRow("Panel") << Count(foundAs<Panel, QFrame>);
        QTest::newRow("BevelBox") << Count(foundAs<BevelBox, QWidget>);
        QTest::newRow("Label") << Count(foundAs<Label, QLabel>);
        QTest::newRow("GlyphButton") << Count(foundAs<GlyphButton, QPushButton>);
        QTest::newRow("RadioButton") << Count(foundAs<RadioButton, QRadioButton>);
        QTest::newRow("ListBox") << Count(foundAs<ListBox, QListWidget>);
        QTest::newRow("Memo") << Count(foundAs<Memo, QTextEdit>);
        QTest::newRow("PictureBox") << Count(foundAs<PictureBox, QWidget>);
    }
    void foundOnlyAsItself()
    {
        QFETCH(Count, count);
        QCOMPARE(count(), 1);
    }

    // A bold caption is drawn heavier than the plain one, also in a face without a bold of its
    // own (the handwriting face of the welcome window), and its label fits the heavier text.
    void boldCaptionIsHeavier_data()
    {
        QTest::addColumn<int>("face");
        QTest::newRow("handwriting") << int(Face::Script);
        QTest::newRow("Arial") << int(Face::Arial);
    }
    void boldCaptionIsHeavier()
    {
        QFETCH(int, face);
        auto ink = [face](int style, int *width) {
            QWidget window;
            auto *label =
                place<Label>(&window, {0, 0, 10, 40}, QStringLiteral("Orvane"), classicFont(Face(face), 29, style));
            label->setAutoSize(true);
            fitLabels(&window);
            *width = label->width();
            const QImage drawn = label->grab().toImage();
            int dark = 0;
            for (int y = 0; y < drawn.height(); ++y)
                for (int x = 0; x < drawn.width(); ++x)
                    dark += qGray(drawn.pixel(x, y)) < 128;
            return dark;
        };
        int plainWidth = 0, boldWidth = 0;
        const int plain = ink(Plain, &plainWidth);
        const int bold = ink(Bold, &boldWidth);
        QVERIFY2(bold > plain * 11 / 10,
                 qPrintable(QStringLiteral("%1 dark pixels bold, %2 plain").arg(bold).arg(plain)));
        QVERIFY(boldWidth >= plainWidth);
    }

    // Fitting a window's labels leaves a plain label of the toolkit, which has no fitting, as it is.
    void fitLabelsFitsOnlyLabels()
    {
        QWidget window;
        auto *label = place<Label>(&window, {0, 0, 10, 16}, QStringLiteral("Un texte assez long"));
        label->setAutoSize(true);
        auto *plain = new QLabel(QStringLiteral("Un texte assez long"), &window);
        plain->setGeometry(0, 20, 10, 16);
        fitLabels(&window);
        QVERIFY(label->width() > 10);
        QCOMPARE(plain->width(), 10);
    }
};

QTEST_MAIN(TestControls)
#include "tst_controls.moc"
