/*
 * Tells how long the user has been idle and when the computer last slept. CreateIdleTime chooses
 * one source: the X server outside a Wayland session, else the first D-Bus service that gives a
 * usable answer, else an object that only carries the reason. It therefore never returns null, and
 * -1 stands for "not known" in every source. The sleep watch works the other way round: it is not
 * asking but told, recording times as logind's signals reach it through the event loop.
 */
#include "shell/platform/idletime.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QGuiApplication>
#include <QObject>
#include <cstdlib>
#include <xcb/screensaver.h>
#include <xcb/xcb.h>

namespace {
// The schedule asks at its tick on the one UI thread: a desktop service that hangs
// must not hold the program for longer than this.
constexpr int CallTimeoutMs = 250;

// Stands in when there is no source, so that callers can ask without testing for null.
class UnavailableIdleTime final : public IIdleTime
{
public:
    explicit UnavailableIdleTime(QString reason) : m_reason(std::move(reason)) {}
    qint64 idleMilliseconds() const override { return -1; }
    QString unavailableReason() const override { return m_reason; }

private:
    QString m_reason;
};

// The connection is borrowed from Qt's application object and is not closed here, so this must not
// be used after that object is gone.
class X11IdleTime final : public IIdleTime
{
public:
    X11IdleTime(xcb_connection_t *c, xcb_window_t root) : m_c(c), m_root(root) {}
    qint64 idleMilliseconds() const override
    {
        // The query is sent first and its reply then waited for. The null error argument means
        // that a failure shows only as a null reply.
        auto cookie = xcb_screensaver_query_info(m_c, m_root);
        xcb_screensaver_query_info_reply_t *reply = xcb_screensaver_query_info_reply(m_c, cookie, nullptr);
        if (!reply)
            return -1;
        const qint64 ms = reply->ms_since_user_input;
        // xcb allocates replies with malloc and leaves them to the caller, hence free and not
        // delete.
        free(reply);
        return ms;
    }
    QString unavailableReason() const override { return {}; }

private:
    xcb_connection_t *m_c;
    xcb_window_t m_root;
};

struct DBusIdleMethod
{
    QString service;
    QString path;
    QString interface;
    QString method;
    qint64 toMs; // the factor from the answer's unit to milliseconds
};

class DBusIdleTime final : public IIdleTime
{
public:
    DBusIdleTime(const QDBusConnection &bus, DBusIdleMethod method) : m_bus(bus), m_method(std::move(method))
    {
    }
    qint64 idleMilliseconds() const override
    {
        const QDBusMessage call = QDBusMessage::createMethodCall(m_method.service, m_method.path,
                                                                 m_method.interface, m_method.method);
        // QDBus::Block waits without running the event loop, so no other handler runs in the
        // meantime. A timeout comes back as an error message and so ends as -1 below.
        const QDBusMessage reply = m_bus.call(call, QDBus::Block, CallTimeoutMs);
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return -1;
        bool ok = false;
        // Converting through the variant accepts whichever integer width the service answers with;
        // ok is false for an answer that is no number.
        const qint64 value = reply.arguments().constFirst().toLongLong(&ok);
        return ok && value >= 0 ? value * m_method.toMs : -1;
    }
    QString unavailableReason() const override { return {}; }

private:
    QDBusConnection m_bus;
    DBusIdleMethod m_method;
};

// Either sign is enough. WAYLAND_DISPLAY counts by being set at all, whatever it holds.
bool waylandSession()
{
    return qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ||
           qEnvironmentVariable("XDG_SESSION_TYPE").compare(u"wayland", Qt::CaseInsensitive) == 0;
}

// Keeps only the latest suspend. Construction always succeeds; without a bus or the signal, the
// span stays unset and the reason says why.
class LogindSleepWatch final : public QObject, public ISleepWatch
{
    Q_OBJECT
public:
    explicit LogindSleepWatch(const QDBusConnection &bus) : m_bus(bus)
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
        // An empty reason doubles as the mark that the signal was connected, so there is something
        // to disconnect only then.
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
        // logind sends true before a suspend and false after it. True at 22:00 and false at 07:00
        // give the span 22:00 to 07:00; in between, the end is invalid. A new start discards the
        // previous span, and an end without a recorded start, or a second end, changes nothing.
        if (starting)
            m_span = {QDateTime::currentDateTime(), {}};
        else if (m_span.began.isValid() && !m_span.ended.isValid())
            m_span.ended = QDateTime::currentDateTime();
    }

private:
    QDBusConnection m_bus;
    QString m_reason;
    Span m_span;
};
} // namespace

// Unlike CreateDBusIdleTime, this returns null when it finds no source, with the reason in whyNot
// if given, so that the caller can try another.
std::unique_ptr<IIdleTime> CreateX11IdleTime(QString *whyNot)
{
    const auto no = [whyNot](const QString &reason) -> std::unique_ptr<IIdleTime> {
        if (whyNot)
            *whyNot = reason;
        return nullptr;
    };
    if (!qGuiApp)
        return no(QStringLiteral("no X server"));
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *c = x11 ? x11->connection() : nullptr;
    if (!c)
        return no(QStringLiteral("no X server"));
    // Must come before any query: xcb puts a connection into an error state when a request needs
    // an extension the server lacks, and Qt uses this same connection. The returned data belongs
    // to xcb and is not freed.
    const xcb_query_extension_reply_t *ext = xcb_get_extension_data(c, &xcb_screensaver_id);
    if (!ext || !ext->present)
        return no(QStringLiteral("the X server has no screen-saver extension"));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    return std::make_unique<X11IdleTime>(c, root);
}

std::unique_ptr<IIdleTime> CreateDBusIdleTime(const QDBusConnection &bus)
{
    if (!bus.isConnected())
        return std::make_unique<UnavailableIdleTime>(QStringLiteral("no session bus"));
    // The order is the preference: the first service that is registered and answers is taken.
    const DBusIdleMethod methods[] = {
        {QStringLiteral("org.gnome.Mutter.IdleMonitor"), QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core"),
         QStringLiteral("org.gnome.Mutter.IdleMonitor"), QStringLiteral("GetIdletime"), 1},
        // In milliseconds, as the desktops that offer it on Wayland answer.
        {QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("/org/freedesktop/ScreenSaver"),
         QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("GetSessionIdleTime"), 1},
    };
    QDBusConnectionInterface *names = bus.interface();
    for (const DBusIdleMethod &m : methods) {
        // Only names already on the bus are tried, as a call to an absent one could make the bus
        // start that service.
        if (names && names->isServiceRegistered(m.service).value()) {
            auto source = std::make_unique<DBusIdleTime>(bus, m);
            // A service that is there but does not answer this method is no source.
            if (source->idleMilliseconds() >= 0)
                return source;
        }
    }
    return std::make_unique<UnavailableIdleTime>(QStringLiteral("the desktop does not tell the idle time"));
}

std::unique_ptr<IIdleTime> CreateIdleTime()
{
    // Through XWayland the X server sees only the input to X windows.
    if (!waylandSession()) {
        QString whyNot;
        if (auto x11 = CreateX11IdleTime(&whyNot))
            return x11;
    }
    // Reached in a Wayland session, and also outside one when the X server could not serve as a
    // source.
    return CreateDBusIdleTime(QDBusConnection::sessionBus());
}

// Never null, even without a bus; unavailableReason tells whether suspends will be noticed.
std::unique_ptr<ISleepWatch> CreateSleepWatch(const QDBusConnection &bus)
{
    return std::make_unique<LogindSleepWatch>(bus);
}

#include "idletime.moc"
