// The one copy of the program a pupil's session runs: a second start brings the running copy forward.
#pragma once

#include <QObject>
#include <QString>

class WindowRules;

// On the session bus, the running copy holds the program's name; a second start finds it there,
// asks it to come forward, and ends without opening a window of its own: a pupil who starts the
// program again, not seeing it behind another program's window, gets back to the test in
// progress, not a second welcome window over it. Without a session bus each start runs alone.
class OneCopy : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "fr.orvane.Orvane")
  public:
    // Takes the program's name on the bus; false when another copy holds it (and has been asked
    // to come forward).
    static bool takeName(const QString &name);
    // Brings these rules' windows forward when another start asks.
    OneCopy(const QString &name, WindowRules &rules);

  public slots:
    Q_SCRIPTABLE void Raise();

  private:
    WindowRules &m_rules;
};
