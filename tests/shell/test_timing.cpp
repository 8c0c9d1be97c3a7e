// The timer control and the two ways of letting events run from a handler.
#include "eventclock.h"
#include "shell/events.h"
#include "shell/timercontrol.h"

#include <QEventLoop>
#include <QSignalSpy>
#include <QThread>
#include <QTimer>
#include <QtTest>

class TestTiming : public QObject
{
    Q_OBJECT

private slots:
    void ticksWhileEnabled();
    void handlerWaitingInANestedLoopGetsNoSecondTick_data();
    void handlerWaitingInANestedLoopGetsNoSecondTick();
    void disablingStopsTheTicks_data();
    void disablingStopsTheTicks();
    void changingTheIntervalRestartsTheCountdown();
    void aShorterIntervalTakesEffectAtOnce();

    void doEventsRunsWhatIsPendingAndReturns();
    void waitForEventsSleepsUntilAnEventArrives_data();
    void waitForEventsSleepsUntilAnEventArrives();
};

namespace {

} // namespace

void TestTiming::ticksWhileEnabled()
{
    TimerControl timer;
    QSignalSpy ticks(&timer, &TimerControl::tick);
    timer.setInterval(10);
    QVERIFY(!timer.isEnabled());
    RunFor(5, 10);
    QCOMPARE(ticks.count(), 0); // disabled until told otherwise

    timer.setEnabled(true);
    QVERIFY(timer.isEnabled());
    QCOMPARE(timer.interval(), 10);
    QTRY_VERIFY(ticks.count() >= 3);
}

void TestTiming::handlerWaitingInANestedLoopGetsNoSecondTick_data()
{
    QTest::addColumn<bool>("restartInside");
    QTest::newRow("the timer just keeps running") << false;
    // As a step does when the user presses Next while the pacing tick waits.
    QTest::newRow("another handler disables and enables it meanwhile") << true;
}

void TestTiming::handlerWaitingInANestedLoopGetsNoSecondTick()
{
    QFETCH(bool, restartInside);
    TimerControl timer;
    timer.setInterval(10);
    int ticks = 0;
    int nested = 0;
    int depth = 0;
    bool inTickSeen = false;
    connect(&timer, &TimerControl::tick, this, [&] {
        ++ticks;
        ++depth;
        nested = qMax(nested, depth);
        inTickSeen = timer.isInTick();
        if (ticks == 1) {
            if (restartInside) {
                QTimer::singleShot(15, this, [&] {
                    timer.setEnabled(false);
                    timer.setEnabled(true);
                });
            }
            RunFor(10, 10); // ten intervals inside the handler
            QCOMPARE(ticks, 1);
        }
        --depth;
    });
    timer.setEnabled(true);
    QTRY_VERIFY(ticks >= 4); // ticks resume once the handler returned
    QCOMPARE(nested, 1);
    QVERIFY(inTickSeen);
    QVERIFY(!timer.isInTick());
}

void TestTiming::disablingStopsTheTicks_data()
{
    QTest::addColumn<bool>("fromHandler");
    QTest::addColumn<bool>("byZeroInterval");
    QTest::newRow("disabled between ticks") << false << false;
    QTest::newRow("disabled by its own tick handler") << true << false;
    QTest::newRow("an interval of 0 stops it though enabled") << false << true;
}

void TestTiming::disablingStopsTheTicks()
{
    QFETCH(bool, fromHandler);
    QFETCH(bool, byZeroInterval);
    TimerControl timer;
    timer.setInterval(10);
    int ticks = 0;
    connect(&timer, &TimerControl::tick, this, [&] {
        ++ticks;
        if (fromHandler)
            timer.setEnabled(false);
    });
    timer.setEnabled(true);
    QTRY_VERIFY(ticks >= 1);
    if (byZeroInterval)
        timer.setInterval(0);
    else if (!fromHandler)
        timer.setEnabled(false);
    const int stoppedAt = ticks;
    RunFor(10, 10);
    QCOMPARE(ticks, stoppedAt);
    QCOMPARE(timer.isEnabled(), byZeroInterval);
}

