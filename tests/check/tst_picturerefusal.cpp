// Tests of what the checker tells a teacher of a picture the reader refuses.
#include "check/picturerefusal.h"
#include "fuzz/seeds.h"

#include <QRegularExpression>
#include <QTest>

class TestPictureRefusal : public QObject
{
    Q_OBJECT
  private slots:
    // Every refusal the reader makes of the seed pictures, one of each fault at least, is told
    // with its reason, its numbers written in.
    void everyRefusalHasItsReason_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        for (const seeds::Picture &p : seeds::pictures()) {
            if (p.expected.isNull())
                QTest::newRow(qPrintable(p.name)) << p.bytes;
        }
    }
    void everyRefusalHasItsReason()
    {
        QFETCH(QByteArray, bytes);
        try {
            decodeWindowsBitmap(bytes);
            QFAIL("the picture is read");
        } catch (const BitmapRefusal &refusal) {
            const auto [reason, advice] = refusalReason(refusal);
            QVERIFY(!reason.isEmpty());
            QVERIFY2(!reason.contains(QRegularExpression(QStringLiteral("%\\d"))), qPrintable(reason));
            QVERIFY2(!advice.contains(u'%'), qPrintable(advice));
        }
    }
};

QTEST_MAIN(TestPictureRefusal)
#include "tst_picturerefusal.moc"
