// A content tree of the test's own in a temporary folder, found through XDG_DATA_HOME, with
// folders below it when a test adds them.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

class ContentFixture
{
  public:
    ContentFixture()
    {
        qputenv("XDG_DATA_HOME", m_dir.path().toLocal8Bit());
        qputenv("XDG_DATA_DIRS", (m_dir.path() + QStringLiteral("/none")).toLocal8Bit());
        QDir(m_dir.path()).mkpath(QStringLiteral("orvane/data"));
        QDir(m_dir.path()).mkpath(QStringLiteral("orvane/images"));
    }

    // Writes a file under the content folder, "data/1100.sci" for example.
    QString write(const QString &relative, const QByteArray &bytes) const { return writeUnder(root(), relative, bytes); }

    QString root() const { return m_dir.path() + QStringLiteral("/orvane"); }

    // Content folders below this one (a school's, then the package's, say), found through
    // XDG_DATA_DIRS in the order named; returns their roots, each a folder "orvane".
    QStringList addFoldersBelow(const QStringList &names) const
    {
        QStringList dirs, roots;
        for (const QString &name : names) {
            dirs << m_dir.path() + u'/' + name;
            roots << dirs.last() + QStringLiteral("/orvane");
            QDir().mkpath(roots.last());
        }
        qputenv("XDG_DATA_DIRS", dirs.join(u':').toLocal8Bit());
        return roots;
    }

    // Writes a file under another content folder.
    static QString writeUnder(const QString &folder, const QString &relative, const QByteArray &bytes)
    {
        const QString path = folder + u'/' + relative;
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            qFatal("cannot write the fixture %s", qPrintable(path));
        return path;
    }

  private:
    QTemporaryDir m_dir;
};
