// The one failure the program reports: a content file that cannot be loaded, with its message.
#pragma once

#include <QString>

class LoadFailure
{
  public:
    explicit LoadFailure(QString message) : m_message(std::move(message)) {}
    const QString &message() const { return m_message; }

  private:
    QString m_message;
};

// The messages of the two loads whose content is refused, as the error box shows them before
// its full stop.
inline QString textTooLarge()
{
    return QStringLiteral("Le texte est supérieur à 32 K");
}
inline QString badBitmap()
{
    return QStringLiteral("Image bitmap incorrecte");
}
