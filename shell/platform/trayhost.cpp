/*
 * Finds out whether something can show a tray icon, and waits for it if not. present() asks the
 * session bus first and the X server only when the bus gives no yes. watch() subscribes to two bus
 * signals that both lead to check(), which asks present() again, then ends the watch and emits
 * appeared() once.
 */
#include "shell/platform/trayhost.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QGuiApplication>
#include <cstdlib>
#include <xcb/xcb.h>

namespace {
const QString Watcher = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString WatcherPath = QStringLiteral("/StatusNotifierWatcher");
// A panel that does not answer must not hold the program.
constexpr int CallTimeoutMs = 500;

bool StatusNotifierHostThere(const QDBusConnection &bus)
{
    QDBusConnectionInterface *names = bus.interface();
    // Asking for the name first avoids a call to a service nobody owns. A failed query yields
    // false.
    if (!names || !names->isServiceRegistered(Watcher).value())
        return false;
    QDBusMessage get = QDBusMessage::createMethodCall(
        Watcher, WatcherPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << Watcher << QStringLiteral("IsStatusNotifierHostRegistered");
    const QDBusMessage reply = bus.call(get, QDBus::Block, CallTimeoutMs);
    // Properties.Get wraps its result in a D-Bus variant, hence the double unpacking. An error or
    // timeout is not a ReplyMessage and counts as no host.
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() &&
           reply.arguments().constFirst().value<QDBusVariant>().variant().toBool();
}

bool XEmbedTrayThere()
{
    // The X11 interface is null when Qt runs on another platform, such as Wayland; the answer is
    // then no.
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *c = x11 ? x11->connection() : nullptr;
    if (!c)
        return false;
    char *host = nullptr;
    int display = 0;
    int screen = 0;
    // host is allocated only when parsing succeeds. The tray selection is per screen: display
    // ":0.1" gives screen 1 and the name "_NET_SYSTEM_TRAY_S1".
    if (xcb_parse_display(nullptr, &host, &display, &screen))
        free(host);
    else
        screen = 0;
    const QByteArray name = "_NET_SYSTEM_TRAY_S" + QByteArray::number(screen);
    // The 1 means only if it exists: the atom is not created by asking, and a missing one comes
    // back as XCB_ATOM_NONE.
    xcb_intern_atom_reply_t *atom =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, uint16_t(name.size()), name.constData()), nullptr);
    if (!atom)
        return false;
    const xcb_atom_t selection = atom->atom;
    free(atom);
    if (selection == XCB_ATOM_NONE)
        return false;
    xcb_get_selection_owner_reply_t *owner =
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr);
    const bool there = owner && owner->owner != XCB_WINDOW_NONE;
    free(owner);
    return there;
}
} // namespace

TrayHostWatch::TrayHostWatch(QObject *parent) : QObject(parent) {}

bool TrayHostWatch::present() const
{
    const QDBusConnection bus = QDBusConnection::sessionBus();
    return (bus.isConnected() && StatusNotifierHostThere(bus)) || XEmbedTrayThere();
}

void TrayHostWatch::watch()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    // A non-null m_names marks a running watch, so a second call does not subscribe twice.
    if (m_names || !bus.isConnected())
        return;
    m_names = new QDBusServiceWatcher(Watcher, bus, QDBusServiceWatcher::WatchForRegistration, this);
    connect(m_names, &QDBusServiceWatcher::serviceRegistered, this, &TrayHostWatch::check);
    // A watcher may come first and its host a moment later.
    m_listening = bus.connect(Watcher, WatcherPath, Watcher, QStringLiteral("StatusNotifierHostRegistered"),
                              this, SLOT(check()));
}

void TrayHostWatch::check()
{
    // Either signal may arrive before a host is ready; the watch then simply goes on.
    if (!m_names || !present())
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (m_listening)
        bus.disconnect(Watcher, WatcherPath, Watcher, QStringLiteral("StatusNotifierHostRegistered"), this,
                       SLOT(check()));
    m_listening = false;
    // check() may be running inside this object's own signal, so it is deleted later, not here.
    // The fields are reset before appeared(), so a slot that calls watch() starts a fresh watch.
    m_names->deleteLater();
    m_names = nullptr;
    emit appeared();
}
