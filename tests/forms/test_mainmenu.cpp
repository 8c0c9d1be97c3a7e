// The main window: its controls, focus, the wiring of its buttons, timer and
// activation to the session, ending and unloading. The pacing itself is
// tested tick by tick in test_session.
#include "content/animation.h"
#include "content/answerlog.h"
#include "content/catalogue.h"
#include "controls/animationplayer.h"
#include "controls/helpwindow.h"
#include "controls/twips.h"
#include "exercisefixture.h"
#include "fakes.h"
#include "forms/frmcontrol.h"
#include "forms/frmmainmenu.h"
#include "modal.h"
#include "shell/globals.h"
#include "shell/settings.h"
#include "shell/timercontrol.h"
#include "windowstate.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// The box round the dark pixels of a picture; null when there are none.
QRect InkOf(const QImage &image)
{
    // A null rectangle to begin with: uniting it with the first dark pixel gives that pixel alone,
    // and a picture without any leaves it null, which the caller tests for.
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // Ink is a pixel more than half opaque and darker than a gray of 96 out of 255; the
            // pale edge pixels of smoothed letters stay out of the box.
            if (qAlpha(p) > 128 && qGray(p) < 96)
                ink |= QRect(x, y, 1, 1);
        }
    return ink;
}
} // namespace

// Drives one main window per test through its real buttons, keys and timers, while the fake clock
// decides how much time has passed. The timers still tick in real time, so a test moves the clock
// and then waits with QTRY_COMPARE for the next tick to read it.
class TestMainMenu : public QObject, protected FakeServices
{
    Q_OBJECT

private:
    QTemporaryDir m_program;
    frmMainMenu *w = nullptr;

    // Three exercises are written before the list is loaded, and the tests count on the three when
    // they step round the ends. Settings a test needs, such as NumStretches, are set before this
    // call. w is assigned before the wait, so cleanup() can delete the window when activation
    // fails.
    void makeWindow()
    {
        for (int i = 1; i <= 3; ++i)
            QVERIFY(!WriteExercise(m_program.path(), i).isEmpty());
        LoadStretchList();
        w = new frmMainMenu(services());
        w->show();
        // The program's activation arrives now, not in the middle of a test's session.
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QCoreApplication::processEvents();
    }

    // A session as the schedule starts it: minimised, then restored.
    void startSessionByRestore()
    {
        // The schedule must have seen the minimised state first, or the change back would not
        // count as a restore; the comparison after each change makes sure it did. A running
        // tmrNext then shows that the session has begun.
        SetWindowState(w, Qt::WindowMinimized);
        QCOMPARE(w->schedule->lastWindowState(), 1);
        SetWindowState(w, Qt::WindowNoState);
        QCOMPARE(w->schedule->lastWindowState(), 0);
        QVERIFY(w->tmrNext->isEnabled());
    }

private slots:
    void init()
    {
        QVERIFY(m_program.isValid());
        UseFreshProgramDir(m_program.path());
        NextTimerArmed = true;
        gSettings.Warning = FlagFalse;
        gSettings.Sound = FlagFalse;
        // The fakes keep what was played, activated and shown, so they are renewed for each test;
        // otherwise the counts and contains() checks would see an earlier test's entries.
        m_sound = FakeSound();
        m_desktop = FakeDesktop();
        m_messages = FakeMessages();
        m_clock.set(QDateTime(QDate(2026, 3, 2), QTime(10, 0, 0)));
    }

    void cleanup()
    {
        // Null when a test failed before its window was made. The pointer is cleared after the
        // delete, so that the next cleanup() does not delete it again.
        if (w) {
            w->close();
            delete w;
            w = nullptr;
        }
        QVERIFY(QApplication::topLevelWidgets().isEmpty() ||
                std::none_of(QApplication::topLevelWidgets().cbegin(), QApplication::topLevelWidgets().cend(),
                             [](QWidget *t) { return t->isVisible(); }));
    }

