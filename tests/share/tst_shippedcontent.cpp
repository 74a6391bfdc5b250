// Checks the shipped content: every chapter's question file, its answer key rows, the
// pictures and the closing text, measured against what the quiz window shows.
#include "content/answerkey.h"
#include "content/catalogue.h"
#include "content/contentfiles.h"
#include "content/textfile.h"
#include "windows/controls.h"
#include "windows/fit.h"
#include "windows/fonts.h"
#include "windows/picture.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QTextDocument>

class TestShippedContent : public QObject
{
    Q_OBJECT
  private slots:
    void initTestCase()
    {
        useProgramStyle();
        qputenv("XDG_DATA_HOME", ORVANE_SHARE_DIR);
        QCOMPARE(QDir(contentRoot()).canonicalPath(), QDir(QStringLiteral(ORVANE_SHARE_DIR "/orvane")).canonicalPath());
    }

    void chapter_data()
    {
        QTest::addColumn<int>("test");
        for (const Subject &s : subjects())
            for (int i = 0; i < 10; ++i)
                QTest::addRow("%d", testCode(s.code, i)) << int(testCode(s.code, i));
    }
    void chapter()
    {
        QFETCH(int, test);
        const ContentPath path = questionFilePath(qint16(test));
        QVERIFY(exists(path));
        QFile file(resolve(path));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.size() <= maxTextBytes);
        // Windows line ends throughout, and only printable text of the code page.
        QCOMPARE(bytes.count('\r'), bytes.count('\n'));
        QCOMPARE(bytes.count("\r\n"), bytes.count('\n'));
        const QString text = decodeWindows1252(bytes);
        for (const QChar c : text)
            QVERIFY2(c == u'\r' || c == u'\n' || (c.unicode() >= 0x20 && !(c.unicode() >= 0x80 && c.unicode() < 0xA0)),
                     qPrintable(QStringLiteral("control character %1").arg(c.unicode(), 0, 16)));
        const QStringList lines = loadLines(path);
        QVERIFY(lines.size() >= 195);

        Memo box(nullptr);
        box.setGeometry(16, 64, 369, 193);
        box.setFont(police(Face::Arial, 13));
        for (int q = 0; q < 10; ++q) {
            const int code = test + 10 * q;
            QStringList question = lines.mid(10 * q, 10);
            bool hasText = false;
            for (const QString &line : question) {
                hasText = hasText || !line.trimmed().isEmpty();
                QVERIFY2(fit::questionLineWidth(line) <= fit::questionTextWidth,
                         qPrintable(QStringLiteral("%1: %2").arg(code).arg(line)));
            }
            QVERIFY2(hasText, qPrintable(QString::number(code)));
            // The ten lines, shown in the real question box, fit its height unbroken.
            box.setLines(question);
            box.document()->setTextWidth(box.viewport()->width());
            QVERIFY2(box.document()->size().height() <= box.viewport()->height(), qPrintable(QString::number(code)));
            QCOMPARE(box.document()->lineCount(), 10);

            QStringList choices;
            for (int k = 1; k <= 4; ++k)
                choices << lineAt(lines, 100 + 10 * q + k);
            int shown = 0;
            for (int k = 1; k <= 4; ++k) {
                const QString &c = choices[k - 1];
                if (c == QLatin1String("jml"))
                    continue;
                ++shown;
                QVERIFY2(!c.trimmed().isEmpty(), qPrintable(QString::number(code)));
                const bool coverHidden = k <= 2 && choices[k + 1] == QLatin1String("jml");
                QVERIFY2(fit::choiceWidth(c) <= fit::choiceRoom(k, coverHidden),
                         qPrintable(QStringLiteral("%1 choice %2: %3").arg(code).arg(k).arg(c)));
            }
            QVERIFY(shown >= 2);
            const std::optional<int> right = rightChoice(qint16(code));
            QVERIFY2(right.has_value(), qPrintable(QString::number(code)));
            QVERIFY(*right >= 1 && *right <= 4);
            QVERIFY2(choices[*right - 1] != QLatin1String("jml"), qPrintable(QString::number(code)));
        }

        int pictures = 0;
        for (int q = 0; q < 10; ++q)
            pictures += exists(questionPicturePath(qint16(test + 10 * q)));
        QVERIFY2(pictures >= 2, qPrintable(QStringLiteral("%1 pictures").arg(pictures)));
    }

    void everyPictureIsABitmapThatFits()
    {
        const QDir images(contentRoot() + QStringLiteral("/images"));
        const QStringList files = images.entryList({QStringLiteral("*.bmp")}, QDir::Files);
        QVERIFY(files.size() >= 4 + 1 + 80);
        for (const QString &name : files) {
            QFile f(images.filePath(name));
            QVERIFY(f.open(QIODevice::ReadOnly));
            QImage image;
            try {
                image = decodeBitmap(f.readAll());
            } catch (...) {
                QFAIL(qPrintable(name + QStringLiteral(" is not a valid bitmap")));
            }
            QVERIFY2(!image.isNull() && image.width() <= 217 && image.height() <= 241, qPrintable(name));
            // Every picture belongs to a question of the catalogue, or is a shared one.
            const int code = name.section(u'.', 0, 0).toInt();
            QVERIFY2(name.startsWith(QLatin1String("defaut")) || name == QLatin1String("result.bmp") ||
                         (code >= 1000 && code <= 4990 && code % 10 == 0),
                     qPrintable(name));
        }
        for (const QString &d : {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")})
            QVERIFY(!loadPicture(defaultPicturePath(d)).isNull());
        QVERIFY(!loadPicture(closingPicturePath()).isNull());
    }

    void closingText()
    {
        const QString text = loadText(closingTextPath());
        QVERIFY(text.trimmed().size() > 20);
        Memo box(nullptr);
        box.setGeometry(16, 64, 369, 193);
        box.setFont(police(Face::Arial, 13));
        box.setLines(text.split(u'\n'));
        box.document()->setTextWidth(box.viewport()->width());
        QVERIFY(box.document()->size().height() <= box.viewport()->height());
    }
};

QTEST_MAIN(TestShippedContent)
#include "tst_shippedcontent.moc"
