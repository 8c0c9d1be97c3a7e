// Where the user's idle time comes from: the X server's screen-saver extension, else
// the desktop's D-Bus services. None polls: each is asked at the schedule's own tick,
// and the answers of the X server and of Mutter between two inputs come without asking them.
#pragma once

#include "shell/services.h"

#include <QDBusConnection>
#include <memory>

// The X server's idle time on an X11 session, else the desktop's D-Bus services on
// the session bus; else a source that says why it cannot tell.
std::unique_ptr<IIdleTime> CreateIdleTime();
// The D-Bus services alone, on the given bus: the Mutter idle monitor, else the
// freedesktop screen saver.
std::unique_ptr<IIdleTime> CreateDBusIdleTime(const QDBusConnection &bus);
// The X server's screen-saver extension, or null when there is no X server or it lacks the extension.
std::unique_ptr<IIdleTime> CreateX11IdleTime(QString *whyNot = nullptr);