void TestTiming::changingTheIntervalRestartsTheCountdown()
{
    // Setting the interval again and again, each time well before it runs out:
    // it never falls due.
    TimerControl timer;
    QSignalSpy ticks(&timer, &TimerControl::tick);
    timer.setInterval(300);
    timer.setEnabled(true);
    QTimer again;
    int sets = 0;
    QEventLoop loop;
    connect(&again, &QTimer::timeout, this, [&] {
        timer.setInterval(300);
        if (++sets == 30)
            loop.quit();
    });
    again.start(20);
    loop.exec(); // 30 x 20 ms, twice the interval
    again.stop();
    QCOMPARE(ticks.count(), 0);
    QVERIFY(ticks.wait(5000)); // left alone, it ticks
}

void TestTiming::aShorterIntervalTakesEffectAtOnce()
{
    TimerControl timer;
    QSignalSpy ticks(&timer, &TimerControl::tick);
    timer.setInterval(3600 * 1000);
    timer.setEnabled(true);
    RunFor(3, 10);
    QCOMPARE(ticks.count(), 0);
    timer.setInterval(10);
    QTRY_VERIFY(ticks.count() >= 2);
}

void TestTiming::doEventsRunsWhatIsPendingAndReturns()
{
    DoEvents(); // nothing pending: returns at once
    bool ran = false;
    QMetaObject::invokeMethod(
        this, [&] { ran = true; }, Qt::QueuedConnection);
    QVERIFY(!ran);
    DoEvents();
    QVERIFY(ran);
    DoEvents(); // and again with nothing pending
}

void TestTiming::waitForEventsSleepsUntilAnEventArrives_data()
{
    QTest::addColumn<QString>("source");
    QTest::newRow("a timer falls due") << QStringLiteral("timer");
    QTest::newRow("an event is posted from another thread") << QStringLiteral("thread");
    QTest::newRow("an event is already pending") << QStringLiteral("pending");
    // A deletion posted from inside a handler waits for the outer loop; it must not
    // keep every wait awake meanwhile.
    QTest::newRow("a deferred deletion is pending") << QStringLiteral("deferred delete");
}

void TestTiming::waitForEventsSleepsUntilAnEventArrives()
{
    QFETCH(QString, source);
    bool arrived = false;
    auto arrive = [&] { arrived = true; };
    QThread *thread = nullptr;
    if (source == QLatin1String("timer") || source == QLatin1String("deferred delete")) {
        // With a deletion pending (posted below), the timer still ends the wait.
        QTimer::singleShot(100, this, arrive);
    } else if (source == QLatin1String("thread")) {
        // The thread waits on a timer of its own, then posts to this thread.
        thread = QThread::create([this, &arrive] {
            QEventLoop loop;
            QTimer::singleShot(100, &loop, &QEventLoop::quit);
            loop.exec();
            QMetaObject::invokeMethod(this, arrive, Qt::QueuedConnection);
        });
        thread->start();
    }
    // Waited from inside a handler, as the forms wait. Each call may run a few
    // unrelated events, but a spinning wait would come back thousands of times.
    int calls = 0;
    QEventLoop handlerLoop;
    QTimer::singleShot(0, this, [&] {
        if (source == QLatin1String("deferred delete"))
            (new QObject)->deleteLater();
        if (source == QLatin1String("pending"))
            QMetaObject::invokeMethod(this, arrive, Qt::QueuedConnection);
        while (!arrived && calls < 1000) {
            WaitForEvents();
            ++calls;
        }
        handlerLoop.quit();
    });
    handlerLoop.exec();
    QVERIFY(arrived);
    QVERIFY2(calls <= 20, qPrintable(QString::number(calls)));
    if (thread) {
        QVERIFY(thread->wait(5000));
        delete thread;
    }
}

QTEST_GUILESS_MAIN(TestTiming)
#include "test_timing.moc"
