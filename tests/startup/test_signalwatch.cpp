// The signals that ask the program to end, and the application's Quit event,
// arrive through the event loop.
#include "app/signalwatch.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>
#include <csignal>

namespace {
volatile sig_atomic_t testHandlerCalls = 0;
void testHandler(int)
{
    testHandlerCalls = testHandlerCalls + 1;
}

// Sees the Quit event when it gets past the filters installed after it.
class QuitSeen : public QObject
{
public:
    int quits = 0;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == QCoreApplication::instance() && event->type() == QEvent::Quit)
            ++quits;
        return false;
    }
};
} // namespace

class TestSignalWatch : public QObject
{
    Q_OBJECT

    static void defaultHandlers()
    {
        for (const int s : SignalWatch::watchedSignals())
            std::signal(s, SIG_DFL);
    }

private slots:
    // Whatever the test runner left ignored, each case starts from the defaults.
    void init() { defaultHandlers(); }
    void cleanup() { defaultHandlers(); }

    void aSignalArrivesThroughTheEventLoop_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM, a log-out or shutdown") << int(SIGTERM);
        QTest::newRow("SIGINT, Ctrl+C in a terminal") << int(SIGINT);
        QTest::newRow("SIGHUP, the terminal went away") << int(SIGHUP);
    }
    void aSignalArrivesThroughTheEventLoop()
    {
        QFETCH(int, signal);
        SignalWatch watch;
        QVERIFY(watch.isActive());
        QSignalSpy received(&watch, &SignalWatch::received);
        // Raised from inside the event loop, as a signal comes at any time.
        bool returnedFromRaise = false;
        int seenInsideRaise = -1;
        QTimer::singleShot(0, this, [&] {
            std::raise(signal);
            seenInsideRaise = int(received.count());
            returnedFromRaise = true;
        });
        QTRY_VERIFY(returnedFromRaise);
        // The handler itself emits nothing: that is the event loop's part.
        QCOMPARE(seenInsideRaise, 0);
        QTRY_COMPARE(received.count(), 1);
        QCOMPARE(received.at(0).at(0).toInt(), signal);
    }

    void aQuickSuccessionOfSignalsIsEachReported()
    {
        SignalWatch watch;
        QSignalSpy received(&watch, &SignalWatch::received);
        std::raise(SIGTERM);
        std::raise(SIGINT);
        std::raise(SIGTERM);
        QTRY_COMPARE(received.count(), 3);
        QCOMPARE(received.at(0).at(0).toInt(), int(SIGTERM));
        QCOMPARE(received.at(1).at(0).toInt(), int(SIGINT));
        QCOMPARE(received.at(2).at(0).toInt(), int(SIGTERM));
    }

    void aSignalIgnoredBeforeTheWatchStaysIgnored()
    {
        // As nohup leaves SIGHUP for the program it starts.
        std::signal(SIGHUP, SIG_IGN);
        SignalWatch watch;
        QSignalSpy received(&watch, &SignalWatch::received);
        std::raise(SIGHUP);
        std::raise(SIGTERM);
        // The pipe keeps the order: a SIGHUP byte would have come first.
        QTRY_COMPARE(received.count(), 1);
        QCOMPARE(received.at(0).at(0).toInt(), int(SIGTERM));
        struct sigaction now = {};
        QCOMPARE(sigaction(SIGHUP, nullptr, &now), 0);
        QVERIFY(now.sa_handler == SIG_IGN);
    }

    void theEarlierHandlersComeBackWhenTheWatchEnds()
    {
        std::signal(SIGTERM, testHandler);
        testHandlerCalls = 0;
        {
            SignalWatch watch;
            QSignalSpy received(&watch, &SignalWatch::received);
            std::raise(SIGTERM);
            QTRY_COMPARE(received.count(), 1);
            QCOMPARE(int(testHandlerCalls), 0);
        }
        std::raise(SIGTERM);
        QCOMPARE(int(testHandlerCalls), 1);
    }

    void aSecondWatchIsInactiveAndLeavesTheFirstAlone()
    {
        SignalWatch first;
        QSignalSpy received(&first, &SignalWatch::received);
        {
            SignalWatch second;
            QVERIFY(first.isActive());
            QVERIFY(!second.isActive());
        }
        std::raise(SIGTERM);
        QTRY_COMPARE(received.count(), 1);
    }

    void aNewWatchWorksAfterAnEarlierOneEnded()
    {
        {
            SignalWatch earlier;
            QVERIFY(earlier.isActive());
        }
        SignalWatch later;
        QVERIFY(later.isActive());
        QSignalSpy received(&later, &SignalWatch::received);
        std::raise(SIGINT);
        QTRY_COMPARE(received.count(), 1);
    }

    void theQuitEventIsTakenOver()
    {
        QuitSeen seen;
        QCoreApplication::instance()->installEventFilter(&seen);
        QuitWatch watch(QCoreApplication::instance());
        QSignalSpy requested(&watch, &QuitWatch::quitRequested);
        // What the session manager's end of session sends.
        QEvent quit(QEvent::Quit);
        QVERIFY(QCoreApplication::sendEvent(QCoreApplication::instance(), &quit));
        QCOMPARE(requested.count(), 1);
        // Not handled any further: the program ends by its own road.
        QCOMPARE(seen.quits, 0);
        // Other events of the application pass.
        QEvent other(QEvent::User);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &other);
        QCOMPARE(requested.count(), 1);
        QCoreApplication::instance()->removeEventFilter(&seen);
    }
};

QTEST_GUILESS_MAIN(TestSignalWatch)
#include "test_signalwatch.moc"
