// Pausing, resuming and skipping breaks: the cycle with a fake window, tick by tick
// with the fake clock every 10 s.
#include "content/programstate.h"
#include "cyclewindow.h"
#include "exercisefixture.h"
#include "fakes.h"
#include "shell/desktopsettings.h"
#include "shell/globals.h"
#include "shell/settings.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QtTest>

namespace {
// One named zone for the fixed dates, because the expected results depend on its rules: the offset
// +01:00 in a message below, and summer time beginning on 29 March 2026.
const QTimeZone Berlin("Europe/Berlin");
} // namespace

// Each test starts minimised and waiting at 10:00, gives the cycle a command, lets tickUntil() run
// the clock and then compares the moment of the first prompt. The commands return a QString that
// is empty when they acted and otherwise holds the reason they did not, hence the many comparisons
// with QString().
class TestPause : public QObject, protected FakeServices
{
    Q_OBJECT

private:
    QTemporaryDir m_program;
    FakeView m_view;
    FakeWindow *m_window = nullptr;
    BreakCycle *m_cycle = nullptr;
    // The moment the first wait began. The expected times are mostly offsets from it, so moving it
    // also means changing the times written out in row names and in the expected message.
    QDateTime m_minimised;

    // Ticks every 10 s until the first prompt or `until`.
    void tickUntil(const QDateTime &until)
    {
        // The test comes before the step, so a call does nothing once the clock has reached
        // `until`, and nothing at all after a prompt has been recorded. From 10:00 to 10:05 it
        // makes 30 ticks, the last at exactly 10:05:00.
        while (m_window->promptsAt.isEmpty() && m_clock.peek() < until) {
            m_clock.advanceSeconds(10);
            m_cycle->schedule->Tick();
        }
    }
    QDateTime firstPrompt() const
    {
        // An invalid QDateTime when no prompt came, so a comparison with an expected moment fails
        // rather than reading an empty list.
        return m_window->promptsAt.isEmpty() ? QDateTime() : m_window->promptsAt.first();
    }

private slots:
    // Runs before every data row as well as every plain test, so no pause or prompt carries over
    // from one row to the next.
    void init()
    {
        QVERIFY(m_program.isValid());
        LoadQuietBreaks(m_program.path());
        m_minimised = QDateTime(QDate(2026, 3, 2), QTime(10, 0, 0), Berlin);
        m_clock = FakeClock(m_minimised);
        m_window = new FakeWindow;
        m_window->clock = &m_clock;
        m_cycle = new BreakCycle(*m_window, m_view, services());
        // The window and the cycle refer to each other, so the link back can only be made once
        // both exist. It has to be in place before the minimise below, which is what starts the
        // wait.
        m_window->cycle = m_cycle;
        m_window->setState(1);
        QCOMPARE(m_cycle->state(), BreakCycle::State::Waiting);
    }

    void cleanup()
    {
        // The cycle was built on the window, so it is unloaded and deleted while the window still
        // exists.
        m_cycle->Unload();
        delete m_cycle;
        delete m_window;
    }

