#include "platform/idletime.h"

#include "platform/xcbroutines.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusServiceWatcher>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QObject>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <xcb/screensaver.h>
#include <xcb/sync.h>
#include <xcb/xcb.h>

namespace {
// The schedule asks at its tick on the one UI thread: a desktop service that hangs
// must not hold the program for longer than this.
constexpr int CallTimeoutMs = 250;

class UnavailableIdleTime final : public IIdleTime
{
public:
    explicit UnavailableIdleTime(QString reason) : m_reason(std::move(reason)) {}
    qint64 idleMilliseconds() const override { return -1; }
    QString unavailableReason() const override { return m_reason; }

private:
    QString m_reason;
};

// The screen-saver extension tells the idle time at each question, a round trip that
// wakes the program. Between questions the X server's IDLETIME counter (SYNC extension)
// keeps an alarm that fires at the first input: until it fires, the idle time is the
// last answer plus the time since, and the program asks the server nothing.
class X11IdleTime final : public IIdleTime, public QAbstractNativeEventFilter
{
public:
    X11IdleTime(xcb_connection_t *c, xcb_window_t root) : m_c(c), m_root(root)
    {
        m_since.start();
        const xcb_query_extension_reply_t *sync = xcb_get_extension_data(c, &xcb_sync_id);
        if (!sync || !sync->present)
            return;
        free(xcb_sync_initialize_reply(c, xcb_sync_initialize(c, 3, 1), nullptr));
        xcb_sync_list_system_counters_reply_t *list =
            xcb_sync_list_system_counters_reply(c, xcb_sync_list_system_counters(c), nullptr);
        if (!list)
            return;
        // Each entry on the wire is a counter (4 bytes), its resolution (8), the name's length
        // (2) and the name, padded to four bytes. libxcb's struct and iterator count 16 bytes
        // before the name, so the entries are read here.
        constexpr size_t Head = 14;
        const auto *at = reinterpret_cast<const uint8_t *>(list + 1);
        const uint8_t *end = reinterpret_cast<const uint8_t *>(list) + 32 + 4 * size_t(list->length);
        for (uint32_t i = 0; i < list->counters_len && at + Head <= end; ++i) {
            xcb_sync_counter_t counter;
            uint16_t length;
            memcpy(&counter, at, sizeof counter);
            memcpy(&length, at + 12, sizeof length);
            if (at + Head + length > end)
                break;
            if (std::string_view(reinterpret_cast<const char *>(at + Head), length) == "IDLETIME") {
                m_counter = counter;
                break;
            }
            at += (Head + length + 3) & ~size_t(3);
        }
        free(list);
        if (m_counter == XCB_NONE)
            return;
        m_alarmNotify = sync->first_event + XCB_SYNC_ALARM_NOTIFY;
        m_alarm = xcb_generate_id(c);
        xcb_sync_create_alarm_value_list_t values{};
        values.counter = m_counter;
        values.valueType = XCB_SYNC_VALUETYPE_ABSOLUTE;
        values.testType = XCB_SYNC_TESTTYPE_NEGATIVE_COMPARISON;
        values.value = {-1, 0xffffffffu}; // never below: armed at the first answer
        values.events = 1;
        xcb_sync_create_alarm_aux(c, m_alarm,
                                  XCB_SYNC_CA_COUNTER | XCB_SYNC_CA_VALUE_TYPE | XCB_SYNC_CA_VALUE |
                                      XCB_SYNC_CA_TEST_TYPE | XCB_SYNC_CA_DELTA | XCB_SYNC_CA_EVENTS,
                                  &values);
        xcb_flush(c);
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~X11IdleTime() override
    {
        if (m_alarm == XCB_NONE)
            return;
        if (QCoreApplication::instance())
            QCoreApplication::instance()->removeNativeEventFilter(this);
        xcb_sync_destroy_alarm(m_c, m_alarm);
        xcb_flush(m_c);
    }

    qint64 idleMilliseconds() const override
    {
        if (m_known)
            return m_idle + m_since.elapsed();
        auto cookie = xcb_screensaver_query_info(m_c, m_root);
        xcb_screensaver_query_info_reply_t *reply = xcb_screensaver_query_info_reply(m_c, cookie, nullptr);
        if (!reply)
            return -1;
        const qint64 ms = reply->ms_since_user_input;
        free(reply);
        m_since.start();
        m_idle = ms;
        // The alarm fires when the counter falls below the value it has now: at the next
        // input. An input since the answer makes it fire at once.
        if (m_alarm != XCB_NONE && ms > 0) {
            xcb_sync_change_alarm_value_list_t values{};
            const qint64 below = ms - 1;
            values.value = {int32_t(below >> 32), uint32_t(below & 0xffffffffu)};
            values.testType = XCB_SYNC_TESTTYPE_NEGATIVE_COMPARISON;
            xcb_sync_change_alarm_aux(m_c, m_alarm, XCB_SYNC_CA_VALUE | XCB_SYNC_CA_TEST_TYPE, &values);
            xcb_flush(m_c);
            m_known = true;
        }
        return ms;
    }
    QString unavailableReason() const override { return {}; }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & 0x7f) != m_alarmNotify)
            return false;
        const auto *notify = reinterpret_cast<const xcb_sync_alarm_notify_event_t *>(event);
        if (notify->alarm != m_alarm)
            return false;
        m_known = false;
        return true;
    }

