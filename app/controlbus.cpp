/*
 * Turns the break cycle's state into a map of plain values, and commands given by name into calls
 * on the cycle. Signals of the cycle and its schedule lead to announce(), which compares a fresh
 * map with the last one sent and passes on just the differences, to the bus and to one listener.
 * In the other direction the bus slots hand their method's name to call(), and reply() turns a
 * refusal into a D-Bus error. Windows open from the event loop after the answer, with m_opening
 * blocking a second one meanwhile. ControlObject registers the object before it asks for the name.
 */
#include "app/controlbus.h"

#include "app/windowcommands.h"
#include "cycle/breakcycle.h"
#include "forms/statisticswindow.h"
#include "shell/globals.h"
#include "shell/routines.h"

#include <QApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QTimer>
#include <algorithm>

namespace {
// The break cycle's own reasons, in its words.
QString WindowOpenReason()
{
    return QCoreApplication::translate("BreakCycle", "A window of Kinetra is open: close it first.");
}
} // namespace

ControlAdaptor::ControlAdaptor(QObject *object, BreakCycle &cycle, const Services &services)
    : QDBusAbstractAdaptor(object), m_cycle(cycle), m_services(services)
{
    // Queued, as for the status icon: a form of the cycle marks itself loaded only once
    // it is shown. The adaptor has no timer: the schedule's ticks and the session's
    // seconds drive it.
    connect(&m_cycle, &BreakCycle::stateChanged, this, &ControlAdaptor::announce, Qt::QueuedConnection);
    connect(m_cycle.schedule, &BreakSchedule::waitReasonChanged, this, &ControlAdaptor::announce,
            Qt::QueuedConnection);
    connect(&m_cycle, &BreakCycle::progressed, this, &ControlAdaptor::announce);
    // The baseline for the first announcement: a listener is not told the state at the start, so
    // it has to read properties() itself.
    m_sent = properties();
}

// The words are part of the interface: the command line compares them literally. Off leaves the
// switch and shares the last return.
QString ControlAdaptor::state() const
{
    switch (m_cycle.state()) {
    case BreakCycle::State::Waiting:
        return QStringLiteral("waiting");
    case BreakCycle::State::Prompt:
        return QStringLiteral("prompt");
    case BreakCycle::State::Break:
        return QStringLiteral("break");
    case BreakCycle::State::Paused:
        return QStringLiteral("paused");
    case BreakCycle::State::Off:
        break;
    }
    return QStringLiteral("off");
}

qlonglong ControlAdaptor::nextBreak() const
{
    const QDateTime due = m_cycle.nextBreakDue();
    return due.isValid() ? due.toSecsSinceEpoch() : 0;
}

// 60000 ms left give 119999 / 60000 = 1, so 60 seconds; 60001 ms give 2, so 120.
qlonglong ControlAdaptor::secondsToBreak() const
{
    const QDateTime due = m_cycle.nextBreakDue();
    if (!due.isValid())
        return 0;
    const qint64 ms = m_services.clock->now().msecsTo(due);
    // A break already due reads 0, as when none is pending; NextBreak tells the two apart.
    if (ms <= 0)
        return 0;
    // Whole minutes, as the tool tip counts them: a part of a minute is a minute.
    return (ms + 59999) / 60000 * 60;
}

qlonglong ControlAdaptor::pausedUntil() const
{
    // Asked first, since an invalid time below means a pause without end: without this check it
    // would give -1 for a cycle that is not paused.
    if (!m_cycle.paused())
        return 0;
    const QDateTime until = m_cycle.pausedUntil();
    return until.isValid() ? until.toSecsSinceEpoch() : -1;
}

namespace {
// The exercise on show during a break; none otherwise.
SessionPace PaceOf(const BreakCycle &cycle)
{
    // The session is touched only during a break. The getters below take a number not above 0 as
    // no exercise on show.
    if (cycle.state() != BreakCycle::State::Break)
        return {};
    return cycle.session->pace();
}
} // namespace

int ControlAdaptor::stretchNumber() const
{
    return PaceOf(m_cycle).number;
}

int ControlAdaptor::stretchCount() const
{
    const SessionPace pace = PaceOf(m_cycle);
    // With an exercise on show the count is at least 1, so a pace of number 1 and count 0 does not
    // read as 1 of 0.
    return pace.number > 0 ? std::max(pace.count, 1) : 0;
}

QString ControlAdaptor::stretchTitle() const
{
    return PaceOf(m_cycle).number > 0 ? m_cycle.session->stretchTitle() : QString();
}

