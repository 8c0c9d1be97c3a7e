// One copy per user: the second start signals the first and ends.
#include "app/singleinstance.h"
#include "shell/error.h"

#include <QDir>
#include <QProcess>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QtTest>

#include "shortdir.h"

#include <algorithm>
#include <cerrno>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {
// Exercises SingleInstance in two ways. In process, an instance is claimed in a scratch directory
// and raw non-blocking sockets play its callers; across processes, a probe program prints primary,
// secondary or activated, and the tests read its output. The scratch directories keep the socket
// of one test out of another's reach. An in-process instance answers while the event loop turns,
// so hang-ups and activations are awaited with the QTRY macros instead of being checked straight
// after a send. A probe that holds the claim ends once it has been activated, and several tests
// wait for that end.
const QByteArray ActivationLine = QByteArrayLiteral("blahblahblah\n");

// A socket connected to path, or -1 when the listener's queue is full.
int connectTo(const QString &path)
{
    // Non-blocking, so that a full listen queue makes connect() fail at once. The in-process tests
    // call a listener on their own thread, and a blocking connect() there would wait for an accept
    // that could not come.
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path must be shorter than sun_path (108 bytes on Linux); the zero-filled structure then
    // supplies the closing null byte.
    memcpy(address.sun_path, name.constData(), size_t(name.size()));
    // On success the open descriptor passes to the caller, who must close it; the tests put it
    // into a Descriptors. On failure the socket is closed here and -1 returned, so a failed
    // attempt leaks nothing.
    if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0)
        return fd;
    if (fd >= 0)
        close(fd);
    return -1;
}

// True once the other end has hung up.
bool hungUp(int fd)
{
    char c;
    // A result of 0 is the peer's orderly close. EAGAIN and EWOULDBLOCK mean the connection is
    // open with nothing to read, and EINTR says nothing, so the next poll decides. Other errors
    // count as a hang-up, ECONNRESET for one, which comes when the peer closes with data unread. A
    // byte that does arrive is consumed and reported as still connected.
    const ssize_t n = recv(fd, &c, 1, MSG_DONTWAIT);
    return n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR);
}

// Owns the descriptors put into it and closes them when the scope ends, also when a failed QVERIFY
// returns from the test early. It must not be copied, since both copies would close the same
// numbers.
struct Descriptors
{
    std::vector<int> fds;
    ~Descriptors() { release(); }
    void release()
    {
        for (int fd : fds)
            close(fd);
        // Emptied so that the destructor, or a second release(), finds nothing left to close; by
        // then the numbers may belong to other files.
        fds.clear();
    }
};

// Sets or unsets an environment variable for one scope.
class ScopedEnv
{
public:
    // The old state is read in the initialiser list, before the body changes the variable. m_had
    // is kept apart from m_old because qgetenv() gives an empty array both for an unset variable
    // and for an empty one, and the two must be restored differently.
    ScopedEnv(const char *name, const QString &value, bool set = true)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name))
    {
        if (set)
            qputenv(name, QFile::encodeName(value));
        else
            qunsetenv(name);
    }
    ~ScopedEnv()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; string literals do.
    const char *m_name;
    bool m_had;
    QByteArray m_old;
};

// Picks how theDefaultDirectoryIsTheUsersOwn() arranges the scratch directory before it asks for
// the default directory. There is one data row for each value.
enum class Situation
{
    CacheHome,
    HomeCache,
    FallbackTaken,
    OpenToOthers,
    OthersOwn,
    OthersOwnAndOpen,
    SymbolicLink,
    NotADirectory,
    RuntimeDirSet,
};
} // namespace
// Lets a Situation travel through the test data table, which stores and fetches its values by
// meta-type. The macro specialises a Qt template and so must stand outside the anonymous
// namespace.
Q_DECLARE_METATYPE(Situation)

class TestSingleInstance : public QObject
{
    Q_OBJECT

