// The X server's idle time, on an Xvfb display of the test's own: the answers follow
// the server's, an answer between inputs sends the server nothing, and an input is
// seen at once.
#include "platform/idletime.h"

#include <QGuiApplication>
#include <QProcess>
#include <QtTest>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/screensaver.h>
#include <xcb/xcb.h>

namespace {
xcb_connection_t *QtConnection()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// The server's idle time asked on a connection of the test's own.
qint64 ServerIdle(xcb_connection_t *c)
{
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_screensaver_query_info_reply_t *reply =
        xcb_screensaver_query_info_reply(c, xcb_screensaver_query_info(c, root), nullptr);
    if (!reply)
        return -1;
    const qint64 ms = reply->ms_since_user_input;
    free(reply);
    return ms;
}

// The sequence number the next request on the connection gets, less one.
unsigned LastSequence(xcb_connection_t *c)
{
    const xcb_get_input_focus_cookie_t cookie = xcb_get_input_focus(c);
    xcb_discard_reply(c, cookie.sequence);
    return cookie.sequence;
}

// An input, as a user's, through the XTEST extension.
void MoveThePointer()
{
    QVERIFY2(QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("mousemove_relative"),
                                                           QStringLiteral("3"), QStringLiteral("3")}) == 0,
             "xdotool is not installed (scripts/install-deps.sh)");
}
} // namespace

class TestX11Idle : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<IIdleTime> m_idle;
    xcb_connection_t *m_own = nullptr;

private slots:
    void initTestCase()
    {
        QVERIFY(QtConnection());
        QString whyNot;
        m_idle = CreateX11IdleTime(&whyNot);
        QVERIFY2(m_idle, qPrintable(whyNot));
        m_own = xcb_connect(nullptr, nullptr);
        QVERIFY(!xcb_connection_has_error(m_own));
    }
    void cleanupTestCase()
    {
        m_idle.reset();
        if (m_own)
            xcb_disconnect(m_own);
    }

    void answersFollowTheServer()
    {
        MoveThePointer();
        QTRY_VERIFY(ServerIdle(m_own) >= 0 && ServerIdle(m_own) < 1000);
        QTRY_VERIFY(m_idle->idleMilliseconds() < 1000);
        // Without input the idle time grows with the clock, the answers with it.
        QTRY_VERIFY_WITH_TIMEOUT(ServerIdle(m_own) >= 1500, 10000);
        // An answer kept from before runs behind by its reply's way back, a few milliseconds;
        // one that did not grow would be a whole wait behind.
        for (int i = 0; i < 3; ++i) {
            const qint64 before = ServerIdle(m_own);
            const qint64 told = m_idle->idleMilliseconds();
            const qint64 after = ServerIdle(m_own);
            QVERIFY2(
                told >= before - 200 && told <= after + 200,
                qPrintable(
                    QStringLiteral("told %1 ms, the server %2..%3 ms").arg(told).arg(before).arg(after)));
            QTest::qWait(800);
        }
    }

    void anAnswerBetweenInputsAsksTheServerNothing()
    {
        MoveThePointer();
        // Only the test's own connection is asked meanwhile; the loop takes in the alarm's event.
        QTRY_VERIFY_WITH_TIMEOUT(ServerIdle(m_own) >= 500, 10000);
        xcb_connection_t *c = QtConnection();
        // The first answer after an input asks the server; those after it do not.
        unsigned before = LastSequence(c);
        QVERIFY(m_idle->idleMilliseconds() >= 500);
        QVERIFY(LastSequence(c) > before + 1);
        before = LastSequence(c);
        const qint64 first = m_idle->idleMilliseconds();
        QCOMPARE(LastSequence(c), before + 1);
        QTest::qWait(200);
        before = LastSequence(c);
        const qint64 second = m_idle->idleMilliseconds();
        QCOMPARE(LastSequence(c), before + 1);
        QVERIFY(second >= first + 150);
    }

    void anInputIsSeenAtOnce()
    {
        QTRY_VERIFY_WITH_TIMEOUT(m_idle->idleMilliseconds() >= 1500, 10000);
        MoveThePointer();
        // The alarm's event reaches the program as the event loop runs.
        QTRY_VERIFY_WITH_TIMEOUT(m_idle->idleMilliseconds() < 1000, 2000);
        QVERIFY(ServerIdle(m_own) < 1500);
    }
};

// An Xvfb of the test's own, which picks a free display number and tells it on a pipe;
// the application connects to it.
int main(int argc, char *argv[])
{
    // In a sanitizer build: libxkbcommon-x11 (under Qt's xcb platform) copies atom names with
    // strndup from buffers that are not NUL-terminated, which is valid but trips the strict check.
    const char *asan = getenv("ASAN_OPTIONS");
    if (asan && strstr(asan, "strict_string_checks=1") && !strstr(asan, "strict_string_checks=0")) {
        const std::string relaxed = std::string(asan) + ":strict_string_checks=0";
        setenv("ASAN_OPTIONS", relaxed.c_str(), 1);
        execv("/proc/self/exe", argv);
        return 2;
    }
    int fds[2];
    if (pipe(fds) != 0)
        return 2;
    const pid_t server = fork();
    if (server == 0) {
        // The display ends with the test, however the test ends.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        close(fds[0]);
        const std::string fd = std::to_string(fds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "640x480x24", "-nolisten", "tcp",
               static_cast<char *>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    char number[16] = {};
    FILE *in = fdopen(fds[0], "r");
    const bool told = in && fgets(number, sizeof number, in);
    if (in)
        fclose(in);
    if (!told) {
        fprintf(stderr, "Xvfb did not start (scripts/install-deps.sh installs it)\n");
        return 2;
    }
    qputenv("DISPLAY", QByteArray(":") + QByteArray(number).trimmed());
    qputenv("QT_QPA_PLATFORM", "xcb");
    int status = 0;
    {
        QGuiApplication app(argc, argv);
        TestX11Idle test;
        status = QTest::qExec(&test, argc, argv);
    }
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
    return status;
}

#include "test_x11idle.moc"
