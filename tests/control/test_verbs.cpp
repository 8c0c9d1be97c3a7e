// The command line's verbs as a user or a panel runs them: the real program waits on
// a private X display and a private session bus, and kinetra --status, --pause,
// --resume, --skip and --stretch-now, run without a display, speak to it, through the
// bus and through the single-instance socket (the verbs without a bus, the copy not on
// it); and to no copy at all, on a bus without one and without any bus; and to
// listeners on the socket that are no running copy.
#include "privatebus.h"
#include "realprogram.h"
#include "shortdir.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QtTest>
#include <fcntl.h>
#include <memory>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// The copy takes this name on the session bus. nameOwned() asks for it, which makes it the sign
// that a copy has come up on the bus, that it has gone again, and that a verb has not put one
// there.
const QString Service = QStringLiteral("org.kinetra.Kinetra");

// How the verbs reach the running copy.
enum class Way
{
    Bus,             // both on the session bus
    VerbsWithoutBus, // the verbs' bus address leads nowhere: the socket
    CopyNotOnBus,    // the copy runs without a bus, the verbs look there first: the socket
};

// Gives the ending of a data row's name, so that a failed row tells which route it was run on. The
// return after the switch is there for a value outside the enum; each listed way returns inside
// it.
const char *WayName(Way way)
{
    switch (way) {
    case Way::Bus:
        return "through the session bus";
    case Way::VerbsWithoutBus:
        return "through the socket, the verbs without a bus";
    case Way::CopyNotOnBus:
        return "through the socket, the copy not on the bus";
    }
    return "";
}
// The data functions that run a live copy loop over this list, so a way added to the enum is
// tested only once it stands here too, with its own ending in WayName() and its choices in
// verbEnvironment(), verbBus() and startProgram().
const QList<Way> Ways{Way::Bus, Way::VerbsWithoutBus, Way::CopyNotOnBus};

// What listens on a socket where a verb looks for the running copy, and is none.
enum class Peer
{
    Stale,     // a socket left behind, nobody listening
    Silent,    // listens, never answers
    HangsUp,   // reads the request and hangs up, as a copy that knows only the activation does
    Floods,    // sends without a line's end
    NotJson,   // answers a line that is no JSON
    OtherUser, // a listener of another user (only when the test runs as root)
};
// The same zone that the running copy and the verbs get through TZ. The test's own zone is left as
// the machine has it, so an expected midnight has to be computed in this one explicitly.
// initTestCase() stops the run when the zone data is missing.
const QTimeZone Berlin("Europe/Berlin");

// What came of one run of the program. The code stays -1 when the program did not start, did not
// finish in time or was ended by a signal, so it can't be taken for one of the exit codes the
// tests expect, 0 to 3.
struct Run
{
    int code = -1;
    QByteArray out;
    QByteArray err;
};

// One line of JSON as an object; an object with "unparsed" when it is not one.
QJsonObject ParseLine(const QByteArray &line)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(line, &error);
    // Valid JSON that is no object, such as an array, ends here as well. Callers need no error
    // path: the object has no "state", so their comparison fails, and checkStatus() shows
    // "unparsed" in the list of keys.
    if (!document.isObject())
        return {{QStringLiteral("unparsed"), QString::fromUtf8(line) + u' ' + error.errorString()}};
    return document.object();
}

// Lines read from a descriptor of the test's own, as far as they have come.
class LineReader
{
public:
    // Non-blocking, so that hasLine() can be asked again and again by a QTRY macro: a blocking
    // read would hold the test past the macro's own time limit when the follower writes nothing.
    // The reader owns the descriptor from here on and closes it.
    explicit LineReader(int fd) : m_fd(fd) { fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK); }
    ~LineReader() { closeEnd(); }
    bool hasLine()
    {
        char buffer[4096];
        ssize_t n;
        // Reads until nothing more is there: the read gives -1 when the descriptor is merely empty
        // and 0 when the other end is closed, and both end the loop. What came before stays in
        // m_buffer, so a line that arrives in pieces is put together over several calls.
        while (m_fd >= 0 && (n = read(m_fd, buffer, sizeof buffer)) > 0)
            m_buffer.append(buffer, n);
        return m_buffer.contains('\n');
    }
    QByteArray takeLine()
    {
        // Call it only after hasLine() was true. The line comes back without its line's end, and
        // whatever followed stays for the next call: "a\nbc" gives "a" and leaves "bc".
        const qsizetype end = m_buffer.indexOf('\n');
        QByteArray line = m_buffer.left(end);
        m_buffer.remove(0, end + 1);
        return line;
    }
    void closeEnd()
    {
        if (m_fd >= 0)
            close(m_fd);
        // With the descriptor at -1 a second call does nothing, so the test may close the end
        // early, to play the reader that went away, and the destructor does not close a number
        // that may belong to something else by then.
        m_fd = -1;
    }

private:
    int m_fd;
    QByteArray m_buffer;
};

