#include "app/controlcommand.h"

#include "app/controlbus.h"
#include "app/statisticscommand.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QDateTime>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSocketNotifier>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <poll.h>
#include <sys/stat.h>

namespace {

const QString Properties = QStringLiteral("org.freedesktop.DBus.Properties");
// A running copy inside a modal window still answers at once; one that does not is stuck.
constexpr int CallTimeoutMs = 10000;
constexpr qint64 PauseUntilTomorrow = -1;
// Longer than a year is asked for as "forever".
constexpr qint64 MaxPauseMinutes = 366 * 24 * 60;

enum class Verb
{
    None,
    Status,
    Pause,
    Resume,
    Skip,
    StretchNow,
};

struct Command
{
    Verb verb = Verb::None;
    bool json = false;
    bool follow = false;
    qint64 pause = 0; // seconds; 0 until resumed, PauseUntilTomorrow
};

void printError(const QString &text)
{
    std::fprintf(stderr, "kinetra: %s\n", text.toLocal8Bit().constData());
}

bool writeLine(const QByteArray &line)
{
    const QByteArray out = line + '\n';
    return std::fwrite(out.constData(), 1, size_t(out.size()), stdout) == size_t(out.size()) &&
           std::fflush(stdout) == 0;
}

bool isVerbSwitch(const QString &a)
{
    static const QStringList switches{QStringLiteral("--status"),     QStringLiteral("--json"),
                                      QStringLiteral("--follow"),     QStringLiteral("--pause"),
                                      QStringLiteral("--resume"),     QStringLiteral("--skip"),
                                      QStringLiteral("--stretch-now")};
    return switches.contains(a) || a.startsWith(u"--pause=");
}

std::optional<Command> parse(const QStringList &args, QString &error)
{
    Command c;
    const auto setVerb = [&](Verb verb, const QString &a) {
        if (c.verb != Verb::None) {
            error = QStringLiteral("'%1' with another command: one at a time").arg(a);
            return false;
        }
        c.verb = verb;
        return true;
    };
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        bool ok = true;
        if (a == u"--status") {
            ok = setVerb(Verb::Status, a);
        } else if (a == u"--json") {
            c.json = true;
        } else if (a == u"--follow") {
            c.follow = true;
        } else if (a == u"--resume") {
            ok = setVerb(Verb::Resume, a);
        } else if (a == u"--skip") {
            ok = setVerb(Verb::Skip, a);
        } else if (a == u"--stretch-now") {
            ok = setVerb(Verb::StretchNow, a);
        } else if (a == u"--pause" || a.startsWith(u"--pause=")) {
            if (!setVerb(Verb::Pause, QStringLiteral("--pause")))
                return std::nullopt;
            if (a == u"--pause" && i + 1 >= args.size()) {
                error =
                    QStringLiteral("--pause needs a time: 30m, 1h, a number of minutes, tomorrow or forever");
                return std::nullopt;
            }
            const QString when = a == u"--pause" ? args[++i] : a.mid(8);
            const std::optional<qint64> seconds = PauseSeconds(when);
            if (!seconds) {
                error = QStringLiteral(
                            "'%1' is no time to pause for: 30m, 1h, a number of minutes (a year at most), "
                            "tomorrow or forever")
                            .arg(when);
                return std::nullopt;
            }
            c.pause = *seconds;
        } else {
            error = QStringLiteral("unknown switch '%1' with a command to the running Kinetra").arg(a);
            return std::nullopt;
        }
        if (!ok)
            return std::nullopt;
    }
    if (c.verb == Verb::None) {
        error = QStringLiteral("--json and --follow go with --status");
        return std::nullopt;
    }
    if (c.json && c.verb != Verb::Status) {
        error = QStringLiteral("--json goes with --status");
        return std::nullopt;
    }
    if (c.follow && !c.json) {
        error = QStringLiteral("--follow goes with --status --json");
        return std::nullopt;
    }
    return c;
}