    QString probe() const { return QStringLiteral(KINETRA_INSTANCE_PROBE); }

    // Returns without waiting, so two calls in a row give two copies that really overlap. The
    // process belongs to the test object, which destroys it at the end even if a failed check
    // leaves the test early.
    QProcess *start(const QString &dir, const QStringList &extra = {})
    {
        auto *p = new QProcess(this);
        p->start(probe(), QStringList{dir} + extra);
        return p;
    }

private slots:
    void twoCopiesStartedTogetherLeaveOne()
    {
        // Which copy wins is up to the scheduler, so the race is run five times, each in a fresh
        // directory.
        for (int round = 0; round < 5; ++round) {
            QTemporaryDir dir(ShortDirTemplate());
            QProcess *a = start(dir.path());
            QProcess *b = start(dir.path());
            QVERIFY(a->waitForFinished(10000));
            QVERIFY(b->waitForFinished(10000));
            const QString outA = QString::fromLatin1(a->readAllStandardOutput());
            const QString outB = QString::fromLatin1(b->readAllStandardOutput());
            // Counted over the joined output, because either process may be the primary. Two
            // primaries would mean that both got the claim, two secondaries that neither did.
            const QString both = outA + outB;
            QCOMPARE(both.count(QStringLiteral("primary")), 1);
            QCOMPARE(both.count(QStringLiteral("secondary")), 1);
            // The running copy was told about the second start.
            QVERIFY2(both.contains(QStringLiteral("activated")), qPrintable(both));
        }
    }

    // Whatever a silent caller does, it is hung up after its time-out.
    void aSilentCallerIsHungUpAfterItsTimeOut_data()
    {
        QTest::addColumn<QByteArray>("sent");
        QTest::newRow("nothing sent") << QByteArray();
        // Without a newline the line is never complete, so the time-out has to end this connection
        // just as it ends the one that sent nothing.
        QTest::newRow("half a line and no more") << QByteArrayLiteral("blah");
    }

    void aSilentCallerIsHungUpAfterItsTimeOut()
    {
        QFETCH(QByteArray, sent);
        QTemporaryDir dir(ShortDirTemplate());
        // The time-out of 50 ms is far below the five seconds QTRY_VERIFY waits by default, so the
        // hang-up falls well within the wait.
        SingleInstance instance(dir.path(), nullptr, 50ms);
        QVERIFY(instance.claim());
        QSignalSpy activated(&instance, &SingleInstance::activationRequested);
        Descriptors caller;
        caller.fds.push_back(connectTo(instance.socketPath()));
        QVERIFY(caller.fds[0] >= 0);
        // For the empty row this sends zero bytes and returns 0, so the same comparison holds for
        // both rows.
        QCOMPARE(send(caller.fds[0], sent.constData(), size_t(sent.size()), MSG_NOSIGNAL),
                 ssize_t(sent.size()));
        QTRY_VERIFY(hungUp(caller.fds[0]));
        QCOMPARE(activated.count(), 0);
    }

