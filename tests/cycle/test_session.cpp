// The session driven tick by tick with a fake clock, a fake player and a fake
// main window that hands its minimises and restores to the real break schedule.
#include "content/animation.h"
#include "content/catalogue.h"
#include "cycle/breakcycle.h"
#include "cyclewindow.h"
#include "exercisefixture.h"
#include "fakes.h"
#include "shell/globals.h"
#include "shell/qpro.h"
#include "shell/settings.h"
#include "shell/timercontrol.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <functional>
#include <utility>

// Checks the pacing of a break by moving a fixed clock forward, delivering a tick by hand and then
// reading the globals, the fakes and the session. Before each test or data row, init builds a
// window and a cycle over fakes that keep their addresses, and cleanup unloads and deletes them. A
// typical test writes exercise files, starts a session by minimising and restoring the window,
// advances the clock and ticks. Whatever happens inside a prompt, a dialog or an end-point wait is
// scripted through callbacks on the fake window, which run while the call under test is still on
// the stack. Expected values depend on that order: settings first, then files, then the restore.
class TestSession : public QObject
{
    Q_OBJECT

private:
    // One directory serves the whole run, so init has to make it usable again before each test
    // writes its own files.
    QTemporaryDir m_program;
    FakeClock m_clock;
    FakeSound m_sound;
    FakeDesktop m_desktop;
    FakeDisplay m_display;
    FakeView m_view;
    // The window and the cycle are made anew in init and deleted in cleanup, so no timer or state
    // carries over from one row to the next.
    FakeWindow *m_window = nullptr;
    BreakCycle *m_cycle = nullptr;
    // The session and the schedule are borrowed from the cycle and are not deleted here. Both
    // pointers are good only between init and cleanup.
    BreakSession *m_session = nullptr;
    BreakSchedule *m_schedule = nullptr;

    // Hands out the addresses of the member fakes, so these must outlive the cycle; cleanup
    // deletes the cycle while they still exist.
    Services services() { return Services{&m_clock, &m_sound, &m_desktop, &m_display}; }

    // Fills slots 1 to stretches with exercises of equal showing time and loads the list. Tests
    // that need differing times or empty slots write their files themselves.
    void loadExercises(int stretches = 3, float seconds = 20.0f)
    {
        for (int i = 1; i <= stretches; ++i)
            QVERIFY(!WriteExercise(m_program.path(), i, 100, seconds).isEmpty());
        QCOMPARE(LoadStretchList(), stretches);
    }

    // A session as the schedule starts it: minimised, then restored.
    void startSessionByRestore()
    {
        // The minimise has to come first, since the restore begins a break only out of the waiting
        // state. Checking lastWindowState after each change shows that the fake window really
        // passed it on to the schedule.
        m_window->setState(1);
        QCOMPARE(m_schedule->lastWindowState(), 1);
        m_window->setState(0);
        QCOMPARE(m_schedule->lastWindowState(), 0);
        QVERIFY(m_session->tmrNext->isEnabled());
    }

    // One tick of tmrNext, which ticks only while it is enabled; false when it is not.
    bool tick()
    {
        // No event loop runs, so nothing fires by itself. The guard gives a stopped timer the same
        // effect as in the program: a test that expects silence can check that tick() returns
        // false.
        if (!m_session->tmrNext->isEnabled())
            return false;
        // The tick may itself stop the timer, as at the end of a break. The result still says
        // true, because it tells whether a tick was delivered and not whether another will follow.
        m_session->PacingTick();
        return true;
    }

private slots:
    // Runs before each test and each data row. The settings and flags are globals, so what one row
    // changes has to be put back here.
    void init()
    {
        QVERIFY(m_program.isValid());
        UseFreshProgramDir(m_program.path());
        DebugMode = false;
        // With this flag false the first tick would only arm the timer and pace nothing, which
        // aRunThatBeganByWaitingOnlyArmsOnTheFirstTick covers. The other tests need their first
        // tick to count.
        NextTimerArmed = true;
        gSettings.Warning = FlagFalse;
        gSettings.Sound = FlagFalse;
        // The fakes are overwritten in place and not replaced, so the addresses handed out by
        // services() stay the same while counts and recordings start from nothing.
        m_sound = FakeSound();
        m_desktop = FakeDesktop();
        m_view = FakeView();
        // A fixed time in mid-morning keeps the results independent of the real clock and well
        // away from midnight, where the seconds of the day start again from zero.
        m_clock.set(QDateTime(QDate(2026, 3, 2), QTime(10, 0, 0)));
        m_window = new FakeWindow;
        m_cycle = new BreakCycle(*m_window, m_view, services());
        m_session = m_cycle->session;
        m_schedule = m_cycle->schedule;
        // The two need each other: the cycle takes the window in its constructor, so the window
        // can be told of the cycle only afterwards. Until then its state changes have nowhere to
        // go.
        m_window->cycle = m_cycle;
    }

