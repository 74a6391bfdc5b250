// Tests of the answer key: rows found by question code, none for what the key does not hold.
#include "content/answerkey.h"

#include <QTest>

class TestAnswerKey : public QObject
{
    Q_OBJECT
  private slots:
    void lookUp_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("expected"); // 0: no row
        QTest::newRow("2010") << 2010 << 1;
        QTest::newRow("4720") << 4720 << 4;
        QTest::newRow("1190") << 1190 << 2;
        QTest::newRow("1000 first") << 1000 << 1;
        QTest::newRow("3090 last of 3000") << 3090 << 4;
        QTest::newRow("4790 last of 4700") << 4790 << 1;
        QTest::newRow("2130") << 2130 << 4;
        QTest::newRow("not a question code") << 1005 << 0;
        QTest::newRow("zero") << 0 << 0;
        QTest::newRow("past the catalogue") << 5000 << 0;
    }
    void lookUp()
    {
        QFETCH(int, code);
        QFETCH(int, expected);
        const std::optional<int> got = rightChoice(qint16(code));
        if (expected == 0) {
            QVERIFY(!got.has_value());
        } else {
            QVERIFY(got.has_value());
            QCOMPARE(*got, expected);
        }
    }

    // The seven tests written into the program, every row.
    void fixedRows()
    {
        const std::pair<int, std::array<int, 10>> rows[] = {
            {1000, {1, 2, 1, 2, 3, 2, 2, 1, 2, 3}}, {1100, {2, 3, 2, 1, 1, 2, 1, 2, 3, 2}},
            {2000, {4, 1, 2, 2, 2, 1, 2, 3, 2, 1}}, {2100, {2, 3, 1, 4, 1, 2, 1, 1, 1, 2}},
            {3000, {1, 1, 2, 1, 2, 4, 1, 2, 4, 4}}, {4000, {1, 2, 3, 3, 2, 1, 4, 2, 3, 2}},
            {4700, {1, 2, 4, 3, 3, 2, 2, 2, 1, 1}},
        };
        for (const auto &[test, choices] : rows) {
            for (int q = 0; q < 10; ++q)
                QCOMPARE(rightChoice(qint16(test + 10 * q)).value_or(0), choices[std::size_t(q)]);
        }
    }

    // Every row of the key, written in or added with the bank, names a choice 1 to 4.
    void everyRowInRange()
    {
        for (int code = 1000; code <= 4990; code += 10) {
            const std::optional<int> got = rightChoice(qint16(code));
            if (got)
                QVERIFY2(*got >= 1 && *got <= 4, qPrintable(QString::number(code)));
        }
    }
};

QTEST_APPLESS_MAIN(TestAnswerKey)
#include "tst_answerkey.moc"