// A socket at path that listens, bound by this process (or, for OtherUser, by a child
// as the user nobody); what it does with a caller runs on a thread of its own.
class FakePeer
{
public:
    FakePeer(const QString &path, Peer peer) : m_peer(peer)
    {
        const QByteArray name = QFile::encodeName(path);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The path has to be shorter than sun_path, 108 bytes on Linux, and callers keep to that
        // with a directory from ShortDirTemplate(). The terminating zero is not copied; it is
        // there because address was zeroed.
        memcpy(address.sun_path, name.constData(), size_t(name.size()));
        if (peer == Peer::OtherUser) {
            m_child = fork();
            // The child has to leave by _exit: an ordinary exit would run the exit handlers and
            // flush the buffers it has inherited from the test. It needs no thread, since it only
            // has to hold the socket as another user until the destructor's SIGTERM ends its
            // pause().
            if (m_child == 0) {
                // The group has to go first: once the user is no longer root, the process may not
                // change its group any more.
                if (setgid(65534) != 0 || setuid(65534) != 0)
                    _exit(3);
                const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
                if (bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 ||
                    listen(fd, 8) != 0)
                    _exit(4);
                pause();
                _exit(0);
            }
            // The parent keeps no socket in this case: m_fd stays -1 and m_bound false, and only
            // m_child tells the destructor and bound() that there is something to end.
            return;
        }
        // Close-on-exec, because the verbs are started from this same process: one that inherited
        // the listening socket would keep it open beyond the close here.
        m_fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        m_bound =
            bind(m_fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0 && listen(m_fd, 8) == 0;
        // Closing does not remove the name from the file system. What remains is a socket file
        // that refuses each connection, just as a copy that was killed leaves it.
        if (peer == Peer::Stale) {
            close(m_fd);
            m_fd = -1;
        } else if (peer != Peer::Silent) {
            // A Silent peer gets no thread and never accepts. The kernel still completes the
            // caller's connect through the listen queue, so the verb can connect and then waits
            // for an answer that will not come.
            m_thread = std::thread([this] { serve(); });
        }
    }
    ~FakePeer()
    {
        // The order matters: shutdown wakes the thread out of its poll, join waits until it no
        // longer uses m_fd, and only then is m_fd closed. A std::thread destroyed while still
        // joinable would end the whole test program.
        if (m_thread.joinable()) {
            // Whatever the caller did, the thread's accept and reads end.
            shutdown(m_fd, SHUT_RDWR);
            m_thread.join();
        }
        if (m_fd >= 0)
            close(m_fd);
        if (m_child > 0) {
            // The signal ends the child's pause(), and waitpid then collects it, so that no zombie
            // stays behind. The socket's file is not removed here; it goes with the temporary
            // directory, which therefore has to outlive the listener.
            kill(m_child, SIGTERM);
            waitpid(m_child, nullptr, 0);
        }
    }
    FakePeer(const FakePeer &) = delete;
    FakePeer &operator=(const FakePeer &) = delete;

    // For OtherUser this says only that the child was forked. Its bind happens in its own time, so
    // the test also waits for the socket's file to appear before it runs the verb.
    bool bound() const { return m_peer == Peer::OtherUser ? m_child > 0 : m_bound; }

private:
    // Serves one caller and ends. It reads the request up to its line's end first, then floods,
    // answers or just closes, according to m_peer. A poll that runs out or an accept that fails,
    // as after the destructor's shutdown, ends it without a caller.
    void serve()
    {
        pollfd p{m_fd, POLLIN, 0};
        if (poll(&p, 1, 30000) <= 0 || !(p.revents & POLLIN))
            return;
        const int caller = accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC);
        if (caller < 0)
            return;
        // Nothing here waits longer than the test would.
        const timeval limit{30, 0};
        setsockopt(caller, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
        setsockopt(caller, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        char c = 0;
        // One byte at a time, so that it stops exactly at the line's end and never waits for more.
        // The request has to be taken before closing: a Unix socket closed with unread data gives
        // the other side a connection reset instead of a plain end.
        while (c != '\n' && recv(caller, &c, 1, 0) == 1) {
        }
        if (m_peer == Peer::Floods) {
            const QByteArray block(4096, 'x');
            // Goes on until send fails, either because the verb has closed its end or because it
            // stopped reading and the send timeout ran out. MSG_NOSIGNAL turns the closed end into
            // an error; without it SIGPIPE would end the test program.
            while (send(caller, block.constData(), size_t(block.size()), MSG_NOSIGNAL) > 0) {
            }
        } else if (m_peer == Peer::NotJson) {
            send(caller, "not json\n", 9, MSG_NOSIGNAL);
        }
        close(caller);
    }

    Peer m_peer;
    int m_fd = -1;
    bool m_bound = false;
    pid_t m_child = -1;
    std::thread m_thread;
};

} // namespace
// Lets the enums be columns of QTest data, for addColumn and QFETCH. The macro specialises a
// template of Qt's, so it has to stand outside the unnamed namespace, and before the class that
// uses them.
Q_DECLARE_METATYPE(Way)
Q_DECLARE_METATYPE(Peer)

class TestVerbs : public QObject
{
    Q_OBJECT

private:
    // The running copy's runtime directory, and above the verbs' own and the address without a
    // bus. A socket's path has to fit into sun_path, so the directory's path must be short.
    QTemporaryDir m_runtime{ShortDirTemplate()};
    QString m_program;
    PrivateDisplay m_display;
    PrivateBus m_bus;
    // Not connected until initTestCase() puts the private bus's connection here. nameOwned() needs
    // that connection.
    QDBusConnection m_client{QString()};
    std::unique_ptr<QProcess> m_kinetra;
    // Each start's own settings: a pause is kept in them from one run to the next.
    std::unique_ptr<QTemporaryDir> m_config;
    // The route of the current test. It decides the copy's bus address, the verbs' bus address and
    // the verbs' runtime directory, so a test has to set it before startProgram() and before its
    // first verb. cleanup() puts it back to Bus.
    Way m_way = Way::Bus;

