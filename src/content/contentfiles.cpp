// Where the content files are (the program's fixed names, the folder they are found in) and reading them.
#include "content/contentfiles.h"

#include "content/loadfailure.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>

#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The content folder that would sit beside the executable.
QString besideExecutable()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/orvane"));
}

// A folder's entries as read, and the folder's modification time then (ms since the epoch).
struct Listing {
    qint64 modified;
    QStringList entries;
};

// The entries of a folder. A listing is kept while the folder's modification time stays the same:
// adding, removing or renaming an entry changes it, so what changes on disk is seen at the next
// look-up. A folder changed less than two seconds before is read afresh each time, since a change
// within the same tick of the file system's clock would leave that time as it was.
QStringList entriesOf(const QString &dir)
{
    static QHash<QString, Listing> listings;
    const qint64 modified = QFileInfo(dir).lastModified().toMSecsSinceEpoch();
    const auto kept = listings.constFind(dir);
    if (kept != listings.cend() && kept->modified == modified)
        return kept->entries;
    const QStringList entries =
        QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    if (QDateTime::currentMSecsSinceEpoch() - modified >= 2000)
        listings.insert(dir, {modified, entries});
    else
        listings.remove(dir);
    return entries;
}

// The entry of dir named like name, the exact name first, then any case.
QString findEntry(const QString &dir, const QString &name)
{
    const QStringList entries = entriesOf(dir);
    if (entries.contains(name))
        return dir + u'/' + name;
    for (const QString &entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir + u'/' + entry;
    }
    return {};
}

// The folder put above the others (putOnTop), empty when there is none.
QString &topFolder()
{
    static QString dir;
    return dir;
}

// The entry of a content path in one content folder: its real file, else empty.
QString entryIn(const QString &root, const ContentPath &path)
{
    const QString folder = findEntry(root, path.folder);
    return folder.isEmpty() ? QString() : findEntry(folder, path.file);
}

// Every real file of a content path in these content folders, in their order.
QList<FoundFile> findIn(const QStringList &folders, const ContentPath &path)
{
    QList<FoundFile> all;
    for (const QString &f : folders) {
        const QString file = entryIn(f, path);
        if (!file.isEmpty())
            all.append({f, file});
    }
    return all;
}

// Where the look-up of a content path leads: the content folder and its real file when one has
// it (found), else the folder and the file the program tries for it.
struct LookUp {
    QString folder;
    QString file;
    bool found;
};

LookUp lookUp(const ContentPath &path)
{
    const QStringList folders = path.within.isEmpty() ? contentFolders() : QStringList{path.within};
    const QList<FoundFile> all = findIn(folders, path);
    if (!path.found.isEmpty()) {
        // Looked up before: that same file, in the folder that has it.
        for (const FoundFile &f : all) {
            if (f.file == path.found)
                return {f.folder, f.file, true};
        }
        return {folders.value(0, besideExecutable()), path.found, true};
    }
    if (!all.isEmpty())
        return {all.first().folder, all.first().file, true};
    const QString asked = path.folder + u'/' + path.file;
    if (folders.isEmpty())
        return {besideExecutable(), besideExecutable() + u'/' + asked, false};
    const QString folder = findEntry(folders.first(), path.folder);
    return {folders.first(), folder.isEmpty() ? folders.first() + u'/' + asked : folder + u'/' + path.file, false};
}

LoadFailure cannotOpen(const ContentPath &path)
{
    return LoadFailure(QStringLiteral("Ne peut ouvrir le fichier %1").arg(triedFile(path)));
}

} // namespace

ContentPath questionFilePath(qint16 testCode)
{
    return {QStringLiteral("data"), QString::number(testCode) + QStringLiteral(".sci"), {}, {}};
}

ContentPath questionPicturePath(qint16 questionCode)
{
    return {QStringLiteral("images"), QString::number(questionCode) + QStringLiteral(".bmp"), {}, {}};
}

ContentPath figureDescriptionPath(qint16 questionCode)
{
    return {QStringLiteral("images"), QString::number(questionCode) + QStringLiteral(".txt"), {}, {}};
}

ContentPath solutionFilePath(qint16 testCode)
{
    return {QStringLiteral("data"), QString::number(testCode) + QStringLiteral(".cor"), {}, {}};
}

