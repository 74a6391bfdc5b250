// The one copy of the program a pupil's session runs: a second start brings the running copy forward.
#include "app/onecopy.h"

#include "kit/windowrules.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>

namespace {

QString path(const QString &name)
{
    return u'/' + QString(name).replace(u'.', u'/');
}

} // namespace

bool OneCopy::takeName(const QString &name)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return true;
    if (bus.registerService(name))
        return true;
    // Another copy holds the name: it comes forward, and this start ends.
    bus.call(QDBusMessage::createMethodCall(name, path(name), name, QStringLiteral("Raise")), QDBus::Block, 5000);
    return false;
}

OneCopy::OneCopy(const QString &name, WindowRules &rules) : QObject(&rules), m_rules(rules)
{
    QDBusConnection::sessionBus().registerObject(path(name), this, QDBusConnection::ExportScriptableSlots);
}

void OneCopy::Raise()
{
    m_rules.bringForward();
}
