// The status icon beside the main window, with fake services and the fake clock:
// its tool tip follows the schedule tick by tick and the session exercise by
// exercise, and its menu does what the open forms allow.
#include "app/trayicon.h"
#include "content/catalogue.h"
#include "exercisefixture.h"
#include "fakes.h"
#include "forms/frmcontrol.h"
#include "forms/frmmainmenu.h"
#include "forms/frmoptions.h"
#include "forms/frmpreferences.h"
#include "modal.h"
#include "shell/autostart.h"
#include "shell/desktopsettings.h"
#include "shell/globals.h"
#include "shell/settings.h"
#include "shell/timercontrol.h"
#include "windowstate.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QtTest>

// Drives a real main window and status icon by hand: make() builds both on fake services,
// waitMinimised() starts the wait, m_clock moves the time and popTick() lets the schedule see it.
// The outcome is read from tip(), the menu's actions and the window's state and timers. Settings a
// test changes and the fakes it wants in use have to be set before make(). init() and cleanup()
// put shared state back around each test, since the settings and fakes outlive a single one.
class TestIcon : public QObject, protected FakeServices
{
    Q_OBJECT

private:
    QTemporaryDir m_program;
    FakeBusy m_busy;
    // services() reads this when make() calls it, so a test that wants the busy check sets it
    // first. Left false, the program gets a null pointer and runs without one.
    bool m_withBusy = false;
    frmMainMenu *w = nullptr;
    TrayIcon *tray = nullptr;

    FakeIdleTime m_idle;
    // Starts from the shared fakes and puts this class's own in for busy and idle. The two calls
    // in make() hand out pointers to the same two, so window and icon see one state.
    Services services()
    {
        Services s = FakeServices::services();
        s.busy = m_withBusy ? &m_busy : nullptr;
        s.idle = &m_idle;
        return s;
    }

    // The order matters: the exercise files are written before the list is read, and the window
    // exists before the icon, which is made from the window's cycle.
    void make()
    {
        for (int i = 1; i <= 3; ++i)
            QVERIFY(!WriteExercise(m_program.path(), i).isEmpty());
        LoadStretchList();
        w = new frmMainMenu(services());
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        tray = new TrayIcon(*w->cycle, services());
        QCoreApplication::processEvents();
    }

    // A tick of tmrPop as its timer gives it, the icon's refresh included.
    void popTick()
    {
        // The signal is emitted by hand, so no real time has to pass and the tick comes even while
        // the timer is stopped.
        emit w->tmrPop->tick();
        QCoreApplication::processEvents();
    }

    QString tip() const { return tray->icon()->toolTip(); }

    // Minimising is what starts the wait for the next break. Window state code 1 is minimised, 0
    // restored.
    void waitMinimised()
    {
        SetWindowState(w, Qt::WindowMinimized);
        QCoreApplication::processEvents();
        QCOMPARE(w->WindowStateCode(), 1);
    }

private slots:
    // The clock starts at 10:00, so with the usual wait of 30 minutes the tool tips name 10:30.
    // The C locale gives the 24 hour form and takes back what theTimeIsGivenInTheUsersLocale sets.
    void init()
    {
        QVERIFY(m_program.isValid());
        UseFreshProgramDir(m_program.path());
        NextTimerArmed = true;
        gSettings.Sound = FlagFalse;
        gSettings.WarningSound = FlagFalse;
        m_messages = FakeMessages();
        m_busy = FakeBusy();
        m_withBusy = false;
        m_idle = FakeIdleTime();
        m_clock.set(QDateTime(QDate(2026, 3, 2), QTime(10, 0, 0)));
        QLocale::setDefault(QLocale::c());
    }

    // The icon goes first because it was made from the window's cycle. Both pointers are null when
    // a test ended before make() built them, and deleting a null icon does nothing.
    void cleanup()
    {
        delete tray;
        tray = nullptr;
        if (w) {
            w->close();
            delete w;
            w = nullptr;
        }
        QFile::remove(AutostartPath());
        // A window left open would spill into the next test, so one still visible is reported
        // here, under the test that left it.
        for (QWidget *t : QApplication::topLevelWidgets())
            QVERIFY2(!t->isVisible(), qPrintable(t->objectName()));
    }

