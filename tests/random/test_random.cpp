// A randomised day at the desk: thousands of random clicks, keys, activations,
// minimises and restores, second copies and clock jumps on the main window,
// with every modal form that opens answered at random. After every step: no
// pacing tick ran inside another, at most one temporary animation file, the
// settings file holds exactly the six keys of "Setup", and the log holds one
// prompt record per closed prompt, every other record one of a break begun another
// way. Fixed seeds; a failure names its seed and step.
#include "app/startup.h"
#include "content/animation.h"
#include "content/answerlog.h"
#include "content/catalogue.h"
#include "content/programstate.h"
#include "controls/activationhook.h"
#include "controls/check3d.h"
#include "controls/numericfield.h"
#include "exercisefixture.h"
#include "fakes.h"
#include "forms/frmcontrol.h"
#include "forms/frmdone.h"
#include "forms/frmmainmenu.h"
#include "forms/frmoptions.h"
#include "logrecords.h"
#include "modal.h"
#include "shell/globals.h"
#include "shell/inifile.h"
#include "shell/settings.h"
#include "shell/timercontrol.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <optional>

// Qt's hook around every signal emission (exported by QtCore, declared in its
// private headers). A slot connected to tick runs after the form's own handler has
// returned, so only a hook at the emission itself sees one tick inside another.
struct QSignalSpyCallbackSet
{
    using BeginCallback = void (*)(QObject *caller, int signalIndex, void **argv);
    using EndCallback = void (*)(QObject *caller, int signalIndex);
    // Qt reads the set by its layout, so these four pointers must keep the order and types of Qt's
    // own declaration. A null pointer is passed over.
    BeginCallback signal_begin_callback;
    BeginCallback slot_begin_callback;
    EndCallback signal_end_callback;
    EndCallback slot_end_callback;
};
// Qt keeps the pointer rather than a copy, so the set has to live as long as it is registered.
// Null takes the hook away.
Q_CORE_EXPORT void qt_register_signal_spy_callbacks(QSignalSpyCallbackSet *callbackSet);

namespace {
// The one object whose emissions are counted. While it is null the callbacks count nothing.
QObject *g_watchedTimer = nullptr;
int g_tickDepth = 0;
// The greatest depth since the row began. It does not go down when a tick ends, so a nested tick
// is still seen by a check made long after it.
int g_deepestTick = 0;
int g_ticks = 0;

// Runs before the slots of each signal in the program, so it turns other callers away first. The
// signal index is ignored: any signal of the watched timer counts as a tick.
void tickBegins(QObject *caller, int, void **)
{
    if (caller != g_watchedTimer)
        return;
    ++g_ticks;
    // A tick alone takes the depth to 1 and back to 0. If a slot runs an event loop and the timer
    // fires in it, the second emission starts before the first has ended and the depth reaches 2.
    g_deepestTick = std::max(g_deepestTick, ++g_tickDepth);
}
void tickEnds(QObject *caller, int)
{
    if (caller == g_watchedTimer)
        --g_tickDepth;
}
// The slot callbacks stay null: an emission ends only after its directly connected slots have
// returned, so the signal pair alone brackets a whole tick.
QSignalSpyCallbackSet g_tickHook{tickBegins, nullptr, tickEnds, nullptr};

const QStringList SetupKeys{QStringLiteral("Interval"),       QStringLiteral("NumStretches"),
                            QStringLiteral("CurrentStretch"), QStringLiteral("Sound"),
                            QStringLiteral("Warning"),        QStringLiteral("WarningSound")};

// The keys of section "Setup" as the file holds them, in file order.
QStringList setupKeysIn(const QByteArray &contents)
{
    // A list and not a set, so that a key written twice appears twice and the caller can tell by
    // the count.
    QStringList keys;
    bool inSetup = false;
    for (QByteArray line : contents.split('\n')) {
        line = line.trimmed();
        if (line.startsWith('[')) {
            // Any other section header switches collecting off again, so keys of the same name
            // elsewhere in the file are not taken.
            inSetup = line == "[Setup]";
            continue;
        }
        const qsizetype eq = line.indexOf('=');
        // A line that begins with the equals sign has no key and is left out, as is a line without
        // one.
        if (inSetup && eq > 0)
            keys << QString::fromLatin1(line.left(eq));
    }
    return keys;
}
} // namespace