    void theWindowHasItsControls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        // The places are in twips, 1/1440 inch: at 96 dpi 15 of them make a pixel, so 120, 3540
        // with 2115 by 495 becomes 8, 236 with 141 by 33.
        QTest::addColumn<QRect>("twips");
        QTest::newRow("End this Session") << "cmdDone"
                                          << "End this &Session" << QRect(120, 3540, 2115, 495);
        QTest::newRow("Exit") << "cmdQuit"
                              << "E&xit Kinetra" << QRect(120, 4140, 2115, 495);
        QTest::newRow("Options") << "cmdOptions"
                                 << "&Options" << QRect(2340, 3540, 1575, 495);
        QTest::newRow("Help") << "cmdHelp"
                              << "&Help" << QRect(2340, 4140, 1575, 495);
        QTest::newRow("Previous") << "cmdPrev"
                                  << "<< &Previous Stretch" << QRect(4080, 4140, 1875, 495);
        QTest::newRow("Next") << "cmdNext"
                              << "&Next Stretch >>" << QRect(6000, 4140, 1875, 495);
    }
    void theWindowHasItsControls()
    {
        QFETCH(QString, name);
        QFETCH(QRect, twips);
        makeWindow();
        auto *b = w->findChild<QPushButton *>(name);
        QVERIFY(b);
        QTEST(b->text(), "caption");
        QCOMPARE(b->geometry(), TwipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
        QCOMPARE(w->windowTitle(), QStringLiteral("Kinetra"));
        QCOMPARE(w->height(), Twips(5712));
    }

    // The trade mark sits by the end of the centred word as drawn, raised as a printed
    // mark is, at this screen's resolution: a column of air between their inks, no more
    // than a quarter of the word's letter size.
    void theTradeMarkStandsByTheWord()
    {
        makeWindow();
        QWidget *frame = w->lblStretch->parentWidget();
        // One rectangle round both labels is used for both pictures, so the two ink boxes share an
        // origin and can be compared.
        const QRect header = w->lblStretch->geometry().united(w->Label1->geometry());
        // Each label is hidden in turn to leave the other's ink alone in the picture.
        w->Label1->hide();
        const QRect word = InkOf(frame->grab(header).toImage());
        w->Label1->show();
        w->lblStretch->hide();
        const QRect mark = InkOf(frame->grab(header).toImage());
        w->lblStretch->show();
        QVERIFY(!word.isNull());
        QVERIFY(!mark.isNull());
        const int em = QFontInfo(w->lblStretch->font()).pixelSize();
        const auto box = [](const QRect &r) {
            return QStringLiteral("%1..%2 x %3..%4")
                .arg(r.left())
                .arg(r.right())
                .arg(r.top())
                .arg(r.bottom());
        };
        const QString where =
            QStringLiteral("word's ink %1, mark's %2, letters of %3 px").arg(box(word), box(mark)).arg(em);
        // right() is the last inked column, so the 1 asks for an empty one between: a word ending
        // at 100 needs the mark at 102 or later.
        QVERIFY2(mark.left() > word.right() + 1, qPrintable(where));
        // The empty columns counted: with letters of 32 px up to 8 are allowed, so after a word
        // ending at 100 the mark may start at 109 at the latest.
        QVERIFY2(mark.left() - word.right() - 1 <= em / 4, qPrintable(where));
        QVERIFY2(mark.top() >= word.top() - 1 && mark.center().y() < word.center().y(), qPrintable(where));
        // Size and top edge are held to their twips; the left edge is bounded by the ink checks
        // above and not by the 2940.
        QCOMPARE(w->Label1->size(), TwipsRect(2940, 180, 375, 255).size());
        QCOMPARE(w->Label1->y(), Twips(180));
    }

    // The band below the buttons: inside the window, clear of every button, never
    // focused, and wide and tall enough for its text at this screen's resolution.
    void theTimeLeftSitsInTheBandBelowTheButtons()
    {
        gSettings.NumStretches = 3;
        makeWindow();
        startSessionByRestore();
        if (qEnvironmentVariableIsSet("KINETRA_EXPECT_DPI"))
            QCOMPARE(w->logicalDpiY(), qEnvironmentVariableIntValue("KINETRA_EXPECT_DPI"));
        QLabel *label = w->timeLeftLabel;
        QProgressBar *bar = w->timeLeftBar;
        QLabel *whole = w->breakLeftLabel;
        // Three exercises of 20 seconds each: this one shows 0:20, the whole break 1:00.
        QCOMPARE(label->text(), u"1 of 3 · 0:20 left"_qs);
        QCOMPARE(whole->text(), u"Whole break · 1:00 left"_qs);
        const QList<QPushButton *> buttons = w->findChildren<QPushButton *>();
        int buttonsBottom = 0;
        for (QPushButton *b : buttons)
            buttonsBottom = std::max(buttonsBottom, b->geometry().bottom());
        for (QWidget *part :
             {static_cast<QWidget *>(label), static_cast<QWidget *>(bar), static_cast<QWidget *>(whole)}) {
            QVERIFY(part->isVisible());
            QVERIFY2(part->geometry().top() > buttonsBottom, qPrintable(part->objectName()));
            QVERIFY2(w->rect().contains(part->geometry()), qPrintable(part->objectName()));
            QCOMPARE(part->focusPolicy(), Qt::NoFocus);
        }
        QVERIFY(bar->geometry().top() > label->geometry().bottom());
        QVERIFY(!whole->geometry().intersects(label->geometry()));
        QVERIFY(!whole->geometry().intersects(bar->geometry()));
        for (QLabel *text : {label, whole}) {
            QVERIFY(text->width() >= text->sizeHint().width());
            QVERIFY(text->height() >= text->sizeHint().height());
            // Read from the chair: no smaller than the instructions, nor than the buttons.
            QVERIFY2(QFontInfo(text->font()).pixelSize() > QFontInfo(w->lblInfo->font()).pixelSize(),
                     qPrintable(text->objectName()));
            // Both font comparisons are strict: text of just the same size fails.
            QVERIFY2(QFontInfo(text->font()).pixelSize() > QFontInfo(w->cmdNext->font()).pixelSize(),
                     qPrintable(text->objectName()));
        }
        // The exercise's time and bar stand in the figure's column, under its step buttons,
        // the bar a line of text tall.
        const int columnLeft = w->cmdPrev->geometry().left();
        const int columnRight = w->cmdNext->geometry().right();
        for (QWidget *part : {static_cast<QWidget *>(label), static_cast<QWidget *>(bar)})
            QVERIFY2(part->geometry().left() >= columnLeft && part->geometry().right() <= columnRight,
                     qPrintable(part->objectName()));
        QVERIFY(bar->height() >= w->lblInfo->fontMetrics().height());
        QCOMPARE(w->height(), Twips(5712));
        // Tab goes round the buttons only.
        w->cmdDone->setFocus();
        // Two full rounds, so the step from the last button back to the first is gone through as
        // well. Each key goes to whichever widget has the focus by then.
        for (int i = 0; i < 2 * buttons.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QVERIFY(qobject_cast<QPushButton *>(QApplication::focusWidget()));
        }
    }

    void theTimeLeftFollowsAStepAndTheTicks()
    {
        gSettings.NumStretches = 3;
        makeWindow();
        startSessionByRestore();
        QTest::mouseClick(w->cmdNext, Qt::LeftButton);
        QCOMPARE(w->timeLeftLabel->text(), u"2 of 3 · 0:20 left"_qs);
        QCOMPARE(w->timeLeftBar->value(), 0);
        // Moving the clock changes nothing by itself; the next tick of tmrNext reads it, hence the
        // wait. Of the 20 seconds 5 are gone, a quarter, so the bar stands at 25.
        m_clock.advanceSeconds(5);
        QTRY_COMPARE(w->timeLeftLabel->text(), u"2 of 3 · 0:15 left"_qs);
        QCOMPARE(w->timeLeftBar->value(), 25);
        // What a screen reader is told.
        QCOMPARE(w->timeLeftLabel->accessibleName(), u"2 of 3 · 0:15 left"_qs);
        QVERIFY(!w->timeLeftLabel->accessibleDescription().isEmpty());
        QVERIFY(!w->timeLeftBar->accessibleName().isEmpty());
        QCOMPARE(w->timeLeftBar->accessibleDescription(), QStringLiteral("15 seconds left"));
        // The break is this exercise's 15 s and the third's 20.
        QCOMPARE(w->breakLeftLabel->text(), u"Whole break · 0:35 left"_qs);
        QCOMPARE(w->breakLeftLabel->accessibleName(), u"Whole break · 0:35 left"_qs);
        // What a screen reader gets is the bar's accessible value, not value() itself, so it is
        // asked for separately.
        QAccessibleInterface *access = QAccessible::queryAccessibleInterface(w->timeLeftBar);
        QVERIFY(access && access->valueInterface());
        QCOMPARE(access->valueInterface()->currentValue().toInt(), 25);
    }

    void aPauseStopsTheTimeLeftAndTheResumeStartsItOver()
    {
        gSettings.NumStretches = 3;
        makeWindow();
        startSessionByRestore();
        m_clock.advanceSeconds(5);
        QTRY_COMPARE(w->timeLeftLabel->text(), u"1 of 3 · 0:15 left"_qs);
        // The second argument tells whether the activation is lost (0) or gained (1): 0 pauses the
        // session, 1 resumes it.
        w->ActivationChange(0x1C, 0);
        // If the pause counted, 5 seconds would be left after this and not 15.
        m_clock.advanceSeconds(10);
        // Nothing drives it while paused: tmrNext is the only thing that moves it.
        QVERIFY(!w->tmrNext->isEnabled());
        QCoreApplication::processEvents();
        QCOMPARE(w->timeLeftLabel->text(), u"1 of 3 · 0:15 left"_qs);
        QCOMPARE(w->timeLeftBar->value(), 25);
        w->ActivationChange(0x1C, 1);
        // The resume gives the exercise its full 20 seconds again, not the 15 that were left.
        QCOMPARE(w->timeLeftLabel->text(), u"1 of 3 · 0:20 left"_qs);
        QCOMPARE(w->timeLeftBar->value(), 0);
    }

    void theTimeLeftIsStillWhileWaitingMinimised()
    {
        gSettings.NumStretches = 3;
        makeWindow();
        startSessionByRestore();
        QTest::mouseClick(w->cmdDone, Qt::LeftButton);
        QCOMPARE(w->WindowStateCode(), 1);
        QCOMPARE(w->timeLeftLabel->text(), QString());
        QCOMPARE(w->breakLeftLabel->text(), QString());
        QCOMPARE(w->timeLeftBar->value(), 0);
        // No timer of the window runs but the schedule's own.
        QVERIFY(!w->tmrNext->isEnabled());
        // A timer may be active only as a child of tmrPop; any other would go on ticking through
        // the wait.
        for (QTimer *t : w->findChildren<QTimer *>())
            QVERIFY2(!t->isActive() || t->parent() == w->tmrPop, qPrintable(t->parent()->objectName()));
        m_clock.advanceSeconds(15);
        QCoreApplication::processEvents();
        QCOMPARE(w->timeLeftLabel->text(), QString());
    }

    void enterIsEndThisSessionUnlessAnotherButtonHasTheFocus()
    {
        makeWindow();
        startSessionByRestore();
        // The window itself takes the focus, so no button is there to claim the key and Return
        // falls to the default button.
        w->setFocus();
        QTest::keyClick(w, Qt::Key_Return);
        QCOMPARE(w->WindowStateCode(), 1);
    }

    void theStepButtonsStepTheSession_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        // A restored session opens with exercise 2 of the three: Next goes to 3 and then round to
        // 1, Previous to 1 and then round to 3.
        QTest::newRow("Next, round past the end") << "cmdNext" << 3 << 1;
        QTest::newRow("Previous, round past the start") << "cmdPrev" << 1 << 3;
    }
    void theStepButtonsStepTheSession()
    {
        QFETCH(QString, button);
        makeWindow();
        startSessionByRestore();
        auto *b = w->findChild<QPushButton *>(button);
        QVERIFY(b);
        QCOMPARE(LoadedStretch, 2);
        QTest::mouseClick(b, Qt::LeftButton);
        QTEST(int(LoadedStretch), "first");
        QCOMPARE(w->lblTitle->text(), QStringLiteral("Exercise %1").arg(LoadedStretch));
        QTest::mouseClick(b, Qt::LeftButton);
        QTEST(int(LoadedStretch), "second");
        QCOMPARE(StretchesShown, 2);
        // Each step must let go of the animation file of the exercise it leaves, so one is there
        // and not three.
        QCOMPARE(TemporaryAnimationFiles().size(), 1);
        QVERIFY(w->cmdNext->isEnabled() && w->cmdPrev->isEnabled());
        QVERIFY(w->tmrNext->isEnabled());
        // In a window that is not active no button has the focus, so the focus is asked for only
        // while the window is.
        QVERIFY(b->hasFocus() || !w->isActiveWindow());
    }

    void theTimerPacesTheSessionToTheNotice()
    {
        gSettings.NumStretches = 2;
        makeWindow();
        startSessionByRestore();
        QCOMPARE(w->lblTitle->text(), QStringLiteral("Exercise 2"));
        // One second past the 20 of an exercise, so 2 gives way to 3; after another 21 the two
        // exercises of the break are done and the notice comes.
        m_clock.advanceSeconds(21);
        QTRY_COMPARE(LoadedStretch, 3);
        QCOMPARE(w->lblTitle->text(), QStringLiteral("Exercise 3"));
        QVERIFY(w->fliAni->playing());
        m_clock.advanceSeconds(21);
        // The notice opens from a tick, not from a call made here, so the test waits until it has
        // come and been closed.
        QVERIFY(answerModal("frmDone", ModalAction::close()).wait());
        QTRY_COMPARE(w->WindowStateCode(), 1);
        QVERIFY(!w->tmrNext->isEnabled());
        QVERIFY(w->tmrPop->isEnabled());
        QCOMPARE(StretchesShown, 0);
        QCOMPARE(LoadedStretch, 0);
    }

    void anActivationChangePausesAndResumesTheSession()
    {
        makeWindow();
        startSessionByRestore();
        w->ActivationChange(0x1C, 0);
        QVERIFY(!w->fliAni->playing());
        QVERIFY(!w->tmrNext->isEnabled());
        QVERIFY(!w->session->waitingForEnd());
        m_clock.advanceSeconds(5);
        w->ActivationChange(0x1C, 1);
        QVERIFY(w->fliAni->playing());
        QVERIFY(w->tmrNext->isEnabled());
        // The resume takes the present clock time as the new start, so the 5 seconds of the pause
        // are not counted.
        QCOMPARE(AniStartTime, Timer(m_clock));
        QCOMPARE(LoadedStretch, 2);
    }

    void reactivationWithAnotherFormOpenDoesNotRestart_data()
    {
        QTest::addColumn<int>("which");
        QTest::newRow("the prompt") << 0;
        QTest::newRow("the notice") << 1;
        QTest::newRow("the options") << 2;
        QTest::newRow("the start form") << 3;
    }
    void reactivationWithAnotherFormOpenDoesNotRestart()
    {
        QFETCH(int, which);
        makeWindow();
        startSessionByRestore();
        w->ActivationChange(0x1C, 0);
        // In the order of the data rows, so that which picks the flag of the form named there.
        bool *flags[] = {&ControlLoaded, &DoneLoaded, &OptionsLoaded, &SplashLoaded};
        *flags[which] = true;
        w->ActivationChange(0x1C, 1);
        *flags[which] = false;
        // The flag is already cleared here: a failed check returns at once, and a flag left set
        // could keep later tests from resuming.
        QVERIFY(!w->fliAni->playing());
        QVERIFY(!w->tmrNext->isEnabled());
    }

    void closingTheWindowIsExitAndLeavesNoTemporaryFile_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("the system menu's close") << 0;
        QTest::newRow("E&xit Kinetra") << 1;
        QTest::newRow("Esc, the cancel button") << 2;
    }
    void closingTheWindowIsExitAndLeavesNoTemporaryFile()
    {
        QFETCH(int, how);
        makeWindow();
        startSessionByRestore();
        // The file must be there first, or its absence after the close would prove nothing.
        QCOMPARE(TemporaryAnimationFiles().size(), 1);
        if (how == 0)
            w->close();
        else if (how == 1)
            QTest::mouseClick(w->cmdQuit, Qt::LeftButton);
        else
            QTest::keyClick(w, Qt::Key_Escape);
        QVERIFY(!w->isVisible());
        QVERIFY(TemporaryAnimationFiles().isEmpty());
        QCOMPARE(LoadedStretch, 0);
    }

    void endThisSessionMinimises()
    {
        makeWindow();
        startSessionByRestore();
        QTest::mouseClick(w->cmdDone, Qt::LeftButton);
        QCOMPARE(w->WindowStateCode(), 1);
        QVERIFY(!w->tmrNext->isEnabled());
        QVERIFY(w->tmrPop->isEnabled());
        QVERIFY(!w->fliAni->playing());
    }

    void helpWithoutItsFile()
    {
        makeWindow();
        QTest::mouseClick(w->cmdHelp, Qt::LeftButton);
        QCOMPARE(m_messages.shown.size(), 1);
        QCOMPARE(m_messages.shown[0].text, QStringLiteral("Couldn't locate the help file."));
        QCOMPARE(m_messages.shown[0].icon, MessageIcon::Exclamation);
        // The sound comes with the message although init() switched gSettings.Sound off.
        QCOMPARE(m_sound.played, QStringList{QStringLiteral("SystemHand")});
        QVERIFY(!HelpOpened);
    }

    void helpOpensAndClosesWithTheWindow()
    {
        // The help file is HTML under the name the program looks for, and must be there before the
        // button is clicked.
        QFile help(m_program.filePath(QStringLiteral("KINETRA.HLP")));
        QVERIFY(help.open(QIODevice::WriteOnly));
        help.write("<html><body><h1>Kinetra</h1></body></html>");
        help.close();
        makeWindow();
        QTest::mouseClick(w->cmdHelp, Qt::LeftButton);
        QVERIFY(HelpOpened);
        QVERIFY(HelpWindow() && HelpWindow()->isVisible());
        w->close();
        QVERIFY(!HelpWindow() || !HelpWindow()->isVisible());
    }

    void optionsPausesAndResumes()
    {
        makeWindow();
        startSessionByRestore();
        // Filled in by the callback while the options are open and the click has not returned;
        // afterwards the session runs again and the pause could no longer be seen.
        bool pausedMeanwhile = false;
        const ModalAnswer options = answerModal("frmOptions", [&](QWidget *m) {
            pausedMeanwhile = !w->fliAni->playing() && !w->tmrNext->isEnabled() && OptionsLoaded;
            m->close();
        });
        // The session is 15 seconds old when the options open, so AniStartTime can match the clock
        // at the end only if the resume set it anew.
        m_clock.advanceSeconds(15);
        QTest::mouseClick(w->cmdOptions, Qt::LeftButton);
        QVERIFY(options.answered());
        QVERIFY(pausedMeanwhile);
        QVERIFY(w->fliAni->playing());
        QVERIFY(w->tmrNext->isEnabled());
        QCOMPARE(AniStartTime, Timer(m_clock));
    }

    void aRestoreWhileThePromptIsOpenLeavesTheBreakToTheAnswer_data()
    {
        QTest::addColumn<QString>("button"); // empty: closed through the window manager
        QTest::addColumn<int>("logged");
        QTest::newRow("Begin Stretch: the break plays in the restored window") << "cmdDelay_1" << 1;
        QTest::newRow("Delay for 1 Minute: back to waiting minimised") << "cmdDelay_3" << 3;
        QTest::newRow("closed through the window manager: back to waiting minimised") << "" << 0;
    }
    void aRestoreWhileThePromptIsOpenLeavesTheBreakToTheAnswer()
    {
        QFETCH(QString, button);
        QFETCH(int, logged);
        gSettings.NumStretches = 2;
        makeWindow();
        SetWindowState(w, Qt::WindowMinimized);
        // One second past the 30 minutes of the wait, so the Tick below raises the prompt.
        m_clock.advanceSeconds(30 * 60 + 1);
        bool quietMeanwhile = false;
        const ModalAnswer prompt = answerModal("frmControl", [&](QWidget *m) {
            const qsizetype activations = m_desktop.activated.size();
            // A taskbar click restores the main window behind the prompt.
            SetWindowState(w, Qt::WindowNoState);
            // With the prompt open, the restored window must neither begin an exercise nor run
            // either timer, and the last window brought to the front must be the prompt. The
            // result is kept in a flag and checked after the prompt has closed, since a failed
            // QVERIFY in the callback would return before closing it.
            quietMeanwhile = w->WindowStateCode() == 0 && LoadedStretch == 0 && !w->tmrNext->isEnabled() &&
                             !w->tmrPop->isEnabled() && ControlLoaded && m->isVisible() &&
                             m_desktop.activated.size() > activations &&
                             m_desktop.activated.last() == WindowHandle(m->winId());
            if (button.isEmpty())
                m->close();
            else
                m->findChild<QPushButton *>(button)->click();
        });
        // Comes back only after the prompt has been answered, so the callback has run by the next
        // line.
        w->schedule->Tick();
        QVERIFY(prompt.answered());
        QVERIFY(quietMeanwhile);
        QVERIFY(!ControlLoaded);
        QFile log(AnswerLogPath());
        QVERIFY(log.open(QIODevice::ReadOnly));
        // In a record the day takes 2 bytes and the time 4, so the code begins at byte 6: 1 for
        // Begin Stretch, 3 for the delay, 0 for a closed prompt.
        QCOMPARE(int(log.readAll().at(6)), logged);
        if (logged != 1) {
            QCOMPARE(w->WindowStateCode(), 1);
            QVERIFY(w->tmrPop->isEnabled());
            QVERIFY(!w->tmrNext->isEnabled());
            QCOMPARE(LoadedStretch, 0);
            // The delay of code 3 waits 1 minute; a prompt closed without an answer starts the
            // full interval again.
            QCOMPARE(int(w->schedule->minutesToBreak()), logged == 3 ? 1 : int(gSettings.Interval));
            return;
        }
        // The break paces to its notice and waits minimised again.
        QCOMPARE(w->WindowStateCode(), 0);
        QVERIFY(!w->tmrPop->isEnabled());
        QVERIFY(w->tmrNext->isEnabled());
        QCOMPARE(LoadedStretch, 2);
        m_clock.advanceSeconds(21);
        QTRY_COMPARE(LoadedStretch, 3);
        m_clock.advanceSeconds(21);
        QVERIFY(answerModal("frmDone", ModalAction::close()).wait());
        QTRY_COMPARE(w->WindowStateCode(), 1);
        QVERIFY(w->tmrPop->isEnabled());
        QVERIFY(!w->tmrNext->isEnabled());
        QCOMPARE(LoadedStretch, 0);
    }

    void aSecondCopyWithThePromptOpenBringsThePromptToTheFront()
    {
        makeWindow();
        SetWindowState(w, Qt::WindowMinimized);
        m_clock.advanceSeconds(30 * 60 + 1);
        bool promptInFront = false;
        const ModalAnswer prompt = answerModal("frmControl", [&](QWidget *m) {
            const qsizetype activations = m_desktop.activated.size();
            w->SecondCopyStarted();
            // Read at once: the activation events the platform sends later may activate the
            // prompt once more on their own.
            const bool activatedOnce = m_desktop.activated.size() == activations + 1 &&
                                       m_desktop.activated.last() == WindowHandle(m->winId());
            // The pending events are handled first, since a restore might arrive with them; only
            // then is the window checked to be still minimised and without an exercise.
            QCoreApplication::processEvents();
            promptInFront = w->WindowStateCode() == 1 && LoadedStretch == 0 && activatedOnce;
            m->findChild<QPushButton *>(QStringLiteral("cmdDelay_4"))->click();
        });
        w->schedule->Tick();
        QVERIFY(prompt.answered());
        QVERIFY(promptInFront);
        // Covers the whole test: the main window must not have been brought forward at any point,
        // before or after the answer.
        QVERIFY(!m_desktop.activated.contains(w->handle()));
        QCOMPARE(w->WindowStateCode(), 1);
        QCOMPARE(w->schedule->minutesToBreak(), 5);
        QVERIFY(w->tmrPop->isEnabled());
    }

    void aSecondCopyRestoresTheWaitingWindowAndStartsASession()
    {
        makeWindow();
        SetWindowState(w, Qt::WindowMinimized);
        w->SecondCopyStarted();
        QCOMPARE(w->WindowStateCode(), 0);
        // Nonzero means an exercise is loaded: with no prompt in the way the restore begins a
        // break at once.
        QVERIFY(LoadedStretch != 0);
        QVERIFY(w->tmrNext->isEnabled());
        QVERIFY(m_desktop.activated.contains(w->handle()));
    }
};

QTEST_MAIN(TestMainMenu)
#include "test_mainmenu.moc"