    void cleanup()
    {
        // The window's unload leaves no temporary animation file.
        const QString file = AniTempFile;
        m_cycle->Unload();
        QVERIFY(!m_session->tmrNext->isEnabled());
        QVERIFY(!m_schedule->tmrPop->isEnabled());
        // An empty path passes too: a test that showed no exercise made no file.
        QVERIFY(file.isEmpty() || !Exist(file));
        // The cycle goes first because it was built on a reference to the window.
        delete m_cycle;
        delete m_window;
    }

    void theShowingTimeEndsAnExercise_data()
    {
        QTest::addColumn<bool>("debug");
        QTest::addColumn<float>("seconds");
        QTest::addColumn<int>("shownForMs");
        QTest::newRow("20 seconds: still shown at 20 s, over on the tick after") << false << 20.0f << 20000;
        QTest::newRow("7.5 seconds") << false << 7.5f << 7500;
        QTest::newRow("diagnostic mode: 5 seconds, whatever the exercise says") << true << 20.0f << 5000;
    }
    // The limit is strict: at exactly 20.000 s the exercise stays and nothing is counted, and at
    // 20.250 s the next one is shown and the count becomes 1.
    void theShowingTimeEndsAnExercise()
    {
        QFETCH(bool, debug);
        QFETCH(float, seconds);
        QFETCH(int, shownForMs);
        DebugMode = debug;
        loadExercises(3, seconds);
        startSessionByRestore();
        // The walk goes on from the stored CurrentStretch, so a session under these defaults opens
        // on exercise 2. Many expected numbers below rest on this.
        QCOMPARE(LoadedStretch, 2);
        m_clock.advanceMs(shownForMs);
        QVERIFY(tick());
        QCOMPARE(LoadedStretch, 2);
        QCOMPARE(StretchesShown, 0);
        m_clock.advanceMs(250);
        QVERIFY(tick());
        QCOMPARE(LoadedStretch, 3);
        QCOMPARE(StretchesShown, 1);
        QCOMPARE(m_view.title, QStringLiteral("Exercise 3"));
        QVERIFY(m_view.playing);
        // The new exercise is timed from the tick that showed it, so the quarter second by which
        // the old one overran is not charged to it.
        QCOMPARE(AniStartTime, Timer(m_clock));
    }

    void stretchesFollowOneAnotherWithTheSoundBetween_data()
    {
        QTest::addColumn<bool>("sound");
        QTest::addColumn<int>("devices");
        QTest::addColumn<QStringList>("played");
        QTest::addColumn<int>("beeps");
        QTest::newRow("sound on, with a sound device")
            << true << 1 << QStringList{QStringLiteral("SystemAsterisk")} << 0;
        QTest::newRow("sound on, without a sound device: the beep") << true << 0 << QStringList() << 1;
        QTest::newRow("sound off") << false << 1 << QStringList() << 0;
    }
    // Three cases are told apart: with sound on and a device the named sound is played once, with
    // sound on and no device there is one beep, and with sound off there is neither.
    void stretchesFollowOneAnotherWithTheSoundBetween()
    {
        QFETCH(bool, sound);
        QFETCH(int, devices);
        gSettings.Sound = sound ? FlagTrue : FlagFalse;
        m_sound.devices = devices;
        loadExercises();
        startSessionByRestore();
        QCOMPARE(gSettings.CurrentStretch, 2);
        m_clock.advanceSeconds(21);
        QVERIFY(tick());
        QCOMPARE(LoadedStretch, 3);
        QCOMPARE(StretchesShown, 1);
        QTEST(m_sound.played, "played");
        QTEST(m_sound.beeps, "beeps");
        // Just one file may remain: exercise 2 left its own when it was shown, and that one must
        // be gone once exercise 3 is up.
        QCOMPARE(TemporaryAnimationFiles().size(), 1);
    }

    void aBreakOfOneEndsAfterTheFirstStretch_data()
    {
        QTest::addColumn<bool>("lateMinimise");
        QTest::newRow("the window reports its minimise at once") << false;
        // The session is over before the tick returns, whenever the report comes.
        QTest::newRow("the window reports its minimise later") << true;
    }
    // With one stretch per break the first expiry is also the last, so the same tick gives the
    // notice, stops the pacing, clears the view and starts the wait. The count reads 0 afterwards,
    // ready for the next break.
    void aBreakOfOneEndsAfterTheFirstStretch()
    {
        QFETCH(bool, lateMinimise);
        gSettings.NumStretches = 1;
        loadExercises();
        startSessionByRestore();
        m_window->lateMinimise = lateMinimise;
        QCOMPARE(LoadedStretch, 2);
        QCOMPARE(m_view.title, QStringLiteral("Exercise 2"));
        QVERIFY(m_view.playing);
        m_clock.advanceSeconds(21);
        QVERIFY(tick());
        QCOMPARE(m_window->notices, 1);
        // This holds in the late case as well: the schedule is told of the minimise by the cycle
        // and does not depend on the window's own report.
        QCOMPARE(m_schedule->lastWindowState(), 1);
        QVERIFY(!m_session->tmrNext->isEnabled());
        QVERIFY(m_schedule->tmrPop->isEnabled());
        QCOMPARE(StretchesShown, 0);
        QCOMPARE(LoadedStretch, 0);
        QVERIFY(!m_view.playing);
        QVERIFY(m_view.file.isEmpty());
        if (lateMinimise) {
            // The due time is taken before the clock moves on. Had the late report begun a new
            // wait, the due time would be two seconds later.
            const QDateTime due = m_schedule->nextBreakDue();
            m_clock.advanceSeconds(2);
            m_window->reportMinimise();
            // The repeated state is no new minimise: the wait keeps its start.
            QCOMPARE(m_schedule->nextBreakDue(), due);
        }
        QCOMPARE(m_window->state, 1);
    }

