/*
 * Shows one desktop notification that counts down to a break and turns its buttons into signals. A
 * notice passes through a chain of asynchronous calls: is there a server, what can it do, show it,
 * keep the id it returned. The chain shares m_turn, a number raised by each show() that proceeds
 * and each close(), so an answer that belongs to an earlier turn is recognised and dropped. m_id
 * and m_server name the notice now on screen, with 0 and empty for none; incoming signals count
 * only when both match.
 */
#include "platform/notifications.h"

#include "shell/routines.h"
#include "shell/translation.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QVariantMap>
#include <utility>

namespace {
const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString Path = QStringLiteral("/org/freedesktop/Notifications");
const QString Interface = QStringLiteral("org.freedesktop.Notifications");
const QString DelayAction = QStringLiteral("delay");
const QString SkipAction = QStringLiteral("skip");
// Long enough for a busy server; nothing waits for it meanwhile.
constexpr int CallTimeoutMs = 10000;

QDBusMessage ServerCall(const QString &method)
{
    QDBusMessage message = QDBusMessage::createMethodCall(Service, Path, Interface, method);
    // A server that is not running is not ours to start.
    message.setAutoStartService(false);
    return message;
}
} // namespace

DesktopNotice::DesktopNotice(const QDBusConnection &bus, QObject *parent) : QObject(parent), m_bus(bus) {}

DesktopNotice::~DesktopNotice()
{
    closeNow();
}

// Whole minutes are told as minutes and the rest as seconds: 120 gives "2 minutes", 90 stays "90
// seconds". With a translation loaded, the plural forms come from it through %n; the English
// singulars are spelled out below.
QString DesktopNotice::Summary(int secondsLeft)
{
    if (Translated()) {
        if (secondsLeft >= 60 && secondsLeft % 60 == 0)
            return tr("Stretch break in %n minute(s)", nullptr, secondsLeft / 60);
        return tr("Stretch break in %n second(s)", nullptr, secondsLeft);
    }
    if (secondsLeft == 60)
        return QStringLiteral("Stretch break in a minute");
    if (secondsLeft > 60 && secondsLeft % 60 == 0)
        return QStringLiteral("Stretch break in %1 minutes").arg(secondsLeft / 60);
    if (secondsLeft == 1)
        return QStringLiteral("Stretch break in 1 second");
    return QStringLiteral("Stretch break in %1 seconds").arg(secondsLeft);
}

void DesktopNotice::show(int secondsLeft)
{
    if (secondsLeft <= 0 || !m_bus.isConnected())
        return;
    // Raised before the first call goes out, so answers still due to an earlier show() no longer
    // match.
    const quint64 turn = ++m_turn;
    if (!m_listening) {
        // Any sender: naming the service would have Qt look its owner up, waiting on the
        // bus. The sender is checked against the server that showed the notice instead.
        m_bus.connect(QString(), Path, Interface, QStringLiteral("ActionInvoked"), this,
                      SLOT(actionInvoked(uint, QString, QDBusMessage)));
        m_bus.connect(QString(), Path, Interface, QStringLiteral("NotificationClosed"), this,
                      SLOT(notificationClosed(uint, uint, QDBusMessage)));
        m_listening = true;
    }
    // Asked of the bus itself, which answers even when no notification server runs.
    QDBusMessage hasOwner = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameHasOwner"));
    hasOwner << Service;
    call(hasOwner, [this, turn, secondsLeft](const QDBusMessage &reply) {
        if (turn != m_turn)
            return;
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty() ||
            !reply.arguments().constFirst().toBool()) {
            Trace(QStringLiteral("notice: no notification server on the session bus"));
            return;
        }
        withCapabilities([this, turn, secondsLeft] {
            if (turn == m_turn)
                notify(secondsLeft);
        });
    });
}

void DesktopNotice::close()
{
    ++m_turn;
    closeNow();
}

void DesktopNotice::closeNow()
{
    if (m_id == 0)
        return;
    // The id is forgotten before the request goes out, so the server's NotificationClosed for it
    // finds no match and is ignored.
    closeId(std::exchange(m_id, 0));
    m_server.clear();
}

