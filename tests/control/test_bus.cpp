// The D-Bus interface on a bus of the test's own: the real break cycle with a fake
// window and the fake clock behind it, read, called and introspected by a client
// connection as a panel or a script would, and its PropertiesChanged received.
#include "app/controlbus.h"
#include "app/controlsocket.h"
#include "app/singleinstance.h"
#include "cyclewindow.h"
#include "exercisefixture.h"
#include "fakes.h"
#include "forms/frmoptions.h"
#include "forms/statisticswindow.h"
#include "modal.h"
#include "privatebus.h"
#include "shell/globals.h"
#include "shell/settings.h"
#include "shortdir.h"

#include <QApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QXmlStreamReader>
#include <QtTest>
#include <memory>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
// A fixed zone makes midnight and the printed offset the same on each machine. On the day used
// below Berlin is at +01:00. It must stand before Start, which is built from it.
const QTimeZone Berlin("Europe/Berlin");
// Where each test begins: minimised, a wait of 30 minutes just begun.
const QDateTime Start(QDate(2026, 3, 2), QTime(10, 0, 0), Berlin);
const QString PropertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
const QString WindowOpen = QStringLiteral("A window of Kinetra is open: close it first.");

// Times go over the bus as seconds since 1970. At(1800) is thus 10:30 in Berlin, the end of the
// first wait.
qlonglong At(qint64 secondsAfterStart)
{
    return Start.addSecs(secondsAfterStart).toSecsSinceEpoch();
}

// The variant must hold a qlonglong, which QtDBus sends as type x, the type Pause declares. A
// plain int would go out as type i and not match the method.
QVariant Seconds(qint64 seconds)
{
    return QVariant::fromValue(qlonglong(seconds));
}
} // namespace

// A connection to the single-instance socket as a verb makes it, read with events running:
// the server answers in this thread.
class SocketCaller
{
public:
    // The path must fit sun_path with a zero byte after it, so the tests make the socket in a
    // directory from ShortDirTemplate(). When connecting fails, m_fd becomes -1 and send() answers
    // false, so a test sees the failure at its first request.
    explicit SocketCaller(const QString &path)
    {
        const QByteArray name = QFile::encodeName(path);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        memcpy(address.sun_path, name.constData(), size_t(name.size()));
        m_fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (::connect(m_fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
            close(m_fd);
            m_fd = -1;
        }
    }
    ~SocketCaller() { hangUp(); }
    // The object owns its descriptor. A copy would close the same number a second time, perhaps
    // after it had been given to another file.
    SocketCaller(const SocketCaller &) = delete;
    SocketCaller &operator=(const SocketCaller &) = delete;

    bool send(const QByteArray &line) const
    {
        // MSG_NOSIGNAL turns a write to a closed connection into an error, where a SIGPIPE would
        // end the test program. A line sent in part counts as a failure too.
        return m_fd >= 0 && ::send(m_fd, line.constData(), size_t(line.size()), MSG_NOSIGNAL) == line.size();
    }
    // The next line as JSON; {"unparsed": ...} when none comes or it is no object.
    QJsonObject line()
    {
        (void)QTest::qWaitFor([this] { return readSome() || m_buffer.contains('\n'); }, 10000);
        // The wait ends at a line, at the server's hanging up or after 10 seconds, so a line need
        // not be there.
        const qsizetype end = m_buffer.indexOf('\n');
        if (end < 0)
            return {{QStringLiteral("unparsed"), QString::fromUtf8(m_buffer)}};
        const QJsonDocument document = QJsonDocument::fromJson(m_buffer.left(end));
        // Only the line taken is removed. If two came together, the second waits in the buffer for
        // the next call.
        m_buffer.remove(0, end + 1);
        // The object {} is a valid answer, the one for a command that acted, so a failure has to
        // look different from it.
        return document.isObject() ? document.object() : QJsonObject{{QStringLiteral("unparsed"), QString()}};
    }
    // True once the server has hung up, what it sent before taken in.
    bool hungUp() { return readSome(); }
    // May be called again, and the destructor does so: the -1 marks a descriptor already closed.
    void hangUp()
    {
        if (m_fd >= 0)
            close(m_fd);
        m_fd = -1;
    }

private:
    // Takes what has come; true at the end.
    bool readSome()
    {
        char buffer[4096];
        ssize_t n;
        // Read until nothing is left, so that lines sent just before the server hung up are in the
        // buffer when the end is reported.
        while ((n = recv(m_fd, buffer, sizeof buffer, MSG_DONTWAIT)) > 0)
            m_buffer.append(buffer, n);
        // recv gives 0 when the other side has closed. EAGAIN only means that nothing has come
        // yet, and EINTR that a signal cut in; any other error counts as the end, as no more can
        // be read.
        return n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR);
    }

    int m_fd = -1;
    QByteArray m_buffer;
};

// Receives the object's PropertiesChanged as a signal a QSignalSpy can watch.
class ChangeReceiver : public QObject
{
    Q_OBJECT
signals:
    // The parameters must match the D-Bus signal's own: a string, a map of names to variants and a
    // list of strings. Otherwise the connection to it cannot be made.
    void changed(const QString &interface, const QVariantMap &properties, const QStringList &invalidated);
};

// Each test gets a new cycle, window and clock from init(), while the bus and its two connections
// serve the whole run. The server connection carries the object under test, the client connection
// plays the other program. Both live in this thread, so a call is answered only while events run.
class TestBus : public QObject, protected FakeServices
{
    Q_OBJECT

private:
    QTemporaryDir m_program;
    PrivateBus m_bus;
    // QDBusConnection has no default constructor. These two begin as unconnected ones and are
    // replaced in initTestCase(), once the bus runs.
    QDBusConnection m_server{QString()};
    QDBusConnection m_client{QString()};
    FakeView m_view;
    // These three are made and deleted by hand because their order matters: the control object
    // refers to the cycle, and the cycle to the window. cleanup() takes them down in that order.
    FakeWindow *m_window = nullptr;
    BreakCycle *m_cycle = nullptr;
    ControlObject *m_control = nullptr;

    // A reply, waited for with events running: the object answers in this thread.
    QDBusMessage call(const QString &method, const QVariantList &arguments = {},
                      const QString &interface = ControlBus::Interface)
    {
        QDBusMessage message =
            QDBusMessage::createMethodCall(ControlBus::Service, ControlBus::Path, interface, method);
        message.setArguments(arguments);
        QDBusPendingCallWatcher pending(m_client.asyncCall(message, 10000));
        // QTRY_VERIFY returns without a value on failure, which this method cannot do, so it
        // stands in a lambda of its own. Its 15 seconds exceed the 10 of the call, so a call never
        // answered ends as an error reply first.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(pending.isFinished(), 15000); }();
        return pending.reply();
    }