    // Paused at 10:05 (five minutes into a wait of 30). A prompt due meanwhile is not
    // shown later: the end of the pause takes a new wait of the interval.
    // event: what happens at 10:20; prompt: minutes after 10:00 of the first prompt.
    void aPauseHoldsEveryPromptAndEndsWithANewWait_data()
    {
        QTest::addColumn<QString>("pause");
        QTest::addColumn<QString>("event");
        QTest::addColumn<int>("promptAfter"); // seconds after 10:00
        // The pause ends at the first tick at or after its end; the wait is due on the first
        // tick after it.
        QTest::newRow("30 minutes: ends at 10:35, due at 11:05")
            << QStringLiteral("30m") << QString() << (65 * 60 + 10);
        QTest::newRow("an hour: ends at 11:05, due at 11:35")
            << QStringLiteral("1h") << QString() << (95 * 60 + 10);
        QTest::newRow("until resumed, resumed at 12:00: due at 12:30")
            << QStringLiteral("resume") << QStringLiteral("resume at 12:00") << (150 * 60 + 10);
        // The jump at 10:20 leads to 12:20:00 and the next tick is at 12:20:10, well past the end
        // at 10:35. The new wait starts at that tick, not at 10:35, so it is due at 12:50:10 and
        // the prompt comes at 12:50:20, which is 170 minutes and 20 seconds after 10:00.
        QTest::newRow("30 minutes across a suspend of 2 hours: the pause is over at the wake")
            << QStringLiteral("30m") << QStringLiteral("suspend") << ((140 + 30) * 60 + 20);
        // Fifteen minutes of the pause are left when the clock goes from 10:20 to 9:20. It
        // therefore ends at 9:35 on the changed clock, and the prompt comes at 10:05:10. That is
        // the 65:10 of the first row less the hour in `shift`.
        QTest::newRow("30 minutes, the clock set back an hour at 10:20: the pause keeps its length")
            << QStringLiteral("30m") << QStringLiteral("clock back") << (65 * 60 + 10);
        // No tick runs while the dialog is open, so the pause that was up at 10:35 is ended by the
        // tick at 10:50:10. The wait is then due at 11:20:10 and the prompt comes one tick later,
        // at 11:20:20.
        QTest::newRow("30 minutes with a dialog open from 10:30 to 10:50: the wait begins at the tick after")
            << QStringLiteral("30m") << QStringLiteral("dialog") << (80 * 60 + 20);
    }
    void aPauseHoldsEveryPromptAndEndsWithANewWait()
    {
        QFETCH(QString, pause);
        QFETCH(QString, event);
        QFETCH(int, promptAfter);
        tickUntil(m_minimised.addSecs(5 * 60));
        // Zero asks for a pause with no end, which only a resume finishes. Such a pause reports an
        // invalid pausedUntil(), as checked below.
        const qint64 seconds = pause == u"30m" ? 1800 : pause == u"1h" ? 3600 : 0;
        QCOMPARE(m_cycle->PauseFor(seconds), QString());
        QCOMPARE(m_cycle->state(), BreakCycle::State::Paused);
        QVERIFY(!m_cycle->nextBreakDue().isValid());
        QCOMPARE(m_cycle->pausedUntil().isValid(), seconds > 0);
        tickUntil(m_minimised.addSecs(20 * 60));
        qint64 shift = 0; // how far the clock was moved back
        if (event == u"suspend") {
            m_clock.jumpMs(2 * 3600 * 1000);
        } else if (event == u"clock back") {
            // Set back on the wall clock alone, as a user or a time server does.
            m_clock.jumpMs(-3600 * 1000);
            shift = 3600;
        } else if (event == u"dialog") {
            tickUntil(m_minimised.addSecs(30 * 60));
            {
                // The hold lasts as long as this object, so the inner braces decide when it is
                // released. The clock moves inside them without a tick.
                const BreakSchedule::PromptHold hold = m_cycle->HoldPrompt();
                m_clock.advanceSeconds(20 * 60);
            }
            // It is 10:50, past the end of the pause, yet the cycle still counts as paused: the
            // end is noticed by a tick, not by the clock alone.
            QVERIFY(m_cycle->paused());
        } else if (event == u"resume at 12:00") {
            tickUntil(m_minimised.addSecs(120 * 60));
            // After 115 minutes without a prompt, the pause has not ended by itself.
            QVERIFY(m_cycle->paused());
            QCOMPARE(m_cycle->ResumeBreaks(), QString());
            QVERIFY(!m_cycle->paused());
        }
        // Six hours is only an upper limit. The loop stops at the first prompt, so the count below
        // is 1 and a prompt that never comes fails there.
        tickUntil(m_minimised.addSecs(6 * 3600));
        QCOMPARE(m_window->promptsAt.size(), 1);
        QCOMPARE(firstPrompt(), m_minimised.addSecs(promptAfter - shift));
        QVERIFY(!m_cycle->paused());
    }

    // Until tomorrow: until the start of the next local day, however long the day is.
    void untilTomorrowEndsAtTheNextLocalMidnight_data()
    {
        QTest::addColumn<QDateTime>("pausedAt");
        QTest::addColumn<QDateTime>("ends");
        QTest::newRow("an evening") << QDateTime(QDate(2026, 3, 2), QTime(22, 0), Berlin)
                                    << QDateTime(QDate(2026, 3, 3), QTime(0, 0), Berlin);
        QTest::newRow("the evening before summer time begins")
            << QDateTime(QDate(2026, 3, 28), QTime(23, 30), Berlin)
            << QDateTime(QDate(2026, 3, 29), QTime(0, 0), Berlin);
        // The longest row: almost the whole day is paused, 23 hours and 59 minutes. An end at the
        // midnight just passed, or 24 hours after the command, would fail.
        QTest::newRow("a minute past midnight: the day has just begun")
            << QDateTime(QDate(2026, 3, 2), QTime(0, 1), Berlin)
            << QDateTime(QDate(2026, 3, 3), QTime(0, 0), Berlin);
    }
    void untilTomorrowEndsAtTheNextLocalMidnight()
    {
        QFETCH(QDateTime, pausedAt);
        QFETCH(QDateTime, ends);
        m_clock.set(pausedAt);
        // The clock was set without a tick, and the wait from init() still dates from 10:00 on 2
        // March. Restoring and minimising again runs a break and starts a wait at pausedAt.
        m_window->setState(0);
        m_window->setState(1);
        QCOMPARE(m_cycle->PauseUntilTomorrow(), QString());
        QCOMPARE(m_cycle->pausedUntil(), ends.toUTC());
        // The last tick before midnight, at 23:59:50, must still find the pause on. The tick at
        // 00:00:00 ends it, so the next break is due at exactly 00:30.
        tickUntil(ends.addSecs(-10));
        QVERIFY(m_cycle->paused());
        tickUntil(ends.addSecs(10 * 60));
        QVERIFY(!m_cycle->paused());
        QCOMPARE(m_cycle->nextBreakDue(), ends.addSecs(30 * 60).toUTC());
    }

