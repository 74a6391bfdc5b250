// Where the content files are (the program's fixed names, the folder they are found in) and reading them.
#pragma once

#include <QByteArray>
#include <QString>

// A content file: where it sits under the content root (folder "data", file "1100.sci").
struct ContentPath {
    QString folder;
    QString file;
    // The real file once looked up (located()); empty when not looked up yet.
    QString found;
};

ContentPath questionFilePath(qint16 testCode);
ContentPath questionPicturePath(qint16 questionCode);
ContentPath defaultPicturePath(const QString &imagedefaut);
ContentPath closingTextPath();
ContentPath closingPicturePath();

// The content root, its links resolved: the first folder "orvane" of the XDG data directories,
// else ../share/orvane beside the executable; empty when there is none.
QString contentRoot();

// The real file of a content path, its folder and file names matched without regard to
// case; empty when there is no such entry.
QString resolve(const ContentPath &path);

// The file the program reads for a content path, or tries to when there is none: its real folder
// and file names where they are there, else the names it asks for, under the content root (under
// ../share/orvane beside the executable, the last place looked, when there is no root). This
// is the file a failure to open names.
QString triedFile(const ContentPath &path);

// The same content path with its real file looked up once, so that a test of its existence
// and its reading then concern the same file.
ContentPath located(const ContentPath &path);

// The bytes of the regular file of a content path, when it holds at most limit bytes. Throws
// LoadFailure("Ne peut ouvrir le fichier <triedFile(path)>") when it cannot be
// opened or read, LoadFailure(tooLarge) when it holds more; never reads more than limit + 1
// bytes, and none when its size is over the limit.
QByteArray readContentFile(const ContentPath &path, qint64 limit, const QString &tooLarge);

// True for a regular file (read-only included); folders, missing entries and anything
// else count as absent.
bool exists(const ContentPath &path);