    void aRestoreBehindTheOpenPromptLeavesTheBreakToTheAnswer_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("begin: one session, paced to its end") << 1;
        QTest::newRow("delay: back to waiting minimised, no session") << 3;
    }
    // The restore arrives from within the prompt, before there is an answer. It must not start a
    // session of its own, or answering "begin" would find one already running and "delay" would
    // leave one behind.
    void aRestoreBehindTheOpenPromptLeavesTheBreakToTheAnswer()
    {
        QFETCH(int, answer);
        gSettings.NumStretches = 2;
        loadExercises();
        m_window->setState(1);
        m_window->answer = int16_t(answer);
        bool quietMeanwhile = false;
        m_window->duringPrompt = [&] {
            m_window->setState(0);
            // The prompt stops the pacing whenever it is activated.
            m_cycle->PromptActivated();
            // The flag starts as false and is set only in here, so checking it afterwards also
            // proves that the prompt was opened at all.
            quietMeanwhile =
                LoadedStretch == 0 && !m_schedule->tmrPop->isEnabled() && m_window->promptsToFront == 1;
        };
        // One second beyond half an hour, so that the wait has run out when the schedule is ticked
        // by hand.
        m_clock.advanceSeconds(30 * 60 + 1);
        m_schedule->Tick();
        QVERIFY(quietMeanwhile);
        // The delay sends the window back to minimised, and the new wait is one minute and not the
        // full interval.
        if (answer != 1) {
            QCOMPARE(m_window->state, 1);
            QCOMPARE(LoadedStretch, 0);
            QVERIFY(!m_session->tmrNext->isEnabled());
            QVERIFY(m_schedule->tmrPop->isEnabled());
            QCOMPARE(m_schedule->minutesToBreak(), 1);
            return;
        }
        QCOMPARE(m_window->state, 0);
        QCOMPARE(LoadedStretch, 2);
        QVERIFY(m_session->tmrNext->isEnabled());
        QVERIFY(!m_schedule->tmrPop->isEnabled());
        // Two expiries make up the break of two: the first moves from exercise 2 to 3, the second
        // gives the single notice and minimises. A second session started by the restore would
        // upset these counts.
        m_clock.advanceSeconds(21);
        QVERIFY(tick());
        QCOMPARE(LoadedStretch, 3);
        m_clock.advanceSeconds(21);
        QVERIFY(tick());
        QCOMPARE(m_window->notices, 1);
        QCOMPARE(m_window->state, 1);
        QVERIFY(!m_session->tmrNext->isEnabled());
        QVERIFY(m_schedule->tmrPop->isEnabled());
        QCOMPARE(m_schedule->minutesToBreak(), gSettings.Interval);
    }

    // The answer's wait replaces the one its minimise takes, also when the window
    // reports the minimise only after the answer has been acted on.
    void anAnswerKeepsItsWaitWhenTheWindowReportsTheMinimiseLate_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("minutes"); // 0: the interval
        QTest::newRow("delay one minute") << int(Answer::DelayOneMinute) << 1;
        QTest::newRow("delay five minutes") << int(Answer::DelayFiveMinutes) << 5;
        QTest::newRow("cancel: the interval") << int(Answer::Cancel) << 0;
        QTest::newRow("no answer: the interval") << int(Answer::NoAnswer) << 0;
    }
    // The answer is acted on while the window still owes its report. The wait is checked once
    // before that report and once after it, and must be the same both times.
    void anAnswerKeepsItsWaitWhenTheWindowReportsTheMinimiseLate()
    {
        QFETCH(int, answer);
        QFETCH(int, minutes);
        // Set before the minimise, because that is when the first wait begins; the clock is then
        // moved 20 minutes and one second to run it out.
        gSettings.Interval = 20;
        // Zero in the data stands for the interval, so the two rows without a delay expect 20
        // minutes.
        const int expected = minutes == 0 ? gSettings.Interval : minutes;
        loadExercises();
        m_window->setState(1);
        m_window->lateMinimise = true;
        m_window->answer = int16_t(answer);
        // Restored behind the prompt: the answer sends the window back.
        m_window->duringPrompt = [this] { m_window->setState(0); };
        m_clock.advanceSeconds(20 * 60 + 1);
        m_schedule->Tick();
        // The window has been asked to minimise but has not reported it, while the checks that
        // follow find the schedule and the cycle already waiting.
        QVERIFY(m_window->minimisePending);
        QCOMPARE(m_schedule->lastWindowState(), 1);
        QCOMPARE(m_cycle->state(), BreakCycle::State::Waiting);
        QCOMPARE(LoadedStretch, 0);
        QVERIFY(!m_session->tmrNext->isEnabled());
        QVERIFY(m_schedule->tmrPop->isEnabled());
        QCOMPARE(m_schedule->minutesToBreak(), expected);
        const QDateTime due = m_schedule->nextBreakDue();
        QVERIFY(due.isValid());
        m_clock.advanceSeconds(3);
        m_window->reportMinimise();
        QCOMPARE(m_schedule->minutesToBreak(), expected);
        // The whole minutes are the same three seconds later, so they alone would not reveal a
        // wait that had begun again; the exact due time does.
        QCOMPARE(m_schedule->nextBreakDue(), due);
    }

    // A dialog opened while waiting holds the prompt; when it closes, tmrPop runs only
    // if the cycle is still waiting.
    void aPromptHoldEndsInTheStateTheCycleIsThenIn_data()
    {
        QTest::addColumn<bool>("restoreMeanwhile");
        QTest::addColumn<bool>("nested");
        QTest::newRow("still waiting: the schedule runs again") << false << false;
        QTest::newRow("a break began meanwhile: it is not interrupted") << true << false;
        QTest::newRow("two holds: the schedule waits for the last") << false << true;
    }
    // The hold lasts as long as the object lives, so the braces decide when it ends. What happens
    // then depends on the cycle's state at that moment and not on the state when the hold was
    // taken.
    void aPromptHoldEndsInTheStateTheCycleIsThenIn()
    {
        QFETCH(bool, restoreMeanwhile);
        QFETCH(bool, nested);
        loadExercises();
        m_window->setState(1);
        QVERIFY(m_schedule->tmrPop->isEnabled());
        {
            const BreakSchedule::PromptHold hold = m_cycle->HoldPrompt();
            QVERIFY(m_schedule->held());
            QVERIFY(!m_schedule->tmrPop->isEnabled());
            // A hold keeps back only the prompt: a restore still begins a break and its pacing.
            if (restoreMeanwhile) {
                m_window->setState(0);
                QCOMPARE(m_cycle->state(), BreakCycle::State::Break);
                QVERIFY(m_session->tmrNext->isEnabled());
                // Minimised and restored again while the dialog is still open.
                m_window->setState(1);
                // Minimising would normally start the schedule's timer. Under a hold it must stay
                // off, or a prompt could come up over the open dialog.
                QVERIFY(!m_schedule->tmrPop->isEnabled());
                m_window->setState(0);
            }
            if (nested) {
                {
                    // Created and destroyed at once. The outer hold must survive this, so
                    // releasing one hold may not release them all.
                    const BreakSchedule::PromptHold inner = m_cycle->HoldPrompt();
                }
                QVERIFY(m_schedule->held());
                QVERIFY(!m_schedule->tmrPop->isEnabled());
            }
        }
        QVERIFY(!m_schedule->held());
        QCOMPARE(m_schedule->tmrPop->isEnabled(), !restoreMeanwhile);
        if (restoreMeanwhile) {
            // The break goes on to its end, and the schedule then takes over.
            QVERIFY(m_session->tmrNext->isEnabled());
            QCOMPARE(m_cycle->state(), BreakCycle::State::Break);
        } else {
            QCOMPARE(m_cycle->state(), BreakCycle::State::Waiting);
        }
    }

    // The window's commands reach the window from the cycle; the options dialog pauses a
    // running session and resumes it after.
    void theOptionsPauseTheSessionWhileTheyAreOpen()
    {
        loadExercises();
        startSessionByRestore();
        m_view.playing = true;
        bool pausedMeanwhile = false;
        m_window->duringOptions = [&] {
            pausedMeanwhile = !m_view.playing && !m_session->tmrNext->isEnabled();
        };
        m_cycle->Options();
        QCOMPARE(m_window->options, 1);
        QVERIFY(pausedMeanwhile);
        QVERIFY(m_view.playing);
        QVERIFY(m_session->tmrNext->isEnabled());
        // The fake window merely counts these commands, so Exit closes nothing and cleanup can
        // still unload the cycle as usual.
        m_cycle->Help();
        m_cycle->Exit();
        QCOMPARE(m_window->helps, 1);
        QCOMPARE(m_window->closes, 1);
    }

    void theEndPointIsAwaited_data()
    {
        QTest::addColumn<int>("numStretches");
        QTest::addColumn<int>("progress");
        QTest::newRow("between exercises, from early in the loop") << 3 << 0;
        QTest::newRow("between exercises, from late in the loop") << 3 << 4;
        QTest::newRow("the last exercise, from early in the loop") << 1 << 0;
        QTest::newRow("the last exercise, already at the end point") << 1 << 5;
    }
    // The fake loop has its end point at 5 and gets one step nearer with each wait. From 0 there
    // are five waits, from 4 one, and from 5 none.
    void theEndPointIsAwaited()
    {
        QFETCH(int, numStretches);
        QFETCH(int, progress);
        gSettings.NumStretches = int16_t(numStretches);
        loadExercises();
        startSessionByRestore();
        m_window->progress = progress;
        bool waitingMeanwhile = false;
        m_window->duringWait = [&] { waitingMeanwhile = m_session->waitingForEnd(); };
        m_clock.advanceSeconds(21);
        QVERIFY(tick());
        // The exercise stays on until its loop reaches the end point.
        QCOMPARE(m_window->waits, 5 - progress);
        // One entry is recorded per wait, and each must be exercise 2. Loading the next exercise
        // before the waits were over would show up here as a 3.
        QCOMPARE(m_window->loadedDuringWaits, QList<int16_t>(5 - progress, 2));
        // At progress 5 the callback does not run, so the flag keeps its initial false.
        QCOMPARE(waitingMeanwhile, progress < 5);
        QVERIFY(!m_session->waitingForEnd());
        if (numStretches == 1) {
            QCOMPARE(m_window->notices, 1);
            // The notice must come after the waits; given earlier, it would cut the last loop
            // short.
            QCOMPARE(m_window->progressAtNotice, 5);
            QCOMPARE(m_window->state, 1);
        } else {
            QCOMPARE(LoadedStretch, 3);
            QCOMPARE(StretchesShown, 1);
            QCOMPARE(m_window->notices, 0);
        }
    }

    void aStepDuringTheEndPointWaitEndsTheTick_data()
    {
        QTest::addColumn<int>("numStretches");
        QTest::newRow("between exercises") << 3;
        QTest::newRow("the last exercise: no notice") << 1;
    }
    // Step runs inside the tick that is still waiting. When the wait returns, the tick has to
    // notice that the exercise has changed under it and stop, or it would move on a second time or
    // end the break.
    void aStepDuringTheEndPointWaitEndsTheTick()
    {
        QFETCH(int, numStretches);
        gSettings.NumStretches = int16_t(numStretches);
        // Sound is on so that the empty list checked below means something: the tick gave up
        // before it reached the sound.
        gSettings.Sound = FlagTrue;
        loadExercises();
        startSessionByRestore();
        m_window->progress = 0;
        // Next, clicked while the tick waits.
        m_window->duringWait = [this] { m_session->Step(+1); };
        m_clock.advanceSeconds(21);
        QVERIFY(tick());
        QCOMPARE(m_window->waits, 1);
        // The step showed exercise 3 and counted; the ended exercise still counts too.
        QCOMPARE(LoadedStretch, 3);
        QCOMPARE(StretchesShown, 2);
        QVERIFY(m_session->manualStep());
        QVERIFY(!m_session->waitingForEnd());
        // In the row with a break of one the count of 2 is already past the break's length, yet no
        // notice is given: the stepped-to exercise is shown first.
        QCOMPARE(m_window->notices, 0);
        QCOMPARE(m_window->state, 0);
        QVERIFY(m_sound.played.isEmpty());
        QVERIFY(m_session->tmrNext->isEnabled());
        QVERIFY(m_window->stepButtons);
        QCOMPARE(TemporaryAnimationFiles().size(), 1);
        // Exercise 3 is timed from the step on.
        QCOMPARE(AniStartTime, Timer(m_clock));
        // No time has passed, so this tick does nothing but clear the mark of the manual step.
        QVERIFY(tick());
        QVERIFY(!m_session->manualStep());
        QCOMPARE(LoadedStretch, 3);
    }

    // Steps count as stretches shown, so three of them reach the break's length of three. Reaching
    // it does not end the break: the tick at zero elapsed changes nothing, and the one 21 seconds
    // later gives the notice.
    void nextThreeTimesInABreakOfThree()
    {
        loadExercises();
        startSessionByRestore();
        for (int i = 0; i < 3; ++i) {
            m_session->Step(+1);
            QVERIFY(m_session->tmrNext->isEnabled());
            QVERIFY(m_window->stepButtons);
        }
        QCOMPARE(StretchesShown, 3);
        QCOMPARE(TemporaryAnimationFiles().size(), 1);
        // The break ends only when a stretch's time is next found up.
        QVERIFY(tick());
        QCOMPARE(m_window->notices, 0);
        QCOMPARE(m_window->state, 0);
        m_clock.advanceSeconds(21);
        QVERIFY(tick());
        QCOMPARE(m_window->notices, 1);
        QCOMPARE(m_window->state, 1);
    }

    // A pause in the middle of the wait cancels the expiry. The stretch has already been counted
    // when the wait begins, so the count goes from 1 back to 0 and the same exercise has its full
    // time again after the resume.
    void aDeactivationDuringTheEndPointWaitStartsTheStretchOver()
    {
        loadExercises();
        startSessionByRestore();
        // Time up early in the animation's loop, so that its end is still to come.
        m_window->progress = 0;
        // Minus one cannot be a real count, so a callback that did not run would be noticed.
        int countDuringWait = -1;
        bool pausedDuringWait = false;
        // The deactivation pauses the session from within the wait.
        m_window->duringWait = [&] {
            countDuringWait = StretchesShown;
            m_session->Pause();
            pausedDuringWait =
                !m_view.playing && !m_session->tmrNext->isEnabled() && !m_session->waitingForEnd();
        };
        m_clock.advanceSeconds(21);
        QVERIFY(tick());
        QCOMPARE(countDuringWait, 1);
        QVERIFY(pausedDuringWait);
        QCOMPARE(StretchesShown, 0);
        QCOMPARE(LoadedStretch, 2);
        QCOMPARE(m_window->waits, 1);

        // The re-activation resumes it.
        m_clock.advanceSeconds(5);
        m_session->Resume();
        QVERIFY(m_view.playing);
        QVERIFY(m_session->tmrNext->isEnabled());
        QCOMPARE(AniStartTime, Timer(m_clock));
        // The same stretch is timed from zero again.
        QVERIFY(tick());
        QCOMPARE(LoadedStretch, 2);
        QCOMPARE(StretchesShown, 0);
        // Exactly 20 s after the resume the exercise is still on. Counted from its first showing
        // it would have been over long before.
        m_clock.advanceSeconds(20);
        QVERIFY(tick());
        QCOMPARE(LoadedStretch, 2);
        QCOMPARE(StretchesShown, 0);
    }

    void aRunThatBeganByWaitingOnlyArmsOnTheFirstTick()
    {
        NextTimerArmed = false;
        loadExercises();
        m_window->setState(1);
        // The timer is switched on by hand because a minimised window leaves it off. The tick must
        // set the flag, switch the timer off again and load nothing.
        m_session->tmrNext->setEnabled(true);
        QVERIFY(tick());
        QVERIFY(NextTimerArmed);
        QVERIFY(!m_session->tmrNext->isEnabled());
        QCOMPARE(LoadedStretch, 0);
        QVERIFY(TemporaryAnimationFiles().isEmpty());
    }

    // The clock gives seconds since midnight, so the elapsed time turns negative overnight: 3 -
    // 86395. The tick then moves the start to 3 - 20 = -17, which makes the elapsed time exactly
    // 20 s and not yet over. Half a second later it is 20.5 s, and the exercise ends.
    void aStretchAcrossMidnightEndsOnTheTickAfterTheReset()
    {
        loadExercises();
        m_clock.set(QDateTime(QDate(2026, 3, 2), QTime(23, 59, 55)));
        startSessionByRestore();
        QCOMPARE(AniStartTime, 86395.0);
        m_clock.set(QDateTime(QDate(2026, 3, 3), QTime(0, 0, 3)));
        QVERIFY(tick());
        QCOMPARE(AniStartTime, 3.0 - 20.0);
        QCOMPARE(LoadedStretch, 2);
        m_clock.advanceMs(500);
        QVERIFY(tick());
        QCOMPARE(LoadedStretch, 3);
    }

    void thePaceIsTheExerciseAndTheTimeLeft_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<double>("elapsed");
        QTest::addColumn<double>("show");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("fraction");
        QTest::newRow("just begun: the whole time left")
            << 1 << 0.0 << 20.0 << u"1 of 3 · 0:20 left"_qs << 0.0;
        // 0.25 s is left and is rounded up to 0:01, so 0:00 appears only when the time is really
        // up. The bar is not rounded.
        QTest::newRow("a part second left counts as a second")
            << 2 << 19.75 << 20.0 << u"2 of 3 · 0:01 left"_qs << 19.75 / 20.0;
        QTest::newRow("over: 0:00, the bar full") << 3 << 20.25 << 20.0 << u"3 of 3 · 0:00 left"_qs << 1.0;
        QTest::newRow("minutes and seconds") << 1 << 5.0 << 80.0 << u"1 of 3 · 1:15 left"_qs << 5.0 / 80.0;
        QTest::newRow("the clock went back past midnight: over")
            << 1 << -3.0 << 20.0 << u"1 of 3 · 0:00 left"_qs << 1.0;
        QTest::newRow("a damaged showing time, not a number: over")
            << 1 << 0.0 << double(NAN) << u"1 of 3 · 0:00 left"_qs << 1.0;
        // The text stops at 5940 minutes, which is 99 hours, so a huge value cannot overflow the
        // conversion to whole seconds.
        QTest::newRow("a damaged showing time, huge: shown as hours of minutes")
            << 1 << 0.0 << 1e30 << u"1 of 3 · 5940:00 left"_qs << 0.0;
        QTest::newRow("no exercise on show: nothing") << 0 << 5.0 << 20.0 << QString() << 0.0;
    }
    // The pace is computed from plain numbers without a session or clock, so values that a running
    // session would hardly reach can be tried directly.
    void thePaceIsTheExerciseAndTheTimeLeft()
    {
        QFETCH(int, number);
        QFETCH(double, elapsed);
        QFETCH(double, show);
        QFETCH(double, fraction);
        const SessionPace pace = MakeSessionPace(number, 3, elapsed, show);
        QTEST(pace.text(), "text");
        QCOMPARE(pace.fraction, fraction);
    }

    void theWholeBreakIsThisExerciseAndThoseToCome_data()
    {
        // Showing seconds of the catalogue's slots from 1 (0: no file there), the
        // exercises of a break; the break's seconds left as it begins, 5 s later, and once
        // the pacing has moved on to its second exercise.
        QTest::addColumn<QList<float>>("catalogue");
        QTest::addColumn<int>("perBreak");
        QTest::addColumn<bool>("debug");
        QTest::addColumn<int>("atStart");
        QTest::addColumn<int>("atSecond");
        QTest::addColumn<QString>("text");
        QTest::newRow("three of 20 s")
            << QList<float>{20, 20, 20} << 3 << false << 60 << 40 << u"Whole break · 1:00 left"_qs;
        QTest::newRow("lengths of their own, in the catalogue's order")
            << QList<float>{10, 20, 30, 40} << 3 << false << 60 << 50 << u"Whole break · 1:00 left"_qs;
        QTest::newRow("slots without a file are passed over")
            << QList<float>{10, 0, 30, 0, 50} << 3 << false << 90 << 80 << u"Whole break · 1:30 left"_qs;
        // Two files serve a break of three, so the first comes round again: 10 + 20 + 10 = 40.
        // Once the second is up, 20 + 10 = 30 is left.
        QTest::newRow("round the end of the catalogue to its start")
            << QList<float>{10, 20} << 3 << false << 40 << 30 << u"Whole break · 0:40 left"_qs;
        QTest::newRow("one exercise for a break of three: shown three times")
            << QList<float>{25} << 3 << false << 75 << 50 << u"Whole break · 1:15 left"_qs;
        // The last number is not used: the test returns before the second exercise, since there is
        // none.
        QTest::newRow("a break of one: this exercise alone")
            << QList<float>{20, 30} << 1 << false << 20 << 0 << u"Whole break · 0:20 left"_qs;
        QTest::newRow("minutes of breaks")
            << QList<float>{90, 90, 90} << 3 << false << 270 << 180 << u"Whole break · 4:30 left"_qs;
        // The second slot adds nothing to the sum, 20 + 0 + 20 = 40, but it still takes its turn
        // as the second exercise, after which 20 is left.
        QTest::newRow("a damaged showing time to come counts as none")
            << QList<float>{20, float(NAN), 20} << 3 << false << 40 << 20 << u"Whole break · 0:40 left"_qs;
        QTest::newRow("diagnostic mode: 5 seconds each, whatever the exercises say")
            << QList<float>{20, 30, 40} << 3 << true << 15 << 10 << u"Whole break · 0:15 left"_qs;
    }
    void theWholeBreakIsThisExerciseAndThoseToCome()
    {
        QFETCH(QList<float>, catalogue);
        QFETCH(int, perBreak);
        QFETCH(bool, debug);
        QFETCH(int, atStart);
        QFETCH(int, atSecond);
        DebugMode = debug;
        gSettings.NumStretches = int16_t(perBreak);
        // The walk begins at the catalogue's end, so that the break begins with slot 1.
        gSettings.CurrentStretch = MaxStretches;
        int files = 0;
        for (int i = 0; i < catalogue.size(); ++i) {
            // Zero means that no file is written and the slot stays empty. A showing time that is
            // not a number is unequal to zero, so its file is written.
            if (catalogue[i] == 0)
                continue;
            QVERIFY(!WriteExercise(m_program.path(), i + 1, 100, catalogue[i]).isEmpty());
            ++files;
        }
        // The count would be too high if files of an earlier row were still in the shared
        // directory.
        QCOMPARE(LoadStretchList(), files);
        startSessionByRestore();
        QCOMPARE(LoadedStretch, 1);
        QTEST(m_session->pace().breakText(), "text");
        QCOMPARE(m_session->pace().breakSecondsLeft, atStart);
        m_clock.advanceSeconds(5);
        QVERIFY(tick());
        QCOMPARE(m_session->pace().breakSecondsLeft, atStart - 5);
        // The exercise's own countdown is untouched by the break's.
        const int first = debug ? 5 : int(catalogue[0]);
        QCOMPARE(m_session->pace().secondsLeft, first - 5);
        if (perBreak < 2)
            return;
        // The first ends on the tick after its showing time; the second begins whole.
        m_clock.advanceMs((first - 5) * 1000 + 250);
        QVERIFY(tick());
        QCOMPARE(m_session->pace().number, 2);
        QCOMPARE(m_session->pace().breakSecondsLeft, atSecond);
    }

    // The four exercises have different lengths, 10, 20, 30 and 40 s, so each sum shows which
    // exercises were counted and a wrong one cannot pass unnoticed.
    void theWholeBreakFollowsAStepAndAChangeOfItsLength()
    {
        gSettings.NumStretches = 3;
        gSettings.CurrentStretch = MaxStretches;
        for (int i = 1; i <= 4; ++i)
            QVERIFY(!WriteExercise(m_program.path(), i, 100, float(10 * i)).isEmpty());
        QCOMPARE(LoadStretchList(), 4);
        startSessionByRestore();
        QCOMPARE(m_session->pace().breakSecondsLeft, 10 + 20 + 30);
        // A step forward shows the second as the break's second: the third to come.
        m_session->Step(+1);
        QCOMPARE(m_session->pace().number, 2);
        QCOMPARE(m_session->pace().breakSecondsLeft, 20 + 30);
        // A step back shows the first again, as the break's third and last.
        m_session->Step(-1);
        // The number counts what has been shown and not the position in the catalogue, so a step
        // back also raises it, from 2 to 3, while exercise 1 is on show.
        QCOMPARE(m_session->pace().number, 3);
        QCOMPARE(LoadedStretch, 1);
        QCOMPARE(m_session->pace().breakSecondsLeft, 10);
        QSignalSpy changes(m_session, &BreakSession::paceChanged);
        // Options may make the break longer while it runs: the tick after tells it.
        gSettings.NumStretches = 5;
        // The clock has not moved, so the exercise's own countdown is unchanged. The longer break
        // alone must bring the announcement: exercise 1 is now the third of five, with 20 s and 30
        // s still to come.
        QVERIFY(tick());
        QCOMPARE(changes.size(), 1);
        QCOMPARE(m_session->pace().breakSecondsLeft, 10 + 20 + 30);
        QCOMPARE(m_session->pace().breakText(), u"Whole break · 1:00 left"_qs);
    }

    void thePaceFollowsTheTicksOnceASecond_data()
    {
        QTest::addColumn<bool>("debug");
        QTest::addColumn<int>("seconds");
        QTest::newRow("20 seconds") << false << 20;
        QTest::newRow("diagnostic mode: 5 seconds, whatever the exercise says") << true << 5;
    }
    void thePaceFollowsTheTicksOnceASecond()
    {
        QFETCH(bool, debug);
        QFETCH(int, seconds);
        DebugMode = debug;
        gSettings.NumStretches = 3;
        loadExercises(3, 20.0f);
        startSessionByRestore();
        // The seconds are padded to two digits, so 5 reads 0:05.
        QCOMPARE(m_session->pace().text(),
                 QStringLiteral("1 of 3 · 0:%1 left").arg(seconds, 2, 10, QLatin1Char('0')));
        QCOMPARE(m_session->pace().fraction, 0.0);
        QSignalSpy changes(m_session, &BreakSession::paceChanged);
        int announced = seconds;
        // The loop includes the tick at exactly the full time, where 0 is left and the exercise is
        // still shown; the tick after the loop moves on.
        for (int ms = 250; ms <= seconds * 1000; ms += 250) {
            m_clock.advanceMs(250);
            QVERIFY(tick());
            // For 20 s, the tick at 250 ms leaves 19.75, shown as 20, with no announcement yet. At
            // 1000 ms it is 19, the first change, and the bar stands at 1/20 until the next
            // second.
            const int expected = int(std::ceil(seconds - ms / 1000.0));
            // Announced exactly when the shown second changes, not on every tick.
            QCOMPARE(changes.size(), seconds - expected);
            QCOMPARE(m_session->pace().secondsLeft, expected);
            // The bar moves with the text: as of the tick that showed this second.
            QCOMPARE(m_session->pace().fraction, double(seconds - expected) / seconds);
            announced = expected;
        }
        QCOMPARE(announced, 0);
        QCOMPARE(LoadedStretch, 2);
        m_clock.advanceMs(250);
        QVERIFY(tick());
        QCOMPARE(LoadedStretch, 3);
        QCOMPARE(m_session->pace().text(),
                 QStringLiteral("2 of 3 · 0:%1 left").arg(seconds, 2, 10, QLatin1Char('0')));
    }

    // The pause freezes the shown pace and does not clear it. The resume gives the exercise its
    // whole time again, so the five seconds already done are dropped and the text jumps from 0:15
    // to 0:20 in a single announcement.
    void thePaceStopsWhilePausedAndStartsOverWithTheResume()
    {
        gSettings.NumStretches = 3;
        loadExercises(3, 20.0f);
        startSessionByRestore();
        m_clock.advanceSeconds(5);
        QVERIFY(tick());
        QCOMPARE(m_session->pace().text(), u"1 of 3 · 0:15 left"_qs);
        QSignalSpy changes(m_session, &BreakSession::paceChanged);
        m_session->Pause();
        m_clock.advanceSeconds(10);
        QVERIFY(!tick());
        QCOMPARE(changes.size(), 0);
        QCOMPARE(m_session->pace().text(), u"1 of 3 · 0:15 left"_qs);
        m_session->Resume();
        QCOMPARE(changes.size(), 1);
        QCOMPARE(m_session->pace().text(), u"1 of 3 · 0:20 left"_qs);
        QCOMPARE(m_session->pace().fraction, 0.0);
    }

    // Unlike a pause, a minimise ends the session, so the number falls to 0 and the text is empty.
    // The spy is set up after that, so it would catch only changes made during the wait.
    void thePaceIsEmptyAndStillWhileWaitingMinimised()
    {
        gSettings.NumStretches = 3;
        loadExercises(3, 20.0f);
        startSessionByRestore();
        QVERIFY(!m_session->pace().text().isEmpty());
        m_window->setState(1);
        QCOMPARE(m_session->pace().text(), QString());
        QCOMPARE(m_session->pace().number, 0);
        QSignalSpy changes(m_session, &BreakSession::paceChanged);
        m_clock.advanceSeconds(60);
        QVERIFY(!tick());
        QCOMPARE(changes.size(), 0);
    }
};

// NextStretch shows the busy pointer, which needs a GUI application; no window is shown.
QTEST_GUILESS_MAIN(TestSession)
#include "test_session.moc"