ContentPath defaultPicturePath(const QString &imagedefaut)
{
    return {QStringLiteral("images"), QStringLiteral("defaut") + imagedefaut + QStringLiteral(".bmp"), {}, {}};
}

ContentPath ofChapter(const ContentPath &path, qint16 testCode)
{
    ContentPath p = path;
    const LookUp chapter = lookUp(questionFilePath(testCode));
    if (chapter.found)
        p.within = chapter.folder;
    return p;
}

ContentPath closingTextPath()
{
    return {QStringLiteral("data"), QStringLiteral("ftst.sci"), {}, {}};
}

ContentPath closingPicturePath()
{
    return {QStringLiteral("images"), QStringLiteral("result.bmp"), {}, {}};
}

QStringList contentFolders()
{
    QStringList candidates;
    if (!topFolder().isEmpty())
        candidates << topFolder();
    for (const QString &data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        candidates << data + QStringLiteral("/orvane");
    candidates << besideExecutable();
    QStringList folders;
    for (const QString &candidate : candidates) {
        const QFileInfo info(candidate);
        // Found through links, such as a folder of chapters linked into ~/.local/share, its files
        // are named by where they really are; a folder reached twice is looked in once.
        if (info.isDir() && !folders.contains(info.canonicalFilePath()))
            folders << info.canonicalFilePath();
    }
    return folders;
}

void putOnTop(const QString &dir)
{
    topFolder() = dir;
}

QString resolve(const ContentPath &path)
{
    const LookUp l = lookUp(path);
    return l.found ? l.file : QString();
}

QList<FoundFile> findAll(const ContentPath &path)
{
    return findIn(contentFolders(), path);
}

QString triedFolder(const ContentPath &path)
{
    return lookUp(path).folder;
}

QString triedFile(const ContentPath &path)
{
    return lookUp(path).file;
}

ContentPath located(const ContentPath &path)
{
    ContentPath p = path;
    p.found = resolve(path);
    return p;
}

// Opens the regular file of a content path for reading. Only a regular file is read: a FIFO
// would wait for a writer and a device may never end. What is checked is what was opened, so
// that an entry swapped between a look and the opening cannot slip through; the opening itself
// does not wait (a FIFO with no writer).
static void openForReading(const ContentPath &path, QFile &file)
{
    const QString name = resolve(path);
    if (name.isEmpty())
        throw cannotOpen(path);
    const int fd = ::open(QFile::encodeName(name).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        throw cannotOpen(path);
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
        !file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throw cannotOpen(path);
    }
}

// Reads on from an open content file until bytes holds n bytes or the file ends.
static void readUpTo(QFile &file, const ContentPath &path, QByteArray &bytes, qint64 n)
{
    char chunk[64 * 1024];
    while (bytes.size() < n) {
        const qint64 got = file.read(chunk, std::min<qint64>(sizeof chunk, n - bytes.size()));
        if (got < 0)
            throw cannotOpen(path); // a read error, /proc/self/mem for one
        if (got == 0)
            break;
        bytes.append(chunk, got);
    }
}

QByteArray readContentFile(const ContentPath &path, qint64 limit, const QString &tooLarge)
{
    QFile file;
    openForReading(path, file);
    if (file.size() > limit)
        throw LoadFailure(tooLarge);
    // Files such as those under /proc give a size of 0 whatever they hold: one byte over the
    // limit is read at most, and that is enough to tell.
    QByteArray bytes;
    bytes.reserve(file.size() + 1);
    readUpTo(file, path, bytes, limit + 1);
    if (bytes.size() > limit)
        throw LoadFailure(tooLarge);
    return bytes;
}

QByteArray readContentStart(const ContentPath &path, qint64 head, const std::function<qint64(const QByteArray &)> &extent)
{
    QFile file;
    openForReading(path, file);
    QByteArray bytes;
    readUpTo(file, path, bytes, head);
    const qint64 n = extent(bytes);
    if (bytes.size() > n)
        bytes.truncate(n);
    bytes.reserve(std::min(n, std::max(file.size(), head)));
    readUpTo(file, path, bytes, n);
    return bytes;
}

bool exists(const ContentPath &path)
{
    const QString file = resolve(path);
    return !file.isEmpty() && QFileInfo(file).isFile();
}