    // While paused, Stretch Now still begins a break; the pause outlasts it.
    void stretchNowWhilePausedAndThePauseGoesOn()
    {
        QCOMPARE(m_cycle->PauseFor(0), QString());
        QCOMPARE(m_cycle->StretchNowChecked(), QString());
        QCOMPARE(m_cycle->state(), BreakCycle::State::Break);
        QVERIFY(LoadedStretch != 0);
        // Minimising ends the break. Without the pause the state would now be Waiting, and a
        // prompt would come within the three hours that follow.
        m_window->setState(1);
        QCOMPARE(m_cycle->state(), BreakCycle::State::Paused);
        tickUntil(m_minimised.addSecs(3 * 3600));
        QVERIFY(m_window->promptsAt.isEmpty());
    }

    void skipTakesANewWaitFromNow()
    {
        tickUntil(m_minimised.addSecs(25 * 60));
        QCOMPARE(m_cycle->SkipNextBreak(), QString());
        // The 30 minutes count from the skip at 10:25, not from the 10:30 that was due, so the
        // break is due at 10:55. The prompt follows on the first tick after that, at 10:55:10.
        QCOMPARE(m_cycle->nextBreakDue(), m_minimised.addSecs(55 * 60).toUTC());
        tickUntil(m_minimised.addSecs(3 * 3600));
        QCOMPARE(firstPrompt(), m_minimised.addSecs(55 * 60 + 10));
    }