// Each data row is a complete run: it resets the program's state, builds the window, takes its
// steps with a check after each, then exits and tears down. Modal forms run event loops of their
// own inside a step, so their answers arrive through answerAtRandom while randomStep is still on
// the stack.
class TestRandom : public QObject, protected FakeServices
{
    Q_OBJECT

private:
    QTemporaryDir m_program;
    // Exists only while a row runs; the row creates and deletes it.
    frmMainMenu *w = nullptr;
    // All choices draw from this one generator, so adding, removing or reordering a draw changes
    // everything that follows it for the same seed.
    QRandomGenerator m_rng;
    quint32 m_seed = 0;
    int m_step = 0;
    // Counted from the prompts' finished signal, independently of the log, which is then compared
    // with it.
    int m_promptsClosed = 0;
    int m_endPointWaits = 0; // probe polls that found the pacing waiting for the end point
    // Clears itself when the prompt is destroyed, so a new prompt at the same address is still
    // taken for a new one.
    QPointer<QWidget> m_prompt;
    QString m_failure;
    // Optional so that the answering can start and end within a row, before the window is deleted.
    std::optional<ModalAnswer> m_answers;
    QTimer m_waitProbe;
    QStringList m_lastActions;

    // Gives 0 to n - 1; n must be above zero.
    int pick(int n) { return int(m_rng.bounded(n)); }
    bool chance(int percent) { return pick(100) < percent; }
    void note(const QString &action)
    {
        m_lastActions << action;
        // A thousand steps would make the message unreadable, so only the latest twelve actions
        // are kept.
        if (m_lastActions.size() > 12)
            m_lastActions.removeFirst();
    }

    QString where() const
    {
        return QStringLiteral("seed %1, step %2, last actions: %3")
            .arg(m_seed)
            .arg(m_step)
            .arg(m_lastActions.join(u", "));
    }

    void fail(const QString &what)
    {
        // Only the first failure is kept, since later ones often follow from it. It is recorded
        // and not raised here: a QVERIFY in a helper would return from that helper alone, with
        // modal forms perhaps still open above the step.
        if (m_failure.isEmpty())
            m_failure = what + QStringLiteral(" (") + where() + u')';
    }

    static int tempFiles()
    {
        // Counts matching files whoever wrote them, so the run needs a temporary directory that no
        // other run is using at the same time.
        return QDir(QDir::tempPath()).entryList({QStringLiteral("KNT*.tmp")}, QDir::Files).size();
    }

    // What holds at any moment outside NextStretch and ShowStretch.
    void checkAlways()
    {
        if (g_deepestTick > 1)
            fail(QStringLiteral("a pacing tick ran inside another"));
        if (tempFiles() > 1)
            fail(QStringLiteral("%1 temporary animation files").arg(tempFiles()));
    }

