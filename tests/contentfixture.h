// A content tree of the test's own in a temporary folder, found through XDG_DATA_HOME.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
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

    // Writes a file under the content root, "data/1100.sci" for example.
    QString write(const QString &relative, const QByteArray &bytes) const
    {
        const QString path = root() + u'/' + relative;
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            qFatal("cannot write the fixture %s", qPrintable(path));
        return path;
    }

    QString root() const { return m_dir.path() + QStringLiteral("/orvane"); }

  private:
    QTemporaryDir m_dir;
};
