/*
 * Turns logind's two PrepareForSleep signals into one remembered span: true stamps its beginning,
 * false its end. A new suspend overwrites the span before it, so lastSleep() knows the latest one
 * only. The constructor subscribes and the destructor unsubscribes; when subscribing fails,
 * unavailableReason() tells why and the span stays empty.
 */
#include "platform/sleepwatch.h"

#include <QObject>

namespace {
class LogindSleepWatch final : public QObject, public ISleepWatch
{
    Q_OBJECT
public:
    LogindSleepWatch(const QDBusConnection &bus, const IClock &clock) : m_bus(bus), m_clock(clock)
    {
        if (!m_bus.isConnected()) {
            m_reason = QStringLiteral("no system bus");
            return;
        }
        // QtDBus connects signals by their signature only.
        const bool connected =
            m_bus.connect(QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
                          QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"),
                          this, SLOT(prepareForSleep(bool)));
        if (!connected)
            m_reason = QStringLiteral("suspends are not announced");
    }
    ~LogindSleepWatch() override
    {
        // An empty reason means the signal was connected, so there is a connection to undo.
        if (m_reason.isEmpty())
            m_bus.disconnect(QStringLiteral("org.freedesktop.login1"),
                             QStringLiteral("/org/freedesktop/login1"),
                             QStringLiteral("org.freedesktop.login1.Manager"),
                             QStringLiteral("PrepareForSleep"), this, SLOT(prepareForSleep(bool)));
    }
    Span lastSleep() const override { return m_span; }
    QString unavailableReason() const override { return m_reason; }

private slots:
    void prepareForSleep(bool starting)
    {
        // Only an open span can be ended: a wake whose start was not heard, or a second wake in a
        // row, changes nothing.
        if (starting)
            m_span = {m_clock.now(), {}};
        else if (m_span.began.isValid() && !m_span.ended.isValid())
            m_span.ended = m_clock.now();
    }

private:
    QDBusConnection m_bus;
    const IClock &m_clock;
    QString m_reason;
    Span m_span;
};
} // namespace

std::unique_ptr<ISleepWatch> CreateSleepWatch(const QDBusConnection &bus, const IClock &clock)
{
    return std::make_unique<LogindSleepWatch>(bus, clock);
}

#include "sleepwatch.moc"
