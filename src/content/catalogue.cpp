// The built-in catalogue: the four subjects and the ten chapter titles of each.
#include "content/catalogue.h"

// Holds the subjects and chapter titles as fixed data and does the arithmetic that turns positions
// into numeric codes. The codes build on each other: testCode adds hundreds to a subject code and
// questionCode adds tens to the result, so subject 2000, chapter index 3 and question 4 give 2300,
// then 2340. subjectHeader searches the table returned here, while chapterTitles switches on the
// same four codes written out again, so a code changed in one place must be changed in the other.
const std::array<Subject, 4> &subjects()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for callers to hold.
    static const std::array<Subject, 4> table{{
        {QStringLiteral("Physique"), QStringLiteral("Physique"), QStringLiteral("physique"), 1000},
        {QStringLiteral("Chimie"), QStringLiteral("Chimie"), QStringLiteral("Chimie"), 2000},
        {QStringLiteral("Spécialité Physique"), QStringLiteral("Spécialité physique"),
         QStringLiteral("Spécialité physique"), 3000},
        {QStringLiteral("Spécialité Chimie"), QStringLiteral("Spécialité chimie"), QStringLiteral("Spécialité chimie"),
         4000},
    }};
    return table;
}

QStringList chapterTitles(qint16 subjectCode)
{
    switch (subjectCode) {
    case 1000:
        return {QStringLiteral("Gravitation, Satellites, Chute libre"),
                QStringLiteral("Champ magnétique"),
                QStringLiteral("Champ électrostatique"),
                QStringLiteral("Travail, energie, puissance"),
                QStringLiteral("Systèmes oscillants"),
                QStringLiteral("Oscillateurs mécaniques"),
                QStringLiteral("Oscillateurs électriques"),
                QStringLiteral("La lumière"),
                QStringLiteral("Niveau d energie des atomes"),
                QStringLiteral("Le laser")};
    case 2000:
        return {QStringLiteral("Stéréochimie"),
                QStringLiteral("Cinétique"),
                QStringLiteral("Acides et bases en solution"),
                QStringLiteral("Acides forts, bases fortes"),
                QStringLiteral("Acides faibles, bases faibles"),
                QStringLiteral("Dosages"),
                QStringLiteral("Parfums et savons 1"),
                QStringLiteral("Parfums et savons 2"),
                QStringLiteral("Histoire des médicaments"),
                QStringLiteral("Aspirine")};
    case 3000:
        return {QStringLiteral("Lentilles minces"),         QStringLiteral("Oeil et loupe"),
                QStringLiteral("La lunette astronomique"),  QStringLiteral("Le microscope"),
                QStringLiteral("Généralités électronique"), QStringLiteral("Oscillateurs électriques"),
                QStringLiteral("Ondes hertziennnes"),       QStringLiteral("Principe de la télévision"),
                QStringLiteral("Le signal vidéo"),          QStringLiteral("Révision générale")};
    case 4000:
        return {QStringLiteral("Verrerie et technique de laboratoire"),
                QStringLiteral("Généralités sur les dosages"),
                QStringLiteral("Les ions dans les boissons"),
                QStringLiteral("Acidité des boissons"),
                QStringLiteral("Arômes et colorants"),
                QStringLiteral("Généralité chimie organique"),
                QStringLiteral("Sucres et edulcorants"),
                QStringLiteral("Ecoles ingénieurs 1"),
                QStringLiteral("Ecoles ingénieurs 2"),
                QStringLiteral("Ecoles ingénieurs 3")};
    default:
        // Only a bare subject code matches: a test code such as 1100 ends here too and gives an
        // empty list.
        return {};
    }
}

qint16 testCode(qint16 subjectCode, int chapterIndex)
{
    // The sum is made in int and then narrowed. Indexes 0 to 9 stay within the subject's thousand:
    // 4000 + 100 * 9 is 4900, well inside qint16.
    return qint16(subjectCode + 100 * chapterIndex);
}

qint16 questionCode(qint16 testCode, int q)
{
    // The step of 10 must match the one BitBtn4Click adds to move to the next question. With q at
    // 9, test 1200 gives 1290; a q of 10 would give 1300, the code of another test.
    return qint16(testCode + 10 * q);
}

QString subjectHeader(qint16 subjectCode)
{
    for (const Subject &s : subjects()) {
        if (s.code == subjectCode)
            return s.header;
    }
    return {};
}
