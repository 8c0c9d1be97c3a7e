// The break schedule driven tick by tick with a fake clock and a fake main window.
#include "content/answerlog.h"
#include "content/programstate.h"
#include "cycle/breakschedule.h"
#include "fakes.h"
#include "shell/globals.h"
#include "shell/settings.h"

#include <QFile>
#include <QQueue>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QtTest>
#include <functional>
#include <utility>

namespace {
// Drives a BreakSchedule by hand: a test sets the fake clock, reports the window minimised or
// normal through Resize(), calls Tick() in place of the running timer, and checks what was asked
// of the host. FakeHost stands in for the main window. It counts the calls and answers prompts
// from a queue, and its show and minimise calls report back through Resize(), so the schedule is
// re-entered from inside its own Tick(). Results are also read from globals such as BaseTime and
// PrevActiveWindow, so init() must reset them before each test and data row.
class FakeHost final : public IScheduleHost
{
public:
    BreakSchedule *schedule = nullptr;
    QQueue<int16_t> answers;            // what the prompt answers, in turn
    // Runs inside showPrompt(), and so inside Tick(), before the answer is set. It is used up by
    // one prompt; a test that needs it again must set it again.
    std::function<void()> duringPrompt; // what happens while the next prompt is open
    int prompts = 0;
    int promptsToFront = 0;
    int minimises = 0;
    int sessions = 0;
    int sessionEnds = 0;
    int shownNormal = 0;
    bool nextTimer = true;
    // Turns the flag off and leaves it off. A test that wants to see whether a later call happens
    // has to set it back to true first.
    void stopPacing() override { nextTimer = false; }
    void endSessionForMinimise() override { ++sessionEnds; }
    void startSession() override { ++sessions; }
    void showPrompt() override
    {
        ++prompts;
        // The exchange empties the member before the call, so a prompt raised from within the
        // callback would not run it a second time.
        if (duringPrompt)
            std::exchange(duringPrompt, nullptr)();
        // An empty queue answers NoAnswer, so tests that only count prompts need not queue
        // anything.
        PromptChoice = answers.isEmpty() ? int16_t(Answer::NoAnswer) : answers.dequeue();
    }
    void promptToFront() override { ++promptsToFront; }
    // Like the window: an already normal window reports no change.
    void showNormalAndActivate() override
    {
        // Counted even when the window is already normal and no Resize() follows, so shownNormal
        // tells how often the schedule asked, not how often the state changed.
        ++shownNormal;
        if (schedule->lastWindowState() != 0)
            schedule->Resize(0);
    }
    void minimise() override
    {
        // As with showing, the request is counted first and the state change is reported only if
        // there is one.
        ++minimises;
        if (schedule->lastWindowState() != 1)
            schedule->Resize(1);
    }
    WindowHandle handle() const override { return 0x500; }
};

// Days count from 2 March 2026, in the machine's own time zone: at(1, 0, 20, 0) is 3 March,
// 00:20:00. Tests that depend on a particular zone use berlin() instead.
QDateTime at(int day, int h, int m, int s)
{
    return QDateTime(QDate(2026, 3, 2).addDays(day), QTime(h, m, s));
}

const QTimeZone Berlin("Europe/Berlin");

QDateTime berlin(QDate date, int h, int m, int s = 0)
{
    return QDateTime(date, QTime(h, m, s), Berlin);
}
} // namespace