int ControlAdaptor::stretchSecondsLeft() const
{
    const SessionPace pace = PaceOf(m_cycle);
    return pace.number > 0 ? pace.secondsLeft : 0;
}

QString ControlAdaptor::status() const
{
    return m_cycle.statusText();
}

// The keys must match the declared property names: announcements are built from this map, and
// StatusJson() looks values up by the same names.
QVariantMap ControlAdaptor::properties() const
{
    return {
        {QStringLiteral("State"), state()},
        {QStringLiteral("NextBreak"), nextBreak()},
        {QStringLiteral("SecondsToBreak"), secondsToBreak()},
        {QStringLiteral("PausedUntil"), pausedUntil()},
        {QStringLiteral("StretchNumber"), stretchNumber()},
        {QStringLiteral("StretchCount"), stretchCount()},
        {QStringLiteral("StretchTitle"), stretchTitle()},
        {QStringLiteral("StretchSecondsLeft"), stretchSecondsLeft()},
        {QStringLiteral("Status"), status()},
    };
}

void ControlAdaptor::announceOn(const QDBusConnection &bus)
{
    m_bus = bus;
    m_announcing = true;
}

void ControlAdaptor::setChangeListener(std::function<void(const QVariantMap &)> listener)
{
    m_listener = std::move(listener);
}

void ControlAdaptor::announce()
{
    // Left before m_sent is touched: changes made while no one listens stay pending and go out
    // with the first announcement after that.
    if (!m_announcing && !m_listener)
        return;
    const QVariantMap now = properties();
    QVariantMap changed;
    // If SecondsToBreak went from 300 to 240 and the rest is equal, the map gets that one entry.
    for (auto i = now.cbegin(); i != now.cend(); ++i)
        if (m_sent.value(i.key()) != i.value())
            changed.insert(i.key(), i.value());
    if (changed.isEmpty())
        return;
    // Stored before anyone is told, so that a listener that leads back here does not get the same
    // changes twice.
    m_sent = now;
    if (m_listener)
        m_listener(changed);
    if (!m_announcing)
        return;
    // Qt D-Bus does not send this signal for an adaptor's properties by itself. The list at its
    // end, for properties named without their new value, stays empty because the values are sent
    // along.
    QDBusMessage message =
        QDBusMessage::createSignal(ControlBus::Path, QStringLiteral("org.freedesktop.DBus.Properties"),
                                   QStringLiteral("PropertiesChanged"));
    message << ControlBus::Interface << changed << QStringList();
    m_bus.send(message);
}

ControlAnswer ControlAdaptor::call(const QString &method, qlonglong argument)
{
    // The cycle's commands return a reason, empty when they acted; an empty reason must give an
    // empty error, which is what callers test.
    const auto notNow = [](const QString &why) {
        return ControlAnswer{why.isEmpty() ? QString() : ControlBus::NotNow, why};
    };
    if (method == u"StretchNow") {
        // The cycle's own reason comes first; while it waits, a modal window of the program
        // (the statistics, the preferences) keeps a break from beginning behind it, as it
        // keeps the status icon's Stretch Now.
        if (m_cycle.waitingMinimised() && !m_cycle.schedule->promptOpen() && !m_cycle.unloaded() &&
            (windowOpen() || m_opening))
            return notNow(WindowOpenReason());
        return notNow(m_cycle.StretchNowChecked());
    }
    if (method == u"Pause") {
        ControlAnswer answer = notNow(m_cycle.PauseFor(argument));
        // Only the error's name is exchanged, and only if the cycle refused: the reason stays as
        // the message.
        if (!answer.error.isEmpty() && argument < 0)
            answer.error = QDBusError::errorString(QDBusError::InvalidArgs);
        return answer;
    }
    if (method == u"PauseUntilTomorrow")
        return notNow(m_cycle.PauseUntilTomorrow());
    if (method == u"Resume")
        return notNow(m_cycle.ResumeBreaks());
    if (method == u"SkipNextBreak")
        return notNow(m_cycle.SkipNextBreak());
    // The leading colons pick the free function; without them the slot of the same name would be
    // found.
    if (method == u"ShowStatistics")
        return openLater([this] { ::ShowStatistics(m_services); });
    if (method == u"ShowOptions")
        return openLater([this] { OpenOptions(m_cycle, m_services); });
    return {QDBusError::errorString(QDBusError::UnknownMethod),
            tr("No method %1 in %2").arg(method, ControlBus::Interface)};
}

