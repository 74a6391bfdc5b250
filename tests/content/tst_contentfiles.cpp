// Tests of the content paths: the names the program gives, where they are found, what exists.
#include "content/contentfiles.h"
#include "contentfixture.h"

#include <QTest>

#include <chrono>
#include <filesystem>

class TestContentFiles : public QObject
{
    Q_OBJECT
  private slots:
    void names()
    {
        QCOMPARE(questionFilePath(1100).shown, QStringLiteral("c:\\orvane\\data\\1100.sci"));
        QCOMPARE(questionPicturePath(1110).shown, QStringLiteral("c:\\orvane\\images\\1110.bmp"));
        QCOMPARE(questionPicturePath(4790).file, QStringLiteral("4790.bmp"));
        QCOMPARE(defaultPicturePath(QStringLiteral("2")).shown, QStringLiteral("C:\\orvane\\images\\defaut2.bmp"));
        QCOMPARE(closingTextPath().shown, QStringLiteral("c:\\orvane\\data\\ftst.sci"));
        QCOMPARE(closingPicturePath().shown, QStringLiteral("C:\\orvane\\images\\result.bmp"));
    }

    void existence_data()
    {
        QTest::addColumn<QString>("entry"); // what the fixture makes
        QTest::addColumn<bool>("isFolder");
        QTest::addColumn<bool>("exists");
        QTest::newRow("plain") << "data/1100.sci" << false << true;
        QTest::newRow("upper-case name") << "data/1100.SCI" << false << true;
        QTest::newRow("upper-case folder") << "DATA/1100.sci" << false << true;
        QTest::newRow("folder in its place") << "data/1100.sci" << true << false;
        QTest::newRow("other test") << "data/1200.sci" << false << false;
        QTest::newRow("similar name") << "data/1100.sci.bak" << false << false;
    }
    void existence()
    {
        QFETCH(QString, entry);
        QFETCH(bool, isFolder);
        QFETCH(bool, exists);
        ContentFixture content;
        QDir(content.root()).rmdir(QStringLiteral("data"));
        const QString folder = entry.section(u'/', 0, 0);
        QDir(content.root()).mkpath(folder);
        if (isFolder)
            QDir(content.root()).mkpath(entry);
        else
            content.write(entry, "x");
        QCOMPARE(::exists(questionFilePath(1100)), exists);
    }

    void readOnlyFileExists()
    {
        ContentFixture content;
        const QString path = content.write(QStringLiteral("images/1110.bmp"), "x");
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
        QVERIFY(::exists(questionPicturePath(1110)));
    }

    void mixedCaseResolves()
    {
        ContentFixture content;
        QDir(content.root()).rename(QStringLiteral("images"), QStringLiteral("Images"));
        const QString path = content.write(QStringLiteral("Images/Defaut2.bmp"), "x");
        QCOMPARE(resolve(defaultPicturePath(QStringLiteral("2"))), path);
        QVERIFY(resolve(defaultPicturePath(QStringLiteral("3"))).isEmpty());
    }

    void xdgDataHomeComesFirst()
    {
        ContentFixture home;
        QTemporaryDir other;
        QDir(other.path()).mkpath(QStringLiteral("orvane/data"));
        qputenv("XDG_DATA_DIRS", other.path().toLocal8Bit());
        QCOMPARE(contentRoot(), home.root());
        QDir(home.root()).removeRecursively();
        QCOMPARE(contentRoot(), other.path() + QStringLiteral("/orvane"));
    }

    // A folder's listing is kept between look-ups while the folder is unchanged; an entry added,
    // renamed or removed is seen at the next look-up all the same.
    void changeInAKeptFolderIsSeen()
    {
        ContentFixture content;
        const QString images = content.root() + QStringLiteral("/images");
        // As if last changed an hour ago: the next look-up keeps the folder's listing.
        const auto age = [&images] {
            std::filesystem::last_write_time(images.toStdString(), std::filesystem::file_time_type::clock::now() -
                                                                       std::chrono::hours(1));
        };
        age();
        QVERIFY(!::exists(questionPicturePath(1110)));
        content.write(QStringLiteral("images/1110.BMP"), "x");
        QVERIFY(::exists(questionPicturePath(1110)));
        age();
        QVERIFY(::exists(questionPicturePath(1110)));
        QVERIFY(QFile::rename(images + QStringLiteral("/1110.BMP"), images + QStringLiteral("/1120.bmp")));
        QVERIFY(!::exists(questionPicturePath(1110)));
        QVERIFY(::exists(questionPicturePath(1120)));
    }
};

QTEST_GUILESS_MAIN(TestContentFiles)
#include "tst_contentfiles.moc"
