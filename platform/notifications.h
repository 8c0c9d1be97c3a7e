// The notice before a break as a desktop notification (org.freedesktop.Notifications),
// with buttons to delay or skip the break where the notification server shows actions.
// Every call is asynchronous, so the program never waits on the bus, and a server that
// is not running is never started for us: without one nothing is shown.
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <functional>

class QDBusMessage;

class DesktopNotice final : public QObject
{
    Q_OBJECT
public:
    explicit DesktopNotice(const QDBusConnection &bus, QObject *parent = nullptr);
    // A notice still shown goes with it.
    ~DesktopNotice() override;

    // "Stretch break in 30 seconds", shown for about that long, in place of one still shown.
    void show(int secondsLeft);
    // Takes the notice away, also one whose showing has not been answered yet.
    void close();
    // The server has shown the notice and not closed it yet.
    bool shown() const { return m_id != 0; }

    static QString Summary(int secondsLeft);

signals:
    // The user chose the notice's "Delay 5 Minutes" or "Skip This Break".
    void delayChosen();
    void skipChosen();

private slots:
    void actionInvoked(uint id, const QString &action, const QDBusMessage &message);
    void notificationClosed(uint id, uint reason, const QDBusMessage &message);

private:
    // Runs then once it is known whether the server shows actions; asked once.
    void withCapabilities(std::function<void()> then);
    void notify(int secondsLeft);
    void closeNow();
    void closeId(uint id);
    // An asynchronous call; done runs with the reply, unless this notice has gone.
    void call(const QDBusMessage &message, std::function<void(const QDBusMessage &)> done);

    QDBusConnection m_bus;
    bool m_listening = false;
    // Each show and close begins anew: an answer for an earlier one is not acted on.
    quint64 m_turn = 0;
    uint m_id = 0;    // the notice shown, 0 for none
    QString m_server; // the unique name of the server that showed it
    enum class Capabilities
    {
        Unknown,
        Asked,
        Known
    } m_capabilities = Capabilities::Unknown;
    bool m_actions = false;
    std::function<void()> m_afterCapabilities;
};