QByteArray compact(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

int notRunning(bool json, const QString &why)
{
    if (json)
        writeLine(compact(QJsonObject{{QStringLiteral("state"), QStringLiteral("not running")}}));
    printError(why);
    return 3;
}

const QString NoCopy = QStringLiteral("Kinetra is not running (nothing owns %1 on the session bus)");

QDBusMessage callRunning(QDBusConnection &bus, const QString &interface, const QString &method,
                         const QVariantList &arguments = {})
{
    QDBusMessage call =
        QDBusMessage::createMethodCall(ControlBus::Service, ControlBus::Path, interface, method);
    call.setArguments(arguments);
    const QDBusMessage reply = bus.call(call, QDBus::Block, CallTimeoutMs);
    // Qt D-Bus still announces an error reply on its own thread when the call has returned;
    // ended meanwhile, the program would take the types it uses away under it. One more
    // round trip, answered after that, lets it finish.
    if (reply.type() == QDBusMessage::ErrorMessage)
        bus.call(QDBusMessage::createMethodCall(
                     QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                     QStringLiteral("org.freedesktop.DBus.Peer"), QStringLiteral("Ping")),
                 QDBus::Block, CallTimeoutMs);
    return reply;
}

// The exit code of a reply; an error is told on standard error.
int outcome(const QDBusMessage &reply, bool json)
{
    if (reply.type() == QDBusMessage::ReplyMessage)
        return 0;
    const QString name = reply.errorName();
    // It went away between the look-up and the call.
    if (name == QDBusError::errorString(QDBusError::ServiceUnknown))
        return notRunning(json, NoCopy.arg(ControlBus::Service));
    if (name == QDBusError::errorString(QDBusError::NoReply) ||
        name == QDBusError::errorString(QDBusError::Timeout))
        printError(QStringLiteral("the running Kinetra did not answer"));
    else
        printError(reply.errorMessage());
    return 1;
}

std::optional<QVariantMap> readProperties(QDBusConnection &bus, bool json, int &code)
{
    const QDBusMessage reply =
        callRunning(bus, Properties, QStringLiteral("GetAll"), {ControlBus::Interface});
    code = outcome(reply, json);
    if (code != 0)
        return std::nullopt;
    if (reply.arguments().isEmpty()) {
        printError(QStringLiteral("the running Kinetra answered with nothing"));
        code = 1;
        return std::nullopt;
    }
    return qdbus_cast<QVariantMap>(reply.arguments().constFirst());
}

// --status --json --follow: a line now and one at each change, until the running copy
// goes or no one reads any more.
class Follower : public QObject
{
    Q_OBJECT
public:
    explicit Follower(QDBusConnection &bus)
    {
        m_gone.setConnection(bus);
        m_gone.setWatchMode(QDBusServiceWatcher::WatchForUnregistration);
        m_gone.addWatchedService(ControlBus::Service);
        connect(&m_gone, &QDBusServiceWatcher::serviceUnregistered, this, [] {
            writeLine(compact(QJsonObject{{QStringLiteral("state"), QStringLiteral("not running")}}));
            QCoreApplication::exit(0);
        });
        // A pipe's reader going away shows as an error on its writing end: the follower
        // ends then rather than at the next change, which may be hours away.
        struct stat out = {};
        if (fstat(STDOUT_FILENO, &out) == 0 && S_ISFIFO(out.st_mode)) {
            m_readerGone = new QSocketNotifier(STDOUT_FILENO, QSocketNotifier::Read, this);
            connect(m_readerGone, &QSocketNotifier::activated, this, [this] {
                pollfd p{STDOUT_FILENO, POLLOUT, 0};
                if (poll(&p, 1, 0) > 0 && (p.revents & (POLLERR | POLLHUP)))
                    QCoreApplication::exit(0);
                else
                    m_readerGone->setEnabled(false);
            });
        }
    }
    // The properties as last read, with the changes taken in; false when no one reads.
    bool print(const QVariantMap &changed)
    {
        for (auto i = changed.cbegin(); i != changed.cend(); ++i)
            m_properties.insert(i.key(), i.value());
        return writeLine(compact(StatusJson(m_properties)));
    }

public slots:
    void changed(const QString &interface, const QVariantMap &changed, const QStringList &)
    {
        if (interface == ControlBus::Interface && !print(changed))
            QCoreApplication::exit(0);
    }

private:
    QVariantMap m_properties;
    QDBusServiceWatcher m_gone;
    QSocketNotifier *m_readerGone = nullptr;
};

int follow(QDBusConnection &bus)
{
    // A reader that goes away ends the follower: the write fails instead of killing it.
    std::signal(SIGPIPE, SIG_IGN);
    // Subscribed before the first reading, so that no change falls between the two.
    Follower follower(bus);
    if (!bus.connect(ControlBus::Service, ControlBus::Path, Properties, QStringLiteral("PropertiesChanged"),
                     &follower, SLOT(changed(QString, QVariantMap, QStringList)))) {
        printError(QStringLiteral("could not listen to the session bus: ") + bus.lastError().message());
        return 1;
    }
    int code = 0;
    const std::optional<QVariantMap> properties = readProperties(bus, true, code);
    if (!properties)
        return code;
    if (!follower.print(*properties))
        return 0;
    return QCoreApplication::exec();
}

int run(const Command &c, QDBusConnection &bus)
{
    if (!bus.isConnected())
        return notRunning(c.json, QStringLiteral("Kinetra is not running (there is no session bus)"));
    if (!bus.interface()->isServiceRegistered(ControlBus::Service).value())
        return notRunning(c.json, NoCopy.arg(ControlBus::Service));
    switch (c.verb) {
    case Verb::Status: {
        if (c.follow)
            return follow(bus);
        int code = 0;
        const std::optional<QVariantMap> properties = readProperties(bus, c.json, code);
        if (!properties)
            return code;
        const bool written =
            c.json ? writeLine(compact(StatusJson(*properties)))
                   : writeLine(properties->value(QStringLiteral("Status")).toString().toLocal8Bit());
        if (!written) {
            printError(QStringLiteral("could not write to standard output"));
            return 1;
        }
        return 0;
    }
    case Verb::Pause:
        if (c.pause == PauseUntilTomorrow)
            return outcome(callRunning(bus, ControlBus::Interface, QStringLiteral("PauseUntilTomorrow")),
                           false);
        return outcome(callRunning(bus, ControlBus::Interface, QStringLiteral("Pause"),
                                   {QVariant::fromValue(qlonglong(c.pause))}),
                       false);
    case Verb::Resume:
        return outcome(callRunning(bus, ControlBus::Interface, QStringLiteral("Resume")), false);
    case Verb::Skip:
        return outcome(callRunning(bus, ControlBus::Interface, QStringLiteral("SkipNextBreak")), false);
    case Verb::StretchNow:
        return outcome(callRunning(bus, ControlBus::Interface, QStringLiteral("StretchNow")), false);
    case Verb::None:
        break;
    }
    return 2;
}

// In the caller's own zone, with its offset: what the user's clock says.
QJsonValue localTime(qint64 unixSeconds)
{
    const QDateTime local = QDateTime::fromSecsSinceEpoch(unixSeconds);
    return local.toOffsetFromUtc(local.offsetFromUtc()).toString(Qt::ISODate);
}

// What a panel shows in its little space.
QString panelText(const QString &state, qint64 secondsToBreak, int number, int count)
{
    if (state == u"waiting")
        return secondsToBreak > 0 ? QStringLiteral("%1 min").arg((secondsToBreak + 59) / 60)
                                  : QStringLiteral("due");
    if (state == u"prompt")
        return QStringLiteral("break due");
    if (state == u"break")
        return number > 0 ? QStringLiteral("break %1/%2").arg(number).arg(count) : QStringLiteral("break");
    return state;
}

} // namespace