    // What holds between steps, with no form open.
    void checkBetweenSteps()
    {
        checkAlways();
        // The row starts without a settings file, so until the program first writes one there is
        // nothing to check.
        if (QFileInfo::exists(IniPath)) {
            QFile ini(IniPath);
            if (!ini.open(QIODevice::ReadOnly))
                fail(QStringLiteral("the settings file cannot be read"));
            QStringList keys = setupKeysIn(ini.readAll());
            // The count catches a key written twice, the sets a missing or unknown one. The order
            // of the keys does not matter.
            if (keys.size() != SetupKeys.size() ||
                QSet<QString>(keys.begin(), keys.end()) != QSet<QString>(SetupKeys.begin(), SetupKeys.end()))
                fail(QStringLiteral("the settings file holds the keys %1").arg(keys.join(u' ')));
        }
        QFile logFile(AnswerLogPath());
        // A log that cannot be opened counts as empty, which is right only as long as no prompt
        // has been closed.
        const QByteArray log = logFile.open(QIODevice::ReadOnly) ? logFile.readAll() : QByteArray();
        const qint64 logged = PromptRecords(log).size();
        // Both sides are in bytes: after three closed prompts the prompt records must fill exactly
        // three times LogRecordLength.
        if (logged != qint64(m_promptsClosed) * LogRecordLength)
            fail(QStringLiteral("%1 bytes of prompt records after %2 closed prompts")
                     .arg(logged)
                     .arg(m_promptsClosed));
        for (const qint16 code : LogCodes(log))
            if (!IsPromptCode(code) && (code < LogCode::StretchNow || code > LogCode::Woken))
                fail(QStringLiteral("a record of code %1 in the log").arg(code));
        if (QApplication::activeModalWidget())
            fail(QStringLiteral("a modal form stayed open: ") +
                 QApplication::activeModalWidget()->objectName());
        // No message is expected at all, not even after unusable text in the options form.
        if (!m_messages.shown.isEmpty())
            fail(QStringLiteral("a message was shown: ") + m_messages.texts().join(u" | "));
        if (w && w->tmrPop->isEnabled() && w->WindowStateCode() != 1)
            fail(QStringLiteral("tmrPop runs while the window is not minimised"));
    }

    void jumpClock()
    {
        // Eight draws in ten move the clock by less than 30 seconds, one by 0 to 89 minutes, and
        // one by a day back or a week forward with equal chance.
        switch (pick(10)) {
        case 0:
            m_clock.advanceSeconds(qint64(pick(90)) * 60);
            note(QStringLiteral("clock +minutes"));
            break;
        case 1:
            if (chance(50)) {
                m_clock.advanceSeconds(-86400);
                note(QStringLiteral("clock back a day"));
            } else {
                m_clock.advanceSeconds(7 * 86400);
                note(QStringLiteral("clock forward a week"));
            }
            break;
        default:
            m_clock.advanceMs(pick(30000));
            note(QStringLiteral("clock +ms"));
        }
    }

    void activation()
    {
        const int wParam = pick(2);
        note(QStringLiteral("activation %1").arg(wParam));
        // Sends the hook's signal directly, with 0 for the application losing activation and 1 for
        // gaining it, so no real window switch is needed.
        emit w->MsgBlaster1->message(ActivationHook::WM_ACTIVATEAPP, wParam);
    }

