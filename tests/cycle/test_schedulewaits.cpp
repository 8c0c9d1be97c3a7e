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

// A source that answers in the background, as the desktop's slow ones do: a question
// begins at prepare() with the desktop as it is then, and its answer comes delayMs later
// on the test's clock (never when negative). busyReason() begins no question: it gives
// the last answer that has come, "not busy" before any.
class LateBusy final : public IBusy
{
public:
    explicit LateBusy(const FakeClock &clock) : m_clock(&clock) {}
    std::function<QString()> reason;
    qint64 delayMs = 0;
    QVector<QDateTime> prepared;
    mutable QVector<QDateTime> asked;

    void prepare() override
    {
        const QDateTime now = m_clock->peek();
        prepared << now;
        if (delayMs >= 0)
            m_coming.append({now.addMSecs(delayMs), reason ? reason() : QString()});
    }
    QString busyReason() const override
    {
        const QDateTime now = m_clock->peek();
        asked << now;
        while (!m_coming.isEmpty() && m_coming.first().first <= now)
            m_answer = m_coming.takeFirst().second;
        return m_answer;
    }

private:
    const FakeClock *m_clock;
    mutable QList<std::pair<QDateTime, QString>> m_coming;
    mutable QString m_answer;
};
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

    LateBusy m_late{m_clock};

    void make(bool withBusy, bool withIdle, IBusy *busy = nullptr)
    {
        Services s = FakeServices::services();
        s.busy = withBusy ? (busy ? busy : &m_busy) : nullptr;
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
        m_late = LateBusy(m_clock);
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

    // The same holds with a source that answers in the background: the question is begun
    // at the tick before the one that asks, so that the first due tick holds when the
    // answer has come by then. An answer that has not come counts as "not busy": the
    // prompt comes, nothing waits for the source. busyFor as above; delay: ms from the
    // question to its answer (-1 never).
    void aSlowSourceIsAskedAheadOfTheTick_data()
    {
        QTest::addColumn<int>("capMinutes");
        QTest::addColumn<int>("busyFor");
        QTest::addColumn<int>("delay");
        QTest::addColumn<int>("promptAfter");
        QTest::addColumn<int>("asks");

        QTest::newRow("answered in time, free after 90 s: held from the first due tick, as a quick source")
            << 60 << 90 << 2000 << 120 << 3;
        QTest::newRow("answered in time, busy past a cap of 5 minutes: held until the cap")
            << 5 << 100000 << 2000 << 300 << 5;
        QTest::newRow(
            "answered at once, free by 50 s, when the check at a minute is begun: it lets it through")
            << 60 << 50 << 0 << 60 << 2;
        QTest::newRow("answered at once, free only at 59 s: the answer begun at 50 s holds it to 120 s")
            << 60 << 59 << 0 << 120 << 3;
        QTest::newRow("answered a minute late: the due tick does not hold")
            << 60 << 100000 << 60000 << 0 << 1;
        QTest::newRow("never answered: the prompt comes when due") << 60 << 100000 << -1 << 0 << 1;
    }

    void aSlowSourceIsAskedAheadOfTheTick()
    {
        QFETCH(int, capMinutes);
        QFETCH(int, busyFor);
        QFETCH(int, delay);
        QFETCH(int, promptAfter);
        QFETCH(int, asks);
        gDesktop.DoNotDisturbMaxMinutes = static_cast<int16_t>(capMinutes);
        const QDateTime freeAt = Due.addSecs(busyFor);
        m_late.reason = [this, freeAt] {
            return m_clock.peek() < freeAt ? QStringLiteral("camera in use") : QString();
        };
        m_late.delayMs = delay;
        make(true, false, &m_late);

        const QStringList reasons = tickToPrompt(Due.addSecs(2 * 3600));
        QCOMPARE(m_host->promptsAt.size(), 1);
        QCOMPARE(m_host->promptsAt.first(), Due.addSecs(promptAfter));
        QCOMPARE(reasons, promptAfter > 0 ? QStringList{QStringLiteral("camera in use")} : QStringList());
        QCOMPARE(m_host->reasonsDuringPrompt, QStringList{QString()});
        // Asked at the due tick and once a minute after, each question begun at one of the
        // two ticks before (no more than 25 s ahead), and none begun far from a question.
        QCOMPARE(m_late.asked.size(), asks);
        QCOMPARE(m_late.asked.first(), Due);
        QCOMPARE(m_late.prepared.size(), m_late.asked.size());
        for (qsizetype i = 0; i < m_late.asked.size(); ++i) {
            const qint64 ahead = m_late.prepared.at(i).secsTo(m_late.asked.at(i));
            QVERIFY2(ahead > 0 && ahead <= 25, qPrintable(QString::number(ahead)));
        }
        // The answer's new wait begins nothing until near its own due moment.
        m_clock.advanceSeconds(10);
        m_schedule->Tick();
        QCOMPARE(m_late.prepared.size(), m_late.asked.size());
    }

    // The schedule is no busier in diagnostic mode: a question begun at each tick (and as
    // tmrPop starts) for the next one, which asks at every tick.
    void diagnosticModeBeginsAQuestionAtEveryTick()
    {
        DebugMode = true;
        m_late.reason = [this] {
            return m_clock.peek() < Minimised.addSecs(30) ? QStringLiteral("fullscreen window") : QString();
        };
        make(true, false, &m_late);
        QCOMPARE(m_late.prepared, QVector<QDateTime>{Minimised});
        const QStringList reasons = tickToPrompt(Minimised.addSecs(600));
        QCOMPARE(reasons, QStringList{QStringLiteral("fullscreen window")});
        // Busy as asked at 0, 10 and 20 s; free as asked at 30 s, which the tick at 40 s reads.
        QCOMPARE(m_host->promptsAt, QVector<QDateTime>{Minimised.addSecs(40)});
        QCOMPARE(m_late.asked.size(), 4);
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

    // The question whether the user is here, with no input for the natural-break length,
    // is begun at the tick before too: answered in time, a film is still no time away;
    // never answered, the time without input counts as away, as when a source times out.
    void aSlowSourceTellsPresenceAheadOfTheTick_data()
    {
        QTest::addColumn<int>("delay");
        QTest::addColumn<bool>("away");
        QTest::newRow("answered in time: present, the prompt held up to its cap") << 1000 << false;
        QTest::newRow("never answered: away") << -1 << true;
    }
    void aSlowSourceTellsPresenceAheadOfTheTick()
    {
        QFETCH(int, delay);
        QFETCH(bool, away);
        gDesktop.NaturalBreaks = true;
        m_idle.idle = [this] { return Minimised.msecsTo(m_clock.peek()); };
        m_late.reason = [] { return QStringLiteral("fullscreen window"); };
        m_late.delayMs = delay;
        make(true, true, &m_late);
        tickToPrompt(Due.addSecs(2 * 3600));
        QCOMPARE(m_schedule->countedAway(), away);
        if (away) {
            QVERIFY(m_host->promptsAt.isEmpty());
            // Asked once, when the time without input reached its length, begun a tick before.
            QCOMPARE(m_late.asked, QVector<QDateTime>{Minimised.addSecs(gDesktop.NaturalBreakMinutes * 60)});
            QCOMPARE(m_late.prepared,
                     QVector<QDateTime>{Minimised.addSecs(gDesktop.NaturalBreakMinutes * 60 - 10)});
            return;
        }
        QCOMPARE(m_host->promptsAt, QVector<QDateTime>{Due.addSecs(3600)});
        QVERIFY(!m_late.prepared.isEmpty());
        QVERIFY(m_late.prepared.first() >= Minimised.addSecs(gDesktop.NaturalBreakMinutes * 60 - 25));
    }

    // A user at work, with input every few seconds, is asked nothing however long: the
    // idle time is looked at a tick early instead, and tells the question is not coming.
    void aUserAtWorkIsAskedNothing()
    {
        gDesktop.NaturalBreaks = true;
        gSettings.Interval = 60;
        m_idle.idle = [this] { return qint64(m_clock.peek().time().second() % 7) * 1000; };
        m_late.reason = [] { return QStringLiteral("fullscreen window"); };
        make(true, true, &m_late);
        tickToPrompt(Minimised.addSecs(50 * 60));
        QVERIFY(m_host->promptsAt.isEmpty());
        QVERIFY(!m_schedule->countedAway());
        QCOMPARE(m_late.prepared, QVector<QDateTime>());
        QCOMPARE(m_late.asked, QVector<QDateTime>());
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