std::optional<qint64> PauseSeconds(const QString &when)
{
    const QString w = when.trimmed().toLower();
    if (w == u"tomorrow")
        return PauseUntilTomorrow;
    if (w == u"forever")
        return 0;
    static const QRegularExpression form(QStringLiteral("^(\\d{1,6})(m|min|h)?$"));
    const QRegularExpressionMatch m = form.match(w);
    if (!m.hasMatch())
        return std::nullopt;
    const qint64 minutes = m.captured(1).toLongLong() * (m.captured(2) == u"h" ? 60 : 1);
    if (minutes < 1 || minutes > MaxPauseMinutes)
        return std::nullopt;
    return minutes * 60;
}

QJsonObject StatusJson(const QVariantMap &p)
{
    const QString state = p.value(QStringLiteral("State")).toString();
    const qint64 next = p.value(QStringLiteral("NextBreak")).toLongLong();
    const qint64 toBreak = p.value(QStringLiteral("SecondsToBreak")).toLongLong();
    const qint64 pausedUntil = p.value(QStringLiteral("PausedUntil")).toLongLong();
    const int number = p.value(QStringLiteral("StretchNumber")).toInt();
    const int count = p.value(QStringLiteral("StretchCount")).toInt();
    QJsonValue stretch = QJsonValue::Null;
    if (number > 0)
        stretch = QJsonObject{
            {QStringLiteral("number"), number},
            {QStringLiteral("of"), count},
            {QStringLiteral("title"), p.value(QStringLiteral("StretchTitle")).toString()},
            {QStringLiteral("seconds_left"), p.value(QStringLiteral("StretchSecondsLeft")).toInt()},
        };
    return QJsonObject{
        {QStringLiteral("state"), state},
        {QStringLiteral("next_break"), next > 0 ? localTime(next) : QJsonValue::Null},
        {QStringLiteral("seconds_to_break"), toBreak},
        {QStringLiteral("paused_until"), pausedUntil > 0   ? localTime(pausedUntil)
                                         : pausedUntil < 0 ? QJsonValue(QStringLiteral("resume"))
                                                           : QJsonValue::Null},
        {QStringLiteral("stretch"), stretch},
        {QStringLiteral("text"), panelText(state, toBreak, number, count)},
        {QStringLiteral("tooltip"), p.value(QStringLiteral("Status")).toString()},
        {QStringLiteral("class"), state},
    };
}

std::optional<int> RunControlCommand(int argc, char *argv[])
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    if (std::none_of(args.cbegin(), args.cend(), isVerbSwitch))
        return std::nullopt;
    QString error;
    const std::optional<Command> command = parse(args, error);
    if (!command) {
        printError(error);
        PrintUsage(stderr);
        return 2;
    }
    QCoreApplication app(argc, argv);
    QDBusConnection bus = QDBusConnection::sessionBus();
    return run(*command, bus);
}

#include "controlcommand.moc"
