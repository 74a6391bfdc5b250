// Tests of the spoken forms of the formulae: the notations said as a teacher says them, and every
// notation the question bank writes said in words.
#include "content/spoken.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

namespace {

// Every text of the bank: titles, question lines, choices, figures, worked solutions.
QStringList bankTexts(QStringList *files)
{
    // The caller's list takes the name of each file that opened, so an empty list afterwards means
    // that nothing was read.
    QStringList texts;
    const QDir bank(QStringLiteral(ORVANE_BANK_DIR));
    for (const QString &name : bank.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
        QFile file(bank.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        *files << name;
        const QJsonObject chapter = QJsonDocument::fromJson(file.readAll()).object();
        // A missing key gives an empty string or an empty array, so a chapter without a title or a
        // question without a solution needs no check of its own. The empty strings this adds match
        // none of the patterns below.
        texts << chapter.value(QStringLiteral("title")).toString();
        for (const QJsonValue &q : chapter.value(QStringLiteral("questions")).toArray()) {
            const QJsonObject question = q.toObject();
            for (const char *key : {"text", "choices", "solution"}) {
                for (const QJsonValue &line : question.value(QLatin1String(key)).toArray())
                    texts << line.toString();
            }
            // The figure is a single string, where the three keys above hold arrays of lines; read
            // with toArray it would come out empty.
            texts << question.value(QStringLiteral("figure")).toString();
        }
    }
    return texts;
}

// A sign of a notation left as it is written: a power, a superscript, a half, a product or
// quotient between two signs, or after a word that was said ("10 puissance 4 .t").
const QRegularExpression &notationSign()
{
    // Three cases. The first is any one of the listed signs. The second is a full stop with no
    // space on either side: "G.M" matches, while in "1.2" the lookbehind refuses a stop between
    // two digits, so a choice's number passes. The third is a stop with a space before it and a
    // word character after it. A stop that ends a sentence has a space or nothing after it and
    // matches none of them.
    static const QRegularExpression p(
        QStringLiteral("[\\^²³½/·×√∫∑]|[\\w)\\]²³'](?<!\\d(?=\\.\\d))[.][\\w(\\[½]|\\s[.]\\w"));
    return p;
}

} // namespace

// The table in said_data fixes exact wordings. The two bank tests have no expected wording to
// compare with, so they look for traces of a failed reading: a sign left over, or a formula's word
// where a unit was due. A new reading needs its own row in the table, since a wrong wording that
// leaves no such trace passes the bank tests.
class TestSpoken : public QObject
{
    Q_OBJECT
  private slots:
    void said_data()
    {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("said");
        QTest::newRow("power of ten") << "10^-3" << "10 puissance moins 3";
        QTest::newRow("positive power of ten") << "10^6" << "10 puissance 6";
        QTest::newRow("power of a quantity") << "[H3O+] = 10^-pH" << "[H3O+] = 10 puissance moins pH";
        QTest::newRow("number times a power of ten")
            << "m = 5,98.10^24 kg" << "m = 5,98 fois 10 puissance 24 kilogramme";
        // A negative exponent on a unit is said "par" and loses its minus sign, and an exponent of
        // 1 is not said: L^-1 gives "par litre", s^-2 "par seconde carrée".
        QTest::newRow("mole per litre") << "mol.L^-1" << "mole par litre";
        QTest::newRow("metre per second squared") << "m.s^-2" << "mètre par seconde carrée";
        QTest::newRow("three units") << "v = 2,0.10^-3 mol.L^-1.s^-1"
                                     << "v = 2,0 fois 10 puissance moins 3 mole par litre par seconde";
        QTest::newRow("quotient of units after a number") << "g = 9,81 m/s²." << "g = 9,81 mètre par seconde carrée.";
        QTest::newRow("squares on both sides")
            << "G = 6,67.10^-11 N.m²/kg²." << "G = 6,67 fois 10 puissance moins 11 newton mètre carré par kilogramme carré.";
        QTest::newRow("cube over square") << "3,99.10^14 m³/s²" << "3,99 fois 10 puissance 14 mètre cube par seconde carrée";
        QTest::newRow("product of units after a number") << "h = 6,63.10^-34 J.s"
                                                         << "h = 6,63 fois 10 puissance moins 34 joule seconde";
        QTest::newRow("prefixed units") << "C = 4,7 µF, 15 mA, 72 km/h" << "C = 4,7 microfarad, 15 milliampère, 72 kilomètre par heure";
        QTest::newRow("unit in parentheses") << "en volts par mètre (V/m)." << "en volts par mètre (volt par mètre).";
        QTest::newRow("unit after en") << "(en mol/L)" << "(en mole par litre)";
        QTest::newRow("a unit alone, as a choice") << "N/C" << "newton par coulomb";
        // T and L could be tesla and litre, and N/C just above is read as units; here the slash
        // belongs to a formula and is said "sur", not "par".
        QTest::newRow("letters over letters are a quotient") << "F T/L, partant" << "F T sur L, partant";
        QTest::newRow("a letter after a clause is no unit") << "en position 1, K la relie" << "en position 1, K la relie";
        // By the SI prefixes, pH after a number could also be read as picohenry; it has to stay as
        // written.
        QTest::newRow("pH is no unit") << "un pH de 3,0 pH" << "un pH de 3,0 pH";
        QTest::newRow("products and a square") << "F = G.M.m / d²" << "F = G fois M fois m sur d au carré";
        QTest::newRow("caret square") << "F = G.M.m / d^2" << "F = G fois M fois m sur d au carré";
        QTest::newRow("squared bracket") << "/ (3,84.10^8)²" << "sur (3,84 fois 10 puissance 8) au carré";
        QTest::newRow("x between numbers") << "6,67.10^-11 x 5,98.10^24"
                                           << "6,67 fois 10 puissance moins 11 fois 5,98 fois 10 puissance 24";
        // Between two numbers x is said "fois", as in the row above; here it is a variable and
        // stays, and so do its two primes.
        QTest::newRow("x as a variable") << "x'' + (k/m) x = 0" << "x'' + (k sur m) x = 0";
        QTest::newRow("squares and cubes of letters") << "T² / r³ = 4.pi² / (G.M)."
                                                      << "T au carré sur r au cube = 4 fois pi au carré sur (G fois M).";
        QTest::newRow("derivative") << "u = L di/dt" << "u = L d i sur d t";
        // These squares mark the order of the derivative, so they become "deux" and not "au
        // carré".
        QTest::newRow("second derivative") << "d²q/dt²" << "d deux q sur d t deux";
        QTest::newRow("half-life") << "t½ et t1/2" << "t un demi et t un demi";
        QTest::newRow("a half times") << "½.C.uC²," << "un demi fois C fois uC au carré,";
        QTest::newRow("function of a product") << "Um.cos(2.pi.f.t)" << "Um fois cos(2 fois pi fois f fois t)";
        QTest::newRow("product after a power") << "6,0.cos(1,0.10^4.t)" << "6,0 fois cos(1,0 fois 10 puissance 4 fois t)";
        // Digit, stop, digit stays as written here, yet 5,98.10^24 above has the same shape and
        // its stop becomes "fois": a change to either reading must keep both rows.
        QTest::newRow("a choice's number") << "Réponse 1.2" << "Réponse 1.2";
        QTest::newRow("words and numbers unchanged") << "La Terre (masse M) et la Lune, 6 380 km."
                                                     << "La Terre (masse M) et la Lune, 6 380 kilomètre.";
        QTest::newRow("abbreviation with stops") << "(52 av. J.-C.)" << "(52 av. J.-C.)";
        QTest::newRow("sentence and ellipsis") << "Il vaut... On prend." << "Il vaut... On prend.";
        QTest::newRow("spaces kept") << "  a  =  b  " << "  a  =  b  ";
        QTest::newRow("a file's path") << "lu : /usr/share/orvane/data/1000.cor (ligne 3)."
                                       << "lu : /usr/share/orvane/data/1000.cor (ligne 3).";
    }
    void said()
    {
        QFETCH(QString, written);
        QFETCH(QString, said);
        QCOMPARE(spokenForm(written), said);
    }

