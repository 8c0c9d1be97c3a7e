// The schedule holding a due prompt back: do-not-disturb with a fake busy source and
// the typing pause with a fake idle time, tick by tick with the fake clock.
#include "content/programstate.h"
#include "cycle/breakschedule.h"
#include "fakes.h"
#include "prompthost.h"
#include "shell/desktopsettings.h"
#include "shell/globals.h"
#include "shell/settings.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {
const QDateTime Minimised(QDate(2026, 3, 2), QTime(10, 0, 0));
// 30 minutes are up at the first tick after 10:30:00; the ticks come every 10 s.
const QDateTime Due = Minimised.addSecs(30 * 60 + 10);
} // namespace

class TestScheduleWaits : public QObject, protected FakeServices
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    FakeBusy m_busy;
    FakeIdleTime m_idle;
    PromptHost *m_host = nullptr;
    BreakSchedule *m_schedule = nullptr;

    void make(bool withBusy, bool withIdle)
    {
        Services s = FakeServices::services();
        s.busy = withBusy ? &m_busy : nullptr;
        s.idle = withIdle ? &m_idle : nullptr;
        m_host = new PromptHost;
        m_host->clock = &m_clock;
        m_schedule = new BreakSchedule(*m_host, s);
        m_host->schedule = m_schedule;
        m_schedule->tmrPop->setInterval(10000);
        m_clock.set(Minimised);
        m_schedule->Resize(1);
    }

    // Ticks every 10 s until the first prompt or `until`; the wait reasons seen on the way.
    QStringList tickToPrompt(const QDateTime &until)
    {
        QStringList reasons;
        while (m_host->promptsAt.isEmpty() && m_clock.peek() < until) {
            m_clock.advanceSeconds(10);
            m_schedule->Tick();
            if (!m_schedule->waitReason().isEmpty() && !reasons.contains(m_schedule->waitReason()))
                reasons << m_schedule->waitReason();
        }
        return reasons;
    }