void DesktopNotice::closeId(uint id)
{
    QDBusMessage message = ServerCall(QStringLiteral("CloseNotification"));
    message << id;
    m_bus.send(message);
}

// Runs then at once when the capabilities are known, else after the server's answer, whether that
// succeeds or fails.
void DesktopNotice::withCapabilities(std::function<void()> then)
{
    if (m_capabilities == Capabilities::Known) {
        then();
        return;
    }
    // Only the latest continuation is kept while a question is under way. One it replaces came
    // from an earlier turn and would have done nothing.
    m_afterCapabilities = std::move(then);
    if (m_capabilities == Capabilities::Asked)
        return;
    m_capabilities = Capabilities::Asked;
    call(ServerCall(QStringLiteral("GetCapabilities")), [this](const QDBusMessage &reply) {
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
            m_actions = reply.arguments().constFirst().toStringList().contains(QStringLiteral("actions"));
            m_capabilities = Capabilities::Known;
        } else {
            // Asked again at the next notice; this one goes without buttons.
            m_actions = false;
            m_capabilities = Capabilities::Unknown;
        }
        // Emptied before the call, so a continuation that asks again can store a new one.
        if (auto then = std::exchange(m_afterCapabilities, nullptr))
            then();
    });
}

void DesktopNotice::notify(int secondsLeft)
{
    QStringList actions;
    if (m_actions)
        //: A button of the desktop notification shown before a break
        actions << DelayAction << tr("Delay 5 Minutes")
                << SkipAction
                //: A button of the desktop notification shown before a break
                << tr("Skip This Break");
    QDBusMessage message = ServerCall(QStringLiteral("Notify"));
    // The second argument is the id to replace: 0 asks for a new notice, while the id of one still
    // shown updates it in place. The last is the expiry in milliseconds, so 30 seconds left gives
    // 30000 and the notice ends with the countdown.
    message << QStringLiteral("Kinetra") << m_id << QStringLiteral("kinetra") << Summary(secondsLeft)
            << QString() << actions
            << QVariantMap{{QStringLiteral("desktop-entry"), QStringLiteral("kinetra")}}
            << secondsLeft * 1000;
    // Still the turn of the show() that led here, since its continuation compared the two just
    // before.
    const quint64 turn = m_turn;
    call(message, [this, turn](const QDBusMessage &reply) {
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
            Trace(QStringLiteral("notice: not shown: ") + reply.errorMessage());
            return;
        }
        const uint id = reply.arguments().constFirst().toUInt();
        // Closed, or shown anew, while the server was still showing it.
        if (turn != m_turn) {
            closeId(id);
            return;
        }
        m_id = id;
        // The sender of the reply, against which later signals are compared.
        m_server = reply.service();
    });
}

void DesktopNotice::call(const QDBusMessage &message, std::function<void(const QDBusMessage &)> done)
{
    // Parented: a notice that goes takes its pending answers with it.
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(message, CallTimeoutMs), this);
    // done is moved into the connection and lives as long as it; the watcher is released through
    // the event loop because it is still emitting here.
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [watcher, done = std::move(done)] {
        watcher->deleteLater();
        done(watcher->reply());
    });
}

void DesktopNotice::actionInvoked(uint id, const QString &action, const QDBusMessage &message)
{
    if (id == 0 || id != m_id || message.service() != m_server)
        return;
    // The server closes a notice whose action was chosen.
    m_id = 0;
    // Cleared before the signals below, so a receiver that calls close() sends no request for a
    // notice already gone, and one that calls show() gets a new notice.
    m_server.clear();
    if (action == DelayAction)
        emit delayChosen();
    else if (action == SkipAction)
        emit skipChosen();
}

// Expired, dismissed or closed by the server: the reason is not looked at, and no signal is
// emitted. Forgetting the id keeps the next show() from trying to replace a notice that is gone.
void DesktopNotice::notificationClosed(uint id, uint, const QDBusMessage &message)
{
    if (id == 0 || id != m_id || message.service() != m_server)
        return;
    m_id = 0;
    m_server.clear();
}