    // One random thing done to a modal form; true when it was meant to close it.
    void answerAtRandom(QWidget *modal)
    {
        // Only the checks that hold at any moment: with a form open, the log and the modal widget
        // are not yet in their state between steps.
        checkAlways();
        const QString name = modal->objectName();
        // Each prompt lives on the stack of its caller, often at the same address as the last.
        if (name == QLatin1String("frmControl") && m_prompt != modal) {
            m_prompt = modal;
            // Connected once for each prompt, though this method may see the same prompt many
            // times before it closes; a second connection would count its closing twice.
            connect(static_cast<QDialog *>(modal), &QDialog::finished, this, [this] { ++m_promptsClosed; });
        }
        // Now and then time passes or the activation changes while the form is up.
        switch (pick(6)) {
        // Three draws in six disturb the program and return without answering the form.
        case 0:
            jumpClock();
            return;
        case 1:
            activation();
            return;
        case 2:
            note(QStringLiteral("second copy"));
            w->SecondCopyStarted();
            // Then a taskbar click on the main window behind the prompt.
            if (name == QLatin1String("frmControl")) {
                note(QStringLiteral("restore behind the prompt"));
                w->setWindowState(Qt::WindowNoState);
            }
            return;
        default:
            break;
        }
        if (name == QLatin1String("frmControl")) {
            static const int choices[] = {1, 3, 4, 6};
            if (chance(25)) {
                static const Qt::Key keys[] = {Qt::Key_Tab, Qt::Key_Space, Qt::Key_Escape, Qt::Key_Return};
                const Qt::Key key = keys[pick(4)];
                note(QStringLiteral("prompt key %1").arg(key));
                // The key goes to the widget with the focus, so a Tab in one call decides which
                // button a later Space or Return reaches.
                QTest::keyClick(modal->focusWidget() ? modal->focusWidget() : modal, key);
            } else {
                const int choice = choices[pick(4)];
                note(QStringLiteral("prompt %1").arg(choice));
                // The button is used without a check, so the prompt must have a cmdDelay child for
                // each of the numbers in choices.
                modal->findChild<QPushButton *>(QStringLiteral("cmdDelay_%1").arg(choice))->click();
            }
        } else if (name == QLatin1String("frmDone")) {
            note(QStringLiteral("notice OK"));
            if (chance(50))
                static_cast<frmDone *>(modal)->cmdOK->click();
            else
                QTest::keyClick(modal, Qt::Key_Return);
        } else if (auto *options = qobject_cast<frmOptions *>(modal)) {
            answerOptions(options);
        } else {
            note(QStringLiteral("closed ") + name);
            // Any form not known above is closed, so that its event loop ends and the step can go
            // on.
            modal->close();
        }
    }

    void answerOptions(frmOptions *options)
    {
        // Usable numbers mixed with zero, negative, very large and non-numeric text, as a user
        // might type them.
        static const char *minutes[] = {"1", "2", "30", "0", "-4", "abc", "999", "12abc"};
        static const char *stretches[] = {"1", "2", "3", "0", "-1", "x"};
        // Three draws in seven edit a field and leave the form open, so several edits can pile up
        // before it is left; two leave by Cancel or Esc, two by OK.
        switch (pick(7)) {
        case 0:
            note(QStringLiteral("options minutes"));
            options->txtInterval->setText(QString::fromLatin1(minutes[pick(8)]));
            return;
        case 1:
            note(QStringLiteral("options stretches"));
            options->txtNumStretch->setText(QString::fromLatin1(stretches[pick(6)]));
            return;
        case 2:
            note(QStringLiteral("options sound"));
            QTest::mouseClick(chance(50) ? options->chkSound : options->chkWarningSound, Qt::LeftButton);
            return;
        case 3:
            note(QStringLiteral("options Cancel"));
            options->cmdCancel->click();
            return;
        case 4:
            note(QStringLiteral("options Esc"));
            QTest::keyClick(options, Qt::Key_Escape);
            return;
        default:
            note(QStringLiteral("options OK"));
            options->cmdOK->click();
        }
    }

    void probeEndPointWait()
    {
        // The probe's timer also fires inside the event loops of modal forms. The count is only
        // reported at the end, not checked.
        if (w && w->session->waitingForEnd())
            ++m_endPointWaits;
    }

    void clickIfUsable(QPushButton *b, const QString &what)
    {
        // A button out of reach is passed over without a note, so the action list names only
        // clicks that were made.
        if (w->WindowStateCode() == 0 && b->isEnabled()) {
            note(what);
            QTest::mouseClick(b, Qt::LeftButton);
        }
    }

