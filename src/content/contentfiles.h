// Where the content files are (the program's fixed names, the folder they are found in) and reading them.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// A content file: where it sits in a content folder (folder "data", file "1100.sci").
struct ContentPath {
    QString folder;
    QString file;
    // The real file once looked up (located()); empty when not looked up yet.
    QString found;
    // The one content folder it is looked up in (ofChapter()); empty for all of them.
    QString within;
};

ContentPath questionFilePath(qint16 testCode);
ContentPath questionPicturePath(qint16 questionCode);
// What a question's picture shows, told to a pupil who cannot see it: a text file beside the
// picture, named like it with the extension .txt ("1110.txt" for "1110.bmp"). Content made
// without descriptions has none, and that is no error.
ContentPath figureDescriptionPath(qint16 questionCode);
// The worked solutions of a test, shown by the corrigé: a text file beside the question file,
// named like it with the extension .cor ("1100.cor" for "1100.sci"). Content made without
// them has none, and that is no error.
ContentPath solutionFilePath(qint16 testCode);
ContentPath defaultPicturePath(const QString &imagedefaut);

// A chapter's own file (a question's picture, its description, the chapter's worked solutions),
// looked up only in the content folder the chapter's question file is found in: the same codes in
// another folder were written for other questions, and a teacher's chapter would show the
// package's pictures of its own questions. When no folder has the question file, the path as it is.
ContentPath ofChapter(const ContentPath &path, qint16 testCode);
ContentPath closingTextPath();
ContentPath closingPicturePath();

// The content folders a file is looked up in, in order, their links resolved and each once: the
// folder put on top (putOnTop), the folder "orvane" of $XDG_DATA_HOME, of each $XDG_DATA_DIRS
// entry in turn, then ../share/orvane beside the executable; only those that are folders.
QStringList contentFolders();

// Puts a folder above all the others for the rest of the process: orvane-check and orvane-export
// read a teacher's folder as the program reads its first content folder, over all the others.
void putOnTop(const QString &dir);

// The real file of a content path: the first content folder that has an entry of its folder and
// file names, matched without regard to case; empty when no content folder has one.
QString resolve(const ContentPath &path);

// A content path as found in one content folder: that folder and the real file in it.
struct FoundFile {
    QString folder;
    QString file;
};

// Every real file of a content path, one for each content folder that has one, in the folders'
// order: the first is the one read, the others are hidden by it.
QList<FoundFile> findAll(const ContentPath &path);

// The content folder of triedFile(path): the one the file is found in, else the first one (else
// ../share/orvane beside the executable).
QString triedFolder(const ContentPath &path);

// The file the program reads for a content path, or tries to when no content folder has it:
// then its real folder name where the first content folder has it, else the names it asks for,
// under that first folder (under ../share/orvane beside the executable, the last place looked,
// when there is none). This is the file a failure to open names.
QString triedFile(const ContentPath &path);

// The same content path with its real file looked up once, so that a test of its existence
// and its reading then concern the same file.
ContentPath located(const ContentPath &path);

// The bytes of the regular file of a content path, when it holds at most limit bytes. Throws
// LoadFailure("Ne peut ouvrir le fichier <triedFile(path)>") when it cannot be
// opened or read, LoadFailure(tooLarge) when it holds more; never reads more than limit + 1
// bytes, and none when its size is over the limit.
QByteArray readContentFile(const ContentPath &path, qint64 limit, const QString &tooLarge);

// The start of the regular file of a content path, as long as its own first bytes say: its
// first head bytes, then on to extent(those bytes) bytes in all, fewer when the file ends
// first. Throws what readContentFile throws when the file cannot be opened or read, and what
// extent throws.
QByteArray readContentStart(const ContentPath &path, qint64 head, const std::function<qint64(const QByteArray &)> &extent);

// True for a regular file (read-only included); folders, missing entries and anything
// else count as absent.
bool exists(const ContentPath &path);