private:
    xcb_connection_t *m_c;
    xcb_window_t m_root;
    xcb_sync_counter_t m_counter = XCB_NONE;
    xcb_sync_alarm_t m_alarm = XCB_NONE;
    uint8_t m_alarmNotify = 0;
    // The last answer and the time since it; known while no input has come since.
    mutable qint64 m_idle = 0;
    mutable QElapsedTimer m_since;
    mutable bool m_known = false;
};

struct DBusIdleMethod
{
    QString service;
    QString path;
    QString interface;
    QString method;
    qint64 toMs; // the factor from the answer's unit to milliseconds
    // Where the service announces the next input: the method that asks for it once and the
    // signal that says so with the number it returned; empty where it cannot.
    QString inputWatch;
    QString inputSignal;
};

// The idle time from a desktop service, a call on the bus at each question. Where the
// service tells of the next input (Mutter's idle monitor), the answers between two
// inputs are the last one plus the time since, as with the X server.
class DBusIdleTime final : public QObject, public IIdleTime
{
    Q_OBJECT
public:
    DBusIdleTime(const QDBusConnection &bus, DBusIdleMethod method)
        : m_bus(bus), m_method(std::move(method)),
          m_owner(m_method.service, m_bus, QDBusServiceWatcher::WatchForOwnerChange)
    {
        if (m_method.inputWatch.isEmpty())
            return;
        m_listening = m_bus.connect(m_method.service, m_method.path, m_method.interface, m_method.inputSignal,
                                    this, SLOT(inputSeen(uint)));
        // A service that ends or is replaced keeps no watch of ours.
        connect(&m_owner, &QDBusServiceWatcher::serviceOwnerChanged, this, [this] { m_known = false; });
    }
    ~DBusIdleTime() override
    {
        if (m_listening)
            m_bus.disconnect(m_method.service, m_method.path, m_method.interface, m_method.inputSignal, this,
                             SLOT(inputSeen(uint)));
    }
    qint64 idleMilliseconds() const override
    {
        if (m_known)
            return m_idle + m_since.elapsed();
        const qint64 ms = call(m_method.method);
        if (ms > 0 && m_listening) {
            // The watch fires once, at the next input.
            const qint64 watch = call(m_method.inputWatch);
            if (watch >= 0) {
                m_watch = uint(watch);
                m_idle = ms;
                m_since.start();
                m_known = true;
            }
        }
        return ms < 0 ? -1 : ms;
    }
    QString unavailableReason() const override { return {}; }

private slots:
    void inputSeen(uint watch)
    {
        if (watch == m_watch)
            m_known = false;
    }

private:
    qint64 call(const QString &method) const
    {
        const QDBusMessage call =
            QDBusMessage::createMethodCall(m_method.service, m_method.path, m_method.interface, method);
        const QDBusMessage reply = m_bus.call(call, QDBus::Block, CallTimeoutMs);
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return -1;
        bool ok = false;
        const qint64 value = reply.arguments().constFirst().toLongLong(&ok);
        return ok && value >= 0 ? (method == m_method.method ? value * m_method.toMs : value) : -1;
    }

