#include "app/controlcommand.h"

#include "app/controlbus.h"
#include "app/controlsocket.h"
#include "app/singleinstance.h"
#include "app/statisticscommand.h"
#include "shell/translation.h"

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
#include <memory>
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
            error = QCoreApplication::translate("ControlCommand", "'%1' with another command: one at a time")
                        .arg(a);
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
                error = QCoreApplication::translate(
                    "ControlCommand",
                    "--pause needs a time: 30m, 1h, a number of minutes, tomorrow or forever");
                return std::nullopt;
            }
            const QString when = a == u"--pause" ? args[++i] : a.mid(8);
            const std::optional<qint64> seconds = PauseSeconds(when);
            if (!seconds) {
                error = QCoreApplication::translate(
                            "ControlCommand",
                            "'%1' is no time to pause for: 30m, 1h, a number of minutes (a year at most), "
                            "tomorrow or forever")
                            .arg(when);
                return std::nullopt;
            }
            c.pause = *seconds;
        } else {
            error = QCoreApplication::translate("ControlCommand",
                                                "unknown switch '%1' with a command to the running Kinetra")
                        .arg(a);
            return std::nullopt;
        }
        if (!ok)
            return std::nullopt;
    }
    if (c.verb == Verb::None) {
        error = QCoreApplication::translate("ControlCommand", "--json and --follow go with --status");
        return std::nullopt;
    }
    if (c.json && c.verb != Verb::Status) {
        error = QCoreApplication::translate("ControlCommand", "--json goes with --status");
        return std::nullopt;
    }
    if (c.follow && !c.json) {
        error = QCoreApplication::translate("ControlCommand", "--follow goes with --status --json");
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

// Read when told: a translation is installed only once the program has begun.
QString NoCopy()
{
    return QCoreApplication::translate("ControlCommand", "nothing owns %1 on the session bus")
        .arg(ControlBus::Service);
}

QString Silent()
{
    return QCoreApplication::translate("ControlCommand", "the running Kinetra did not answer");
}

// What the running copy said, through either channel.
struct Reply
{
    enum class Kind
    {
        Done,    // it acted, or told its properties
        Refused, // it cannot act now, or said what is no answer; message says why
        Silent,  // no answer in time
        Gone,    // no copy there; message says what was found
    };
    Kind kind = Kind::Done;
    QString message;
    QVariantMap properties;
};

// The exit code of a reply; an error is told on standard error.
int outcome(const Reply &reply, bool json)
{
    switch (reply.kind) {
    case Reply::Kind::Done:
        return 0;
    case Reply::Kind::Gone:
        return notRunning(
            json,
            QCoreApplication::translate("ControlCommand", "Kinetra is not running (%1)").arg(reply.message));
    case Reply::Kind::Silent:
        printError(Silent());
        return 1;
    case Reply::Kind::Refused:
        break;
    }
    printError(reply.message);
    return 1;
}

// A line now and one at each change, until the running copy goes or no one reads any more.
class StatusLines : public QObject
{
public:
    StatusLines()
    {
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
    static void ended()
    {
        writeLine(compact(QJsonObject{{QStringLiteral("state"), QStringLiteral("not running")}}));
        QCoreApplication::exit(0);
    }

private:
    QVariantMap m_properties;
    QSocketNotifier *m_readerGone = nullptr;
};

// The verbs' two ways to the running copy. method: a method of the interface, or GetAll.
class Channel
{
public:
    virtual ~Channel() = default;
    virtual Reply call(const QString &method, qlonglong seconds = 0) = 0;
    // --status --json --follow: its exit code.
    virtual int follow() = 0;
};

// The session bus, when the running copy's name is on it.
class BusChannel final : public Channel
{
public:
    explicit BusChannel(QDBusConnection &bus) : m_bus(bus) {}

    Reply call(const QString &method, qlonglong seconds) override
    {
        const bool all = method == u"GetAll";
        QVariantList arguments;
        if (all)
            arguments << ControlBus::Interface;
        else if (method == u"Pause")
            arguments << QVariant::fromValue(seconds);
        const QDBusMessage message = callRunning(all ? Properties : ControlBus::Interface, method, arguments);
        Reply reply;
        if (message.type() == QDBusMessage::ReplyMessage) {
            if (!all)
                return reply;
            if (message.arguments().isEmpty())
                return {Reply::Kind::Refused,
                        QCoreApplication::translate("ControlCommand",
                                                    "the running Kinetra answered with nothing"),
                        {}};
            reply.properties = qdbus_cast<QVariantMap>(message.arguments().constFirst());
            return reply;
        }
        const QString name = message.errorName();
        // It went away between the look-up and the call.
        if (name == QDBusError::errorString(QDBusError::ServiceUnknown))
            return {Reply::Kind::Gone, NoCopy(), {}};
        if (name == QDBusError::errorString(QDBusError::NoReply) ||
            name == QDBusError::errorString(QDBusError::Timeout))
            return {Reply::Kind::Silent, {}, {}};
        return {Reply::Kind::Refused, message.errorMessage(), {}};
    }

    int follow() override;

private:
    QDBusMessage callRunning(const QString &interface, const QString &method, const QVariantList &arguments)
    {
        QDBusMessage call =
            QDBusMessage::createMethodCall(ControlBus::Service, ControlBus::Path, interface, method);
        call.setArguments(arguments);
        const QDBusMessage reply = m_bus.call(call, QDBus::Block, CallTimeoutMs);
        // Qt D-Bus still announces an error reply on its own thread when the call has returned;
        // ended meanwhile, the program would take the types it uses away under it. One more
        // round trip, answered after that, lets it finish.
        if (reply.type() == QDBusMessage::ErrorMessage)
            m_bus.call(QDBusMessage::createMethodCall(
                           QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                           QStringLiteral("org.freedesktop.DBus.Peer"), QStringLiteral("Ping")),
                       QDBus::Block, CallTimeoutMs);
        return reply;
    }

    QDBusConnection &m_bus;
};

class BusFollower : public StatusLines
{
    Q_OBJECT
public:
    explicit BusFollower(QDBusConnection &bus)
    {
        m_gone.setConnection(bus);
        m_gone.setWatchMode(QDBusServiceWatcher::WatchForUnregistration);
        m_gone.addWatchedService(ControlBus::Service);
        connect(&m_gone, &QDBusServiceWatcher::serviceUnregistered, this, &StatusLines::ended);
    }

public slots:
    void changed(const QString &interface, const QVariantMap &changed, const QStringList &)
    {
        if (interface == ControlBus::Interface && !print(changed))
            QCoreApplication::exit(0);
    }

private:
    QDBusServiceWatcher m_gone;
};

int BusChannel::follow()
{
    // Subscribed before the first reading, so that no change falls between the two.
    BusFollower follower(m_bus);
    if (!m_bus.connect(ControlBus::Service, ControlBus::Path, Properties, QStringLiteral("PropertiesChanged"),
                       &follower, SLOT(changed(QString, QVariantMap, QStringList)))) {
        printError(QCoreApplication::translate("ControlCommand", "could not listen to the session bus: %1")
                       .arg(m_bus.lastError().message()));
        return 1;
    }
    const Reply reply = call(QStringLiteral("GetAll"), 0);
    if (reply.kind != Reply::Kind::Done)
        return outcome(reply, true);
    if (!follower.print(reply.properties))
        return 0;
    return QCoreApplication::exec();
}

// The single-instance socket, for a copy not on the bus or a caller without one.
class SocketChannel final : public Channel
{
public:
    // busWhy: why the bus did not serve, told with what the socket gave when it does not either.
    SocketChannel(const QString &path, const QString &busWhy) : m_path(path), m_busWhy(busWhy) {}

    Reply call(const QString &method, qlonglong seconds) override
    {
        m_client = std::make_unique<ControlSocketClient>(m_path);
        switch (m_client->request(ControlSocket::Request(method, seconds), CallTimeoutMs)) {
        case ControlSocketClient::Outcome::NotThere:
            //: Why no running copy was found: what the session bus said, and what the socket said
            return {
                Reply::Kind::Gone,
                QCoreApplication::translate("ControlCommand", "%1, and %2").arg(m_busWhy, m_client->why()),
                {}};
        case ControlSocketClient::Outcome::Silent:
            return {Reply::Kind::Silent, {}, {}};
        case ControlSocketClient::Outcome::Garbled:
            return {Reply::Kind::Refused,
                    QCoreApplication::translate("ControlCommand",
                                                "the running Kinetra's answer could not be read"),
                    {}};
        case ControlSocketClient::Outcome::Answered:
            break;
        }
        return read(m_client->answer());
    }

    int follow() override
    {
        const Reply reply = call(QStringLiteral("Follow"), 0);
        if (reply.kind != Reply::Kind::Done)
            return outcome(reply, true);
        StatusLines lines;
        if (!lines.print(reply.properties))
            return 0;
        QSocketNotifier notifier(m_client->descriptor(), QSocketNotifier::Read);
        const auto take = [this, &lines, &notifier] {
            for (;;) {
                switch (m_client->next()) {
                case ControlSocketClient::Next::Nothing:
                    return;
                case ControlSocketClient::Next::Ended:
                    notifier.setEnabled(false);
                    StatusLines::ended();
                    return;
                case ControlSocketClient::Next::Line:
                    break;
                }
                const QJsonObject changed = m_client->answer().value(QStringLiteral("changed")).toObject();
                if (!lines.print(changed.toVariantMap())) {
                    notifier.setEnabled(false);
                    QCoreApplication::exit(0);
                    return;
                }
            }
        };
        QObject::connect(&notifier, &QSocketNotifier::activated, &lines, take);
        // Changes may have come with the first line.
        take();
        return QCoreApplication::exec();
    }

private:
    static Reply read(const QJsonObject &answer)
    {
        if (answer.contains(QStringLiteral("error")))
            return {Reply::Kind::Refused, answer.value(QStringLiteral("message")).toString(), {}};
        Reply reply;
        reply.properties = answer.value(QStringLiteral("properties")).toObject().toVariantMap();
        return reply;
    }

    QString m_path;
    QString m_busWhy;
    std::unique_ptr<ControlSocketClient> m_client;
};

int run(const Command &c, Channel &channel)
{
    switch (c.verb) {
    case Verb::Status: {
        if (c.follow) {
            // A reader that goes away ends the follower: the write fails instead of killing it.
            std::signal(SIGPIPE, SIG_IGN);
            return channel.follow();
        }
        const Reply reply = channel.call(QStringLiteral("GetAll"));
        if (reply.kind != Reply::Kind::Done)
            return outcome(reply, c.json);
        const bool written =
            c.json ? writeLine(compact(StatusJson(reply.properties)))
                   : writeLine(reply.properties.value(QStringLiteral("Status")).toString().toLocal8Bit());
        if (!written) {
            printError(QCoreApplication::translate("ControlCommand", "could not write to standard output"));
            return 1;
        }
        return 0;
    }
    case Verb::Pause:
        if (c.pause == PauseUntilTomorrow)
            return outcome(channel.call(QStringLiteral("PauseUntilTomorrow")), false);
        return outcome(channel.call(QStringLiteral("Pause"), c.pause), false);
    case Verb::Resume:
        return outcome(channel.call(QStringLiteral("Resume")), false);
    case Verb::Skip:
        return outcome(channel.call(QStringLiteral("SkipNextBreak")), false);
    case Verb::StretchNow:
        return outcome(channel.call(QStringLiteral("StretchNow")), false);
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
    if (state == u"waiting") {
        const qint64 minutes = (secondsToBreak + 59) / 60;
        if (secondsToBreak > 0 && Translated()) {
            const int count = PluralCount(minutes);
            //: A panel's short text: the minutes to the next break
            return QCoreApplication::translate("ControlCommand", "%n min", nullptr, count);
        }
        return secondsToBreak > 0 ? QStringLiteral("%1 min").arg(minutes)
                                  //: A panel's short text: the break is due
                                  : QCoreApplication::translate("ControlCommand", "due");
    }
    if (state == u"prompt")
        //: A panel's short text: the break prompt is open
        return QCoreApplication::translate("ControlCommand", "break due");
    if (state == u"break")
        //: A panel's short text: a break plays its stretch %1 of %2
        return number > 0 ? QCoreApplication::translate("ControlCommand", "break %1/%2")
                                .arg(ShownNumber(number), ShownNumber(count))
                          //: A panel's short text: a break plays
                          : QCoreApplication::translate("ControlCommand", "break");
    // The other states read as they are named: off, paused.
    if (state == u"paused")
        //: A panel's short text: breaks are paused
        return QCoreApplication::translate("ControlCommand", "paused");
    if (state == u"off")
        //: A panel's short text: no breaks come
        return QCoreApplication::translate("ControlCommand", "off");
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
    // Made before anything is said: a translation is installed into an application object as
    // it is made. The caller may have made one already.
    std::optional<QCoreApplication> app;
    if (!QCoreApplication::instance())
        app.emplace(argc, argv);
    QString error;
    const std::optional<Command> command = parse(args, error);
    if (!command) {
        printError(error);
        PrintUsage(stderr);
        return 2;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The bus first: where the running copy is on it, it is found there.
    if (bus.isConnected() && bus.interface()->isServiceRegistered(ControlBus::Service).value()) {
        BusChannel channel(bus);
        return run(*command, channel);
    }
    SocketChannel channel(SingleInstance::defaultSocketPath(),
                          bus.isConnected()
                              ? NoCopy()
                              : QCoreApplication::translate("ControlCommand", "there is no session bus"));
    return run(*command, channel);
}

#include "controlcommand.moc"
