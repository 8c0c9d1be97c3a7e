/*
 * Finds out whether something can show a status icon, and waits for it if not. present() asks the
 * session bus first, then the X server. watch() subscribes to the announcements of both; each
 * leads to check(), which asks present() again and, on success, drops the subscriptions before it
 * emits appeared(). So one watch() gives at most one appeared(), after which watch() can be called
 * anew.
 */
#include "platform/trayhost.h"

#include "platform/xcbroutines.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QGuiApplication>
#include <cstdlib>

namespace {
const QString Watcher = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString WatcherPath = QStringLiteral("/StatusNotifierWatcher");
// A panel that does not answer must not hold the program.
constexpr int CallTimeoutMs = 500;

bool StatusNotifierHostThere(const QDBusConnection &bus)
{
    QDBusConnectionInterface *names = bus.interface();
    // Asking for the name first matters: a method call to an absent service could make the bus
    // start it.
    if (!names || !names->isServiceRegistered(Watcher).value())
        return false;
    QDBusMessage get = QDBusMessage::createMethodCall(
        Watcher, WatcherPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << Watcher << QStringLiteral("IsStatusNotifierHostRegistered");
    const QDBusMessage reply = bus.call(get, QDBus::Block, CallTimeoutMs);
    // Get wraps the property in a variant, hence the two steps to the bool; a timeout or an error
    // reply counts as no host.
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() &&
           reply.arguments().constFirst().value<QDBusVariant>().variant().toBool();
}

// The selection an XEmbed tray owns on the display's screen.
QByteArray TraySelectionName()
{
    char *host = nullptr;
    int display = 0;
    int screen = 0;
    // A null name means $DISPLAY: with ":0.1" the screen is 1 and the result _NET_SYSTEM_TRAY_S1.
    // The host string is allocated by xcb and is the caller's to free.
    if (xcb_parse_display(nullptr, &host, &display, &screen))
        free(host);
    else
        screen = 0;
    return "_NET_SYSTEM_TRAY_S" + QByteArray::number(screen);
}

bool XEmbedTrayThere()
{
    xcb_connection_t *c = QtXcbConnection();
    if (!c)
        return false;
    const xcb_atom_t selection = InternAtom(c, TraySelectionName().constData());
    if (selection == XCB_ATOM_NONE)
        return false;
    xcb_get_selection_owner_reply_t *owner =
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr);
    // An unowned selection is answered with owner NONE; a null reply, from a failed request, also
    // counts as no tray.
    const bool there = owner && owner->owner != XCB_WINDOW_NONE;
    free(owner);
    return there;
}
} // namespace

TrayHostWatch::TrayHostWatch(QObject *parent) : QObject(parent) {}

TrayHostWatch::~TrayHostWatch()
{
    stopWatching();
}

bool TrayHostWatch::present() const
{
    const QDBusConnection bus = QDBusConnection::sessionBus();
    return (bus.isConnected() && StatusNotifierHostThere(bus)) || XEmbedTrayThere();
}

void TrayHostWatch::watch()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The bus and X halves are set up independently, so a repeated call leaves a half that already
    // watches alone and tries again one that could not start.
    if (!m_names && bus.isConnected()) {
        m_names = new QDBusServiceWatcher(Watcher, bus, QDBusServiceWatcher::WatchForRegistration, this);
        connect(m_names, &QDBusServiceWatcher::serviceRegistered, this, &TrayHostWatch::check);
        // A watcher may come first and its host a moment later.
        m_listening = bus.connect(Watcher, WatcherPath, Watcher,
                                  QStringLiteral("StatusNotifierHostRegistered"), this, SLOT(check()));
    }
    xcb_connection_t *c = QtXcbConnection();
    if (m_watchingX || !c)
        return;
    // A tray that starts tells every client through a MANAGER message to the root
    // window, which only those watching the root's structure receive.
    m_manager = InternAtom(c, "MANAGER");
    m_selection = InternAtom(c, TraySelectionName().constData());
    m_root = ScreenRoot(c);
    xcb_get_window_attributes_reply_t *attributes =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, m_root), nullptr);
    if (!attributes || m_manager == XCB_ATOM_NONE || m_selection == XCB_ATOM_NONE) {
        free(attributes);
        return;
    }
    // The event mask is kept per client and replaced as a whole, so the bits already set on Qt's
    // connection must stay in the new one. stopWatching() puts this old mask back.
    m_rootMask = attributes->your_event_mask;
    free(attributes);
    const uint32_t mask = m_rootMask | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    if (mask != m_rootMask)
        xcb_change_window_attributes(c, m_root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c);
    QCoreApplication::instance()->installNativeEventFilter(this);
    m_watchingX = true;
}

bool TrayHostWatch::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    // The top bit marks events sent with SendEvent, as a MANAGER message is, so it is masked off:
    // 161 becomes 33, XCB_CLIENT_MESSAGE.
    if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
        return false;
    const auto *client = reinterpret_cast<const xcb_client_message_event_t *>(event);
    if (client->format == 32 && client->type == m_manager && client->data.data32[1] == m_selection)
        // Not from inside the event's delivery: a status icon is made on its behalf.
        QMetaObject::invokeMethod(this, &TrayHostWatch::check, Qt::QueuedConnection);
    return false;
}

void TrayHostWatch::check()
{
    // A queued check() may still arrive after the watching has stopped; it must not report a host
    // a second time.
    if ((!m_names && !m_watchingX) || !present())
        return;
    stopWatching();
    emit appeared();
}

void TrayHostWatch::stopWatching()
{
    if (m_listening)
        QDBusConnection::sessionBus().disconnect(Watcher, WatcherPath, Watcher,
                                                 QStringLiteral("StatusNotifierHostRegistered"), this,
                                                 SLOT(check()));
    m_listening = false;
    // check() may be running from this watcher's own signal, so the deletion is left to the event
    // loop.
    if (m_names)
        m_names->deleteLater();
    m_names = nullptr;
    if (!m_watchingX)
        return;
    m_watchingX = false;
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
    if (xcb_connection_t *c = QtXcbConnection()) {
        xcb_change_window_attributes(c, m_root, XCB_CW_EVENT_MASK, &m_rootMask);
        xcb_flush(c);
    }
}