// The fakes (m_clock, m_sound, m_desktop, m_messages) come from FakeServices. QObject has to stay
// the first base class, as moc requires.
class TestSchedule : public QObject, protected FakeServices
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    FakeHost *m_host = nullptr;
    BreakSchedule *m_schedule = nullptr;

    // Ticks every 10 s from now until `until` (inclusive); returns the number of prompts raised.
    int tickUntil(const QDateTime &until)
    {
        const int before = m_host->prompts;
        while (m_clock.now() < until) {
            m_clock.advanceSeconds(10);
            if (m_clock.now() > until)
                m_clock.set(until);
            if (m_schedule->tmrPop->isEnabled())
                m_schedule->Tick();
        }
        return m_host->prompts - before;
    }

    // The clock must be set before Resize(1), because the wait's time base is taken during that
    // call.
    void minimiseAt(const QDateTime &t)
    {
        m_clock.set(t);
        m_schedule->Resize(1);
    }

    // A log that cannot be opened reads as empty, so a missing file shows up in the callers' size
    // checks.
    QByteArray log() const
    {
        QFile f(AnswerLogPath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    void init()
    {
        ResetProgramState();
        m_clock.stepEachReading(0);
        gSettings.Warning = FlagFalse;
        QVERIFY(m_dir.isValid());
        // The directory is shared by all tests of the run; a log left by an earlier one would
        // upset the exact sizes and offsets checked below.
        QFile::remove(m_dir.filePath(LOG_FILE));
        ProgramDir = WriteDir = m_dir.path();
        m_sound = FakeSound();
        m_desktop = FakeDesktop();
        m_host = new FakeHost;
        // The two objects refer to each other: the schedule takes the host by reference, and the
        // host gets its pointer back afterwards. That pointer must be set before the first tick,
        // since the host's show and minimise calls use it.
        m_schedule = new BreakSchedule(*m_host, services());
        m_host->schedule = m_schedule;
        m_schedule->tmrPop->setInterval(10000);
    }

    void cleanup()
    {
        // The schedule goes first because it was built on a reference to the host.
        delete m_schedule;
        delete m_host;
    }

    // The move to minimised ends the session, takes the base in whole seconds since 1970 and
    // starts the wait at its full length. The tick interval stays as it was, since there is no
    // user window to give back.
    void minimiseTakesATimeBaseAndWaits()
    {
        minimiseAt(at(0, 10, 0, 0));
        QCOMPARE(m_host->sessionEnds, 1);
        QCOMPARE(BaseTime, at(0, 10, 0, 0).toSecsSinceEpoch());
        QVERIFY(BaseTaken);
        QCOMPARE(m_schedule->minutesToBreak(), gSettings.Interval);
        QVERIFY(m_schedule->tmrPop->isEnabled());
        QCOMPARE(m_schedule->tmrPop->interval(), 10000);
        QVERIFY(!m_host->nextTimer);
    }

    // The comparison is strict: after exactly `interval` minutes the break is not due, one second
    // later it is. With base 10:00:00 and 30 minutes, 10:30:00 passes quietly and 10:30:01
    // prompts.
    void dueOnlyAfterTheWholeInterval_data()
    {
        QTest::addColumn<QDateTime>("base");
        QTest::addColumn<int>("interval");
        QTest::addColumn<QDateTime>("lastNotDue");
        QTest::newRow("30 minutes from 10:00:00 are not up at 10:30:00")
            << at(0, 10, 0, 0) << 30 << at(0, 10, 30, 0);
        QTest::newRow("across midnight: 23:50:00 plus 30 minutes")
            << at(0, 23, 50, 0) << 30 << at(1, 0, 20, 0);
        QTest::newRow("a base taken at exactly midnight") << at(1, 0, 0, 0) << 30 << at(1, 0, 30, 0);
        // 999 minutes are 16 h 39 min, so the last quiet moment is 22:39:00 on the same day.
        QTest::newRow("999 minutes") << at(0, 6, 0, 0) << 999 << at(0, 6, 0, 0).addSecs(999 * 60);
        QTest::newRow("a base taken at exactly midnight in Berlin")
            << berlin(QDate(2026, 3, 3), 0, 0) << 30 << berlin(QDate(2026, 3, 3), 0, 30);
        // BaseTime is 0 here, so zero has to work as a real base and cannot mean that none was
        // taken; BaseTaken tells that.
        QTest::newRow("a base at the first second of 1970")
            << QDateTime::fromSecsSinceEpoch(0, QTimeZone::utc()) << 30
            << QDateTime::fromSecsSinceEpoch(30 * 60, QTimeZone::utc());
        QTest::newRow("a clock before 1980")
            << berlin(QDate(1975, 6, 1), 10, 0) << 30 << berlin(QDate(1975, 6, 1), 10, 30);
        // In 2070 the seconds since 1970 are above 3.1 billion, more than a signed 32-bit number
        // holds.
        QTest::newRow("a clock in 2070, past the 16-bit day numbers")
            << berlin(QDate(2070, 1, 1), 10, 0) << 30 << berlin(QDate(2070, 1, 1), 10, 30);
    }

    // The wait is real time: the clock's local reading may jump meanwhile. jump is where
    // the clock is set right after the minimise (the base itself for no jump); due is the
    // last moment that is not yet due, or invalid when the break is due at once.
    void breaksComeOnRealTime_data()
    {
        QTest::addColumn<QDateTime>("base");
        QTest::addColumn<int>("interval");
        QTest::addColumn<QDateTime>("jump");
        QTest::addColumn<QDateTime>("lastNotDue");

        // The wait runs from 23:55 to 01:05 UTC, across the change at 01:00 UTC. The wall clock
        // moves on by only 10 minutes, so subtracting local readings would make the break an hour
        // late.
        const QDateTime autumn = berlin(QDate(2026, 10, 25), 1, 55);
        QTest::newRow("autumn change: 01:55 summer time plus 70 minutes is 02:05 winter time")
            << autumn << 70 << autumn << autumn.addSecs(70 * 60);
        // From 00:30 to 01:30 UTC the wall clock gains two hours. Local readings would already
        // show 90 minutes at 03:00, half an hour after the start, and prompt too early.
        const QDateTime spring = berlin(QDate(2026, 3, 29), 1, 30);
        QTest::newRow("spring change: 01:30 winter time plus 60 minutes is 03:30 summer time")
            << spring << 60 << spring << spring.addSecs(60 * 60);
        const QDateTime berlinMorning = berlin(QDate(2026, 3, 2), 10, 0);
        // 04:00 in New York and 10:00 in Berlin are both 09:00 UTC on this date, so the two zone
        // rows change the local reading and not the moment.
        const QDateTime newYorkMorning(QDate(2026, 3, 2), QTime(4, 0), QTimeZone("America/New_York"));
        QTest::newRow("the clock's time zone changes from Berlin to New York")
            << berlinMorning << 30 << newYorkMorning << newYorkMorning.addSecs(30 * 60);
        QTest::newRow("the clock's time zone changes from New York to Berlin")
            << newYorkMorning << 30 << berlinMorning << berlinMorning.addSecs(30 * 60);
        QTest::newRow("a base a day back is due at once")
            << berlinMorning << 30 << berlinMorning.addDays(1) << QDateTime();
        // The base now lies in the future. The first tick after the jump has to replace it, or no
        // break would come for more than a day: set back to 12:00:00, the clock gives a prompt at
        // 12:30:01.
        QTest::newRow("the clock set back a day: the wait starts anew from the corrected time")
            << berlinMorning.addDays(1) << 30 << berlin(QDate(2026, 3, 2), 12, 0)
            << berlin(QDate(2026, 3, 2), 12, 30);
        QTest::newRow("the clock set back an hour: the wait starts anew from the corrected time")
            << berlinMorning << 30 << berlinMorning.addSecs(-3600) << berlinMorning.addSecs(-1800);
    }
    void breaksComeOnRealTime()
    {
        QFETCH(QDateTime, base);
        QFETCH(int, interval);
        QFETCH(QDateTime, jump);
        QFETCH(QDateTime, lastNotDue);
        // A zone missing from the system's time zone data gives invalid times; this stops the row
        // here instead of letting it fail later in a confusing way.
        QVERIFY(base.isValid() && jump.isValid());
        gSettings.Interval = static_cast<int16_t>(interval);
        minimiseAt(base);
        m_clock.set(jump);
        // This tick comes at the jump itself. It either prompts at once or, after a clock set
        // back, takes the new base that the rest of the test counts from.
        m_schedule->Tick();
        if (!lastNotDue.isValid()) {
            QCOMPARE(m_host->prompts, 1);
            return;
        }
        QCOMPARE(m_host->prompts, 0);
        QCOMPARE(tickUntil(lastNotDue), 0);
        m_clock.advanceSeconds(1);
        m_schedule->Tick();
        QCOMPARE(m_host->prompts, 1);
    }

    // Two readings of one moment would pair the day before midnight with the time after
    // it: a base a whole day early, due at the next tick.
    void aMinimiseAtMidnightTakesOneReading()
    {
        // From here the clock moves on at every reading. Starting in the last millisecond of 2
        // March, a second reading during the minimise would already fall on 3 March.
        m_clock.stepEachReading(1);
        minimiseAt(QDateTime(QDate(2026, 3, 2), QTime(23, 59, 59, 999), Berlin));
        m_clock.stepEachReading(0);
        m_clock.advanceSeconds(10);
        m_schedule->Tick();
        QCOMPARE(m_host->prompts, 0);
        // The base is 23:59:59 in whole seconds: due from 00:30:00 on.
        QCOMPARE(tickUntil(berlin(QDate(2026, 3, 3), 0, 29, 59)), 0);
        m_clock.advanceSeconds(1);
        m_schedule->Tick();
        QCOMPARE(m_host->prompts, 1);
    }
    // Ticks up to and including the last quiet moment must raise nothing, and a single tick one
    // second later must prompt. Together they fix the limit to the second.
    void dueOnlyAfterTheWholeInterval()
    {
        QFETCH(QDateTime, base);
        QFETCH(int, interval);
        QFETCH(QDateTime, lastNotDue);
        gSettings.Interval = static_cast<int16_t>(interval);
        minimiseAt(base);
        QCOMPARE(tickUntil(lastNotDue), 0);
        m_clock.advanceSeconds(1);
        m_schedule->Tick();
        QCOMPARE(m_host->prompts, 1);
    }

    // Answers 3 and 4 bring waits of their own, 1 and 5 minutes; the others fall back to the full
    // interval of 30.
    void answersSetTheNextWait_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("minutes");
        QTest::newRow("delay one minute") << 3 << 1;
        QTest::newRow("delay five minutes") << 4 << 5;
        QTest::newRow("cancel this break") << 6 << 30;
        QTest::newRow("no answer") << 7 << 30;
        QTest::newRow("closed through the window manager, as no answer") << 0 << 30;
    }
    void answersSetTheNextWait()
    {
        QFETCH(int, answer);
        QFETCH(int, minutes);
        // With a user window active at the prompt, the check of PrevActiveWindow further down has
        // a meaning: an answer that starts no session must clear it, or the next minimise would
        // activate that window.
        m_desktop.active = 0x77;
        m_host->answers << int16_t(answer);
        minimiseAt(at(0, 10, 0, 0));
        // The prompt is answered at 10:31:15: the new wait counts from then.
        m_clock.set(at(0, 10, 31, 15));
        m_schedule->Tick();
        QCOMPARE(m_host->prompts, 1);
        QCOMPARE(m_host->shownNormal, 0);
        QCOMPARE(m_host->sessions, 0);
        QCOMPARE(m_schedule->minutesToBreak(), minutes);
        QCOMPARE(BaseTime, at(0, 10, 31, 15).toSecsSinceEpoch());
        QCOMPARE(PrevActiveWindow, WindowHandle(0));
        QVERIFY(m_schedule->tmrPop->isEnabled());
        // For the one-minute delay this ticks up to 10:32:15 without a prompt, and the second one
        // comes at 10:32:16. Counted from the due time instead of the answer, it would come too
        // early.
        QCOMPARE(tickUntil(at(0, 10, 31, 15).addSecs(minutes * 60)), 0);
        m_clock.advanceSeconds(1);
        m_schedule->Tick();
        QCOMPARE(m_host->prompts, 2);
    }

    // Answer 1 shows the window, whose Resize(0) stops the timer for the length of the session.
    // The user's window is kept in PrevActiveWindow until the minimise that ends the session.
    void beginStartsTheSessionAndGivesTheWindowBackAfterIt()
    {
        m_desktop.active = 0x77;
        m_host->answers << 1;
        minimiseAt(at(0, 10, 0, 0));
        m_clock.set(at(0, 10, 30, 1));
        m_schedule->Tick();
        QCOMPARE(m_host->shownNormal, 1);
        QVERIFY(!m_schedule->tmrPop->isEnabled());
        QCOMPARE(PrevActiveWindow, WindowHandle(0x77));

        // The session ends: the window is minimised and 100 ms later the user's window is active again.
        m_schedule->Resize(0);
        m_clock.set(at(0, 10, 35, 0));
        m_schedule->Resize(1);
        // The break timer does double duty: the minimise shortens it to 100 ms, and the next tick
        // gives the focus back and restores the usual interval.
        QCOMPARE(m_schedule->tmrPop->interval(), 100);
        m_schedule->Tick();
        QCOMPARE(m_desktop.activated, QVector<WindowHandle>{0x77});
        QCOMPARE(PrevActiveWindow, WindowHandle(0));
        QCOMPARE(m_schedule->tmrPop->interval(), 10000);
        // The tick that restored the focus must not also count as a check for a due break.
        QCOMPARE(m_host->prompts, 1);
        // The next break counts from the minimise.
        QCOMPARE(tickUntil(at(0, 11, 5, 0)), 0);
        m_clock.advanceSeconds(1);
        m_schedule->Tick();
        QCOMPARE(m_host->prompts, 2);
    }

    // The second minimise comes before any tick has restored the interval, so the timer may still
    // be at 100 ms. If that were saved as the usual interval, the schedule would go on ticking ten
    // times a second.
    void aRepeatedMinimiseNeverLeavesTheTimerAtTheFocusRestoreInterval()
    {
        PrevActiveWindow = 0x77;
        minimiseAt(at(0, 10, 0, 0));
        m_schedule->Resize(0);
        minimiseAt(at(0, 10, 1, 0));
        m_schedule->Tick();
        QCOMPARE(m_schedule->tmrPop->interval(), 10000);
    }

    // With no window to return to, the minimise after the session keeps the 10 s interval; a saved
    // interval of 0 shows that no focus restore is under way.
    void noActiveWindowMeansNoFocusRestore()
    {
        m_desktop.active = 0;
        m_host->answers << 1;
        minimiseAt(at(0, 10, 0, 0));
        m_clock.set(at(0, 10, 30, 1));
        m_schedule->Tick();
        m_schedule->Resize(0);
        m_schedule->Resize(1);
        QCOMPARE(m_schedule->tmrPop->interval(), 10000);
        QCOMPARE(m_schedule->savedPopInterval(), 0);
        QVERIFY(m_desktop.activated.isEmpty());
    }

    void restoringByHandStartsASession()
    {
        minimiseAt(at(0, 10, 0, 0));
        m_schedule->Resize(0);
        QCOMPARE(m_host->sessions, 1);
        QVERIFY(!m_schedule->tmrPop->isEnabled());
        // Normal after normal (a plain resize) starts nothing.
        m_schedule->Resize(0);
        QCOMPARE(m_host->sessions, 1);
    }

    // 09:00 two days later is an earlier time of day than the base at 10:00, so the days must
    // count too: 47 hours have passed.
    void aLongAbsenceIsDueAtOnce()
    {
        minimiseAt(at(0, 10, 0, 0));
        m_clock.set(at(2, 9, 0, 0));
        m_schedule->Tick();
        QCOMPARE(m_host->prompts, 1);
    }

    // The ticks are 4 s apart and each prompt is answered with a one-minute delay, yet the next
    // tick prompts again: in this mode neither the interval nor the delay holds it back.
    void diagnosticModePromptsOnEveryTick()
    {
        DebugMode = true;
        m_host->answers << 3 << 3 << 3;
        minimiseAt(at(0, 10, 0, 0));
        for (int i = 0; i < 3; ++i) {
            m_clock.advanceSeconds(4);
            m_schedule->Tick();
        }
        QCOMPARE(m_host->prompts, 3);
    }

    // nextTimer is set back to true after the minimise, so that its staying true shows the blocked
    // tick did not even reach stopPacing(). The due break is not lost: with the notice gone, a
    // tick at the same clock time prompts.
    void anOpenNoticeBlocksTheTick()
    {
        minimiseAt(at(0, 10, 0, 0));
        m_host->nextTimer = true;
        DoneLoaded = true;
        m_clock.set(at(0, 11, 0, 0));
        m_schedule->Tick();
        QCOMPARE(m_host->prompts, 0);
        QVERIFY(m_host->nextTimer);
        DoneLoaded = false;
        m_schedule->Tick();
        QCOMPARE(m_host->prompts, 1);
    }

    void aRestoreWhileThePromptIsOpenWaitsForTheAnswer_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("session");
        QTest::addColumn<int>("minutes"); // the next wait, when there is one
        QTest::newRow("begin: the break starts in the restored window") << 1 << true << 0;
        QTest::newRow("delay one minute: back to waiting minimised") << 3 << false << 1;
        QTest::newRow("delay five minutes: back to waiting minimised") << 4 << false << 5;
        QTest::newRow("cancel: back to waiting minimised") << 6 << false << 30;
        QTest::newRow("no answer: back to waiting minimised") << 7 << false << 30;
        QTest::newRow("closed through the window manager: back to waiting minimised") << 0 << false << 30;
    }
    // The restore arrives while Tick() is still waiting in showPrompt(). It may only bring the
    // prompt to the front; whether a session starts or the window goes back to minimised is
    // settled by the answer.
    void aRestoreWhileThePromptIsOpenWaitsForTheAnswer()
    {
        QFETCH(int, answer);
        QFETCH(bool, session);
        QFETCH(int, minutes);
        m_desktop.active = 0x77;
        m_host->answers << int16_t(answer);
        minimiseAt(at(0, 10, 0, 0));
        // Starts as false so that the check after the tick also fails when the callback did not
        // run or left early at its own QVERIFY, which returns from the lambda only.
        bool quietMeanwhile = false;
        m_host->duringPrompt = [&] {
            QVERIFY(m_schedule->promptOpen());
            // A taskbar click restores the window behind the prompt.
            m_schedule->Resize(0);
            quietMeanwhile = m_host->sessions == 0 && !m_schedule->tmrPop->isEnabled() &&
                             m_host->promptsToFront == 1 && m_schedule->lastWindowState() == 0;
        };
        m_clock.set(at(0, 10, 31, 15));
        m_schedule->Tick();
        QCOMPARE(m_host->prompts, 1);
        QVERIFY(quietMeanwhile);
        QVERIFY(!m_schedule->promptOpen());
        // The window is already normal, so showing it reports no change. The schedule has to start
        // the session itself here, where otherwise the Resize(0) would do it.
        QCOMPARE(m_host->sessions, session ? 1 : 0);
        if (session) {
            QCOMPARE(m_schedule->lastWindowState(), 0);
            QVERIFY(!m_schedule->tmrPop->isEnabled());
            QCOMPARE(m_host->minimises, 0);
            // The break ends as any other: minimised, the user's window back, a new wait.
            m_clock.set(at(0, 10, 35, 0));
            m_schedule->Resize(1);
            // This tick gives the focus back. The new wait already runs from the minimise at
            // 10:35:00, so the next prompt comes at 11:05:01.
            m_schedule->Tick();
            QCOMPARE(m_desktop.activated, QVector<WindowHandle>{0x77});
            QCOMPARE(tickUntil(at(0, 11, 5, 0)), 0);
            m_clock.advanceSeconds(1);
            m_schedule->Tick();
            QCOMPARE(m_host->prompts, 2);
            return;
        }
        // The schedule itself minimises the window again, exactly once, and that must not take a
        // new user window or leave the short interval behind.
        QCOMPARE(m_host->minimises, 1);
        QCOMPARE(m_schedule->lastWindowState(), 1);
        QVERIFY(m_schedule->tmrPop->isEnabled());
        QCOMPARE(m_schedule->tmrPop->interval(), 10000);
        QCOMPARE(m_schedule->minutesToBreak(), minutes);
        QCOMPARE(PrevActiveWindow, WindowHandle(0));
        QCOMPARE(tickUntil(at(0, 10, 31, 15).addSecs(minutes * 60)), 0);
        m_clock.advanceSeconds(1);
        m_schedule->Tick();
        QCOMPARE(m_host->prompts, 2);
        QCOMPARE(m_host->sessions, 0);
    }

    void aRestoreAndMinimiseWhileThePromptIsOpenLeaveTheAnswerToDecide_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("begin") << 1;
        QTest::newRow("delay one minute") << 3;
    }
    void aRestoreAndMinimiseWhileThePromptIsOpenLeaveTheAnswerToDecide()
    {
        QFETCH(int, answer);
        m_host->answers << int16_t(answer);
        minimiseAt(at(0, 10, 0, 0));
        // The first minimise has already ended a session, so the count is compared with this value
        // and not with 0.
        const int endsBefore = m_host->sessionEnds;
        bool quietMeanwhile = false;
        m_host->duringPrompt = [&] {
            m_schedule->Resize(0);
            m_schedule->Resize(1);
            quietMeanwhile = !m_schedule->tmrPop->isEnabled() && m_host->sessions == 0;
        };
        m_clock.set(at(0, 10, 30, 1));
        m_schedule->Tick();
        QVERIFY(quietMeanwhile);
        // The minimise under the open prompt must not run the usual end of a session, and as the
        // window is minimised when the answer comes, the host is not asked to minimise it either.
        QCOMPARE(m_host->sessionEnds, endsBefore);
        QCOMPARE(m_host->minimises, 0);
        if (answer == 1) {
            // Shown normally from minimised: the restore itself starts the one session.
            QCOMPARE(m_host->shownNormal, 1);
            QCOMPARE(m_host->sessions, 1);
            QVERIFY(!m_schedule->tmrPop->isEnabled());
        } else {
            QCOMPARE(m_host->sessions, 0);
            QCOMPARE(m_schedule->minutesToBreak(), 1);
            QVERIFY(m_schedule->tmrPop->isEnabled());
        }
    }

    // Four prompts an hour apart, longer than any of the waits, each with a different answer.
    void everyPromptIsLoggedWithItsAnswer()
    {
        m_host->answers << 1 << 4 << 6 << 0;
        minimiseAt(at(0, 10, 0, 0));
        for (int i = 0; i < 4; ++i) {
            m_clock.advanceSeconds(3600);
            // Answer 1 leaves the timer stopped for its session; it is switched on by hand so that
            // the rounds can go on without ending that session.
            m_schedule->tmrPop->setEnabled(true);
            m_schedule->Tick();
        }
        const QByteArray bytes = log();
        // Each record takes 8 bytes with the answer at offset 6, so record n has it at 8n + 6:
        // bytes 6, 14, 22 and 30.
        QCOMPARE(bytes.size(), 32);
        QCOMPARE(int(bytes[6]), 1);
        QCOMPARE(int(bytes[14]), 4);
        QCOMPARE(int(bytes[22]), 6);
        QCOMPARE(int(bytes[30]), 0);
    }

    // A log cut short mid-record is mended before the answer, and the user told once,
    // from the event loop after the tick.
    void aTornLogIsToldOnceAfterTheTick()
    {
        {
            QFile f(AnswerLogPath());
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The length is given because the data contains a zero byte, where a plain string
            // would end. The surrounding block closes the file before the schedule appends to it.
            QCOMPARE(f.write("\x10\x2b\x00", 3), qint64(3));
        }
        m_host->answers << 6 << 6;
        minimiseAt(at(0, 10, 0, 0));
        m_clock.advanceSeconds(3600);
        m_schedule->Tick();
        // No message may appear inside the tick; it is queued and shown when processEvents() runs.
        QVERIFY(m_messages.shown.isEmpty());
        QCoreApplication::processEvents();
        QCOMPARE(m_messages.shown.size(), 1);
        QCOMPARE(m_messages.shown[0].icon, MessageIcon::Information);
        QVERIFY2(m_messages.shown[0].text.contains(AnswerLogPath()) &&
                     m_messages.shown[0].text.contains(QStringLiteral("cut short")),
                 qPrintable(m_messages.shown[0].text));
        // Mended, the log needs no word at the next answer.
        m_clock.advanceSeconds(3600);
        m_schedule->tmrPop->setEnabled(true);
        m_schedule->Tick();
        QCoreApplication::processEvents();
        QCOMPARE(m_messages.shown.size(), 1);
        // Two whole records of 8 bytes: the three torn bytes are gone and both answers are there.
        QCOMPARE(log().size(), 16);
    }

    // The time told is the tick the prompt really comes at: minimised at `at` (ms into
    // the minute 10:00), with ticks every 10 s from then.
    void theNextPromptIsTheTickAfterTheWait_data()
    {
        QTest::addColumn<int>("minimisedMs");
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("promptMs"); // from 10:00:00
        QTest::newRow("on the minute: the tick 10 s after the wait") << 0 << 1 << (60 + 10) * 1000;
        QTest::newRow("5 s past: the wait's end and its tick move with it") << 5000 << 1 << (65 + 10) * 1000;
        QTest::newRow("just before the next second: due a second later, in the next minute")
            << 59500 << 1 << (59500 + 70000);
        QTest::newRow("half an hour") << 0 << 30 << (1800 + 10) * 1000;
    }
    // The time told right after the minimise is compared with the expected one and then with the
    // tick that really prompts, so the forecast and Tick() cannot drift apart unnoticed.
    void theNextPromptIsTheTickAfterTheWait()
    {
        QFETCH(int, minimisedMs);
        QFETCH(int, interval);
        QFETCH(int, promptMs);
        gSettings.Interval = static_cast<int16_t>(interval);
        const QDateTime start = at(0, 10, 0, 0);
        minimiseAt(start.addMSecs(minimisedMs));
        const QDateTime told = m_schedule->nextPromptAt();
        QCOMPARE(told, start.addMSecs(promptMs).toUTC());
        // The ticks as tmrPop gives them: the prompt comes at the one told, not before.
        m_host->answers << 6;
        QDateTime tick = start.addMSecs(minimisedMs);
        // The two-hour limit ends the loop when no prompt comes; the comparison after it then
        // fails.
        while (m_host->prompts == 0 && tick < start.addSecs(2 * 3600)) {
            tick = tick.addMSecs(m_schedule->tmrPop->interval());
            m_clock.set(tick);
            m_schedule->Tick();
        }
        QCOMPARE(tick.toUTC(), told);
    }

    void aHeldPromptTellsNoTime()
    {
        minimiseAt(at(0, 10, 0, 0));
        QVERIFY(m_schedule->nextPromptAt().isValid());
        {
            // The hold lasts as long as this object, so it needs a name: a discarded temporary
            // would release it at once. Meanwhile the wait runs on, and nextBreakDue() still has a
            // time while nextPromptAt() has none.
            const BreakSchedule::PromptHold hold = m_schedule->Hold(QStringLiteral("Options"));
            QCOMPARE(m_schedule->heldBy(), QStringLiteral("Options"));
            QVERIFY(!m_schedule->nextPromptAt().isValid());
            QVERIFY(m_schedule->nextBreakDue().isValid());
        }
        QCOMPARE(m_schedule->heldBy(), QString());
        QVERIFY(m_schedule->nextPromptAt().isValid());
    }

    // The beep is the fallback for a machine without a sound device, not an addition: each row
    // expects the sound, the beep or neither.
    void theWarningSound_data()
    {
        QTest::addColumn<bool>("on");
        QTest::addColumn<int>("devices");
        QTest::addColumn<QStringList>("played");
        QTest::addColumn<int>("beeps");
        QTest::newRow("on, with a sound device")
            << true << 1 << QStringList{QStringLiteral("SystemAsterisk")} << 0;
        QTest::newRow("on, without a sound device: the beep") << true << 0 << QStringList() << 1;
        QTest::newRow("off") << false << 1 << QStringList() << 0;
    }
    void theWarningSound()
    {
        QFETCH(bool, on);
        QFETCH(int, devices);
        gSettings.WarningSound = on ? FlagTrue : FlagFalse;
        m_sound.devices = devices;
        minimiseAt(at(0, 10, 0, 0));
        m_clock.set(at(0, 10, 30, 1));
        m_schedule->Tick();
        // QTEST reads the expected value from the column it names, which is why these two columns
        // are not fetched above.
        QTEST(m_sound.played, "played");
        QTEST(m_sound.beeps, "beeps");
    }
};

// No window is opened, so a QCoreApplication is enough; the torn-log test needs it for
// processEvents(). The moc file is included below because the Q_OBJECT class is defined in this
// source file and not in a header.
QTEST_GUILESS_MAIN(TestSchedule)
#include "test_schedule.moc"
