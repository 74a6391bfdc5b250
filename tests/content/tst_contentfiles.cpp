// Tests of the content paths: the names the program gives, where they are found (each file in
// the first content folder that has it), what exists.
#include "content/contentfiles.h"
#include "contentfixture.h"

#include <QMap>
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
        QCOMPARE(contentFolders().value(0), real.path() + QStringLiteral("/chapitres"));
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

    // Each file is looked up on its own, in the teacher's folder ($XDG_DATA_HOME), then the
    // school's and the package's ($XDG_DATA_DIRS in order): the first folder that has it gives it,
    // and hides it in those below. The teacher's folder holds one chapter and one picture, the
    // school's a closing text, the package's everything.
    void eachFileFromTheFirstFolderThatHasIt_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("from");      // the folders that have it, in order: the first gives it
        QTest::addColumn<QString>("file");      // under the folder that gives it, "" for none
        QTest::addColumn<QString>("tried");     // under the teacher's folder when no folder has it
        QTest::newRow("the teacher's chapter") << 0 << "teacher package" << "data/1500.sci" << "";
        QTest::newRow("another chapter") << 1 << "package" << "data/1000.sci" << "";
        QTest::newRow("the teacher's picture, named in capitals") << 2 << "teacher package" << "Images/1510.BMP" << "";
        QTest::newRow("a picture the teacher has not") << 3 << "package" << "images/1520.bmp" << "";
        QTest::newRow("worked solutions the teacher has not") << 4 << "package" << "data/1500.cor" << "";
        QTest::newRow("closing text: the school's") << 5 << "school package" << "data/ftst.sci" << "";
        QTest::newRow("default picture") << 6 << "package" << "images/defaut1.bmp" << "";
        QTest::newRow("in no folder") << 7 << "" << "" << "data/1600.sci";
        QTest::newRow("in no folder, the teacher's folder named as it is") << 8 << "" << "" << "Images/1600.bmp";
    }
    void eachFileFromTheFirstFolderThatHasIt()
    {
        QFETCH(int, which);
        QFETCH(QString, from);
        QFETCH(QString, file);
        QFETCH(QString, tried);
        const ContentPath paths[] = {questionFilePath(1500),   questionFilePath(1000), questionPicturePath(1510),
                                     questionPicturePath(1520), solutionFilePath(1500), closingTextPath(),
                                     defaultPicturePath(QStringLiteral("1")), questionFilePath(1600),
                                     questionPicturePath(1600)};
        ContentFixture teacher;
        const QStringList below = teacher.addFoldersBelow({QStringLiteral("school"), QStringLiteral("package")});
        const QMap<QString, QString> folders{
            {QStringLiteral("teacher"), teacher.root()}, {QStringLiteral("school"), below[0]}, {QStringLiteral("package"), below[1]}};
        QVERIFY(QDir(teacher.root()).rename(QStringLiteral("images"), QStringLiteral("Images")));
        teacher.write(QStringLiteral("data/1500.sci"), "prof");
        teacher.write(QStringLiteral("Images/1510.BMP"), "prof");
        ContentFixture::writeUnder(below[0], QStringLiteral("data/ftst.sci"), "lycée");
        for (const char *name : {"data/1000.sci", "data/1500.sci", "data/1500.cor", "data/ftst.sci", "images/1510.bmp",
                                 "images/1520.bmp", "images/defaut1.bmp"})
            ContentFixture::writeUnder(below[1], QString::fromLatin1(name), "paquet");

        const ContentPath &path = paths[which];
        QStringList found;
        for (const FoundFile &f : findAll(path))
            found << folders.key(f.folder);
        QCOMPARE(found.join(u' '), from);
        const QString giver = folders.value(from.section(u' ', 0, 0));
        QCOMPARE(resolve(path), file.isEmpty() ? QString() : giver + u'/' + file);
        QCOMPARE(::exists(path), !file.isEmpty());
        QCOMPARE(triedFolder(path), file.isEmpty() ? teacher.root() : giver);
        QCOMPARE(::triedFile(path), file.isEmpty() ? teacher.root() + u'/' + tried : giver + u'/' + file);
        // What is read is the file found.
        if (!file.isEmpty())
            QCOMPARE(readContentFile(path, 100, QStringLiteral("trop grand")),
                     from.startsWith(QLatin1String("teacher")) ? QByteArray("prof")
                     : from.startsWith(QLatin1String("school")) ? QByteArray("lycée")
                                                                : QByteArray("paquet"));
    }

    // With no folder of the teacher's, the first folder below is the first place looked.
    void triedInTheFirstFolderThereIs()
    {
        ContentFixture teacher;
        const QStringList below = teacher.addFoldersBelow({QStringLiteral("school"), QStringLiteral("package")});
        QVERIFY(QDir(teacher.root()).removeRecursively());
        ContentFixture::writeUnder(below[1], QStringLiteral("data/1000.sci"), "paquet");
        QCOMPARE(contentFolders(), below);
        QCOMPARE(::triedFile(questionFilePath(1100)), below[0] + QStringLiteral("/data/1100.sci"));
        QCOMPARE(resolve(questionFilePath(1000)), below[1] + QStringLiteral("/data/1000.sci"));
    }

    // A folder reached twice, by XDG_DATA_DIRS naming XDG_DATA_HOME or through a link, is one
    // folder: a file there hides nothing.
    void aFolderReachedTwiceIsLookedInOnce()
    {
        ContentFixture teacher;
        QTemporaryDir other;
        QVERIFY(QFile::link(QFileInfo(teacher.root()).path(), other.path() + QStringLiteral("/linked")));
        qputenv("XDG_DATA_DIRS", (QFileInfo(teacher.root()).path() + u':' + other.path() + QStringLiteral("/linked")).toLocal8Bit());
        teacher.write(QStringLiteral("data/1000.sci"), "x");
        QCOMPARE(contentFolders(), QStringList{teacher.root()});
        QCOMPARE(findAll(questionFilePath(1000)).size(), 1);
    }

    // The folder orvane-check and orvane-export are given comes before every other.
    void folderPutOnTopComesFirst()
    {
        ContentFixture teacher;
        QTemporaryDir checked;
        teacher.write(QStringLiteral("data/1000.sci"), "x");
        teacher.write(QStringLiteral("data/1100.sci"), "x");
        ContentFixture::writeUnder(checked.path(), QStringLiteral("data/1100.sci"), "y");
        putOnTop(checked.path());
        const QStringList folders = contentFolders();
        const QString give1000 = resolve(questionFilePath(1000));
        const QString give1100 = resolve(questionFilePath(1100));
        const QString tried = ::triedFile(questionFilePath(1200));
        putOnTop(QString());
        QCOMPARE(folders, (QStringList{checked.path(), teacher.root()}));
        QCOMPARE(give1000, teacher.root() + QStringLiteral("/data/1000.sci"));
        QCOMPARE(give1100, checked.path() + QStringLiteral("/data/1100.sci"));
        QCOMPARE(tried, checked.path() + QStringLiteral("/data/1200.sci"));
        QCOMPARE(contentFolders(), QStringList{teacher.root()});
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

    // A folder changed within the last two seconds is listed afresh at each look-up: an entry
    // added within the same tick of the file system's clock, which leaves the folder's time as it
    // was, is seen all the same.
    void changeWithinTheSameTickIsSeen()
    {
        ContentFixture content;
        const std::string images = (content.root() + QStringLiteral("/images")).toStdString();
        const auto tick = std::filesystem::last_write_time(images);
        QVERIFY(!::exists(questionPicturePath(1110)));
        content.write(QStringLiteral("images/1110.bmp"), "x");
        std::filesystem::last_write_time(images, tick);
        QVERIFY(::exists(questionPicturePath(1110)));
    }
};

QTEST_GUILESS_MAIN(TestContentFiles)
#include "tst_contentfiles.moc"