    // The verbs' own surroundings: no display, the zone of the running copy, and, through
    // the bus, a runtime directory of their own in which a copy started by mistake would
    // leave its socket; through the socket, the running copy's.
    QProcessEnvironment verbEnvironment(const QString &busAddress, const QString &runtime = QString()) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress);
        // A directory given by the caller comes first, then the route decides. On Bus the verbs
        // get a directory without the copy's socket, so an answer can only have come through the
        // bus; on the other two ways they share the copy's directory and can find its socket.
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), !runtime.isEmpty()  ? runtime
                                                      : m_way == Way::Bus ? verbRuntime()
                                                                          : m_runtime.path());
        env.insert(QStringLiteral("TZ"), QStringLiteral("Europe/Berlin"));
        return env;
    }
    QString verbRuntime() const { return m_runtime.filePath(QStringLiteral("verbs")); }
    // A bus address where no bus is.
    QString nowhere() const
    {
        return QStringLiteral("unix:path=") + m_runtime.filePath(QStringLiteral("no-bus"));
    }
    // Only VerbsWithoutBus leads the verbs astray. With CopyNotOnBus they get the real private
    // bus, do not find the name there, and have to go on to the socket by themselves.
    QString verbBus() const { return m_way == Way::VerbsWithoutBus ? nowhere() : m_bus.address(); }

    // Runs the program to its end and collects what it wrote. A verb that hangs is killed after 30
    // seconds and comes back with code -1 and a reason in err, so a test fails on its comparison
    // of the code instead of standing still.
    Run run(const QStringList &arguments, const QString &busAddress, const QString &runtime = QString())
    {
        QProcess p;
        p.setProcessEnvironment(verbEnvironment(busAddress, runtime));
        p.start(m_program, arguments);
        Run r;
        if (!p.waitForStarted(10000) || !p.waitForFinished(30000)) {
            p.kill();
            p.waitForFinished(5000);
            r.err = "did not finish: " + p.errorString().toUtf8();
            return r;
        }
        r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        r.out = p.readAllStandardOutput();
        r.err = p.readAllStandardError();
        return r;
    }
    Run run(const QStringList &arguments) { return run(arguments, verbBus()); }

    QJsonObject status()
    {
        // The output has to be exactly one line with its line's end, as a panel reads it. Anything
        // else, a failing code included, comes back as "unparsed" with both outputs in it, so that
        // the failed comparison shows them.
        const Run r = run({QStringLiteral("--status"), QStringLiteral("--json")});
        if (r.code != 0 || !r.out.endsWith('\n') || r.out.count('\n') != 1)
            return {{QStringLiteral("unparsed"), QString::fromUtf8(r.out + r.err)}};
        return ParseLine(r.out.chopped(1));
    }

    bool nameOwned() { return m_client.interface()->isServiceRegistered(Service).value(); }

    // Starts a copy for the route in m_way and returns once it can be spoken to. Each test that
    // needs a copy calls it once; cleanup() ends the copy.
    void startProgram()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env.insert(QStringLiteral("DISPLAY"), m_display.name());
        // With this address the copy can't get onto the private bus, so it never owns the name
        // there; the last check of this function holds it to that.
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                   m_way == Way::CopyNotOnBus ? QStringLiteral("disabled:") : m_bus.address());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
        env.insert(QStringLiteral("TZ"), QStringLiteral("Europe/Berlin"));
        // Replacing the pointer deletes the directory of the start before. The copy that used it
        // is gone by then, since cleanup() runs between two tests.
        m_config = std::make_unique<QTemporaryDir>();
        QVERIFY(m_config->isValid());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_config->path());
        // libxkbcommon-x11 under the xcb platform copies atom names with strndup from
        // buffers that are not NUL-terminated: valid, but the strict check trips on it.
        if (env.contains(QStringLiteral("ASAN_OPTIONS")))
            env.insert(QStringLiteral("ASAN_OPTIONS"),
                       env.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":strict_string_checks=0"));
        m_kinetra = std::make_unique<QProcess>();
        EndWithTheTest(*m_kinetra);
        m_kinetra->setProcessEnvironment(env);
        m_kinetra->start(m_program, {QStringLiteral("-STARTUP")});
        QVERIFY2(m_kinetra->waitForStarted(10000), qPrintable(m_kinetra->errorString()));
        // On the two ways with the copy on the bus, its name there is the sign to go on. For
        // CopyNotOnBus the name never appears, so --status is run again and again until it ends
        // with 0.
        if (m_way != Way::CopyNotOnBus) {
            QTRY_VERIFY_WITH_TIMEOUT(nameOwned(), 20000);
            return;
        }
        // Without a bus: once its break cycle has begun, it answers on its socket.
        QTRY_VERIFY_WITH_TIMEOUT(run({QStringLiteral("--status")}).code == 0, 20000);
        // Makes sure that the answer above came through the socket. A copy that had got onto the
        // bus after all would turn this route into a second run of Way::Bus.
        QVERIFY(!nameOwned());
    }

    // Every field of --status --json, and what they say of each other.
    void checkStatus(const QJsonObject &s)
    {
        // The keys are compared as a whole list, so a field added to the output fails here as
        // surely as one that is missing. In the "unparsed" object from status() the comparison
        // fails at once and shows its key.
        QStringList keys = s.keys();
        keys.sort();
        QCOMPARE(keys, (QStringList{"class", "next_break", "paused_until", "seconds_to_break", "state",
                                    "stretch", "text", "tooltip"}));
        const QString state = s.value(u"state").toString();
        QCOMPARE(s.value(u"class").toString(), state);
        // The tooltip and the plain --status have to be the same sentence. This takes a second run
        // of the program, so the state must not change between the caller's status and this one.
        const Run sentence = run({QStringLiteral("--status")});
        QCOMPARE(sentence.code, 0);
        QCOMPARE(s.value(u"tooltip").toString() + u'\n', QString::fromUtf8(sentence.out));
        // A field that is missing, null or no number becomes -1, which fails in both branches
        // below: waiting wants more than 0, every other state exactly 0.
        const qint64 seconds = s.value(u"seconds_to_break").toInteger(-1);
        if (state == u"waiting") {
            // The wait is given in whole minutes, from 1 to the 30 of a full one: 1800 goes with
            // "30 min", while 1790 would fail the division by 60.
            QVERIFY2(seconds > 0 && seconds <= 1800 && seconds % 60 == 0,
                     qPrintable(QString::number(seconds)));
            QCOMPARE(s.value(u"text").toString(), QStringLiteral("%1 min").arg(seconds / 60));
            const QDateTime next = QDateTime::fromString(s.value(u"next_break").toString(), Qt::ISODate);
            QVERIFY2(next.isValid(), qPrintable(s.value(u"next_break").toString()));
            // The seconds are rounded up to the minute while next_break is the real time, so the
            // time left may be smaller, by less than 62 seconds: a minute of rounding and two
            // over. For 1800 seconds, 1739 up to 1800 pass and 1738 fails.
            const qint64 left = QDateTime::currentDateTime().secsTo(next);
            QVERIFY2(left > seconds - 62 && left <= seconds, qPrintable(QString::number(left)));
            QVERIFY(s.value(u"stretch").isNull());
        } else {
            QCOMPARE(seconds, 0);
            QVERIFY(s.value(u"next_break").isNull());
        }
        if (state == u"paused") {
            QCOMPARE(s.value(u"text").toString(), QStringLiteral("paused"));
            QVERIFY(!s.value(u"paused_until").isNull());
        } else {
            QVERIFY(s.value(u"paused_until").isNull());
        }
        if (state == u"break") {
            // A break in these tests is the first one of a fresh copy and is looked at just after
            // it began, hence stretch 1 of 3. The title is checked on its own because the tooltip
            // is built from it here: with an empty title on both sides that comparison would still
            // hold.
            const QJsonObject stretch = s.value(u"stretch").toObject();
            QCOMPARE(stretch.value(u"number").toInt(), 1);
            QCOMPARE(stretch.value(u"of").toInt(), 3);
            QVERIFY(stretch.value(u"seconds_left").toInt() > 0);
            QCOMPARE(s.value(u"tooltip").toString(),
                     QStringLiteral("Stretch 1 of 3: ") + stretch.value(u"title").toString());
            QVERIFY(!stretch.value(u"title").toString().isEmpty());
            QCOMPARE(s.value(u"text").toString(), QStringLiteral("break 1/3"));
        }
    }

    // A follower whose standard output is the test's own descriptor.
    std::unique_ptr<QProcess> startFollower(int out)
    {
        auto follower = std::make_unique<QProcess>();
        follower->setProcessEnvironment(verbEnvironment(verbBus()));
        // Runs in the child after QProcess has set up its channels and before the program is
        // loaded, so dup2 replaces the pipe QProcess made for standard output. The copy made by
        // dup2 does not close on exec, while the test's own descriptors do. QProcess holds a
        // single modifier, so the signal that ends the follower when the test dies is set here
        // too.
        follower->setChildProcessModifier([out] {
            dup2(out, STDOUT_FILENO);
            prctl(PR_SET_PDEATHSIG, SIGTERM);
        });
        follower->start(m_program,
                        {QStringLiteral("--status"), QStringLiteral("--json"), QStringLiteral("--follow")});
        return follower;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_runtime.isValid());
        QVERIFY(QDir().mkpath(verbRuntime()));
        // Only the owner may use it, as is demanded of a runtime directory. A program that refuses
        // a directory open to others would otherwise fail for a reason these tests are not about.
        QVERIFY(QFile::setPermissions(verbRuntime(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QVERIFY(Berlin.isValid());
        CopyProgram(QDir::current().filePath(QStringLiteral("program")), &m_program);
        m_display.start();
        m_bus.start();
        m_client = m_bus.connect(QStringLiteral("client"));
        QVERIFY2(m_client.isConnected(), qPrintable(m_client.lastError().message()));
    }

    // QtTest calls this after every test row, failed ones included, so no copy, route or name is
    // carried into the next. Tests that started no copy have a null m_kinetra and only go through
    // the checks.
    void cleanup()
    {
        if (m_kinetra && m_kinetra->state() != QProcess::NotRunning) {
            m_kinetra->kill();
            m_kinetra->waitForFinished(10000);
        }
        m_kinetra.reset();
        m_way = Way::Bus;
        // The bus gives up the name when it notices the closed connection, which may be a moment
        // after the process has ended. A name still there would let the next startProgram() go on
        // before its own copy is up.
        QTRY_VERIFY_WITH_TIMEOUT(!nameOwned(), 10000);
        // No verb ever started a copy of its own.
        QCOMPARE(QDir(verbRuntime()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
                 QStringList());
    }

    void withoutARunningCopyEveryVerbEndsWith3_data()
    {
        QTest::addColumn<bool>("bus");
        QTest::addColumn<QStringList>("arguments");
        const QList<QStringList> verbs{
            {"--status"},       {"--status", "--json"}, {"--status", "--json", "--follow"},
            {"--pause", "30m"}, {"--resume"},           {"--skip"},
            {"--stretch-now"}};
        // Seven command lines on two kinds of surroundings, 14 rows. No copy is started for them,
        // and m_way is Bus, so the verbs' runtime directory holds no socket either.
        for (const bool bus : {true, false})
            for (const QStringList &verb : verbs)
                QTest::addRow("%s %s", qPrintable(verb.join(u' ')),
                              bus ? "on a bus where no Kinetra is" : "without any session bus")
                    << bus << verb;
    }
    void withoutARunningCopyEveryVerbEndsWith3()
    {
        QFETCH(bool, bus);
        QFETCH(QStringList, arguments);
        const Run r = run(arguments, bus ? m_bus.address() : QStringLiteral("disabled:"));
        QCOMPARE(r.code, 3);
        QVERIFY2(r.err.startsWith("kinetra: Kinetra is not running ("), r.err.constData());
        // One line on standard error, whatever the verb. With --json standard output still gets an
        // object, so that a panel has something to parse; without it, nothing is printed there.
        QCOMPARE(r.err.count('\n'), 1);
        if (arguments.contains(u"--json"))
            QCOMPARE(r.out, QByteArray("{\"state\":\"not running\"}\n"));
        else
            QCOMPARE(r.out, QByteArray());
        QVERIFY(!nameOwned());
    }

    // Told before any copy is looked for: a bad argument is 2 whether one runs or not.
    void aBadArgumentEndsWith2AndTheUsage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("--pause without a time")
            << QStringList{"--pause"} << QStringLiteral("--pause needs a time");
        QTest::newRow("--pause for no time")
            << QStringList{"--pause", "0"} << QStringLiteral("'0' is no time to pause for");
        QTest::newRow("--pause for a word that is no time")
            << QStringList{"--pause", "soon"} << QStringLiteral("'soon' is no time to pause for");
        QTest::newRow("--pause with a unit it does not know")
            << QStringList{"--pause=5x"} << QStringLiteral("'5x' is no time to pause for");
        // A leap year has 366 * 24 = 8784 hours, so 8785 is the first whole number of hours beyond
        // any year.
        QTest::newRow("--pause for longer than a year")
            << QStringList{"--pause", "8785h"} << QStringLiteral("'8785h' is no time to pause for");
        QTest::newRow("--json on its own")
            << QStringList{"--json"} << QStringLiteral("--json and --follow go with --status");
        QTest::newRow("--follow without --json")
            << QStringList{"--status", "--follow"} << QStringLiteral("--follow goes with --status --json");
        QTest::newRow("--json with a command")
            << QStringList{"--pause", "1h", "--json"} << QStringLiteral("--json goes with --status");
        QTest::newRow("two commands at once")
            << QStringList{"--pause", "30m", "--resume"}
            << QStringLiteral("'--resume' with another command: one at a time");
        QTest::newRow("an unknown switch beside --status")
            << QStringList{"--status", "--verbose"} << QStringLiteral("unknown switch '--verbose'");
        QTest::newRow("a start switch beside a command")
            << QStringList{"-STARTUP", "--skip"} << QStringLiteral("unknown switch '-STARTUP'");
    }
    void aBadArgumentEndsWith2AndTheUsage()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        // No copy runs here, so a program that looked for one before it checked its arguments
        // would end with 3 and not with 2.
        const Run r = run(arguments);
        QCOMPARE(r.code, 2);
        QCOMPARE(r.out, QByteArray());
        // The message is compared as a beginning only, since the usage follows it on the next
        // lines of the same output.
        QVERIFY2(r.err.startsWith("kinetra: " + message.toUtf8()), r.err.constData());
        QVERIFY2(r.err.contains("\nUsage: kinetra") && r.err.contains("--stretch-now"), r.err.constData());
    }

    // Whatever listens where the running copy's socket would be, the verb ends, and tells
    // what it found: no copy (3), or one that does not answer as a copy does (1).
    void aListenerThatIsNoRunningCopyNeverHoldsAVerb_data()
    {
        QTest::addColumn<Peer>("peer");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("code");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QString>("error"); // the start of standard error, all of it with a line's end
        const QByteArray none;
        const QByteArray notRunning("{\"state\":\"not running\"}\n");
        QTest::newRow("a socket left behind, nobody listening")
            << Peer::Stale << QStringList{"--status", "--json"} << 3 << notRunning
            << QStringLiteral(
                   "kinetra: Kinetra is not running (there is no session bus, and no copy answers on ");
        QTest::newRow("a listener that never answers")
            << Peer::Silent << QStringList{"--pause", "30m"} << 1 << none
            << QStringLiteral("kinetra: the running Kinetra did not answer\n");
        QTest::newRow("a listener that hangs up without an answer")
            << Peer::HangsUp << QStringList{"--status", "--json"} << 1 << none
            << QStringLiteral("kinetra: the running Kinetra did not answer\n");
        QTest::newRow("a follower's listener that hangs up without an answer")
            << Peer::HangsUp << QStringList{"--status", "--json", "--follow"} << 1 << none
            << QStringLiteral("kinetra: the running Kinetra did not answer\n");
        QTest::newRow("a listener that sends without end")
            << Peer::Floods << QStringList{"--status"} << 1 << none
            << QStringLiteral("kinetra: the running Kinetra's answer could not be read\n");
        QTest::newRow("a listener that answers what is no JSON")
            << Peer::NotJson << QStringList{"--skip"} << 1 << none
            << QStringLiteral("kinetra: the running Kinetra's answer could not be read\n");
        // The child can only become another user when the test is root. Otherwise the row is not
        // added at all, so it does not appear as skipped.
        if (geteuid() == 0)
            QTest::newRow("a listener of another user")
                << Peer::OtherUser << QStringList{"--status", "--json"} << 3 << notRunning
                << QStringLiteral("kinetra: Kinetra is not running (there is no session bus, and ");
    }
    void aListenerThatIsNoRunningCopyNeverHoldsAVerb()
    {
        QFETCH(Peer, peer);
        QFETCH(QStringList, arguments);
        QFETCH(int, code);
        QFETCH(QByteArray, out);
        QFETCH(QString, error);
        // Declared before the listener and so destroyed after it: the peer is ended first, then
        // its socket's file goes with the directory.
        QTemporaryDir dir(ShortDirTemplate());
        QVERIFY(dir.isValid());
        // The other user binds its socket in the directory.
        if (peer == Peer::OtherUser)
            QVERIFY(QFile::setPermissions(dir.path(), QFile::Permissions(0x7777)));
        // The name has to be the one the verbs look for in their runtime directory. With another
        // name each row would find no socket, and the rows that expect code 1 would get 3.
        const QString socket = dir.filePath(QStringLiteral("kinetra.socket"));
        FakePeer listener(socket, peer);
        QVERIFY(listener.bound());
        // The other user's child binds in its own time, and the verb must not run before the file
        // is there. For the other peers the file exists as soon as the constructor has returned.
        QTRY_VERIFY(QFileInfo::exists(socket));
        // The bus address leads nowhere, so the verb has to turn to the socket, and the directory
        // given here takes precedence over the one m_way would choose.
        const Run r = run(arguments, nowhere(), dir.path());
        QVERIFY2(r.code == code, r.err.constData());
        QCOMPARE(r.out, out);
        // An expected text with its line's end is the whole of standard error. One without it is
        // the beginning of a single line, whose rest, such as the socket's path, differs from run
        // to run.
        if (error.endsWith(u'\n'))
            QCOMPARE(QString::fromUtf8(r.err), error);
        else
            QVERIFY2(r.err.startsWith(error.toUtf8()) && r.err.count('\n') == 1, r.err.constData());
        if (peer == Peer::OtherUser)
            QVERIFY2(r.err.contains("is held by another user"), r.err.constData());
    }

    void helpListsTheVerbs()
    {
        const Run r = run({QStringLiteral("--help")});
        QCOMPARE(r.code, 0);
        // Each switch has to begin a line of the help, indented by two spaces and followed by
        // another one. A mere mention within another switch's description does not count.
        for (const char *verb :
             {"--status", "--json", "--follow", "--pause WHEN", "--resume", "--skip", "--stretch-now"})
            QVERIFY2(r.out.contains(QByteArray("\n  ") + verb + ' '), verb);
        QVERIFY2(r.out.contains("3 when no Kinetra is running"), r.out.constData());
    }

    // before: verbs run first, each of which must succeed. paused: what paused_until says
    // afterwards: null, "resume", "tomorrow" (the next midnight in Berlin) or seconds from now.
    void eachVerbActsOrSaysWhy_data()
    {
        QTest::addColumn<Way>("way");
        QTest::addColumn<QList<QStringList>>("before");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("paused");
        const QList<QStringList> none;
        for (const Way way : Ways) {
            // Puts the route into the row's name and into its first column, so each row goes on
            // with "before". The column "way" therefore has to stay the first one added above.
            const auto newRow = [way](const char *name) -> QTestData & {
                return QTest::addRow("%s, %s", name, WayName(way)) << way;
            };
            newRow("--status prints the status icon's sentence")
                << none << QStringList{"--status"} << 0 << QString() << QStringLiteral("waiting")
                << QStringLiteral("null");
            newRow("--pause 30m pauses for half an hour")
                << none << QStringList{"--pause", "30m"} << 0 << QString() << QStringLiteral("paused")
                << QStringLiteral("1800");
            newRow("--pause 1h pauses for an hour") << none << QStringList{"--pause", "1h"} << 0 << QString()
                                                    << QStringLiteral("paused") << QStringLiteral("3600");
            newRow("--pause 2h pauses for two hours")
                << none << QStringList{"--pause", "2h"} << 0 << QString() << QStringLiteral("paused")
                << QStringLiteral("7200");
            newRow("--pause 45 pauses for 45 minutes")
                << none << QStringList{"--pause", "45"} << 0 << QString() << QStringLiteral("paused")
                << QStringLiteral("2700");
            newRow("--pause tomorrow pauses until the next midnight")
                << none << QStringList{"--pause", "tomorrow"} << 0 << QString() << QStringLiteral("paused")
                << QStringLiteral("tomorrow");
            newRow("--pause forever pauses until resumed")
                << none << QStringList{"--pause", "forever"} << 0 << QString() << QStringLiteral("paused")
                << QStringLiteral("resume");
            // Ten minutes would end before the hour that is already running. The verb is refused,
            // and the longer pause has to be left as it was, which is why 3600 seconds are still
            // expected.
            newRow("--pause 10 under a pause of an hour is refused")
                << QList<QStringList>{{"--pause", "1h"}} << QStringList{"--pause", "10"} << 1
                << QStringLiteral("kinetra: Breaks are already paused for longer, until ")
                << QStringLiteral("paused") << QStringLiteral("3600");
            newRow("--pause tomorrow under a pause until resumed is refused")
                << QList<QStringList>{{"--pause", "forever"}} << QStringList{"--pause", "tomorrow"} << 1
                << QStringLiteral("kinetra: Breaks are already paused until you resume them.\n")
                << QStringLiteral("paused") << QStringLiteral("resume");
            newRow("--resume ends a pause")
                << QList<QStringList>{{"--pause", "forever"}} << QStringList{"--resume"} << 0 << QString()
                << QStringLiteral("waiting") << QStringLiteral("null");
            newRow("--resume without a pause is refused")
                << none << QStringList{"--resume"} << 1 << QStringLiteral("kinetra: Breaks are not paused.\n")
                << QStringLiteral("waiting") << QStringLiteral("null");
            newRow("--skip takes a new wait") << none << QStringList{"--skip"} << 0 << QString()
                                              << QStringLiteral("waiting") << QStringLiteral("null");
            newRow("--skip while paused is refused")
                << QList<QStringList>{{"--pause", "30m"}} << QStringList{"--skip"} << 1
                << QStringLiteral("kinetra: Breaks are paused: there is no next break to skip.\n")
                << QStringLiteral("paused") << QStringLiteral("1800");
            newRow("--stretch-now begins a break") << none << QStringList{"--stretch-now"} << 0 << QString()
                                                   << QStringLiteral("break") << QStringLiteral("null");
            newRow("--stretch-now during a break is refused")
                << QList<QStringList>{{"--stretch-now"}} << QStringList{"--stretch-now"} << 1
                << QStringLiteral("kinetra: A break is already running.\n") << QStringLiteral("break")
                << QStringLiteral("null");
            newRow("--skip during a break is refused")
                << QList<QStringList>{{"--stretch-now"}} << QStringList{"--skip"} << 1
                << QStringLiteral("kinetra: A break is running: the next wait begins when it ends.\n")
                << QStringLiteral("break") << QStringLiteral("null");
        }
    }
    void eachVerbActsOrSaysWhy()
    {
        QFETCH(QList<QStringList>, before);
        QFETCH(QStringList, arguments);
        QFETCH(int, code);
        QFETCH(QString, error);
        QFETCH(QString, state);
        QFETCH(QString, paused);
        QFETCH(Way, way);
        m_way = way;
        startProgram();
        // A step that fails ends the row here, so that a wrong start is not taken for a fault of
        // the verb under test.
        for (const QStringList &b : before) {
            const Run r = run(b);
            QVERIFY2(r.code == 0, r.err.constData());
        }
        // The running copy's clock is the system clock.
        const QDateTime asked = QDateTime::currentDateTime();
        const Run r = run(arguments);
        const QDateTime answered = QDateTime::currentDateTime();
        QVERIFY2(r.code == code, r.err.constData());
        // As with the listeners, a text without a line's end is a beginning only: the refusal of a
        // shorter pause goes on with a time that no row can know.
        if (error.endsWith(u'\n'))
            QCOMPARE(QString::fromUtf8(r.err), error);
        else
            QVERIFY2(r.err.startsWith(error.toUtf8()), r.err.constData());
        // Plain --status is the only verb here that prints something when it succeeds. It is run
        // in the first minute of a fresh copy's wait, so the sentence still says 30 minutes, while
        // the time of day is checked for its form only.
        if (arguments != QStringList{"--status"})
            QCOMPARE(r.out, QByteArray());
        else
            QVERIFY2(
                QRegularExpression(QStringLiteral("^Next stretch in 30 minutes \\(at \\d\\d:\\d\\d\\)\n$"))
                    .match(QString::fromUtf8(r.out))
                    .hasMatch(),
                r.out.constData());

        // Asked anew after the verb, also after a refused one: the state in the row then shows
        // that the refusal changed nothing.
        const QJsonObject s = status();
        QCOMPARE(s.value(u"state").toString(), state);
        checkStatus(s);
        const QJsonValue until = s.value(u"paused_until");
        if (paused == u"null") {
            QVERIFY(until.isNull());
        } else if (paused == u"resume") {
            QCOMPARE(until.toString(), QStringLiteral("resume"));
        } else if (paused == u"tomorrow") {
            // The offset is taken from that midnight, not from the moment of asking. Asked at
            // 01:00 on the Sunday when the clocks go forward, Berlin is still at +01:00, but the
            // midnight that ends the day is written with +02:00.
            const QDateTime midnight(asked.toTimeZone(Berlin).date().addDays(1), QTime(0, 0), Berlin);
            QCOMPARE(until.toString(),
                     midnight.toOffsetFromUtc(midnight.offsetFromUtc()).toString(Qt::ISODate));
        } else {
            // In the zone of the caller, with its offset.
            QVERIFY2(
                QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\+0[12]:00$"))
                    .match(until.toString())
                    .hasMatch(),
                qPrintable(until.toString()));
            const QDateTime end = QDateTime::fromString(until.toString(), Qt::ISODate);
            // A pause set by "before" began a little earlier than asked, so its end may lie up to
            // 60 seconds below. An hour set at 12:00:00, with asked at 12:00:05 and answered at
            // 12:00:06, ends at 13:00:00, within 12:59:05 and 13:00:06.
            const qint64 seconds = paused.toLongLong();
            // Paused by "before" or by the verb: between the first run and the answer.
            QVERIFY2(end >= asked.addSecs(seconds - 60) && end <= answered.addSecs(seconds),
                     qPrintable(until.toString()));
        }
    }

    void followPrintsALineAtEveryChangeUntilKinetraEnds_data()
    {
        QTest::addColumn<Way>("way");
        for (const Way way : Ways)
            QTest::newRow(WayName(way)) << way;
    }
    void followPrintsALineAtEveryChangeUntilKinetraEnds()
    {
        QFETCH(Way, way);
        m_way = way;
        startProgram();
        QProcess follower;
        EndWithTheTest(follower);
        follower.setProcessEnvironment(verbEnvironment(verbBus()));
        follower.start(m_program,
                       {QStringLiteral("--status"), QStringLiteral("--json"), QStringLiteral("--follow")});
        QVERIFY(follower.waitForStarted(10000));
        // qWaitFor runs the event loop, through which QProcess takes in the follower's output.
        // When no line comes within 20 seconds the object has no "state", so the comparison after
        // the call fails instead of the test waiting on.
        const auto nextLine = [&follower]() -> QJsonObject {
            if (!QTest::qWaitFor([&] { return follower.canReadLine(); }, 20000))
                return {{QStringLiteral("unparsed"), QStringLiteral("no line came")}};
            return ParseLine(follower.readLine().trimmed());
        };
        // The first line comes without any change: a follower tells the present state at once, and
        // only then waits for the next.
        const QJsonObject first = nextLine();
        QCOMPARE(first.value(u"state").toString(), QStringLiteral("waiting"));
        checkStatus(first);

        QCOMPARE(run({QStringLiteral("--pause"), QStringLiteral("30m")}).code, 0);
        const QJsonObject paused = nextLine();
        QCOMPARE(paused.value(u"state").toString(), QStringLiteral("paused"));
        QVERIFY(paused.value(u"paused_until").isString());
        QCOMPARE(paused.value(u"text").toString(), QStringLiteral("paused"));
        // The line from the follower and a fresh --status --json have to agree in every field, so
        // a panel may use either one. The same is asked again after the pause has ended.
        QCOMPARE(paused, status());

        QCOMPARE(run({QStringLiteral("--resume")}).code, 0);
        const QJsonObject resumed = nextLine();
        QCOMPARE(resumed.value(u"state").toString(), QStringLiteral("waiting"));
        QVERIFY(resumed.value(u"paused_until").isNull());
        QCOMPARE(resumed, status());

        // Ended as the session's end ends it: the last line says so, and the follower ends.
        m_kinetra->terminate();
        QJsonObject last;
        // Lines with "off" may come before the last one, any other state fails. So does a line
        // that never comes, since its state is empty; the loop can't go on for ever.
        while ((last = nextLine()).value(u"state").toString() != u"not running")
            QVERIFY2(last.value(u"state").toString() == u"off", QJsonDocument(last).toJson().constData());
        // Its end may have been seen already while the lines were waited for.
        QTRY_COMPARE_WITH_TIMEOUT(follower.state(), QProcess::NotRunning, 10000);
        QCOMPARE(follower.exitStatus(), QProcess::NormalExit);
        // A follower that has seen its copy end has done its work and ends with 0, quietly. The
        // code 3 is for one that found no copy to begin with.
        QCOMPARE(follower.exitCode(), 0);
        QCOMPARE(follower.readAllStandardError(), QByteArray());
    }

    // No one reading any more ends the follower quietly: a pipe at once, a socket at the
    // next write (the first line, or the next change, which the test makes).
    void followEndsQuietlyWhenNoOneReads_data()
    {
        QTest::addColumn<Way>("way");
        QTest::addColumn<bool>("pipe");
        QTest::addColumn<bool>("closedFirst"); // before the first line came
        for (const Way way : Ways) {
            QTest::addRow("a pipe whose reader closes ends it at once, %s", WayName(way))
                << way << true << false;
            QTest::addRow("a socket whose reader closes ends it at the next change, %s", WayName(way))
                << way << false << false;
            QTest::addRow("a socket closed before the first line ends it at that line, %s", WayName(way))
                << way << false << true;
        }
    }
    void followEndsQuietlyWhenNoOneReads()
    {
        QFETCH(Way, way);
        QFETCH(bool, pipe);
        QFETCH(bool, closedFirst);
        m_way = way;
        startProgram();
        int fds[2];
        // In both cases the test reads from fds[0] and the follower writes to fds[1].
        // Close-on-exec keeps both ends out of the programs started here: one that held the
        // reading end would leave the follower with a reader after the test has closed its own.
        QCOMPARE(pipe ? pipe2(fds, O_CLOEXEC) : socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds), 0);
        LineReader reader(fds[0]);
        if (closedFirst)
            reader.closeEnd();
        std::unique_ptr<QProcess> follower = startFollower(fds[1]);
        // The child got its copy at the fork within start(), so the test no longer needs this end.
        close(fds[1]);
        QVERIFY(follower->waitForStarted(10000));
        if (!closedFirst) {
            // The first line shows that the follower has reached the copy and is following.
            // Closing before it would be the case of closedFirst.
            QTRY_VERIFY_WITH_TIMEOUT(reader.hasLine(), 20000);
            QCOMPARE(ParseLine(reader.takeLine()).value(u"state").toString(), QStringLiteral("waiting"));
            reader.closeEnd();
            // A socket needs a line to be written before the closed end is noticed, and the pause
            // causes one. With a pipe nothing is changed, so the follower has to notice the closed
            // reader by itself.
            if (!pipe)
                QCOMPARE(run({QStringLiteral("--pause"), QStringLiteral("30m")}).code, 0);
        }
        QTRY_COMPARE_WITH_TIMEOUT(follower->state(), QProcess::NotRunning, 20000);
        // QProcess reports a process ended by a signal as a crash, so a follower that simply let
        // SIGPIPE end it would fail here. The write error has to be taken as an ordinary end, with
        // code 0 and no message.
        QCOMPARE(follower->exitStatus(), QProcess::NormalExit);
        QCOMPARE(follower->exitCode(), 0);
        QCOMPARE(follower->readAllStandardError(), QByteArray());
    }
};

// Gives the test a QCoreApplication, whose event loop the QProcess signals and the QTRY macros
// need, without a display of its own. The moc file is included below because the class with
// Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestVerbs)
#include "test_verbs.moc"