    // What cannot be done now says why, and changes nothing.
    void aCommandThatCannotActSaysWhy_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("why");
        QTest::newRow("stretch now during a break") << QStringLiteral("break") << QStringLiteral("stretch")
                                                    << QStringLiteral("A break is already running.");
        QTest::newRow("resume without a pause") << QStringLiteral("waiting") << QStringLiteral("resume")
                                                << QStringLiteral("Breaks are not paused.");
        // Both pauses count from 10:00, so the new one would end at 10:30 and the present one at
        // 11:00. The message gives the later end with its offset from UTC.
        QTest::newRow("a shorter pause than the one there is")
            << QStringLiteral("paused 1h") << QStringLiteral("pause 30m")
            << QStringLiteral("Breaks are already paused for longer, until 2026-03-02T11:00:00+01:00.");
        QTest::newRow("a timed pause over one until resumed")
            << QStringLiteral("paused") << QStringLiteral("pause 30m")
            << QStringLiteral("Breaks are already paused until you resume them.");
        QTest::newRow("skip while paused")
            << QStringLiteral("paused") << QStringLiteral("skip")
            << QStringLiteral("Breaks are paused: there is no next break to skip.");
        QTest::newRow("skip during a break")
            << QStringLiteral("break") << QStringLiteral("skip")
            << QStringLiteral("A break is running: the next wait begins when it ends.");
        QTest::newRow("a negative pause") << QStringLiteral("waiting") << QStringLiteral("pause -1")
                                          << QStringLiteral("A pause cannot last less than no time.");
    }
    void aCommandThatCannotActSaysWhy()
    {
        QFETCH(QString, situation);
        QFETCH(QString, command);
        QFETCH(QString, why);
        // "waiting" needs no branch, since init() leaves the cycle in that state. A misspelt
        // situation would also run as "waiting".
        if (situation == u"break")
            m_window->setState(0);
        else if (situation == u"paused 1h")
            QCOMPARE(m_cycle->PauseFor(3600), QString());
        else if (situation == u"paused")
            QCOMPARE(m_cycle->PauseFor(0), QString());
        // Taken after the situation is set up and before the command, so the comparisons at the
        // end show that a refusal left the state, the pause and the wait alone.
        const BreakCycle::State before = m_cycle->state();
        const QDateTime until = m_cycle->pausedUntil();
        const QDateTime due = m_cycle->nextBreakDue();
        QString answer;
        if (command == u"stretch")
            answer = m_cycle->StretchNowChecked();
        else if (command == u"resume")
            answer = m_cycle->ResumeBreaks();
        else if (command == u"skip")
            answer = m_cycle->SkipNextBreak();
        else if (command == u"pause 30m")
            answer = m_cycle->PauseFor(1800);
        else if (command == u"pause -1")
            answer = m_cycle->PauseFor(-1);
        QCOMPARE(answer, why);
        QCOMPARE(m_cycle->state(), before);
        QCOMPARE(m_cycle->pausedUntil(), until);
        QCOMPARE(m_cycle->nextBreakDue(), due);
    }

    void aLongerPauseExtendsTheOneThereIs()
    {
        QCOMPARE(m_cycle->PauseFor(1800), QString());
        QCOMPARE(m_cycle->PauseFor(7200), QString());
        // The second pause replaces the end of the first and is not added to it: two hours from
        // 10:00 is 12:00, not 12:30.
        QCOMPARE(m_cycle->pausedUntil(), m_minimised.addSecs(7200).toUTC());
        // A pause without an end counts as longer than any timed one, so it is accepted here,
        // while the reverse order is refused in the table above.
        QCOMPARE(m_cycle->PauseFor(0), QString());
        QVERIFY(m_cycle->paused());
        QVERIFY(!m_cycle->pausedUntil().isValid());
    }

    // A pause kept from an earlier run goes on, unless its time is up.
    void aKeptPauseGoesOnAfterARestart_data()
    {
        QTest::addColumn<int>("untilMinutes"); // from now; 0 until resumed
        QTest::addColumn<bool>("paused");
        QTest::newRow("ends in 20 minutes: still paused") << 20 << true;
        QTest::newRow("until resumed: still paused") << 0 << true;
        QTest::newRow("ended 5 minutes ago: over") << -5 << false;
    }
    void aKeptPauseGoesOnAfterARestart()
    {
        QFETCH(int, untilMinutes);
        QFETCH(bool, paused);
        const qint64 now = m_minimised.toSecsSinceEpoch();
        // The pause began an hour before now, and an end of 0 means until resumed. For 20 the end
        // is now + 1200 s, for -5 it is now - 300 s, already past.
        const PauseSetting kept{true, now - 3600, untilMinutes == 0 ? 0 : now + untilMinutes * 60};
        QSignalSpy changes(m_cycle, &BreakCycle::pauseChanged);
        m_cycle->RestorePause(kept);
        QCOMPARE(m_cycle->paused(), paused);
        // A pause that goes on keeps its original beginning and is not started afresh at the
        // restart. One that is over leaves the default setting and sends no signal.
        QCOMPARE(m_cycle->pauseSetting(), paused ? kept : PauseSetting{});
        QCOMPARE(changes.size(), paused ? 1 : 0);
        if (paused) {
            QCOMPARE(m_cycle->state(), BreakCycle::State::Paused);
            QCOMPARE(m_cycle->ResumeBreaks(), QString());
            QCOMPARE(m_cycle->pauseSetting(), PauseSetting{});
            QCOMPARE(changes.size(), 2);
        }
    }

    // Whoever listens to the cycle sees the prompt open, then the answer's wait.
    void theStatesToldFollowThePrompt()
    {
        QList<BreakCycle::State> told;
        // The signal carries no state that is used here; the slot asks the cycle, so the list
        // holds the state as it was at each signal.
        connect(m_cycle, &BreakCycle::stateChanged, this, [this, &told] { told << m_cycle->state(); });
        m_window->answer = Answer::DelayFiveMinutes;
        // The prompt comes at 10:30:10, inside this limit. The answer has to be set beforehand
        // because the prompt opens and is answered within that one tick.
        tickUntil(m_minimised.addSecs(31 * 60));
        QCOMPARE(m_window->promptsAt.size(), 1);
        QVERIFY(!told.isEmpty());
        QCOMPARE(told.first(), BreakCycle::State::Prompt);
        QCOMPARE(told.last(), BreakCycle::State::Waiting);
        // The slot writes to a list local to this function, while the cycle lives on until
        // cleanup(). A state change there would otherwise write to a list that is gone.
        disconnect(m_cycle, &BreakCycle::stateChanged, this, nullptr);
    }
};

// Runs on a QCoreApplication, so no display is needed. The include after it is required because a
// class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TestPause)
#include "test_pause.moc"