    QVariantMap getAll()
    {
        const QDBusMessage reply =
            call(QStringLiteral("GetAll"), {ControlBus::Interface}, PropertiesInterface);
        // A failure comes back as a map with the one key "error". The comparison in the test then
        // fails and shows the bus's message.
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return {{QStringLiteral("error"), reply.errorMessage()}};
        // The map arrives as a QDBusArgument that is not yet taken apart, which qdbus_cast turns
        // into a QVariantMap.
        return qdbus_cast<QVariantMap>(reply.arguments().constFirst());
    }

    QVariant get(const QString &property)
    {
        const QDBusMessage reply =
            call(QStringLiteral("Get"), {ControlBus::Interface, property}, PropertiesInterface);
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return QStringLiteral("error: ") + reply.errorMessage();
        // Get wraps its value in a D-Bus variant. Without unwrapping it here, the values would not
        // compare equal to those of GetAll.
        return reply.arguments().constFirst().value<QDBusVariant>().variant();
    }

    // Left to each test and not done in init(), since some tests first bring the cycle into a
    // situation, and others publish in their own way. cleanup() deletes the object.
    void publish()
    {
        m_control = new ControlObject(*m_cycle, services());
        QVERIFY(m_control->publish(m_server));
    }

    // Time passes in ticks of 10 seconds, so that the schedule sees the moments on the way. A
    // number that is no multiple of 10 is rounded up: 61 would give 70.
    void tickFor(qint64 seconds)
    {
        for (qint64 s = 0; s < seconds; s += 10) {
            m_clock.advanceSeconds(10);
            m_cycle->schedule->Tick();
        }
    }

    // The situation a test begins in; "prompt" is made by the caller, which acts while it is open.
    void enter(const QString &situation)
    {
        if (situation == u"break") {
            QCOMPARE(m_cycle->StretchNowChecked(), QString());
        } else if (situation == u"paused 1h") {
            QCOMPARE(m_cycle->PauseFor(3600), QString());
        } else if (situation == u"paused") {
            QCOMPARE(m_cycle->PauseFor(0), QString());
        } else if (situation == u"25 minutes on") {
            tickFor(25 * 60);
        } else if (situation == u"61 s on") {
            // Six ticks reach 60 seconds; the last second is added by hand, because tickFor()
            // cannot step by one.
            tickFor(60);
            m_clock.advanceSeconds(1);
            m_cycle->schedule->Tick();
        } else if (situation == u"interval 0") {
            // The window leaves the minimised state and enters it again, the step by which init()
            // begins a wait, so that the changed interval is the one in force.
            gSettings.Interval = 0;
            m_window->setState(0);
            m_window->setState(1);
        } else if (situation == u"unloaded") {
            m_cycle->Unload();
        } else {
            // "waiting" needs no step, since init() leaves the cycle there. A misspelt name in a
            // data row also ends here and fails.
            QCOMPARE(situation, QStringLiteral("waiting"));
        }
    }