void ControlAdaptor::reply(const QDBusMessage &call, const ControlAnswer &answer)
{
    if (answer.error.isEmpty())
        return;
    // Keeps Qt D-Bus from sending its own empty reply after the slot returns, which would answer
    // the call twice. On success that automatic reply is the answer.
    call.setDelayedReply(true);
    m_bus.send(call.createErrorReply(answer.error, answer.message));
}

bool ControlAdaptor::windowOpen()
{
    return AnyCycleFormLoaded() || QApplication::activeModalWidget() != nullptr;
}

void ControlAdaptor::StretchNow(const QDBusMessage &call)
{
    // The parameter hides the method call(), hence this->.
    reply(call, this->call(QStringLiteral("StretchNow")));
}

void ControlAdaptor::Pause(qlonglong seconds, const QDBusMessage &call)
{
    reply(call, this->call(QStringLiteral("Pause"), seconds));
}

void ControlAdaptor::PauseUntilTomorrow(const QDBusMessage &call)
{
    reply(call, this->call(QStringLiteral("PauseUntilTomorrow")));
}

void ControlAdaptor::Resume(const QDBusMessage &call)
{
    reply(call, this->call(QStringLiteral("Resume")));
}

void ControlAdaptor::SkipNextBreak(const QDBusMessage &call)
{
    reply(call, this->call(QStringLiteral("SkipNextBreak")));
}

void ControlAdaptor::ShowStatistics(const QDBusMessage &call)
{
    reply(call, this->call(QStringLiteral("ShowStatistics")));
}

void ControlAdaptor::ShowOptions(const QDBusMessage &call)
{
    reply(call, this->call(QStringLiteral("ShowOptions")));
}

ControlAnswer ControlAdaptor::openLater(const std::function<void()> &window)
{
    if (m_cycle.unloaded())
        return {ControlBus::NotNow, QCoreApplication::translate("BreakCycle", "Kinetra is ending.")};
    if (m_cycle.schedule->promptOpen())
        return {ControlBus::NotNow,
                QCoreApplication::translate("BreakCycle", "The break prompt is open: answer it first.")};
    if (m_opening || windowOpen())
        return {ControlBus::NotNow, WindowOpenReason()};
    // The window is modal and runs until it is closed: the caller must not wait for it.
    m_opening = true;
    // The function is captured by value, as the caller's reference is gone when the timer fires.
    // With this as context, the timer does nothing once the adaptor is destroyed.
    QTimer::singleShot(0, this, [this, window] {
        // Something may have opened in between (the break prompt).
        if (!m_cycle.unloaded() && !m_cycle.schedule->promptOpen() && !windowOpen()) {
            // An exception let through would pass into Qt's event loop and leave m_opening set, so
            // that each later request for a window would be refused.
            try {
                window();
            } catch (const std::exception &e) {
                m_services.messages->show(QString::fromStdString(e.what()), MessageIcon::Exclamation);
            }
        }
        m_opening = false;
        // The options may have changed the interval.
        announce();
    });
    // Means the request was taken: if the check in the timer then fails, no window opens and the
    // caller is not told.
    return {};
}

ControlObject::ControlObject(BreakCycle &cycle, const Services &services, QObject *parent)
    : QObject(parent), m_adaptor(new ControlAdaptor(this, cycle, services))
{
}

ControlObject::~ControlObject()
{
    // The name goes first, so that no one finds it without the object behind it. The adaptor, a
    // child of this object, is deleted after both.
    if (m_ownsName)
        m_bus.unregisterService(ControlBus::Service);
    if (m_registered)
        m_bus.unregisterObject(ControlBus::Path);
}

bool ControlObject::publish(const QDBusConnection &bus)
{
    // A repeated call gives the earlier result, and a name once refused is not asked for again; a
    // failed registration can be retried.
    if (m_registered || !bus.isConnected())
        return m_ownsName;
    m_bus = bus;
    m_registered = m_bus.registerObject(ControlBus::Path, this, QDBusConnection::ExportAdaptors);
    if (!m_registered) {
        Trace(QStringLiteral("control: the object could not be registered on the session bus"));
        return false;
    }
    // Comes before the name is asked for and holds even if it is refused: error replies and
    // announcements both go out on this connection.
    m_adaptor->announceOn(m_bus);
    // Another holds the name (a copy of another login on the same bus): it keeps it.
    m_ownsName = m_bus.registerService(ControlBus::Service);
    if (!m_ownsName)
        Trace(QStringLiteral("control: ") + ControlBus::Service +
              QStringLiteral(" is held by another program, not taken"));
    return m_ownsName;
}
