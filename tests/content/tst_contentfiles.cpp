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
    // The files the program reads, named by where they are: a failure to open one names that file.
    void names_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("file"); // under the content root
        QTest::newRow("question file") << 0 << "data/1100.sci";
        QTest::newRow("question picture") << 1 << "images/4790.bmp";
        QTest::newRow("default picture") << 2 << "images/defaut2.bmp";
        QTest::newRow("closing text") << 3 << "data/ftst.sci";
        QTest::newRow("closing picture") << 4 << "images/result.bmp";
    }
    void names()
    {
        QFETCH(int, which);
        QFETCH(QString, file);
        const ContentPath paths[] = {questionFilePath(1100), questionPicturePath(4790),
                                     defaultPicturePath(QStringLiteral("2")), closingTextPath(), closingPicturePath()};
        ContentFixture content;
        QCOMPARE(::triedFile(paths[which]), content.root() + u'/' + file);
        content.write(file, "x");
        QCOMPARE(::triedFile(paths[which]), content.root() + u'/' + file);
    }

    // The file tried is the real one where its folder or itself is there under another case, the
    // name asked for where it is not.
    void realNamesTried_data()
    {
        QTest::addColumn<QString>("folder"); // what the fixture makes, "" for no data folder
        QTest::addColumn<QString>("entry");  // in that folder, "" for none
        QTest::addColumn<QString>("tried");
        QTest::newRow("there") << "data" << "1100.sci" << "data/1100.sci";
        QTest::newRow("other case") << "DATA" << "1100.SCI" << "DATA/1100.SCI";
        QTest::newRow("missing") << "Data" << "" << "Data/1100.sci";
        QTest::newRow("other test only") << "data" << "1200.sci" << "data/1100.sci";
        QTest::newRow("no data folder") << "" << "" << "data/1100.sci";
    }
    void realNamesTried()
    {
        QFETCH(QString, folder);
        QFETCH(QString, entry);
        QFETCH(QString, tried);
        ContentFixture content;
        QVERIFY(QDir(content.root()).rmdir(QStringLiteral("data")));
        if (!folder.isEmpty())
            QVERIFY(QDir(content.root()).mkdir(folder));
        if (!entry.isEmpty())
            content.write(folder + u'/' + entry, "x");
        QCOMPARE(::triedFile(questionFilePath(1100)), content.root() + u'/' + tried);
    }

    // A content folder found through a link is named where it really is: a teacher's folder of
    // chapters linked into ~/.local/share, or the build tree's link to the shipped content.
    void linkedRootNamedWhereItIs()
    {
        ContentFixture home;
        QTemporaryDir real;
        QVERIFY(QDir(real.path()).mkpath(QStringLiteral("chapitres/data")));
        QVERIFY(QDir(home.root()).removeRecursively());
        QVERIFY(QFile::link(real.path() + QStringLiteral("/chapitres"), home.root()));
        QCOMPARE(::triedFile(closingTextPath()), real.path() + QStringLiteral("/chapitres/data/ftst.sci"));
        QCOMPARE(contentRoot(), real.path() + QStringLiteral("/chapitres"));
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

    // A folder changed less than two seconds before is read afresh at each look-up: an entry
    // added within the same tick of the file system's clock leaves the folder's time as it was.
    void changeWithinOneClockTickIsSeen()
    {
        ContentFixture content;
        const std::string images = (content.root() + QStringLiteral("/images")).toStdString();
        const auto changed = std::filesystem::last_write_time(images); // made just now
        QVERIFY(!::exists(questionPicturePath(1110)));
        content.write(QStringLiteral("images/1110.bmp"), "x");
        std::filesystem::last_write_time(images, changed);
        QVERIFY(::exists(questionPicturePath(1110)));
    }
};

QTEST_GUILESS_MAIN(TestContentFiles)
#include "tst_contentfiles.moc"