    void randomStep()
    {
        // A break mostly plays on; a wait mostly ends in a prompt or a restore.
        if (chance(35)) {
            runAWhile();
            return;
        }
        // Reached in 65 steps of 100; a minimised window then takes this branch in 40 of those,
        // about 26 in all.
        if (w->WindowStateCode() == 1 && chance(40)) {
            if (chance(30)) {
                note(QStringLiteral("restore"));
                w->setWindowState(Qt::WindowNoState);
            } else if (w->tmrPop->isEnabled()) {
                note(QStringLiteral("break due, tmrPop tick"));
                // One second past the due time: with 2 minutes left the clock moves 121 seconds. A
                // break already overdue gives a negative count, which is raised to 0 and moves it
                // 1 second.
                m_clock.advanceSeconds(qint64(std::max<int>(w->schedule->minutesToBreak(), 0)) * 60 + 1);
                w->schedule->Tick();
            }
            // Lets queued events take effect before the checks that follow the step.
            QCoreApplication::processEvents();
            return;
        }
        // Sixteen equal draws: Next, a clock jump and the run in the default case have two each,
        // the others one.
        switch (pick(16)) {
        case 0:
        case 1:
            clickIfUsable(w->cmdNext, QStringLiteral("Next"));
            break;
        case 2:
            clickIfUsable(w->cmdPrev, QStringLiteral("Previous"));
            break;
        case 3:
            clickIfUsable(w->cmdDone, QStringLiteral("End this Session"));
            break;
        case 4:
            clickIfUsable(w->cmdOptions, QStringLiteral("Options"));
            break;
        case 5: {
            static const Qt::Key keys[] = {Qt::Key_N, Qt::Key_P, Qt::Key_O, Qt::Key_S};
            if (w->WindowStateCode() == 0) {
                const Qt::Key key = keys[pick(4)];
                note(QStringLiteral("Alt key %1").arg(key));
                QTest::keyClick(w, key, Qt::AltModifier);
            }
            break;
        }
        case 6:
            if (w->WindowStateCode() == 0) {
                note(QStringLiteral("Tab or Return"));
                QTest::keyClick(w->focusWidget() ? w->focusWidget() : w,
                                chance(50) ? Qt::Key_Tab : Qt::Key_Return);
            }
            break;
        case 7:
            activation();
            break;
        case 8:
            note(QStringLiteral("minimise"));
            w->setWindowState(Qt::WindowMinimized);
            break;
        case 9:
            note(QStringLiteral("restore"));
            w->setWindowState(Qt::WindowNoState);
            break;
        case 10:
            note(QStringLiteral("second copy"));
            w->SecondCopyStarted();
            break;
        case 11:
        case 12:
            jumpClock();
            break;
        case 13:
            // The waiting schedule's own tick, as tmrPop delivers it.
            if (w->tmrPop->isEnabled()) {
                note(QStringLiteral("tmrPop tick"));
                w->schedule->Tick();
            }
            break;
        default:
            runAWhile();
        }
        QCoreApplication::processEvents();
    }