    // Runs act in the situation: for "prompt", while the break prompt is open.
    void runIn(const QString &situation, const std::function<void()> &act)
    {
        if (situation != u"prompt") {
            enter(situation);
            act();
            return;
        }
        bool ran = false;
        // The fake window calls this while its prompt is open, from within a tick. Whatever act
        // reads or calls thus meets the cycle in the middle of asking.
        m_window->duringPrompt = [&] {
            ran = true;
            act();
        };
        // The answer is given after act has run. Delaying closes the prompt without beginning a
        // break, so the test is left with no break running.
        m_window->answer = Answer::DelayFiveMinutes;
        // 1810 seconds, one tick past the end of the wait of 30 minutes, so that the prompt is
        // certain to have come due.
        tickFor(30 * 60 + 10);
        // If the prompt had never opened, act would not have run and its results would be empty;
        // this names the real cause.
        QVERIFY(ran);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_program.isValid());
        m_bus.start();
        // The two names make two separate connections to the same bus, so that calls and signals
        // really cross it.
        m_server = m_bus.connect(QStringLiteral("kinetra"));
        m_client = m_bus.connect(QStringLiteral("client"));
        QVERIFY2(m_server.isConnected(), qPrintable(m_server.lastError().message()));
        QVERIFY2(m_client.isConnected(), qPrintable(m_client.lastError().message()));
    }

    void init()
    {
        LoadQuietBreaks(m_program.path());
        // The C locale keeps the texts compared below free of the machine's language and its way
        // of writing times.
        QLocale::setDefault(QLocale::c());
        m_clock = FakeClock(Start);
        m_messages = FakeMessages();
        m_window = new FakeWindow;
        m_window->clock = &m_clock;
        m_cycle = new BreakCycle(*m_window, m_view, services());
        // The cycle is given the window when it is made, and the window learns of the cycle
        // afterwards. Both must be joined before the window is minimised, since that has to reach
        // the cycle and begin the wait.
        m_window->cycle = m_cycle;
        m_window->setState(1);
        QCOMPARE(m_cycle->state(), BreakCycle::State::Waiting);
    }

    void cleanup()
    {
        // First of all, as it holds a reference to the cycle, which is unloaded and deleted next.
        delete m_control;
        // Not each test makes one. Deleting the null pointer does nothing, while an old pointer
        // would be deleted twice.
        m_control = nullptr;
        m_cycle->Unload();
        delete m_cycle;
        delete m_window;
        // The name goes with the object, for the next test to take.
        QTRY_VERIFY(!m_client.interface()->isServiceRegistered(ControlBus::Service).value());
        // A window left open by one test would get in the way of the next, for the cycle refuses
        // commands while some windows are open.
        for (QWidget *w : QApplication::topLevelWidgets())
            QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
    }

    // Every property through GetAll and Get alike, with its type on the bus.
    void thePropertiesTellWhatTheCycleDoes_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("state");
        QTest::addColumn<qlonglong>("nextBreak");
        QTest::addColumn<qlonglong>("secondsToBreak");
        QTest::addColumn<qlonglong>("pausedUntil");
        QTest::addColumn<int>("stretchNumber");
        QTest::addColumn<int>("stretchSecondsLeft");
        QTest::addColumn<QString>("status"); // %1: the exercise's title
        QTest::newRow("just minimised, the next break is in 30 minutes")
            << QStringLiteral("waiting") << QStringLiteral("waiting") << At(1800) << 1800LL << 0LL << 0 << 0
            << QStringLiteral("Next stretch in 30 minutes (at 10:30)");
        // 1800 - 61 = 1739 seconds are left, which is 28 minutes and 59 seconds. Counted up to
        // whole minutes this makes 29, or 1740 seconds. NextBreak stays the exact moment.
        QTest::newRow("61 s on, a part of a minute counts as a whole one")
            << QStringLiteral("61 s on") << QStringLiteral("waiting") << At(1800) << 1740LL << 0LL << 0 << 0
            << QStringLiteral("Next stretch in 29 minutes (at 10:30)");
        QTest::newRow("paused for an hour, there is no next break")
            << QStringLiteral("paused 1h") << QStringLiteral("paused") << 0LL << 0LL << At(3600) << 0 << 0
            << QStringLiteral("Breaks paused until 11:00");
        // -1 tells an open pause from no pause, which is 0. A client has to look at the sign
        // before it takes the number for a time.
        QTest::newRow("paused until resumed, the end of the pause is -1")
            << QStringLiteral("paused") << QStringLiteral("paused") << 0LL << 0LL << -1LL << 0 << 0
            << QStringLiteral("Breaks paused until you resume");
        // During a break there is no next one, so both times are 0, and the stretch properties are
        // filled instead.
        QTest::newRow("a break, on its first exercise")
            << QStringLiteral("break") << QStringLiteral("break") << 0LL << 0LL << 0LL << 1 << 20
            << QStringLiteral("Stretch 1 of 3: %1");
        QTest::newRow("the break prompt open")
            << QStringLiteral("prompt") << QStringLiteral("prompt") << 0LL << 0LL << 0LL << 0 << 0
            << QStringLiteral("Kinetra: time to stretch");
        QTest::newRow("an interval of 0, no breaks at all")
            << QStringLiteral("interval 0") << QStringLiteral("off") << 0LL << 0LL << 0LL << 0 << 0
            << QStringLiteral("No breaks: the interval is 0");
        QTest::newRow("the window unloaded, the program ends")
            << QStringLiteral("unloaded") << QStringLiteral("off") << 0LL << 0LL << 0LL << 0 << 0
            << QStringLiteral("Kinetra");
    }
    void thePropertiesTellWhatTheCycleDoes()
    {
        QFETCH(QString, situation);
        QFETCH(QString, state);
        QFETCH(qlonglong, nextBreak);
        QFETCH(qlonglong, secondsToBreak);
        QFETCH(qlonglong, pausedUntil);
        QFETCH(int, stretchNumber);
        QFETCH(int, stretchSecondsLeft);
        QFETCH(QString, status);
        publish();
        QVariantMap all;
        QVariantMap each;
        // Both readings are made inside the situation, because the prompt is closed again by the
        // time runIn() returns.
        runIn(situation, [&] {
            all = getAll();
            for (const QString &name : all.keys())
                each.insert(name, get(name));
        });
        const QString title = m_cycle->session->stretchTitle();
        // The title is read from the session and then serves as the expected value. This makes
        // sure that it is a real title, as two empty ones would compare equal too.
        if (stretchNumber > 0)
            QVERIFY2(title.startsWith(u"Exercise "), qPrintable(title));
        // The whole map is compared, so a property too many fails the test just like one that is
        // absent or wrong.
        const QVariantMap expected{
            {QStringLiteral("State"), state},
            {QStringLiteral("NextBreak"), nextBreak},
            {QStringLiteral("SecondsToBreak"), secondsToBreak},
            {QStringLiteral("PausedUntil"), pausedUntil},
            {QStringLiteral("StretchNumber"), stretchNumber},
            {QStringLiteral("StretchCount"), stretchNumber > 0 ? 3 : 0},
            {QStringLiteral("StretchTitle"), stretchNumber > 0 ? title : QString()},
            {QStringLiteral("StretchSecondsLeft"), stretchSecondsLeft},
            {QStringLiteral("Status"), status.contains(u"%1") ? status.arg(title) : status},
        };
        QCOMPARE(all, expected);
        QCOMPARE(each, expected);
        // The types as the interface declares them: int64 times, int32 counts.
        for (const QString &name :
             {QStringLiteral("NextBreak"), QStringLiteral("SecondsToBreak"), QStringLiteral("PausedUntil")})
            QCOMPARE(all.value(name).metaType(), QMetaType::fromType<qlonglong>());
        // Checked apart from the values because QVariant compares numbers of different types by
        // value: an int 0 and a 64-bit 0 would pass the comparison above.
        for (const QString &name : {QStringLiteral("StretchNumber"), QStringLiteral("StretchCount"),
                                    QStringLiteral("StretchSecondsLeft")})
            QCOMPARE(all.value(name).metaType(), QMetaType::fromType<int>());
    }

    // error: empty when the command acts; nextBreak and pausedUntil in seconds after the
    // start (0: none; -1: paused until resumed).
    void eachCommandActsOrSaysWhyNot_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QVariantList>("arguments");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("state");
        QTest::addColumn<qlonglong>("nextBreak");
        QTest::addColumn<qlonglong>("pausedUntil");
        const QString notNow = ControlBus::NotNow;
        const QString none;
        const QVariantList noArguments;
        QTest::newRow("StretchNow while waiting begins a break")
            << QStringLiteral("waiting") << QStringLiteral("StretchNow") << noArguments << none << none
            << QStringLiteral("break") << 0LL << 0LL;
        QTest::newRow("StretchNow during a break is refused")
            << QStringLiteral("break") << QStringLiteral("StretchNow") << noArguments << notNow
            << QStringLiteral("A break is already running.") << QStringLiteral("break") << 0LL << 0LL;
        QTest::newRow("StretchNow while the prompt is open is refused")
            << QStringLiteral("prompt") << QStringLiteral("StretchNow") << noArguments << notNow
            << QStringLiteral("The break prompt is open: answer it to begin the break.")
            << QStringLiteral("prompt") << 0LL << 0LL;
        // The pause takes the place of the wait: NextBreak falls to 0 and PausedUntil becomes the
        // start plus 1800 seconds.
        QTest::newRow("Pause for 30 minutes while waiting")
            << QStringLiteral("waiting") << QStringLiteral("Pause") << QVariantList{Seconds(1800)} << none
            << none << QStringLiteral("paused") << 0LL << 1800LL;
        QTest::newRow("Pause of 0 seconds lasts until resumed")
            << QStringLiteral("waiting") << QStringLiteral("Pause") << QVariantList{Seconds(0)} << none
            << none << QStringLiteral("paused") << 0LL << -1LL;
        // A shorter pause must not cut a longer one short, so the hour already set stays at 3600.
        QTest::newRow("Pause shorter than the pause there is is refused")
            << QStringLiteral("paused 1h") << QStringLiteral("Pause") << QVariantList{Seconds(1800)} << notNow
            << QStringLiteral("Breaks are already paused for longer, until 2026-03-02T11:00:00+01:00.")
            << QStringLiteral("paused") << 0LL << 3600LL;
        // A wrong argument gets the bus's standard error name, apart from NotNow, which is for a
        // proper call at the wrong moment. The wait goes on untouched.
        QTest::newRow("Pause of less than no time is a bad argument")
            << QStringLiteral("waiting") << QStringLiteral("Pause") << QVariantList{Seconds(-60)}
            << QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs")
            << QStringLiteral("A pause cannot last less than no time.") << QStringLiteral("waiting") << 1800LL
            << 0LL;
        QTest::newRow("Pause while the prompt is open is refused")
            << QStringLiteral("prompt") << QStringLiteral("Pause") << QVariantList{Seconds(600)} << notNow
            << QStringLiteral("The break prompt is open: answer it first.") << QStringLiteral("prompt") << 0LL
            << 0LL;
        // From 10:00 to midnight are 14 hours. The start's time zone decides which midnight that
        // is.
        QTest::newRow("PauseUntilTomorrow pauses until the next local midnight")
            << QStringLiteral("waiting") << QStringLiteral("PauseUntilTomorrow") << noArguments << none
            << none << QStringLiteral("paused") << 0LL << 14 * 3600LL;
        QTest::newRow("PauseUntilTomorrow over a pause until resumed is refused")
            << QStringLiteral("paused") << QStringLiteral("PauseUntilTomorrow") << noArguments << notNow
            << QStringLiteral("Breaks are already paused until you resume them.") << QStringLiteral("paused")
            << 0LL << -1LL;
        QTest::newRow("Resume ends a pause with a new wait")
            << QStringLiteral("paused 1h") << QStringLiteral("Resume") << noArguments << none << none
            << QStringLiteral("waiting") << 1800LL << 0LL;
        QTest::newRow("Resume without a pause is refused")
            << QStringLiteral("waiting") << QStringLiteral("Resume") << noArguments << notNow
            << QStringLiteral("Breaks are not paused.") << QStringLiteral("waiting") << 1800LL << 0LL;
        // The new wait counts from the moment of the call and not from the break skipped: 25 + 30
        // = 55 minutes after the start, where adding to the old time would give 60.
        QTest::newRow("SkipNextBreak 25 minutes on takes a new wait from then")
            << QStringLiteral("25 minutes on") << QStringLiteral("SkipNextBreak") << noArguments << none
            << none << QStringLiteral("waiting") << 55 * 60LL << 0LL;
        QTest::newRow("SkipNextBreak while paused is refused")
            << QStringLiteral("paused") << QStringLiteral("SkipNextBreak") << noArguments << notNow
            << QStringLiteral("Breaks are paused: there is no next break to skip.")
            << QStringLiteral("paused") << 0LL << -1LL;
        QTest::newRow("SkipNextBreak during a break is refused")
            << QStringLiteral("break") << QStringLiteral("SkipNextBreak") << noArguments << notNow
            << QStringLiteral("A break is running: the next wait begins when it ends.")
            << QStringLiteral("break") << 0LL << 0LL;
        QTest::newRow("ShowOptions while the prompt is open is refused")
            << QStringLiteral("prompt") << QStringLiteral("ShowOptions") << noArguments << notNow
            << QStringLiteral("The break prompt is open: answer it first.") << QStringLiteral("prompt") << 0LL
            << 0LL;
        QTest::newRow("ShowStatistics while the prompt is open is refused")
            << QStringLiteral("prompt") << QStringLiteral("ShowStatistics") << noArguments << notNow
            << QStringLiteral("The break prompt is open: answer it first.") << QStringLiteral("prompt") << 0LL
            << 0LL;
        // These four share one refusal once the window is gone, whatever they would do otherwise,
        // so the rows differ only in the method.
        for (const QString &method : {QStringLiteral("StretchNow"), QStringLiteral("Resume"),
                                      QStringLiteral("PauseUntilTomorrow"), QStringLiteral("ShowOptions")})
            QTest::addRow("%s once the window has unloaded is refused", qPrintable(method))
                << QStringLiteral("unloaded") << method << noArguments << notNow
                << QStringLiteral("Kinetra is ending.") << QStringLiteral("off") << 0LL << 0LL;
    }
    void eachCommandActsOrSaysWhyNot()
    {
        QFETCH(QString, situation);
        QFETCH(QString, method);
        QFETCH(QVariantList, arguments);
        QFETCH(QString, error);
        QFETCH(QString, message);
        QFETCH(QString, state);
        QFETCH(qlonglong, nextBreak);
        QFETCH(qlonglong, pausedUntil);
        publish();
        QDBusMessage reply;
        QVariantMap after;
        // The reply and the properties after it are both taken before the situation ends, or the
        // state "prompt" could not be seen.
        runIn(situation, [&] {
            reply = call(method, arguments);
            after = getAll();
        });
        if (error.isEmpty()) {
            QVERIFY2(reply.type() == QDBusMessage::ReplyMessage, qPrintable(reply.errorMessage()));
            // A command that acts answers with nothing in it; its effect is read from the
            // properties.
            QVERIFY(reply.arguments().isEmpty());
        } else {
            QCOMPARE(reply.type(), QDBusMessage::ErrorMessage);
            QCOMPARE(reply.errorName(), error);
            QCOMPARE(reply.errorMessage(), message);
        }
        QCOMPARE(after.value(QStringLiteral("State")).toString(), state);
        // The rows give seconds after the start, which At() turns into times on the bus. The 0 for
        // none and the -1 for an open pause are marks, not times, and stay as they are.
        QCOMPARE(after.value(QStringLiteral("NextBreak")).toLongLong(), nextBreak > 0 ? At(nextBreak) : 0);
        QCOMPARE(after.value(QStringLiteral("PausedUntil")).toLongLong(),
                 pausedUntil > 0 ? At(pausedUntil) : pausedUntil);
        // The refusal belongs to the caller alone: no message may appear on the user's screen for
        // a command sent over the bus.
        QVERIFY(m_messages.shown.isEmpty());
    }

    // The window opens after the reply: the caller never waits for a modal window.
    // While it is open every window command and Stretch Now are refused.
    void theOptionsOpenAfterTheReply()
    {
        publish();
        QDBusMessage first, second, statistics, stretch;
        bool repliedBeforeTheWindow = false;
        // Sent without waiting, as the reply has to be watched from inside the window's handler.
        // Both calls are on their way before the first window can open.
        QDBusPendingCall pending = m_client.asyncCall(QDBusMessage::createMethodCall(
            ControlBus::Service, ControlBus::Path, ControlBus::Interface, QStringLiteral("ShowOptions")));
        // A second call that arrives before the first window shows is refused too.
        QDBusPendingCall again = m_client.asyncCall(QDBusMessage::createMethodCall(
            ControlBus::Service, ControlBus::Path, ControlBus::Interface, QStringLiteral("ShowOptions")));
        // The handler is set up before events run again, so it is ready when the window shows. The
        // calls sent above are answered during the wait further down.
        const ModalAnswer answer = answerModal<frmOptions>(
            [&](frmOptions *options) {
                // The window is still open here. That the reply arrives now shows that it was not
                // held back until the window closed.
                QTRY_VERIFY(pending.isFinished());
                repliedBeforeTheWindow = true;
                first = pending.reply();
                QTRY_VERIFY(again.isFinished());
                second = again.reply();
                statistics = call(QStringLiteral("ShowStatistics"));
                stretch = call(QStringLiteral("StretchNow"));
                // Closes the window, without which the modal loop would go on and the wait below
                // would run out.
                options->cmdCancel->click();
            },
            Answering::Next, 15000);
        QVERIFY(answer.wait(15000));
        // A failed check inside the handler returns from the handler alone, so the flag is looked
        // at again out here.
        QVERIFY(repliedBeforeTheWindow);
        QCOMPARE(first.type(), QDBusMessage::ReplyMessage);
        for (const QDBusMessage &refused : {second, statistics, stretch}) {
            QCOMPARE(refused.errorName(), ControlBus::NotNow);
            QCOMPARE(refused.errorMessage(), WindowOpen);
        }
        // A refused StretchNow must leave no trace: no break has begun, and none may begin because
        // the window has closed.
        QCOMPARE(m_cycle->state(), BreakCycle::State::Waiting);
        // Closed, it may be opened again.
        const ModalAnswer reopened =
            answerModal<frmOptions>([](frmOptions *options) { options->cmdCancel->click(); });
        QCOMPARE(call(QStringLiteral("ShowOptions")).type(), QDBusMessage::ReplyMessage);
        QVERIFY(reopened.wait(15000));
    }

    // The statistics window is not modal: asked again, the open one is raised.
    void theStatisticsOpenAfterTheReply()
    {
        publish();
        // Counts visible windows only, since a closed one may still be among the top-level
        // widgets.
        const auto statisticsWindows = [] {
            int n = 0;
            for (QWidget *w : QApplication::topLevelWidgets())
                n += qobject_cast<StatisticsWindow *>(w) && w->isVisible();
            return n;
        };
        QCOMPARE(statisticsWindows(), 0);
        QCOMPARE(call(QStringLiteral("ShowStatistics")).type(), QDBusMessage::ReplyMessage);
        // Tried repeatedly, because the reply comes before the window does.
        QTRY_COMPARE(statisticsWindows(), 1);
        QCOMPARE(call(QStringLiteral("ShowStatistics")).type(), QDBusMessage::ReplyMessage);
        // Gives a second window the chance to appear. Without this the count could be taken too
        // early and miss it.
        QCoreApplication::processEvents();
        QCOMPARE(statisticsWindows(), 1);
        // Closed by hand, as cleanup() fails the test on any window still visible.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<StatisticsWindow *>(w))
                w->close();
        QTRY_COMPARE(statisticsWindows(), 0);
    }

    void introspectionDeclaresTheInterface()
    {
        publish();
        const QDBusMessage reply =
            call(QStringLiteral("Introspect"), {}, QStringLiteral("org.freedesktop.DBus.Introspectable"));
        QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
        QXmlStreamReader xml(reply.arguments().value(0).toString());
        QStringList interfaces;
        QMap<QString, QString> properties; // name: type and access
        QMap<QString, QString> methods;    // name: its arguments' types and directions
        QString interface;
        QString method;
        while (!xml.atEnd()) {
            xml.readNext();
            const QXmlStreamAttributes a = xml.attributes();
            // Remembers which interface the following elements belong to. The document also
            // describes the standard ones, whose methods and properties must not get into the
            // maps.
            if (xml.isStartElement() && xml.name() == u"interface") {
                interface = a.value(QLatin1String("name")).toString();
                interfaces << interface;
            } else if (interface != ControlBus::Interface || !xml.isStartElement()) {
                continue;
            } else if (xml.name() == u"property") {
                properties.insert(a.value(QLatin1String("name")).toString(),
                                  a.value(QLatin1String("type")).toString() + u' ' +
                                      a.value(QLatin1String("access")).toString());
            } else if (xml.name() == u"method") {
                method = a.value(QLatin1String("name")).toString();
                methods.insert(method, QString());
            } else if (xml.name() == u"arg" && !method.isEmpty()) {
                // Types and directions are joined in the order of the arguments. Pause with its
                // one 64-bit number gives "x in", and a method without arguments keeps the empty
                // text put in above.
                methods[method] += a.value(QLatin1String("type")).toString() + u' ' +
                                   a.value(QLatin1String("direction")).toString();
            }
        }
        // Broken XML ends the loop as well, so the maps could be half filled. The parser's own
        // message explains more than the comparisons would.
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QVERIFY(interfaces.contains(ControlBus::Interface));
        QVERIFY(interfaces.contains(PropertiesInterface));
        QVERIFY(interfaces.contains(QStringLiteral("org.freedesktop.DBus.Introspectable")));
        // s is a string, x a 64-bit and i a 32-bit number. The full set is compared, so adding,
        // renaming or retyping a property fails here and has to be meant.
        const QMap<QString, QString> expectedProperties{
            {QStringLiteral("State"), QStringLiteral("s read")},
            {QStringLiteral("NextBreak"), QStringLiteral("x read")},
            {QStringLiteral("SecondsToBreak"), QStringLiteral("x read")},
            {QStringLiteral("PausedUntil"), QStringLiteral("x read")},
            {QStringLiteral("StretchNumber"), QStringLiteral("i read")},
            {QStringLiteral("StretchCount"), QStringLiteral("i read")},
            {QStringLiteral("StretchTitle"), QStringLiteral("s read")},
            {QStringLiteral("StretchSecondsLeft"), QStringLiteral("i read")},
            {QStringLiteral("Status"), QStringLiteral("s read")},
        };
        QCOMPARE(properties, expectedProperties);
        const QMap<QString, QString> expectedMethods{
            {QStringLiteral("StretchNow"), QString()},
            {QStringLiteral("Pause"), QStringLiteral("x in")},
            {QStringLiteral("PauseUntilTomorrow"), QString()},
            {QStringLiteral("Resume"), QString()},
            {QStringLiteral("SkipNextBreak"), QString()},
            {QStringLiteral("ShowStatistics"), QString()},
            {QStringLiteral("ShowOptions"), QString()},
        };
        QCOMPARE(methods, expectedMethods);
    }

    // Only what changed goes out. first: a step that must change nothing; then: the step
    // whose change the first signal must carry.
    void aChangeIsAnnouncedWithWhatChanged_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("then");
        QTest::addColumn<QVariantMap>("changed");
        // The first tick takes the clock to 10 seconds, so a pause of 1800 ends at 1810. The
        // sentence shows hours and minutes and says 10:30.
        QTest::newRow("a pause: the state, the next break, the time to it, the end and the sentence")
            << QStringLiteral("waiting") << QStringLiteral("tick") << QStringLiteral("pause 30m")
            << QVariantMap{{QStringLiteral("State"), QStringLiteral("paused")},
                           {QStringLiteral("NextBreak"), 0LL},
                           {QStringLiteral("SecondsToBreak"), 0LL},
                           {QStringLiteral("PausedUntil"), At(1810)},
                           {QStringLiteral("Status"), QStringLiteral("Breaks paused until 10:30")}};
        // At 10 seconds 1790 are left, still counted as 30 minutes, so nothing is sent. At 61
        // seconds 1739 are left, counted as 29 minutes or 1740 seconds. NextBreak has not moved
        // and is absent.
        QTest::newRow("a tick within the minute says nothing, the tick that ends it the minutes")
            << QStringLiteral("waiting") << QStringLiteral("tick") << QStringLiteral("tick to 61 s")
            << QVariantMap{
                   {QStringLiteral("SecondsToBreak"), 1740LL},
                   {QStringLiteral("Status"), QStringLiteral("Next stretch in 29 minutes (at 10:30)")}};
        QTest::newRow("a resume: the new wait of 30 minutes")
            << QStringLiteral("paused") << QStringLiteral("tick") << QStringLiteral("resume")
            << QVariantMap{
                   {QStringLiteral("State"), QStringLiteral("waiting")},
                   {QStringLiteral("NextBreak"), At(1810)},
                   {QStringLiteral("SecondsToBreak"), 1800LL},
                   {QStringLiteral("PausedUntil"), 0LL},
                   {QStringLiteral("Status"), QStringLiteral("Next stretch in 30 minutes (at 10:30)")}};
        // From 25 minutes the first tick leaves 290 seconds, still counted as five minutes, so it
        // announces nothing.
        QTest::newRow("the break prompt opening")
            << QStringLiteral("25 minutes on") << QStringLiteral("tick") << QStringLiteral("prompt")
            << QVariantMap{{QStringLiteral("State"), QStringLiteral("prompt")},
                           {QStringLiteral("NextBreak"), 0LL},
                           {QStringLiteral("SecondsToBreak"), 0LL},
                           {QStringLiteral("Status"), QStringLiteral("Kinetra: time to stretch")}};
        // Two steps of 500 ms make one second: the first leaves the 20 as it is, the second makes
        // it 19.
        QTest::newRow("half a second of an exercise says nothing, a whole one its time left")
            << QStringLiteral("break") << QStringLiteral("pace 500 ms") << QStringLiteral("pace 500 ms")
            << QVariantMap{{QStringLiteral("StretchSecondsLeft"), 19}};
    }
    void aChangeIsAnnouncedWithWhatChanged()
    {
        QFETCH(QString, situation);
        QFETCH(QString, first);
        QFETCH(QString, then);
        QFETCH(QVariantMap, changed);
        // Done before publishing, so that the changes it makes on the way are not announced and
        // taken for the step's own.
        enter(situation);
        if (situation == u"break") {
            // The first tick times the exercise from now.
            QVERIFY(m_cycle->session->tmrNext->isEnabled());
            m_cycle->PacingTick();
            QCOMPARE(m_cycle->session->pace().secondsLeft, 20);
        }
        publish();
        ChangeReceiver receiver;
        // Joins the bus signal to the receiver's own signal, which the spy can count. This form of
        // connect takes the signal by its written name, so the parameter types must be spelt as
        // declared.
        QVERIFY(m_client.connect(ControlBus::Service, ControlBus::Path, PropertiesInterface,
                                 QStringLiteral("PropertiesChanged"), &receiver,
                                 SIGNAL(changed(QString, QVariantMap, QStringList))));
        QSignalSpy spy(&receiver, &ChangeReceiver::changed);
        // The match rule is in place once a call made after it has been answered.
        QVERIFY(getAll().contains(QStringLiteral("State")));
        const auto step = [&](const QString &what) {
            if (what == u"tick") {
                m_clock.advanceSeconds(10);
                m_cycle->schedule->Tick();
            } else if (what == u"tick to 61 s") {
                m_clock.set(Start.addSecs(61));
                m_cycle->schedule->Tick();
            } else if (what == u"pause 30m") {
                QCOMPARE(m_cycle->PauseFor(1800), QString());
            } else if (what == u"resume") {
                QCOMPARE(m_cycle->ResumeBreaks(), QString());
            } else if (what == u"pace 500 ms") {
                m_clock.advanceMs(500);
                m_cycle->PacingTick();
            } else if (what == u"prompt") {
                // Straight to the tick after the due moment: the minutes on the way would be changes too.
                m_window->answer = Answer::DelayFiveMinutes;
                // The spy waits while the prompt is still open. The change must go out then, since
                // an announcement after the answer would come too late for a panel.
                m_window->duringPrompt = [&] { QVERIFY(spy.wait(10000)); };
                m_clock.set(Start.addSecs(30 * 60 + 1));
                m_cycle->schedule->Tick();
                QCOMPARE(m_window->promptsAt.size(), 1);
            }
        };
        // If the first step did announce something, that signal would be the first in the spy, and
        // the comparison below would fail.
        step(first);
        step(then);
        // In the prompt case the signal has already come inside the step, and waiting for another
        // would fail.
        if (spy.isEmpty())
            QVERIFY(spy.wait(10000));
        const QList<QVariant> announced = spy.takeFirst();
        QCOMPARE(announced.at(0).toString(), ControlBus::Interface);
        QCOMPARE(qdbus_cast<QVariantMap>(announced.at(1)), changed);
        // The values themselves are sent, so no property may be listed as merely out of date and
        // left for the client to fetch.
        QCOMPARE(announced.at(2).toStringList(), QStringList());
        // The connection is shared with the later tests, while the receiver ends with this one.
        m_client.disconnect(ControlBus::Service, ControlBus::Path, PropertiesInterface,
                            QStringLiteral("PropertiesChanged"), &receiver,
                            SIGNAL(changed(QString, QVariantMap, QStringList)));
    }

    // A name another program holds stays its own; the program goes on without it.
    void aNameAlreadyHeldIsLeftToItsOwner()
    {
        QDBusConnection other = m_bus.connect(QStringLiteral("other"));
        QVERIFY(other.registerService(ControlBus::Service));
        m_control = new ControlObject(*m_cycle, services());
        // publish() reports that the name was not to be had; the next line shows that it was not
        // taken over.
        QVERIFY(!m_control->publish(m_server));
        QCOMPARE(m_client.interface()->serviceOwner(ControlBus::Service).value(), other.baseService());
        // Reached by its own unique name, the object still answers.
        const QDBusMessage get = QDBusMessage::createMethodCall(m_server.baseService(), ControlBus::Path,
                                                                PropertiesInterface, QStringLiteral("Get"))
                                 << ControlBus::Interface << QStringLiteral("State");
        // Waited for with events running, as in call(), which is of no use here because it
        // addresses the name the other connection holds.
        QDBusPendingCallWatcher pending(m_client.asyncCall(get, 10000));
        QTRY_VERIFY_WITH_TIMEOUT(pending.isFinished(), 15000);
        QCOMPARE(pending.reply().arguments().value(0).value<QDBusVariant>().variant().toString(),
                 QStringLiteral("waiting"));
        // Given back here, as cleanup() checks that no one holds the name any more.
        QVERIFY(other.unregisterService(ControlBus::Service));
    }

    void withoutABusNothingIsPublished()
    {
        m_control = new ControlObject(*m_cycle, services());
        // A connection name that was never opened gives an unconnected connection, which stands
        // for a session without a bus.
        QVERIFY(!m_control->publish(QDBusConnection(QStringLiteral("no such connection"))));
        // The cycle goes on; announcing to no bus is no fault.
        QCOMPARE(m_cycle->PauseFor(600), QString());
        QCoreApplication::processEvents();
        // The adaptor still tells the state when asked directly, which is what the socket relies
        // on when there is no bus.
        QCOMPARE(m_control->adaptor()->state(), QStringLiteral("paused"));
        QVERIFY(!m_client.interface()->isServiceRegistered(ControlBus::Service).value());
    }

    // The command line's verbs without a bus: the same methods on the single-instance
    // socket, answered by the same adaptor, each answer one line of JSON; and a request
    // that is no call of the interface is told what is wrong.
    void theSocketAnswersAsTheBusDoes_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<QString>("error"); // the error's name; empty when it acted
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("state"); // afterwards
        const QString notNow = ControlBus::NotNow;
        const QString invalid = QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs");
        QTest::newRow("Pause for half an hour") << QStringLiteral("waiting") << QByteArray("Pause 1800")
                                                << QString() << QString() << QStringLiteral("paused");
        QTest::newRow("Pause until resumed") << QStringLiteral("waiting") << QByteArray("Pause 0")
                                             << QString() << QString() << QStringLiteral("paused");
        QTest::newRow("Pause for less under a longer pause")
            << QStringLiteral("paused 1h") << QByteArray("Pause 60") << notNow
            << QStringLiteral("Breaks are already paused for longer, until 2026-03-02T11:00:00+01:00.")
            << QStringLiteral("paused");
        // The message is left empty because the row does not fix its wording; the test then asks
        // only that there is one.
        QTest::newRow("Pause for a time before now") << QStringLiteral("waiting") << QByteArray("Pause -5")
                                                     << invalid << QString() << QStringLiteral("waiting");
        QTest::newRow("Pause without its seconds")
            << QStringLiteral("waiting") << QByteArray("Pause") << invalid
            << QStringLiteral("Pause takes a number of seconds") << QStringLiteral("waiting");
        QTest::newRow("Pause with what is no number")
            << QStringLiteral("waiting") << QByteArray("Pause soon") << invalid
            << QStringLiteral("Pause takes a number of seconds") << QStringLiteral("waiting");
        QTest::newRow("PauseUntilTomorrow") << QStringLiteral("waiting") << QByteArray("PauseUntilTomorrow")
                                            << QString() << QString() << QStringLiteral("paused");
        QTest::newRow("Resume a pause") << QStringLiteral("paused") << QByteArray("Resume") << QString()
                                        << QString() << QStringLiteral("waiting");
        QTest::newRow("Resume without a pause")
            << QStringLiteral("waiting") << QByteArray("Resume") << notNow
            << QStringLiteral("Breaks are not paused.") << QStringLiteral("waiting");
        QTest::newRow("SkipNextBreak") << QStringLiteral("25 minutes on") << QByteArray("SkipNextBreak")
                                       << QString() << QString() << QStringLiteral("waiting");
        QTest::newRow("StretchNow") << QStringLiteral("waiting") << QByteArray("StretchNow") << QString()
                                    << QString() << QStringLiteral("break");
        QTest::newRow("StretchNow during a break")
            << QStringLiteral("break") << QByteArray("StretchNow") << notNow
            << QStringLiteral("A break is already running.") << QStringLiteral("break");
        QTest::newRow("a method with an argument it does not take")
            << QStringLiteral("waiting") << QByteArray("Resume 5") << invalid
            << QStringLiteral("Resume takes no argument") << QStringLiteral("waiting");
        QTest::newRow("GetAll with an argument")
            << QStringLiteral("waiting") << QByteArray("GetAll x") << invalid
            << QStringLiteral("GetAll takes no argument") << QStringLiteral("waiting");
        QTest::newRow("a method the interface does not have")
            << QStringLiteral("waiting") << QByteArray("Quit")
            << QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod")
            << QStringLiteral("No method Quit in org.kinetra.Kinetra1") << QStringLiteral("waiting");
        // The request is joined after the interface name and a blank, so this sends a line that
        // ends in the blank.
        QTest::newRow("no method at all")
            << QStringLiteral("waiting") << QByteArray() << invalid
            << QStringLiteral("A request is: org.kinetra.Kinetra1 METHOD [SECONDS]")
            << QStringLiteral("waiting");
        // Words are parted by a single blank, so the second one leaves an empty word between them.
        // It is refused and not passed over.
        QTest::newRow("two spaces between the words")
            << QStringLiteral("waiting") << QByteArray("Pause  60") << invalid
            << QStringLiteral("A request is: org.kinetra.Kinetra1 METHOD [SECONDS]")
            << QStringLiteral("waiting");
        QTest::newRow("too many words")
            << QStringLiteral("waiting") << QByteArray("Pause 60 now") << invalid
            << QStringLiteral("A request is: org.kinetra.Kinetra1 METHOD [SECONDS]")
            << QStringLiteral("waiting");
    }
    void theSocketAnswersAsTheBusDoes()
    {
        QFETCH(QString, situation);
        QFETCH(QByteArray, request);
        QFETCH(QString, error);
        QFETCH(QString, message);
        QFETCH(QString, state);
        publish();
        QTemporaryDir dir(ShortDirTemplate());
        SingleInstance instance(dir.path());
        QVERIFY(instance.claim());
        // The server needs the claimed instance, so the claim comes first. The declarations also
        // set the order of the end: the server goes before the instance, and the directory last.
        ControlSocketServer server(instance);
        // Socket and bus share this one adaptor, so a request has the same effect whichever way it
        // comes.
        server.setAdaptor(m_control->adaptor());
        enter(situation);
        // What the bus tells is what the socket tells.
        {
            SocketCaller caller(instance.socketPath());
            QVERIFY(caller.send("org.kinetra.Kinetra1 GetAll\n"));
            // The bus is asked at the same clock reading, as the fake clock moves only when a test
            // moves it, so even the time left must agree.
            QCOMPARE(caller.line(),
                     QJsonObject({{QStringLiteral("properties"), QJsonObject::fromVariantMap(getAll())}}));
            // One request, one answer, then the server closes, which tells a caller that the
            // answer is complete.
            QTRY_VERIFY(caller.hungUp());
        }
        SocketCaller caller(instance.socketPath());
        QVERIFY(caller.send("org.kinetra.Kinetra1 " + request + '\n'));
        const QJsonObject answer = caller.line();
        QTRY_VERIFY(caller.hungUp());
        if (error.isEmpty()) {
            // A command that acted is answered with {}. line() gives an "unparsed" key when
            // nothing came, so silence cannot pass for success.
            QCOMPARE(answer, QJsonObject());
        } else {
            QCOMPARE(answer.value(u"error").toString(), error);
            if (!message.isEmpty())
                QCOMPARE(answer.value(u"message").toString(), message);
            else
                QVERIFY(!answer.value(u"message").toString().isEmpty());
        }
        // Looked at after refused requests too, which must not have changed the state.
        QCOMPARE(m_control->adaptor()->state(), state);
    }

    // Before the break cycle has begun there is nothing to answer with; once it has, a
    // follower hears every change until it hangs up, and followers beyond the limit are told no.
    void theSocketsFollowersHearEveryChange()
    {
        publish();
        QTemporaryDir dir(ShortDirTemplate());
        SingleInstance instance(dir.path());
        QVERIFY(instance.claim());
        ControlSocketServer server(instance);
        {
            // The server already listens but has no adaptor yet. It must say so and hang up, and
            // not leave the caller waiting.
            SocketCaller early(instance.socketPath());
            QVERIFY(early.send("org.kinetra.Kinetra1 Follow\n"));
            QCOMPARE(early.line(),
                     QJsonObject({{QStringLiteral("error"), ControlBus::NotNow},
                                  {QStringLiteral("message"),
                                   QStringLiteral("Kinetra has not begun its break cycle yet.")}}));
            QTRY_VERIFY(early.hungUp());
        }
        server.setAdaptor(m_control->adaptor());
        // Held by pointer because a SocketCaller can be neither copied nor moved, which a growing
        // vector would have to do.
        std::vector<std::unique_ptr<SocketCaller>> followers;
        for (int i = 0; i < ControlSocketServer::MaxFollowers; ++i) {
            followers.push_back(std::make_unique<SocketCaller>(instance.socketPath()));
            QVERIFY(followers.back()->send("org.kinetra.Kinetra1 Follow\n"));
            // A follower first gets the full set of properties. The later lines carry changes
            // only, so without this it would not know where they start from.
            QCOMPARE(followers.back()->line(),
                     QJsonObject({{QStringLiteral("properties"), QJsonObject::fromVariantMap(getAll())}}));
        }
        {
            // All places are taken by now. The refusal is an answer with an error and not a silent
            // hang-up, so the caller can tell why.
            SocketCaller oneTooMany(instance.socketPath());
            QVERIFY(oneTooMany.send("org.kinetra.Kinetra1 Follow\n"));
            QCOMPARE(oneTooMany.line().value(u"error").toString(), ControlBus::NotNow);
            QTRY_VERIFY(oneTooMany.hungUp());
        }
        QCOMPARE(m_cycle->PauseFor(3600), QString());
        for (const auto &f : followers) {
            const QJsonObject changed = f->line().value(u"changed").toObject();
            QCOMPARE(changed.value(u"State").toString(), QStringLiteral("paused"));
            QCOMPARE(changed.value(u"PausedUntil").toInteger(), At(3600));
            // Unlike a caller with a single command, a follower stays connected after a line.
            QVERIFY(!f->hungUp());
        }
        // One that hangs up makes room for another.
        followers.front()->hangUp();
        // Taken out of the list, since the closed caller would have no line to give in the last
        // loop.
        followers.erase(followers.begin());
        // The server learns of the hang-up only when events run, so a new caller tries until one
        // is let in. Each of them closes at the end of its attempt and does not keep the place.
        QTRY_VERIFY([&] {
            SocketCaller another(instance.socketPath());
            return another.send("org.kinetra.Kinetra1 Follow\n") && another.line().contains(u"properties");
        }());
        QCOMPARE(m_cycle->ResumeBreaks(), QString());
        // The remaining followers must hear this change as well, though one has left and others
        // have come and gone between.
        for (const auto &f : followers)
            QCOMPARE(f->line().value(u"changed").toObject().value(u"State").toString(),
                     QStringLiteral("waiting"));
    }
};

// These tests open real widgets and so need a QApplication, which the guiless form does not make.
QTEST_MAIN(TestBus)
#include "test_bus.moc"