private slots:
    void init()
    {
        ResetProgramState();
        QVERIFY(m_dir.isValid());
        ProgramDir = WriteDir = m_dir.path();
        gSettings.Warning = FlagFalse;
        m_busy = FakeBusy();
        m_idle = FakeIdleTime();
    }

    void cleanup()
    {
        delete m_schedule;
        delete m_host;
        m_schedule = nullptr;
        m_host = nullptr;
    }

    // busyFor: how long after the due moment the source stays busy (-1 never busy).
    // promptAfter: seconds from the due moment to the prompt; asks: how often the source
    // was asked until then.
    void doNotDisturbHoldsTheDuePrompt_data()
    {
        QTest::addColumn<bool>("doNotDisturb");
        QTest::addColumn<int>("capMinutes");
        QTest::addColumn<int>("busyFor");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<int>("promptAfter");
        QTest::addColumn<int>("asks");

        QTest::newRow("not busy: the prompt comes when due, the source asked once")
            << true << 60 << -1 << QString() << 0 << 1;
        QTest::newRow("camera in use at due time, free after 90 s: the prompt comes at the check after")
            << true << 60 << 90 << QStringLiteral("camera in use") << 120 << 3;
        QTest::newRow("free after exactly a minute: the second check lets it through")
            << true << 60 << 59 << QStringLiteral("microphone in use") << 60 << 2;
        QTest::newRow("a fullscreen window for longer than the cap: the prompt comes at the cap")
            << true << 60 << 100000 << QStringLiteral("fullscreen window") << 3600 << 60;
        QTest::newRow("the desktop's do not disturb with a cap of 5 minutes")
            << true << 5 << 100000 << QStringLiteral("do not disturb") << 300 << 5;
        QTest::newRow("a cap of 0 minutes: the prompt comes when due, the source not asked")
            << true << 0 << 100000 << QStringLiteral("camera in use") << 0 << 0;
        QTest::newRow("do not disturb off: the prompt comes when due, the source not asked")
            << false << 60 << 100000 << QStringLiteral("camera in use") << 0 << 0;
    }

    void doNotDisturbHoldsTheDuePrompt()
    {
        QFETCH(bool, doNotDisturb);
        QFETCH(int, capMinutes);
        QFETCH(int, busyFor);
        QFETCH(QString, reason);
        QFETCH(int, promptAfter);
        QFETCH(int, asks);
        gDesktop.DoNotDisturb = doNotDisturb;
        gDesktop.DoNotDisturbMaxMinutes = static_cast<int16_t>(capMinutes);
        const QDateTime freeAt = busyFor < 0 ? Due : Due.addSecs(busyFor);
        m_busy.answer = [this, freeAt, reason] { return m_clock.peek() < freeAt ? reason : QString(); };
        make(true, false);
        QSignalSpy changes(m_schedule, &BreakSchedule::waitReasonChanged);

        const QStringList reasons = tickToPrompt(Due.addSecs(2 * 3600));
        QCOMPARE(m_host->promptsAt.size(), 1);
        QCOMPARE(m_host->promptsAt.first(), Due.addSecs(promptAfter));
        QCOMPARE(m_busy.asks, asks);
        QCOMPARE(reasons, promptAfter > 0 ? QStringList{reason} : QStringList());
        // The tool tip's reason is gone by the time the prompt shows.
        QCOMPARE(m_host->reasonsDuringPrompt, QStringList{QString()});
        QCOMPARE(m_schedule->waitReason(), QString());
        QCOMPARE(changes.size(), promptAfter > 0 ? 2 : 0);

        // The answer's new wait holds again from its own due moment, with the source asked anew.
        m_busy.answer = [reason] { return reason; };
        m_busy.asks = 0;
        m_host->promptsAt.clear();
        tickToPrompt(m_clock.peek().addSecs(2 * 3600));
        QCOMPARE(m_host->promptsAt.size(), 1);
        QCOMPARE(m_busy.asks > 0, doNotDisturb && capMinutes > 0);
    }

    void aRestoreEndsTheHoldAndItsReason()
    {
        m_busy.answer = [] { return QStringLiteral("camera in use"); };
        make(true, false);
        tickToPrompt(Due);
        QCOMPARE(m_schedule->waitReason(), QStringLiteral("camera in use"));
        m_schedule->Resize(0);
        QCOMPARE(m_schedule->waitReason(), QString());
        QVERIFY(m_host->promptsAt.isEmpty());
        // Minimised again: a whole new wait, and its own cap.
        m_clock.set(Minimised.addSecs(3 * 3600));
        m_schedule->Resize(1);
        m_busy.asks = 0;
        tickToPrompt(m_clock.peek().addSecs(30 * 60 + 10 + 59 * 60));
        QVERIFY(m_host->promptsAt.isEmpty());
        QCOMPARE(m_busy.asks, 60);
    }

    // Interval 1 and a cap of 5 minutes; a prompt held since the first due tick (70 s).
    // Then a new wait begins, from a wake (a clock jump of 10 minutes), the user's return
    // from time away, or the clock set back. Its prompt is held for the whole cap again,
    // from its own due moment: the first due tick 70 s after the new wait's start.
    void aNewWaitStartsWithNoHold_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("woken by a clock jump forward") << QStringLiteral("wake");
        QTest::newRow("back from time away") << QStringLiteral("away");
        QTest::newRow("the clock set back") << QStringLiteral("back");
    }
    void aNewWaitStartsWithNoHold()
    {
        QFETCH(QString, how);
        gSettings.Interval = 1;
        gDesktop.DoNotDisturbMaxMinutes = 5;
        gDesktop.NoPromptAtWake = true;
        gDesktop.NaturalBreakMinutes = how == u"away" ? 1 : 5;
        gDesktop.NaturalBreaks = how == u"away";
        // Away: no input from the minimise until 300 s; a camera in use until 100 s
        // (present, not away), then nothing until the return, a fullscreen window after.
        const QDateTime back = Minimised.addSecs(300);
        m_idle.idle = [this, back] {
            const QDateTime now = m_clock.peek();
            return now < back ? Minimised.msecsTo(now) : back.msecsTo(now);
        };
        m_busy.answer = [this, how, back] {
            const QDateTime now = m_clock.peek();
            if (how != u"away")
                return QStringLiteral("fullscreen window");
            if (now < Minimised.addSecs(100))
                return QStringLiteral("camera in use");
            return now < back ? QString() : QStringLiteral("fullscreen window");
        };
        make(true, how == u"away");
        tickToPrompt(Minimised.addSecs(90));
        QVERIFY(m_host->promptsAt.isEmpty());
        QVERIFY(!m_schedule->waitReason().isEmpty());
        QDateTime newWait;
        if (how == u"wake") {
            m_clock.jumpMs(10 * 60 * 1000);
            newWait = m_clock.peek().addSecs(10);
        } else if (how == u"back") {
            m_clock.set(Minimised.addSecs(-3600));
            newWait = m_clock.peek().addSecs(10);
        } else {
            tickToPrompt(back.addSecs(-10));
            QVERIFY(m_host->promptsAt.isEmpty());
            QVERIFY(m_schedule->countedAway());
            newWait = back;
        }
        tickToPrompt(newWait.addSecs(3600));
        QCOMPARE(m_host->promptsAt.size(), 1);
        QCOMPARE(m_host->promptsAt.first(), newWait.addSecs(70 + 5 * 60));
    }

    // A film or a call: no input for a long time, and still no time away.
    void noInputWhileBusyIsNoTimeAway_data()
    {
        QTest::addColumn<bool>("doNotDisturb");
        QTest::addColumn<int>("promptAfter"); // seconds after the due tick; -1 none
        QTest::newRow("do not disturb on: the prompt is held up to its cap") << true << 3600;
        // Without do-not-disturb the sources are not asked: no input is time away.
        QTest::newRow("do not disturb off: the time without input counts as away") << false << -1;
    }
    void noInputWhileBusyIsNoTimeAway()
    {
        QFETCH(bool, doNotDisturb);
        QFETCH(int, promptAfter);
        gDesktop.NaturalBreaks = true;
        gDesktop.DoNotDisturb = doNotDisturb;
        m_idle.idle = [this] { return Minimised.msecsTo(m_clock.peek()); };
        m_busy.answer = [] { return QStringLiteral("fullscreen window"); };
        make(true, true);
        tickToPrompt(Due.addSecs(2 * 3600));
        if (promptAfter < 0) {
            QVERIFY(m_host->promptsAt.isEmpty());
            QVERIFY(m_schedule->countedAway());
            return;
        }
        QVERIFY(!m_schedule->countedAway());
        QCOMPARE(m_host->promptsAt.size(), 1);
        QCOMPARE(m_host->promptsAt.first(), Due.addSecs(promptAfter));
    }

    // The notice before a break comes once a wait, at its own moment before the due one.
    void theNoticeBeforeABreakComesOnceAWait_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<bool>("pause");
        QTest::addColumn<int>("notices");
        QTest::newRow("off: no notice") << 0 << false << 0;
        QTest::newRow("30 seconds before") << 30 << false << 1;
        QTest::newRow("a minute before") << 60 << false << 1;
        QTest::newRow("paused: no notice") << 30 << true << 0;
    }
    void theNoticeBeforeABreakComesOnceAWait()
    {
        QFETCH(int, before);
        QFETCH(bool, pause);
        QFETCH(int, notices);
        gDesktop.NoticeBeforeBreakSeconds = static_cast<int16_t>(before);
        make(false, false);
        QSignalSpy soon(m_schedule, &BreakSchedule::breakSoon);
        if (pause)
            m_schedule->Pause(QDateTime());
        // Ticks every 10 s up to just before the due moment (10:30:00).
        while (m_clock.peek() < Minimised.addSecs(30 * 60 - 10)) {
            m_clock.advanceSeconds(10);
            m_schedule->Tick();
            QCoreApplication::processEvents();
        }
        if (notices > 0)
            QTRY_COMPARE(soon.size(), notices);
        QCoreApplication::processEvents();
        QCOMPARE(soon.size(), notices);
        if (notices == 0)
            return;
        QCOMPARE(soon.first().first().toInt(), before);
        // The next wait has a notice of its own.
        m_schedule->DelayNextBreak(5);
        while (m_clock.peek() < Minimised.addSecs(35 * 60 - 10 + 20)) {
            m_clock.advanceSeconds(10);
            m_schedule->Tick();
        }
        QTRY_COMPARE(soon.size(), 2);
    }

    void diagnosticModeAsksAtEveryTick()
    {
        DebugMode = true;
        int busyTicks = 3;
        m_busy.answer = [&busyTicks] {
            return busyTicks-- > 0 ? QStringLiteral("fullscreen window") : QString();
        };
        make(true, false);
        m_clock.advanceSeconds(10);
        for (int i = 0; i < 3; ++i) {
            m_schedule->Tick();
            QCOMPARE(m_schedule->waitReason(), QStringLiteral("fullscreen window"));
            m_clock.advanceSeconds(10);
        }
        QVERIFY(m_host->promptsAt.isEmpty());
        m_schedule->Tick();
        QCOMPARE(m_host->promptsAt.size(), 1);
        QCOMPARE(m_busy.asks, 4);
    }

    // lastInput: milliseconds from the due moment to the last input (negative: before
    // it); unknown: the desktop cannot tell.
    void aTypingUserGetsAPauseFirst_data()
    {
        QTest::addColumn<bool>("unknown");
        QTest::addColumn<int>("lastInput");
        QTest::addColumn<bool>("busyFirst");
        QTest::addColumn<int>("promptAfter");

        QTest::newRow("the idle time unknown: no wait") << true << 0 << false << 0;
        QTest::newRow("input stopped 5 s before due: no wait") << false << -5000 << false << 0;
        QTest::newRow("input stopped exactly the pause before due: no wait") << false << -2000 << false << 0;
        QTest::newRow("input stopped 1 s before due: the next tick") << false << -1000 << false << 10;
        QTest::newRow("typing until 7 s after due: the next tick") << false << 7000 << false << 10;
        QTest::newRow("typing until 25 s after due: the tick at 30 s") << false << 25000 << false << 30;
        QTest::newRow("typing for a minute: the prompt comes after 30 s whatever")
            << false << 60000 << false << 30;
        QTest::newRow("busy for a minute, then typing on: the typing wait starts after the busy one")
            << false << 100000 << true << 90;
    }

    void aTypingUserGetsAPauseFirst()
    {
        QFETCH(bool, unknown);
        QFETCH(int, lastInput);
        QFETCH(bool, busyFirst);
        QFETCH(int, promptAfter);
        const QDateTime last = Due.addMSecs(lastInput);
        if (!unknown)
            m_idle.idle = [this, last] { return qMax<qint64>(0, last.msecsTo(m_clock.peek())); };
        m_busy.answer = [this, busyFirst] {
            return busyFirst && m_clock.peek() < Due.addSecs(60) ? QStringLiteral("camera in use")
                                                                 : QString();
        };
        make(true, true);
        tickToPrompt(Due.addSecs(600));
        QCOMPARE(m_host->promptsAt.size(), 1);
        QCOMPARE(m_host->promptsAt.first(), Due.addSecs(promptAfter));
    }

    // The pause is awaited with a single-shot timer, not only at the next tick.
    void theTypingWaitEndsWithThePauseNotTheTick()
    {
        // The last key a little short of the pause, so that the recheck comes in a moment.
        bool typing = true;
        m_idle.idle = [&typing] { return typing ? BreakSchedule::TypingPauseMs - 200 : qint64(2500); };
        make(false, true);
        m_schedule->tmrPop->setInterval(600000);
        m_clock.set(Due);
        m_schedule->Tick();
        QVERIFY(m_host->promptsAt.isEmpty());
        typing = false;
        QTRY_COMPARE_WITH_TIMEOUT(m_host->promptsAt.size(), 1, 5000);
    }
};

QTEST_GUILESS_MAIN(TestScheduleWaits)
#include "test_schedulewaits.moc"
