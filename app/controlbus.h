// Kinetra on the user's session bus: what the break cycle is doing, as properties
// that announce their changes, and the status icon's commands. The command line's
// verbs (app/controlcommand.h) speak to a running copy through it.
//
// Name org.kinetra.Kinetra, object /org/kinetra/Kinetra, interface org.kinetra.Kinetra1:
//   State               s  "waiting", "prompt", "break", "paused" or "off"
//   NextBreak           x  when the break prompt comes, Unix seconds; 0 when none is pending
//   SecondsToBreak      x  the time to it in whole minutes, rounded up, as seconds (what the
//                          tool tip says), so that it changes once a minute; 0 when none
//   PausedUntil         x  Unix seconds; 0 not paused, -1 paused until resumed
//   StretchNumber       i  during a break, the exercise's place in it from 1; else 0
//   StretchCount        i  during a break, the exercises in it; else 0
//   StretchTitle        s  during a break, the exercise's title; else empty
//   StretchSecondsLeft  i  during a break, its showing time left, rounded up; else 0
//   Status              s  the status sentence (the tool tip)
// Methods: StretchNow(), Pause(x seconds) (0: until resumed), PauseUntilTomorrow(),
// Resume(), SkipNextBreak(), ShowStatistics(), ShowOptions(). One that cannot act now
// answers the error org.kinetra.Kinetra1.Error.NotNow with the reason as its message.
// org.freedesktop.DBus.Properties.PropertiesChanged carries the properties that changed.
// The single-instance socket (app/controlsocket.h) asks the same adaptor the same methods.
#pragma once

#include "shell/services.h"

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QVariantMap>
#include <functional>

class BreakCycle;

// What a method of the interface answered: an empty error when it acted, else the D-Bus
// error's name and the reason. Both channels to the running copy carry it as it is.
struct ControlAnswer
{
    QString error;
    QString message;
};

namespace ControlBus {
inline const QString Service = QStringLiteral("org.kinetra.Kinetra");
inline const QString Path = QStringLiteral("/org/kinetra/Kinetra");
inline const QString Interface = QStringLiteral("org.kinetra.Kinetra1");
inline const QString NotNow = QStringLiteral("org.kinetra.Kinetra1.Error.NotNow");
} // namespace ControlBus

class ControlAdaptor : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kinetra.Kinetra1")
    Q_PROPERTY(QString State READ state)
    Q_PROPERTY(qlonglong NextBreak READ nextBreak)
    Q_PROPERTY(qlonglong SecondsToBreak READ secondsToBreak)
    Q_PROPERTY(qlonglong PausedUntil READ pausedUntil)
    Q_PROPERTY(int StretchNumber READ stretchNumber)
    Q_PROPERTY(int StretchCount READ stretchCount)
    Q_PROPERTY(QString StretchTitle READ stretchTitle)
    Q_PROPERTY(int StretchSecondsLeft READ stretchSecondsLeft)
    Q_PROPERTY(QString Status READ status)

public:
    ControlAdaptor(QObject *object, BreakCycle &cycle, const Services &services);

    QString state() const;
    qlonglong nextBreak() const;
    qlonglong secondsToBreak() const;
    qlonglong pausedUntil() const;
    int stretchNumber() const;
    int stretchCount() const;
    QString stretchTitle() const;
    int stretchSecondsLeft() const;
    QString status() const;
    // Every property by its name on the bus.
    QVariantMap properties() const;

    // Calls a method of the interface by its name on the bus; argument: Pause's seconds.
    ControlAnswer call(const QString &method, qlonglong argument = 0);

    // Changes are announced on this connection from now on.
    void announceOn(const QDBusConnection &bus);
    // Sends what changed since the last announcement, if anything did, on the bus and to
    // the listener.
    void announce();
    // Told each change as the bus is; one listener, null for none.
    void setChangeListener(std::function<void(const QVariantMap &changed)> listener);

    // The call's own message comes last; it is no argument on the bus.
public slots:
    void StretchNow(const QDBusMessage &call);
    void Pause(qlonglong seconds, const QDBusMessage &call);
    void PauseUntilTomorrow(const QDBusMessage &call);
    void Resume(const QDBusMessage &call);
    void SkipNextBreak(const QDBusMessage &call);
    void ShowStatistics(const QDBusMessage &call);
    void ShowOptions(const QDBusMessage &call);

private:
    // An error reply with the reason, when there is one.
    void reply(const QDBusMessage &call, const ControlAnswer &answer);
    // Answers first and opens the modal window from the event loop afterwards.
    ControlAnswer openLater(const std::function<void()> &window);
    static bool windowOpen();

    BreakCycle &m_cycle;
    Services m_services;
    QDBusConnection m_bus{QString()};
    bool m_announcing = false;
    QVariantMap m_sent;
    std::function<void(const QVariantMap &)> m_listener;
    bool m_opening = false; // a window asked for is about to open or is open
};

// The object the adaptor serves, published on a bus.
class ControlObject : public QObject
{
    Q_OBJECT
public:
    ControlObject(BreakCycle &cycle, const Services &services, QObject *parent = nullptr);
    ~ControlObject() override;

    // Registers the object and asks for the name. Without a connected bus nothing
    // happens; a name another holds is left to it. True when the name is ours.
    bool publish(const QDBusConnection &bus);
    ControlAdaptor *adaptor() const { return m_adaptor; }

private:
    ControlAdaptor *m_adaptor;
    QDBusConnection m_bus{QString()};
    bool m_registered = false;
    bool m_ownsName = false;
};
