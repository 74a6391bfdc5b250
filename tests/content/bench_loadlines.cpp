// Benchmark: loading a full-size (32 KB) question file.
#include "content/textfile.h"
#include "contentfixture.h"

#include <QTest>

// Fills a chapter file with accented lines up to the size limit, then times loadLines on it, path
// lookup included.
class BenchLoadLines : public QObject
{
    Q_OBJECT
  private slots:
    void fullFile()
    {
        ContentFixture content;
        QByteArray bytes;
        const QByteArray line = "Un satellite de masse m = 1,0.10^3 kg d\xE9"
                                "crit une orbite \x9C";
        // The 2 is the CRLF, counted beforehand so that the file never passes maxTextBytes.
        while (bytes.size() + line.size() + 2 <= maxTextBytes)
            bytes += line + "\r\n";
        content.write(QStringLiteral("data/1100.sci"), bytes);
        QStringList lines;
        QBENCHMARK
        {
            lines = loadLines(questionFilePath(1100));
        }
        QVERIFY(lines.size() > 400);
    }
};

QTEST_GUILESS_MAIN(BenchLoadLines)
#include "bench_loadlines.moc"
