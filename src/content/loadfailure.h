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