    QDBusConnection m_bus;
    DBusIdleMethod m_method;
    QDBusServiceWatcher m_owner;
    bool m_listening = false;
    mutable uint m_watch = 0;
    mutable qint64 m_idle = 0;
    mutable QElapsedTimer m_since;
    mutable bool m_known = false;
};

bool waylandSession()
{
    return qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ||
           qEnvironmentVariable("XDG_SESSION_TYPE").compare(u"wayland", Qt::CaseInsensitive) == 0;
}

} // namespace

std::unique_ptr<IIdleTime> CreateX11IdleTime(QString *whyNot)
{
    const auto no = [whyNot](const QString &reason) -> std::unique_ptr<IIdleTime> {
        if (whyNot)
            *whyNot = reason;
        return nullptr;
    };
    xcb_connection_t *c = QtXcbConnection();
    if (!c)
        return no(QCoreApplication::translate("IdleTime", "no X server"));
    const xcb_query_extension_reply_t *ext = xcb_get_extension_data(c, &xcb_screensaver_id);
    if (!ext || !ext->present)
        return no(QCoreApplication::translate("IdleTime", "the X server has no screen-saver extension"));
    return std::make_unique<X11IdleTime>(c, ScreenRoot(c));
}

std::unique_ptr<IIdleTime> CreateDBusIdleTime(const QDBusConnection &bus)
{
    if (!bus.isConnected())
        return std::make_unique<UnavailableIdleTime>(
            QCoreApplication::translate("IdleTime", "no session bus"));
    const DBusIdleMethod methods[] = {
        {QStringLiteral("org.gnome.Mutter.IdleMonitor"), QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core"),
         QStringLiteral("org.gnome.Mutter.IdleMonitor"), QStringLiteral("GetIdletime"), 1,
         QStringLiteral("AddUserActiveWatch"), QStringLiteral("WatchFired")},
        // In milliseconds, as the desktops that offer it on Wayland answer.
        {QStringLiteral("org.freedesktop.ScreenSaver"),
         QStringLiteral("/org/freedesktop/ScreenSaver"),
         QStringLiteral("org.freedesktop.ScreenSaver"),
         QStringLiteral("GetSessionIdleTime"),
         1,
         {},
         {}},
    };
    QDBusConnectionInterface *names = bus.interface();
    for (const DBusIdleMethod &m : methods) {
        if (names && names->isServiceRegistered(m.service).value()) {
            auto source = std::make_unique<DBusIdleTime>(bus, m);
            // A service that is there but does not answer this method is no source.
            if (source->idleMilliseconds() >= 0)
                return source;
        }
    }
    return std::make_unique<UnavailableIdleTime>(
        QCoreApplication::translate("IdleTime", "the desktop does not tell the idle time"));
}

std::unique_ptr<IIdleTime> CreateIdleTime()
{
    // Through XWayland the X server sees only the input to X windows.
    if (!waylandSession()) {
        QString whyNot;
        if (auto x11 = CreateX11IdleTime(&whyNot))
            return x11;
    }
    return CreateDBusIdleTime(QDBusConnection::sessionBus());
}

#include "idletime.moc"