    // Minutes are rounded up: after 61 s there are 1739 s left, a little under 29 minutes, shown
    // as 29. With exactly 60 s left it is 1 minute; with 30 s the number gives way to words.
    void theToolTipCountsDownWithTheSchedulesTicks_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("expected");
        QTest::newRow("just minimised") << 0 << "Next stretch in 30 minutes (at 10:30)";
        QTest::newRow("a part of a minute counts as a minute")
            << 61 << "Next stretch in 29 minutes (at 10:30)";
        QTest::newRow("the last whole minute is singular")
            << 29 * 60 << "Next stretch in 1 minute (at 10:30)";
        QTest::newRow("less than a minute left")
            << 29 * 60 + 30 << "Next stretch in less than a minute (at 10:30)";
    }

    void theToolTipCountsDownWithTheSchedulesTicks()
    {
        QFETCH(int, seconds);
        make();
        waitMinimised();
        m_clock.advanceSeconds(seconds);
        popTick();
        QTEST(tip(), "expected");
    }

    void theClockAloneChangesNothingUntilTheNextTick()
    {
        make();
        waitMinimised();
        QCOMPARE(tip(), QStringLiteral("Next stretch in 30 minutes (at 10:30)"));
        // The icon has no timer of its own: the waiting program wakes no more often.
        m_clock.advanceSeconds(10 * 60);
        QCoreApplication::processEvents();
        QCOMPARE(tip(), QStringLiteral("Next stretch in 30 minutes (at 10:30)"));
        popTick();
        QCOMPARE(tip(), QStringLiteral("Next stretch in 20 minutes (at 10:30)"));
    }

    void theTimeIsTheClocksOwn_data()
    {
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QString>("expected");
        QTest::newRow("a zone half an hour off UTC")
            << QDateTime(QDate(2026, 3, 2), QTime(10, 0), QTimeZone("Asia/Kolkata"))
            << "Next stretch in 30 minutes (at 10:30)";
        // 01:50 plus 30 minutes would be 02:20, but the clock jumps from 02:00 to 03:00 that
        // night, so the break is at 03:20.
        QTest::newRow("a wait across the spring change ends an hour later on the clock")
            << QDateTime(QDate(2026, 3, 29), QTime(1, 50), QTimeZone("Europe/Berlin"))
            << "Next stretch in 30 minutes (at 03:20)";
        // 00:50 UTC is 02:50 summer time. Half an hour later it is 01:20 UTC, and with the clock
        // back at winter time that reads 02:20.
        QTest::newRow("a wait across the autumn change ends an hour earlier on the clock")
            // 02:50 summer time, the first of the two 02:50s.
            << QDateTime(QDate(2026, 10, 25), QTime(0, 50), Qt::UTC).toTimeZone(QTimeZone("Europe/Berlin"))
            << "Next stretch in 30 minutes (at 02:20)";
    }

    void theTimeIsTheClocksOwn()
    {
        QFETCH(QDateTime, start);
        QVERIFY(start.isValid());
        m_clock.set(start);
        make();
        waitMinimised();
        QTEST(tip(), "expected");
    }

    void theTimeIsGivenInTheUsersLocale()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        make();
        waitMinimised();
        // The United States' short format: "10:30 AM", whatever space it puts before the AM.
        QVERIFY2(QRegularExpression(QStringLiteral("^Next stretch in 30 minutes \\(at 10:30\\s?AM\\)$"),
                                    QRegularExpression::UseUnicodePropertiesOption)
                     .match(tip())
                     .hasMatch(),
                 qPrintable(tip()));
    }

    void anIntervalOfZeroMeansNoBreaks()
    {
        gSettings.Interval = 0;
        make();
        waitMinimised();
        QCOMPARE(tip(), QStringLiteral("No breaks: the interval is 0"));
        popTick();
        QCOMPARE(tip(), QStringLiteral("No breaks: the interval is 0"));
    }

    void aHeldBreakSaysWhyItWaits()
    {
        QString reason = QStringLiteral("camera in use");
        // The answer reads reason by reference, so a later change of the variable is what the next
        // question gets.
        m_busy.answer = [&reason] { return reason; };
        m_withBusy = true;
        make();
        waitMinimised();
        m_clock.advanceSeconds(30 * 60 + 5);
        popTick();
        QCOMPARE(tip(), QStringLiteral("Break waits: camera in use"));
        reason = QStringLiteral("microphone in use");
        // 30 s after the first question the old reason still stands, though it has changed.
        // Another 30 s complete the minute, and the new one shows.
        m_clock.advanceSeconds(30);
        popTick();
        QCOMPARE(tip(), QStringLiteral("Break waits: camera in use")); // asked again only after a minute
        m_clock.advanceSeconds(30);
        popTick();
        QCOMPARE(tip(), QStringLiteral("Break waits: microphone in use"));
        // Restored, the window ends the wait and its reason.
        SetWindowState(w, Qt::WindowNoState);
        QCoreApplication::processEvents();
        QVERIFY(!tip().startsWith(QStringLiteral("Break waits")));
        // The lambda refers to a local variable, and cleanup() still closes the window after this
        // method has returned.
        m_busy.answer = nullptr;
    }

    void duringABreakItShowsWhichExerciseOfHowMany()
    {
        gSettings.NumStretches = 2;
        make();
        waitMinimised();
        QVERIFY(tray->actStretchNow->isEnabled());
        tray->actStretchNow->trigger();
        QCoreApplication::processEvents();
        QCOMPARE(w->WindowStateCode(), 0);
        QVERIFY(w->tmrNext->isEnabled());
        QCOMPARE(tip(), QStringLiteral("Stretch 1 of 2: ") + w->lblTitle->text());
        QVERIFY(!w->lblTitle->text().isEmpty());
        // No second session while one plays.
        QVERIFY(!tray->actStretchNow->isEnabled());

        const QString first = w->lblTitle->text();
        QTest::mouseClick(w->cmdNext, Qt::LeftButton);
        QCoreApplication::processEvents();
        QVERIFY(w->lblTitle->text() != first);
        QCOMPARE(tip(), QStringLiteral("Stretch 2 of 2: ") + w->lblTitle->text());
        // Steps by hand past the break's number stay at its last.
        QTest::mouseClick(w->cmdNext, Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(tip(), QStringLiteral("Stretch 2 of 2: ") + w->lblTitle->text());

        w->cmdDone->click();
        QCoreApplication::processEvents();
        QCOMPARE(tip(), QStringLiteral("Next stretch in 30 minutes (at 10:30)"));
    }

    void whileThePromptIsOpenTheMenuStartsNothing()
    {
        make();
        waitMinimised();
        m_clock.advanceSeconds(30 * 60 + 1);
        // Collected inside the prompt and compared after it: a failed check in the callback would
        // leave just the callback, with the prompt still open and popTick() waiting for it.
        QStringList enabledMeanwhile;
        QString tipMeanwhile;
        // The answer is arranged before the tick, since popTick() returns when the prompt is
        // closed.
        const ModalAnswer answer = answerModal<frmControl>([&](frmControl *prompt) {
            // Told by the schedule, not only when a panel opens the menu.
            QCoreApplication::processEvents();
            for (QAction *a : tray->menu()->actions())
                if (!a->isSeparator() && a->isEnabled())
                    enabledMeanwhile << a->text();
            tipMeanwhile = tip();
            // A stale menu of a panel is no way around it either.
            tray->actStretchNow->setEnabled(true);
            // Enabled by force and triggered, the action must still start nothing. State code 1
            // afterwards shows that the window was not restored for a session.
            tray->actStretchNow->trigger();
            // The fifth delay button gives five minutes: from 10:30:01 that is 10:35, as the tool
            // tip says below.
            prompt->cmdDelay[4]->click();
        });
        popTick();
        QVERIFY(answer.answered());
        QCOMPARE(enabledMeanwhile, QStringList{QStringLiteral("Start at &Log-in")});
        QCOMPARE(tipMeanwhile, QStringLiteral("Kinetra: time to stretch"));
        QCOMPARE(w->WindowStateCode(), 1);
        QCOMPARE(tip(), QStringLiteral("Next stretch in 5 minutes (at 10:35)"));
        QVERIFY(tray->actStretchNow->isEnabled());
        QVERIFY(tray->actOptions->isEnabled());
        QVERIFY(tray->actExit->isEnabled());
    }

    // While Options are open tmrPop stands still, so its tick cannot bring a prompt over the form.
    // Cancel lets it run again, with the window still minimised and no session begun.
    void optionsWhileWaitingHoldTheBreakOff()
    {
        make();
        waitMinimised();
        bool popHeld = false;
        bool loaded = false;
        const ModalAnswer answer = answerModal<frmOptions>([&](frmOptions *options) {
            popHeld = !w->tmrPop->isEnabled();
            loaded = OptionsLoaded && !tray->actOptions->isEnabled();
            options->cmdCancel->click();
        });
        tray->actOptions->trigger();
        QVERIFY(answer.answered());
        QVERIFY(popHeld);
        QVERIFY(loaded);
        QVERIFY(w->tmrPop->isEnabled());
        QCOMPARE(w->WindowStateCode(), 1);
        QVERIFY(!w->tmrNext->isEnabled());
    }

    // A break that falls due while Options hold it names no time that has passed.
    void aBreakHeldByOptionsSaysWhatItWaitsFor()
    {
        make();
        waitMinimised();
        QString before;
        QString due;
        const ModalAnswer answer = answerModal<frmOptions>([&](frmOptions *options) {
            // With tmrPop stopped there is no tick to bring the tool tip up to date, so the test
            // refreshes it itself.
            tray->refresh();
            before = tip();
            // This makes it 10:31, a minute past the time the first text named. The text must
            // change to the reason and not go on naming 10:30.
            m_clock.advanceSeconds(31 * 60);
            tray->refresh();
            due = tip();
            options->cmdCancel->click();
        });
        tray->actOptions->trigger();
        QVERIFY(answer.answered());
        QCOMPARE(before, QStringLiteral("Next stretch in 30 minutes (at 10:30)"));
        QCOMPARE(due, QStringLiteral("Break due: waiting until you close Options"));
    }

    void preferencesWhileWaitingHoldTheBreakOff()
    {
        make();
        waitMinimised();
        bool popHeld = false;
        bool othersHeld = false;
        const ModalAnswer answer = answerModal<frmPreferences>([&](frmPreferences *preferences) {
            popHeld = !w->tmrPop->isEnabled();
            tray->refresh();
            othersHeld = !tray->actOptions->isEnabled() && !tray->actPreferences->isEnabled();
            preferences->cmdCancel->click();
        });
        tray->actPreferences->trigger();
        QVERIFY(answer.answered());
        QVERIFY(popHeld);
        QVERIFY(othersHeld);
        QVERIFY(w->tmrPop->isEnabled());
        QCOMPARE(w->WindowStateCode(), 1);
    }

    // Time away counted as a break: the tool tip says so, before and after the return.
    void awayCountedShowsInTheToolTip()
    {
        gDesktop.NaturalBreaks = true;
        make();
        waitMinimised();
        // Clock and idle time advance together, as when nobody has touched the machine since
        // 10:00. The wait still counts from 10:00, so 24 minutes are left.
        m_clock.advanceSeconds(6 * 60);
        m_idle.idleMs = 6 * 60 * 1000;
        popTick();
        QCOMPARE(tip(), QStringLiteral("Away: counted as a break\nNext stretch in 24 minutes (at 10:30)"));
        // The return, ten seconds on, starts a new wait: 10:06:10 plus 30 minutes is 10:36. The
        // note about the time away stays until the window is minimised anew.
        m_clock.advanceSeconds(10);
        m_idle.idleMs = 0;
        popTick();
        QCOMPARE(tip(), QStringLiteral("Away: counted as a break\nNext stretch in 30 minutes (at 10:36)"));
        // A new minimise ends the note.
        SetWindowState(w, Qt::WindowNoState);
        QCoreApplication::processEvents();
        waitMinimised();
        QCOMPARE(tip(), QStringLiteral("Next stretch in 30 minutes (at 10:36)"));
    }

    void statisticsOpenOnceFromTheMenu()
    {
        make();
        waitMinimised();
        // Counts visible windows, because a closed one may stay in the list until it is deleted.
        const auto openWindows = [] {
            int n = 0;
            for (QWidget *t : QApplication::topLevelWidgets())
                n += t->objectName() == QLatin1String("StatisticsWindow") && t->isVisible();
            return n;
        };
        QVERIFY(tray->actStatistics->isEnabled());
        tray->actStatistics->trigger();
        QCOMPARE(openWindows(), 1);
        // Chosen again, the open window comes to the front; no second one.
        tray->actStatistics->trigger();
        QCOMPARE(openWindows(), 1);
        // The waiting program stays waiting.
        QCOMPARE(w->WindowStateCode(), 1);
        QVERIFY(w->tmrPop->isEnabled());
        for (QWidget *t : QApplication::topLevelWidgets())
            if (t->objectName() == QLatin1String("StatisticsWindow"))
                t->close();
        QTRY_COMPARE(openWindows(), 0);
    }

    void startAtLogInIsTheFilesState()
    {
        make();
        QVERIFY(tray->actStartAtLogin->isCheckable());
        QVERIFY(!tray->actStartAtLogin->isChecked());
        tray->actStartAtLogin->trigger();
        QVERIFY(AutostartEnabled());
        QVERIFY(tray->actStartAtLogin->isChecked());
        QVERIFY(QFile::remove(AutostartPath()));
        // The check mark stands for the autostart file. The file was just deleted from outside,
        // and aboutToShow, sent here by hand as the menu sends it on opening, makes the icon read
        // the state anew.
        tray->menu()->aboutToShow();
        QVERIFY(!tray->actStartAtLogin->isChecked());
        QVERIFY(!QFile::exists(AutostartPath()));
        tray->actStartAtLogin->trigger();
        QVERIFY(AutostartEnabled());
        tray->actStartAtLogin->trigger();
        QVERIFY(!QFile::exists(AutostartPath()));
        QVERIFY(m_messages.shown.isEmpty());
    }

    void aLogInEntryThatCannotBeWrittenIsShown()
    {
        make();
        // A file where the autostart directory should be.
        const QString dir = QFileInfo(AutostartPath()).absolutePath();
        // The directory is replaced by a plain file of the same name, once its parent is sure to
        // exist. The directory then cannot be created, so the entry cannot be written.
        QVERIFY(QDir(dir).removeRecursively());
        QVERIFY(QDir().mkpath(QFileInfo(dir).absolutePath()));
        QFile blocker(dir);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        tray->actStartAtLogin->trigger();
        QCOMPARE(m_messages.shown.size(), 1);
        QCOMPARE(m_messages.shown[0].icon, MessageIcon::Exclamation);
        QVERIFY2(m_messages.shown[0].text.contains(dir), qPrintable(m_messages.shown[0].text));
        QVERIFY(!tray->actStartAtLogin->isChecked());
        // The blocking file has to go, or later tests could not write the entry either.
        QVERIFY(QFile::remove(dir));
    }

    void everyItemHasAnAccessKeyAndNewOnesGoAboveExit()
    {
        make();
        bool ran = false;
        bool allowed = false;
        // The last argument is the condition for the command; it decides on a refresh whether the
        // item is enabled.
        QAction *added = tray->addCommand(
            QStringLiteral("&Added"), [&] { ran = true; }, [&] { return allowed; });
        tray->refresh();
        QStringList texts;
        for (QAction *a : tray->menu()->actions()) {
            // Resume is in the menu but hidden while nothing is paused, so the list leaves out
            // invisible actions.
            if (a->isVisible())
                texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
        }
        QCOMPARE(texts, (QStringList{QStringLiteral("&Stretch Now"), QStringLiteral("&Pause Breaks"),
                                     QStringLiteral("S&kip the Next Break"), QStringLiteral("&Options\u2026"),
                                     QStringLiteral("P&references\u2026"),
                                     QStringLiteral("S&tatistics\u2026"), QStringLiteral("&Help"),
                                     QStringLiteral("Start at &Log-in"), QStringLiteral("&Added"),
                                     QStringLiteral("-"), QStringLiteral("E&xit Kinetra")}));
        QVERIFY(!added->isEnabled());
        // Enabled behind the icon's back, the action runs nothing while allowed is false: the
        // condition counts, not the state of the menu item.
        added->setEnabled(true);
        added->trigger();
        QVERIFY(!ran);
        allowed = true;
        tray->refresh();
        added->trigger();
        QVERIFY(ran);
    }

    // Pause from the submenu, resume in its place; the tool tip says until when.
    void pauseAndResumeFromTheMenu_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("tip");
        QTest::newRow("for 30 minutes") << QStringLiteral("For &30 Minutes") << "Breaks paused until 10:30";
        QTest::newRow("for an hour") << QStringLiteral("For &1 Hour") << "Breaks paused until 11:00";
        QTest::newRow("for 2 hours") << QStringLiteral("For &2 Hours") << "Breaks paused until 12:00";
        // Tomorrow begins at midnight, so a pause chosen at 10:00 ends at 00:00.
        QTest::newRow("until tomorrow") << QStringLiteral("Until &Tomorrow") << "Breaks paused until 00:00";
        QTest::newRow("until resumed")
            << QStringLiteral("Until I &Resume") << "Breaks paused until you resume";
    }
    void pauseAndResumeFromTheMenu()
    {
        QFETCH(QString, item);
        // This local hides the method tip(), hence this->tip() below.
        QFETCH(QString, tip);
        make();
        waitMinimised();
        tray->refresh();
        QVERIFY(tray->actPause->isVisible());
        QVERIFY(!tray->actResume->isVisible());
        QStringList items;
        QAction *chosen = nullptr;
        for (QAction *a : tray->actPause->menu()->actions()) {
            items << a->text();
            if (a->text() == item)
                chosen = a;
        }
        QCOMPARE(items, (QStringList{QStringLiteral("For &30 Minutes"), QStringLiteral("For &1 Hour"),
                                     QStringLiteral("For &2 Hours"), QStringLiteral("Until &Tomorrow"),
                                     QStringLiteral("Until I &Resume")}));
        QVERIFY(chosen);
        chosen->trigger();
        QCoreApplication::processEvents();
        QVERIFY(w->cycle->paused());
        QCOMPARE(this->tip(), tip);
        // Pause and Resume take turns, one visible while the other is hidden. Skip is barred
        // during the pause, as the schedule then has no next break to pass over.
        QVERIFY(!tray->actPause->isVisible());
        QVERIFY(tray->actResume->isVisible());
        QVERIFY(!tray->actSkip->isEnabled());
        // Stretch Now still begins a break while paused.
        QVERIFY(tray->actStretchNow->isEnabled());
        tray->actResume->trigger();
        QCoreApplication::processEvents();
        QVERIFY(!w->cycle->paused());
        QCOMPARE(this->tip(), QStringLiteral("Next stretch in 30 minutes (at 10:30)"));
        QVERIFY(tray->actPause->isVisible());
        QVERIFY(!tray->actResume->isVisible());
        QVERIFY(m_messages.shown.isEmpty());
    }

    // Skipped at 10:20, the next break moves to 10:50, a full interval from now and not one
    // counted on from 10:30, which would give 11:00.
    void skipTakesANewWaitFromNow()
    {
        make();
        waitMinimised();
        m_clock.advanceSeconds(20 * 60);
        tray->refresh();
        QVERIFY(tray->actSkip->isEnabled());
        tray->actSkip->trigger();
        QCoreApplication::processEvents();
        QCOMPARE(tip(), QStringLiteral("Next stretch in 30 minutes (at 10:50)"));
    }

    void aClickOnTheIconOpensTheMenu()
    {
        make();
        waitMinimised();
        // The signal stands for a click in a panel, so the test needs no real tray. The menu may
        // open a little later, hence the wait in the next line.
        emit tray->icon()->activated(QSystemTrayIcon::Trigger);
        QTRY_VERIFY(tray->menu()->isVisible());
        tray->menu()->close();
        QCOMPARE(w->WindowStateCode(), 1);
        QVERIFY(!w->tmrNext->isEnabled());
    }

    // Exit is chosen in the middle of a session, when one temporary animation file exists. The
    // window must unload once and take that file with it.
    void exitIsTheWindowsExit()
    {
        make();
        QSignalSpy unloaded(w, &frmMainMenu::Unloaded);
        SetWindowState(w, Qt::WindowMinimized);
        tray->actStretchNow->trigger();
        QCoreApplication::processEvents();
        QCOMPARE(TemporaryAnimationFiles().size(), 1);
        tray->actExit->trigger();
        QCOMPARE(unloaded.count(), 1);
        QVERIFY(TemporaryAnimationFiles().isEmpty());
    }
};

QTEST_MAIN(TestIcon)
#include "test_icon.moc"