    // The second copy's activation signal is heard as it always was; a request of the
    // command line's verbs goes on to the handler with its connection; any other line is
    // hung up unheard.
    void eachLineGoesWhereItBelongs_data()
    {
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<bool>("handler");
        QTest::addColumn<bool>("activation");
        QTest::addColumn<bool>("handedOn");
        const QByteArray request("org.kinetra.Kinetra1 GetAll\n");
        // The interface name and its space take 21 bytes, the newline one more: 21 + 106 + 1 = 128
        // bytes for the whole line.
        const QByteArray longest = "org.kinetra.Kinetra1 " + QByteArray(128 - 22, 'A') + '\n';
        QTest::newRow("the activation signal") << ActivationLine << true << true << false;
        QTest::newRow("the activation signal, nothing taking requests")
            << ActivationLine << false << true << false;
        QTest::newRow("a request") << request << true << false << true;
        QTest::newRow("a request as long as one may be") << longest << true << false << true;
        QTest::newRow("a request with nothing taking requests") << request << false << false << false;
        // The extra letter goes in at index 30, among the A's and behind the 21-byte prefix. The
        // line is still a well-formed request, now of 129 bytes, so its length is the one thing
        // that can rule it out.
        QTest::newRow("a line longer than a request")
            << QByteArray(longest).insert(30, 'A') << true << false << false;
        // Starts with the activation text but goes on after it, so this row fails if the signal is
        // matched by its beginning alone.
        QTest::newRow("the signal with more on its line")
            << QByteArrayLiteral("blahblahblah more\n") << true << false << false;
        QTest::newRow("the request's interface without a space")
            << QByteArrayLiteral("org.kinetra.Kinetra1GetAll\n") << true << false << false;
        QTest::newRow("a line of another program") << QByteArrayLiteral("hello\n") << true << false << false;
    }
    void eachLineGoesWhereItBelongs()
    {
        QFETCH(QByteArray, sent);
        QFETCH(bool, handler);
        QFETCH(bool, activation);
        QFETCH(bool, handedOn);
        QTemporaryDir dir(ShortDirTemplate());
        SingleInstance instance(dir.path());
        QVERIFY(instance.claim());
        QSignalSpy activated(&instance, &SingleInstance::activationRequested);
        QByteArrayList requests;
        // The handler is given the connection together with the line and has to close it. Without
        // the close() here the caller would see no hang-up, and the wait below would run into its
        // time-out.
        if (handler)
            instance.setRequestHandler([&requests](int fd, const QByteArray &line) {
                requests << line;
                send(fd, "answer\n", 7, MSG_NOSIGNAL);
                close(fd);
            });
        Descriptors caller;
        caller.fds.push_back(connectTo(instance.socketPath()));
        QVERIFY(caller.fds[0] >= 0);
        QCOMPARE(send(caller.fds[0], sent.constData(), size_t(sent.size()), MSG_NOSIGNAL),
                 ssize_t(sent.size()));
        QByteArray received;
        // Unlike hungUp(), this keeps what it reads. QTRY_VERIFY calls it again and again,
        // received grows over the calls, and by the time it returns true the whole answer has been
        // collected.
        const auto hungUpAfterAll = [&] {
            char buffer[64];
            ssize_t n;
            while ((n = recv(caller.fds[0], buffer, sizeof buffer, MSG_DONTWAIT)) > 0)
                received.append(buffer, n);
            return n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR);
        };
        QTRY_VERIFY(hungUpAfterAll());
        QCOMPARE(activated.count(), activation ? 1 : 0);
        // The line reaches the handler with its newline still on, which is why it can be compared
        // with the bytes sent.
        QCOMPARE(requests, handedOn ? QByteArrayList{sent} : QByteArrayList{});
        QCOMPARE(received, handedOn ? QByteArray("answer\n") : QByteArray());
    }

    void callersBeyondTheLimitAreHungUpAtOnce()
    {
        QTemporaryDir dir(ShortDirTemplate());
        // With a time-out of an hour no held caller is dropped for its silence while the test
        // runs, so a hang-up seen here comes from the limit.
        SingleInstance instance(dir.path(), nullptr, 1h);
        QVERIFY(instance.claim());
        Descriptors held;
        for (int i = 0; i < SingleInstance::MaxCallers; ++i) {
            held.fds.push_back(connectTo(instance.socketPath()));
            QVERIFY(held.fds.back() >= 0);
            // Gives the listener a turn after each connection. Otherwise the callers would pile up
            // in the listen queue, where connectTo() may get -1, and would not yet count when the
            // extra one arrives.
            QCoreApplication::processEvents();
        }
        Descriptors extra;
        extra.fds.push_back(connectTo(instance.socketPath()));
        QVERIFY(extra.fds[0] >= 0);
        QTRY_VERIFY(hungUp(extra.fds[0]));
        // Turning away the extra caller must not cost an earlier one its place.
        for (int fd : held.fds)
            QVERIFY(!hungUp(fd));
    }

    // Out of descriptors, the listener waits instead of waking again and again for a
    // connection it cannot take; the caller is heard once there are descriptors again.
    void outOfDescriptorsTheListenerRests()
    {
        QTemporaryDir dir(ShortDirTemplate());
        SingleInstance instance(dir.path());
        QVERIFY(instance.claim());
        QSignalSpy activated(&instance, &SingleInstance::activationRequested);
        // Looked up before a caller connects, so that a notifier made for a connection cannot be
        // taken for the listener's.
        auto *listener = instance.findChild<QSocketNotifier *>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(listener);
        QVERIFY(listener->isEnabled());
        // A local connect() succeeds as soon as the connection is queued, before it is accepted.
        // The caller and its line are therefore in place before the descriptors run out, and no
        // event loop has turned to take them yet.
        Descriptors caller;
        caller.fds.push_back(connectTo(instance.socketPath()));
        QVERIFY(caller.fds[0] >= 0);
        QCOMPARE(send(caller.fds[0], ActivationLine.constData(), size_t(ActivationLine.size()), MSG_NOSIGNAL),
                 ssize_t(ActivationLine.size()));

        rlimit saved{};
        QCOMPARE(getrlimit(RLIMIT_NOFILE, &saved), 0);
        rlimit low = saved;
        // Only the soft limit is lowered, to 512 at most, so that the dup() loop is short. The
        // hard limit stays, which lets the test raise the soft one again without privileges.
        low.rlim_cur = std::min<rlim_t>(saved.rlim_cur, 512);
        QCOMPARE(setrlimit(RLIMIT_NOFILE, &low), 0);
        Descriptors fillers;
        for (int fd; (fd = dup(caller.fds[0])) >= 0;)
            fillers.fds.push_back(fd);
        // Saved at once, since later calls may overwrite errno. EMFILE is checked below to show
        // that the loop ended for want of descriptors and for no other reason.
        const int error = errno;
        // The result is kept, not checked here: a failing QVERIFY would return with the process
        // still at its lowered limit. The descriptors and the limit are given back first, then the
        // findings are judged.
        const bool rested = QTest::qWaitFor([listener] { return !listener->isEnabled(); });
        fillers.release();
        QCOMPARE(setrlimit(RLIMIT_NOFILE, &saved), 0);
        QCOMPARE(error, EMFILE);
        QVERIFY(rested);
        // The caller has not connected again. The connection that waited in the queue is taken
        // once the listener is enabled again, and its line still counts.
        QTRY_COMPARE(activated.count(), 1);
        QVERIFY(listener->isEnabled());
    }

    // A flood of silent callers from a program of the user's own: the running copy
    // keeps its descriptors, and the next start still reaches it.
    void aFloodOfSilentCallersLeavesTheRunningCopyHeard()
    {
        QTemporaryDir dir(ShortDirTemplate());
        auto *first = new QProcess(this);
        // Few descriptors, so that a flood of a hundred or two uses them up.
        first->setChildProcessModifier([] {
            // Runs in the child between fork and exec, so the limit of 64 binds the probe and
            // leaves the test free to open 200 sockets of its own.
            const rlimit few{64, 64};
            setrlimit(RLIMIT_NOFILE, &few);
        });
        first->start(probe(), {dir.path()});
        // Waiting for the word primary makes sure that the copy holds the claim before the flood
        // begins.
        QVERIFY(first->waitForReadyRead(5000));
        QCOMPARE(first->readLine().trimmed(), QByteArray("primary"));
        Descriptors flood;
        // Attempts that find the listen queue full give -1 and are left out, so the flood may end
        // up smaller than 200.
        for (int i = 0; i < 200; ++i)
            if (const int fd = connectTo(dir.filePath(QStringLiteral("kinetra.socket"))); fd >= 0)
                flood.fds.push_back(fd);
        // With no more callers than the limit the flood would prove nothing.
        QVERIFY(flood.fds.size() > size_t(SingleInstance::MaxCallers));
        // Beyond the limit at once, the others after their time-out.
        QTRY_VERIFY_WITH_TIMEOUT(std::all_of(flood.fds.cbegin(), flood.fds.cend(), hungUp), 10000);
        QCOMPARE(first->state(), QProcess::Running);

        QProcess *second = start(dir.path());
        QVERIFY(second->waitForFinished(5000));
        QCOMPARE(second->readAllStandardOutput().trimmed(), QByteArray("secondary"));
        QVERIFY(first->waitForFinished(5000));
        // The line with primary was read above, so what is left must be the one activation and
        // nothing else.
        QCOMPARE(first->readAllStandardOutput().trimmed(), QByteArray("activated"));
    }

    // Without $XDG_RUNTIME_DIR the socket lives in a directory of the user's own, not
    // in the name in /tmp that Qt would fall back to and that another user can take.
    void theDefaultDirectoryIsTheUsersOwn_data()
    {
        QTest::addColumn<Situation>("situation");
        QTest::addColumn<QString>("expected"); // below the scratch directory; empty: refused
        QTest::newRow("made in $XDG_CACHE_HOME with mode 0700") << Situation::CacheHome << "cache/kinetra";
        QTest::newRow("without $XDG_CACHE_HOME in ~/.cache") << Situation::HomeCache << "home/.cache/kinetra";
        QTest::newRow("Qt's fallback in /tmp taken by another user")
            << Situation::FallbackTaken << "cache/kinetra";
        QTest::newRow("one of the user's own open to others is closed")
            << Situation::OpenToOthers << "cache/kinetra";
        QTest::newRow("another user's is refused") << Situation::OthersOwn << "";
        QTest::newRow("another user's open to all is refused and left as it is")
            << Situation::OthersOwnAndOpen << "";
        QTest::newRow("a symbolic link is refused") << Situation::SymbolicLink << "";
        QTest::newRow("a file is refused") << Situation::NotADirectory << "";
        QTest::newRow("$XDG_RUNTIME_DIR when it is set") << Situation::RuntimeDirSet << "runtime";
    }

    void theDefaultDirectoryIsTheUsersOwn()
    {
        QFETCH(Situation, situation);
        QFETCH(QString, expected);
        const bool needsRoot = situation == Situation::FallbackTaken || situation == Situation::OthersOwn ||
                               situation == Situation::OthersOwnAndOpen;
        if (needsRoot && geteuid() != 0)
            QSKIP("Only root can give a directory to another user.");
        QTemporaryDir base(ShortDirTemplate());
        QVERIFY(base.isValid());
        const QString cache = base.filePath(QStringLiteral("cache"));
        const QString own = cache + QStringLiteral("/kinetra");
        // The four objects hold the environment for the rest of the test and restore it on any
        // return. Except in RuntimeDirSet this variable is removed, not set to an empty value.
        ScopedEnv runtime("XDG_RUNTIME_DIR", base.filePath(QStringLiteral("runtime")),
                          situation == Situation::RuntimeDirSet);
        ScopedEnv cacheHome("XDG_CACHE_HOME", cache, situation != Situation::HomeCache);
        ScopedEnv home("HOME", base.filePath(QStringLiteral("home")));
        // Moves Qt's temporary directory into the scratch directory, so that the fallback name can
        // be occupied there without touching the real /tmp.
        ScopedEnv tmp("TMPDIR", base.filePath(QStringLiteral("tmp")));
        QVERIFY(QDir().mkpath(base.filePath(QStringLiteral("home"))));
        const QByteArray ownPath = QFile::encodeName(own);
        switch (situation) {
        case Situation::FallbackTaken: {
            // Qt's fallback is called runtime- followed by the user's name, inside the temporary
            // directory. Given to another user, it would be unusable if the code still relied on
            // it.
            const QString taken = base.filePath(QStringLiteral("tmp/runtime-") +
                                                QString::fromLocal8Bit(getpwuid(geteuid())->pw_name));
            QVERIFY(QDir().mkpath(taken));
            QCOMPARE(chown(QFile::encodeName(taken).constData(), 65534, 65534), 0);
            QCOMPARE(chmod(QFile::encodeName(taken).constData(), 0700), 0);
            break;
        }
        case Situation::OpenToOthers:
        case Situation::OthersOwn:
        case Situation::OthersOwnAndOpen:
            QVERIFY(QDir().mkpath(own));
            // mkpath() leaves the mode to the umask, so it is set outright: 0700 for OthersOwn,
            // where the owner alone must be reason enough to refuse, and 0777 for the other two.
            QCOMPARE(chmod(ownPath.constData(), situation == Situation::OthersOwn ? 0700 : 0777), 0);
            if (situation != Situation::OpenToOthers)
                QCOMPARE(chown(ownPath.constData(), 65534, 65534), 0);
            break;
        // The target is a directory of the user's own with mode 0700, so being reached through a
        // link is the only thing wrong with it.
        case Situation::SymbolicLink: {
            const QString elsewhere = base.filePath(QStringLiteral("elsewhere"));
            QVERIFY(QDir().mkpath(elsewhere));
            QCOMPARE(chmod(QFile::encodeName(elsewhere).constData(), 0700), 0);
            QVERIFY(QDir().mkpath(cache));
            QVERIFY(QFile::link(elsewhere, own));
            break;
        }
        case Situation::NotADirectory: {
            QVERIFY(QDir().mkpath(cache));
            QFile file(own);
            QVERIFY(file.open(QIODevice::WriteOnly));
            break;
        }
        case Situation::RuntimeDirSet:
            QVERIFY(QDir().mkpath(base.filePath(QStringLiteral("runtime"))));
            QCOMPARE(chmod(QFile::encodeName(base.filePath(QStringLiteral("runtime"))).constData(), 0700), 0);
            break;
        // Nothing is prepared here: not even the parent directory exists, and defaultDirectory()
        // has to make the whole path.
        case Situation::CacheHome:
        case Situation::HomeCache:
            break;
        }
        // lstat() looks at a symbolic link itself, not at its target. The result is not checked
        // because in some situations the path does not exist yet; the values are used only in the
        // refused cases, where the switch has made it.
        struct stat before = {};
        lstat(ownPath.constData(), &before);

        if (expected.isEmpty()) {
            try {
                const QString dir = SingleInstance::defaultDirectory();
                QFAIL(qPrintable(QStringLiteral("taken: ") + dir));
            } catch (const KinetraError &e) {
                // The message must name the refused path, so that the user knows which directory
                // to look at.
                QVERIFY2(e.text().contains(own), qPrintable(e.text()));
            }
            // Refused, and left as it was.
            struct stat after = {};
            QCOMPARE(lstat(ownPath.constData(), &after), 0);
            // st_mode holds the file type as well as the permissions, so this also shows that the
            // link or the file was not replaced by a directory.
            QCOMPARE(after.st_mode, before.st_mode);
            QCOMPARE(after.st_uid, before.st_uid);
            return;
        }
        const QString dir = SingleInstance::defaultDirectory();
        QCOMPARE(dir, base.filePath(expected));
        struct stat st = {};
        QCOMPARE(lstat(QFile::encodeName(dir).constData(), &st), 0);
        QVERIFY(S_ISDIR(st.st_mode));
        QCOMPARE(st.st_uid, geteuid());
        // The mask 07777 takes in the set-id and sticky bits too, so the mode must be exactly
        // 0700. In the OpenToOthers row that means 0777 was narrowed.
        QCOMPARE(st.st_mode & 07777, mode_t(0700));
        // And the socket can be had there.
        SingleInstance instance;
        // Made without a directory while the environment is still changed, so it must arrive at
        // the same default by itself.
        QCOMPARE(instance.socketPath(), dir + QStringLiteral("/kinetra.socket"));
        QVERIFY(instance.claim());
    }

    void theSecondCopyTouchesNoFile()
    {
        QTemporaryDir dir(ShortDirTemplate());
        QProcess *first = start(dir.path());
        QVERIFY(first->waitForReadyRead(5000));
        QCOMPARE(first->readLine().trimmed(), QByteArray("primary"));
        // QDir::System is needed because QDir leaves sockets out of its listings without it.
        const QStringList before =
            QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
        QFileInfo socket(dir.filePath(QStringLiteral("kinetra.socket")));
        const QDateTime modified = socket.lastModified();

        QProcess *second = start(dir.path());
        QVERIFY(second->waitForFinished(5000));
        QCOMPARE(second->readAllStandardOutput().trimmed(), QByteArray("secondary"));
        // The running copy may already have ended and taken its socket along;
        // nothing new may have appeared, and the socket was not replaced.
        for (const QString &entry :
             QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
            QVERIFY2(before.contains(entry), qPrintable(entry));
        // QFileInfo caches what it has read; without the refresh, exists() could still tell of a
        // socket that the first copy has since removed.
        socket.refresh();
        if (socket.exists())
            QCOMPARE(QFileInfo(socket.filePath()).lastModified(), modified);
        QVERIFY(first->waitForFinished(5000));
        QVERIFY(first->readAllStandardOutput().contains("activated"));
    }

    void aStaleSocketDoesNotStopTheNextStart()
    {
        QTemporaryDir dir(ShortDirTemplate());
        QProcess *crashed = start(dir.path(), {QStringLiteral("crash")});
        QVERIFY(crashed->waitForFinished(5000));
        QVERIFY(crashed->exitStatus() == QProcess::CrashExit);
        // Makes sure that the crash did leave the socket behind; otherwise the next start would
        // have nothing to overcome.
        QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("kinetra.socket"))));

        QProcess *next = start(dir.path());
        QVERIFY(next->waitForReadyRead(5000));
        QCOMPARE(next->readLine().trimmed(), QByteArray("primary"));
        // Nobody activates this copy, so it would go on waiting; the test ends it by force.
        next->kill();
        next->waitForFinished(5000);
    }

    void aDirectoryTooDeepForASocketIsNamedInTheMessage()
    {
        QTemporaryDir base(ShortDirTemplate());
        // 106 bytes of socket path still work; one more does not.
        const QString socketName = QStringLiteral("/kinetra.socket");
        for (const int length : {106, 107, 140}) {
            // Fills the name with as many letters as bring the socket path to the wanted length.
            // With a base path of 20 bytes and length 106 that is 106 - 20 - 1 - 15 = 70 letters,
            // and 20 + 1 + 70 + 15 gives 106 again.
            const QString dir =
                base.path() + QLatin1Char('/') +
                QString(length - base.path().size() - 1 - socketName.size(), QLatin1Char('d'));
            QVERIFY(QDir().mkpath(dir));
            // The crash argument makes a copy that gets its claim end by itself, so the wait below
            // does not depend on an activation.
            QProcess *p = start(dir, {QStringLiteral("crash")});
            QVERIFY(p->waitForFinished(5000));
            const QString out = QString::fromLocal8Bit(p->readAllStandardOutput());
            if (length <= 106) {
                QCOMPARE(out.trimmed(), QStringLiteral("primary"));
                continue;
            }
            // A normal exit with code 2 shows that the copy gave up over the path before it came
            // to the crash it was asked for.
            QCOMPARE(p->exitStatus(), QProcess::NormalExit);
            QCOMPARE(p->exitCode(), 2);
            QVERIFY2(out.contains(QStringLiteral("is too long for a local socket")), qPrintable(out));
            QVERIFY2(out.contains(dir + socketName), qPrintable(out));
            // Nothing was left in the directory: no lock, no socket.
            QVERIFY(QDir(dir).isEmpty(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot));
        }
    }

    // The socket is the user's alone; and should its directory and the socket be opened
    // to everyone, another user's program that sends the signal still activates nothing.
    void onlyTheUsersOwnCopiesAreHeard()
    {
        QTemporaryDir dir(ShortDirTemplate());
        QProcess *first = start(dir.path());
        QVERIFY(first->waitForReadyRead(5000));
        QCOMPARE(first->readLine().trimmed(), QByteArray("primary"));
        const QString socketPath = dir.filePath(QStringLiteral("kinetra.socket"));
        const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                          QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
        QCOMPARE(QFileInfo(socketPath).permissions() & others, QFile::Permissions());

        // Only root can become another user, so without it the stranger's part is left out; the
        // checks before and after it still run.
        if (geteuid() == 0) {
            // These permissions are hexadecimal, one digit each for owner, user, group and others:
            // 0x7755 is rwxr-xr-x. The stranger needs to pass through the directory and to write
            // to the socket in order to connect.
            QVERIFY(QFile::setPermissions(dir.path(), QFile::Permissions(0x7755)));
            QVERIFY(QFile::setPermissions(socketPath, QFile::Permissions(0x7777)));
            const QByteArray path = QFile::encodeName(socketPath);
            const pid_t other = fork();
            // The child leaves by _exit() on each path, so it runs none of the parent's
            // destructors, which would remove the scratch directory under the running copy. The
            // group is changed before the user, because after setuid() the right to change it is
            // gone.
            if (other == 0) {
                // As the user "nobody": connect, send the signal, wait for the hang-up.
                if (setgid(65534) != 0 || setuid(65534) != 0)
                    _exit(3);
                // A blocking socket, unlike the one from connectTo(), so that the read loop below
                // sleeps until the running copy hangs up.
                const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
                sockaddr_un address{};
                address.sun_family = AF_UNIX;
                memcpy(address.sun_path, path.constData(), size_t(path.size()));
                if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0)
                    _exit(4);
                const char line[] = "blahblahblah\n";
                // The running copy may hang up before the line is sent: that is its answer too.
                if (send(fd, line, sizeof line - 1, MSG_NOSIGNAL) != ssize_t(sizeof line - 1) &&
                    errno != EPIPE && errno != ECONNRESET)
                    _exit(5);
                char ignored[16];
                // Ends at the hang-up or on an error. The parent waits for this child, so the
                // stranger's connection has been dealt with before the second copy starts.
                while (read(fd, ignored, sizeof ignored) > 0) {
                }
                _exit(0);
            }
            int status = -1;
            QCOMPARE(waitpid(other, &status, 0), other);
            // On failure the raw wait status is printed, with the exit code in its second byte:
            // code 3 from the change of user shows as 768, code 4 from connect() as 1024.
            QVERIFY2(WIFEXITED(status) && WEXITSTATUS(status) == 0, qPrintable(QString::number(status)));
        }
        // Had the stranger's signal been taken, the running copy would have ended and this
        // start would be the running one.
        QProcess *second = start(dir.path());
        QVERIFY(second->waitForFinished(5000));
        QCOMPARE(second->readAllStandardOutput().trimmed(), QByteArray("secondary"));
        QVERIFY(first->waitForFinished(5000));
        // Exactly one activation, the second copy's; a further one would have come from the
        // stranger.
        QCOMPARE(first->readAllStandardOutput().count("activated"), 1);
    }
};

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "test_singleinstance.moc"