    // Every notation the bank writes, whatever chapter is added or rewritten, is said in words:
    // a notation the reading does not know leaves one of its signs behind.
    void everyNotationOfTheBankIsSaid()
    {
        QStringList files;
        const QStringList texts = bankTexts(&files);
        QVERIFY2(!files.isEmpty(), ORVANE_BANK_DIR);
        QStringList left;
        int notations = 0;
        for (const QString &text : texts) {
            // Texts without a sign are not counted, so the count shows whether the loop tested
            // anything. With a count of 0, left would be empty too and the last check alone would
            // pass.
            if (!notationSign().match(text).hasMatch())
                continue;
            ++notations;
            const QString said = spokenForm(text);
            if (const QRegularExpressionMatch m = notationSign().match(said); m.hasMatch())
                left << QStringLiteral("%1\n  said: %2").arg(text, said);
        }
        QVERIFY2(notations > 0, "the bank writes no notation: it was not read");
        QVERIFY2(left.isEmpty(), qPrintable(left.join(u'\n')));
    }

    // Every quantity the bank writes with a unit notation ("9,81 m/s²", "24 L.mol^-1") is said
    // in units: a unit the table does not know is read as a formula, "sur", "fois", "puissance".
    void everyQuantityOfTheBankIsSaidInUnits()
    {
        QStringList files;
        const QStringList texts = bankTexts(&files);
        // Group 1 is the number, with its decimal comma and power of ten if it has them. Group 2
        // runs from the first letter to the next space, so it can take in a final comma or stop.
        // The lookbehind keeps the digit of a name such as "v2" from counting as a number.
        static const QRegularExpression quantity(
            QStringLiteral("(?<![\\w,.^])(\\d+(?:,\\d+)?(?:\\.10\\^-?\\d+)?) ([A-Za-zµΩ]\\S*)"));
        // A stop counts only with a letter or digit after it: "J.s" is kept, while "kg." at the
        // end of a sentence is a plain unit and is skipped.
        static const QRegularExpression unitNotation(QStringLiteral("[./^][A-Za-zµΩ0-9]|[²³]"));
        static const QRegularExpression formulaWords(QStringLiteral("\\b(sur|fois|puissance|au carré|au cube)\\b"));
        QStringList misread;
        int quantities = 0;
        for (const QString &text : texts) {
            for (QRegularExpressionMatchIterator it = quantity.globalMatch(text); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                const QString unit = m.captured(2);
                if (!unitNotation.match(unit).hasMatch())
                    continue;
                ++quantities;
                const QString said = spokenForm(m.captured(1) + u' ' + unit);
                // The number is said on its own and its length cut off, because it may rightly
                // hold formula words: "6,63.10^-34 J.s" starts with "6,63 fois 10 puissance moins
                // 34", and only " joule seconde" is searched. This needs the number to be said the
                // same way with and without its unit.
                const QString saidUnit = said.mid(spokenForm(m.captured(1)).size());
                if (formulaWords.match(saidUnit).hasMatch())
                    misread << QStringLiteral("%1 %2\n  said: %3").arg(m.captured(1), unit, said);
            }
        }
        QVERIFY2(quantities > 0, "the bank writes no quantity with a unit notation: it was not read");
        QVERIFY2(misread.isEmpty(), qPrintable(misread.join(u'\n')));
    }
};

// No application object is created, so nothing tested here may need a window or an event loop.
QTEST_APPLESS_MAIN(TestSpoken)
#include "tst_spoken.moc"