    // Lets the program's own timers and the animation run until the next pacing tick,
    // with the stretch's time often up by then.
    void runAWhile()
    {
        note(QStringLiteral("run"));
        if (chance(30))
            m_clock.advanceSeconds(4);
        if (w->tmrNext->isEnabled()) {
            QSignalSpy tick(w->tmrNext, &TimerControl::tick);
            // Returns at the first tick or after 100 ms of real time. Running out of time is no
            // failure, as the timer may be stopped meanwhile. The fake clock does not move during
            // the wait.
            tick.wait(100);
        }
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_program.isValid());
        // Four exercises, written with the pairs 2 and 3, 4 and 6, 6 and 9, 8 and 12. They are
        // shared by all rows, and each row expects to load exactly four.
        for (int i = 1; i <= 4; ++i)
            QVERIFY(!WriteExercise(m_program.path(), i * 2, 100, float(i * 3)).isEmpty());
        m_waitProbe.setInterval(1);
        connect(&m_waitProbe, &QTimer::timeout, this, &TestRandom::probeEndPointWait);
    }

    void aDayOfRandomUse_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<int>("steps");
        // The seeds are tests/random/CMakeLists.txt's; CTest runs each row on its own.
        for (const quint32 seed : {KINETRA_RANDOM_SEEDS})
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed << 1000;
    }
    void aDayOfRandomUse()
    {
        QFETCH(quint32, seed);
        QFETCH(int, steps);
        m_seed = seed;
        // Seeded anew for each row, so a row draws the same numbers whether it runs alone or after
        // others.
        m_rng.seed(seed);
        m_step = 0;
        m_promptsClosed = 0;
        m_endPointWaits = 0;
        m_prompt.clear();
        m_messages = FakeMessages();
        m_failure.clear();
        m_lastActions.clear();
        g_deepestTick = g_tickDepth = g_ticks = 0;
        m_clock.set(QDateTime(QDate(2026, 3, 2), QTime(9, 0, 0)));

        // Must name a directory of the test's own, because the settings file in it is deleted
        // below. Unset, it would put the file in the current directory.
        const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
        ResetProgramState();
        ProgramDir = WriteDir = m_program.path();
        IniPath = QDir(config).filePath(INI_NAME);
        QFile::remove(IniPath);
        // The count of closed prompts starts at zero, so the log has to start empty as well.
        QFile::remove(AnswerLogPath());
        QFile::remove(RecordFileWritePath());
        // A short interval and few stretches, so that many breaks begin and end within one run.
        gSettings.Interval = 2;
        gSettings.NumStretches = 2;
        QCOMPARE(LoadStretchList(), 4);

        w = new frmMainMenu(services());
        // Short ticks, so that a bounded run sees many of them.
        w->tmrNext->setInterval(10);
        g_watchedTimer = w->tmrNext;
        qt_register_signal_spy_callbacks(&g_tickHook);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        NextTimerArmed = false;
        w->setWindowState(Qt::WindowMinimized);
        w->tmrNext->setEnabled(true);
        m_waitProbe.start();
        // In place before the first step: a modal form that nobody answers would keep the step in
        // its event loop for good.
        m_answers.emplace(answerModal(
            ModalTarget::any(), [this](QWidget *modal) { answerAtRandom(modal); }, Answering::Every));

        // Stops at the first failure. After a full run of 1000 steps m_step is 1001, so a failure
        // during the exit names that step.
        for (m_step = 1; m_step <= steps && m_failure.isEmpty(); ++m_step) {
            randomStep();
            checkBetweenSteps();
        }

        // Exit: nothing is left behind.
        if (w->WindowStateCode() == 1)
            w->setWindowState(Qt::WindowNoState);
        QCoreApplication::processEvents();
        note(QStringLiteral("Exit"));
        QTest::mouseClick(w->cmdQuit, Qt::LeftButton);
        // Between steps one temporary file is allowed; after the exit there must be none.
        if (tempFiles() != 0)
            fail(QStringLiteral("a temporary animation file outlived the exit"));
        // Only now, so that a form opened by the exit click is still answered.
        m_answers.reset();
        m_waitProbe.stop();
        // Before the window goes: the timer's destroyed signal would otherwise count as a tick,
        // and the watched pointer would outlast the timer.
        qt_register_signal_spy_callbacks(nullptr);
        g_watchedTimer = nullptr;
        delete w;
        w = nullptr;
        // Closing the window ended the program's loop; take that back for the next seed.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        // A new run of the main loop clears the quit state, which would make later event loops
        // return at once; the zero timer then ends this run straight away.
        QCoreApplication::exec();

        // Tested only after the teardown, so a failed row leaves no window, hook or answering to
        // the next.
        QVERIFY2(m_failure.isEmpty(), qPrintable(m_failure));
        // Without a single tick the check for nested ticks would pass while proving nothing.
        QVERIFY2(g_ticks > 0, qPrintable(where()));
        qInfo("seed %u: %d pacing ticks, %d polls during end-point waits, %d prompts answered", seed, g_ticks,
              m_endPointWaits, m_promptsClosed);
    }
};

QTEST_MAIN(TestRandom)
#include "test_random.moc"
