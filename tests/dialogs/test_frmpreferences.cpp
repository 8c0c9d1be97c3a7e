// The preferences dialog, shown modally and answered from the test: filled from
// the desktop settings, driven by keys alone, OK storing only a change.
#include "controls/frame3d.h"
#include "controls/spinbutton.h"
#include "dialogtest.h"
#include "files.h"
#include "forms/frmoptions.h"
#include "forms/frmpreferences.h"
#include "shell/desktopsettings.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

Q_DECLARE_METATYPE(DesktopSettings)

namespace {
// A settings file without a [Desktop] section, so the desktop settings keep their defaults. The
// tests compare it byte for byte, to show that saving leaves foreign sections alone.
const QByteArray SetupSection = "[Setup]\nInterval=45\nNumStretches=4\nCurrentStretch=7\n"
                                "Sound=No\nWarning=No\nWarningSound=Yes\n";

// Runs the dialog with what the user does while it is open; true when it was answered.
bool runPreferences(const Services &services, const std::function<void(frmPreferences *)> &user)
{
    // The dialog is built here, so the settings it is to show must be in gDesktop before the call.
    frmPreferences form(services);
    const ModalAnswer answer = answerModal<frmPreferences>([&user](frmPreferences *shown) {
        // Until the window is active no widget has the application's focus, and key() would have
        // nothing to send to.
        QVERIFY(QTest::qWaitForWindowActive(shown));
        user(shown);
    });
    form.exec();
    return answer.answered();
}

// The settings file gives the notice before a break, and the program has read it.
void loadNotice(int seconds)
{
    // Writes the file and then reads it into gDesktop, replacing what was there. It has to run
    // before the form is built. The section gives the notice alone, so the other desktop settings
    // come out as their defaults.
    writeFile(IniPath,
              SetupSection + "\n[Desktop]\nNoticeBeforeBreakSeconds=" + QByteArray::number(seconds) + "\n");
    LoadDesktopSettings();
}

// Presses a key on whatever has the focus instead of on a named control, so a test using it also
// checks that the focus is where a user would find it. Needs an active window.
void key(Qt::Key k, Qt::KeyboardModifiers modifiers = {})
{
    QTest::keyClick(QApplication::focusWidget(), k, modifiers);
}
} // namespace

// Checks the two places where desktop settings live: gDesktop in memory and the [Desktop] section
// of the file. A good OK must bring both to the same values, and Cancel or an OK without a net
// change must touch neither. Tests that need user input go through runPreferences; those that look
// at the filled form just construct it.
class TestFrmPreferences : public QObject
{
    Q_OBJECT

    DialogFixture m_fixture;
    // An idle time source under the test's control. The dialog sees it only where a test puts its
    // address into the services.
    FakeIdleTime m_idle;

private slots:
    void init()
    {
        m_fixture.setUp();
        // A fresh object drops the negative idle time and the reason that
        // unavailableIdleShowsItsReason sets, so they do not reach the next test.
        m_idle = FakeIdleTime();
    }
    void cleanup() { m_fixture.tearDown(); }

    void filledFromTheSettings()
    {
        // The three switches are the reverse of their defaults, so a form that showed defaults
        // instead of gDesktop would fail.
        gDesktop = DesktopSettings{true, 12, false, 90, false};
        Services services = m_fixture.services();
        services.idle = &m_idle;
        frmPreferences form(services);
        QVERIFY(form.chkNaturalBreaks->isChecked());
        QCOMPARE(form.txtNaturalBreakMinutes->text(), QStringLiteral("12"));
        QVERIFY(!form.chkDoNotDisturb->isChecked());
        QCOMPARE(form.txtDoNotDisturbMaxMinutes->text(), QStringLiteral("90"));
        QVERIFY(!form.chkNoPromptAtWake->isChecked());
        QVERIFY(form.lblIdleUnavailable->isHidden());
        // shown() turns the controls back into a settings value. Equality means that filling and
        // reading back lose nothing, which OK needs to tell a change from none.
        QCOMPARE(form.shown(), gDesktop);
    }

    void unavailableIdleShowsItsReason_data()
    {
        QTest::addColumn<bool>("noSource");
        QTest::addColumn<QString>("reason");
        QTest::newRow("the source's own reason") << false << "the desktop does not tell the idle time";
        QTest::newRow("no source at all") << true << "no idle source";
    }

    void unavailableIdleShowsItsReason()
    {
        QFETCH(bool, noSource);
        QFETCH(QString, reason);
        // A negative idle time means that none can be told; the reason beside it is what the label
        // has to repeat.
        m_idle.idleMs = -1;
        m_idle.reason = QStringLiteral("the desktop does not tell the idle time");
        Services services = m_fixture.services();
        // A missing source and a source that cannot answer are separate cases: the first has no
        // reason text to ask for, so the dialog supplies its own.
        services.idle = noSource ? nullptr : &m_idle;
        frmPreferences form(services);
        QVERIFY(!form.lblIdleUnavailable->isHidden());
        QVERIFY2(form.lblIdleUnavailable->text().contains(reason),
                 qPrintable(form.lblIdleUnavailable->text()));
        // Beside the check box, right below its caption.
        QVERIFY(qAbs(form.lblIdleUnavailable->geometry().top() - form.chkNaturalBreaks->geometry().bottom()) <
                20);
        // The setting can still be chosen without an idle source; the label explains, but the box
        // is not locked.
        QVERIFY(form.chkNaturalBreaks->isEnabled());
    }

    // Everything by keys: Tab walks the controls in order, the access keys reach
    // each of them, Space ticks, the spin rules step the fields, Enter is OK.
    void keyboardOnly()
    {
        writeFile(IniPath, SetupSection);
        QVERIFY(runPreferences(m_fixture.services(), [](frmPreferences *form) {
            QCOMPARE(QApplication::focusWidget(), form->chkNaturalBreaks);
            key(Qt::Key_Space);
            QVERIFY(form->chkNaturalBreaks->isChecked());
            // Starts with the second control, as the first already has the focus, and ends with
            // the first to show that Tab goes round.
            const QList<QWidget *> order{form->txtNaturalBreakMinutes,
                                         form->chkDoNotDisturb,
                                         form->txtDoNotDisturbMaxMinutes,
                                         form->chkNoPromptAtWake,
                                         form->cboNoticeBeforeBreak,
                                         form->cmdOK,
                                         form->cmdCancel,
                                         form->chkNaturalBreaks};
            for (QWidget *next : order) {
                key(Qt::Key_Tab);
                QCOMPARE(QApplication::focusWidget(), next);
            }
            key(Qt::Key_A, Qt::AltModifier);
            QCOMPARE(QApplication::focusWidget(), form->txtNaturalBreakMinutes);
            // Selecting the old text lets the typed digit replace it instead of being added to it.
            form->txtNaturalBreakMinutes->selectAll();
            QTest::keyClicks(form->txtNaturalBreakMinutes, QStringLiteral("6"));
            key(Qt::Key_M, Qt::AltModifier);
            QCOMPARE(QApplication::focusWidget(), form->txtDoNotDisturbMaxMinutes);
            form->txtDoNotDisturbMaxMinutes->selectAll();
            QTest::keyClicks(form->txtDoNotDisturbMaxMinutes, QStringLiteral("-4"));
            // The lower limit works while typing: the field shows 1 as soon as -4 has been typed,
            // before it is left.
            QCOMPARE(form->txtDoNotDisturbMaxMinutes->text(), QStringLiteral("1"));
            key(Qt::Key_H, Qt::AltModifier);
            // Qt answers a check box's access key with an animated click, which changes the state
            // a moment later. The check therefore waits for the state instead of reading it at
            // once.
            QTRY_VERIFY(!form->chkDoNotDisturb->isChecked());
            key(Qt::Key_N, Qt::AltModifier);
            QTRY_VERIFY(!form->chkNoPromptAtWake->isChecked());
            key(Qt::Key_C, Qt::AltModifier);
            QTRY_VERIFY(!form->chkNaturalBreaks->isChecked());
            // The second press turns the box on again, so natural breaks are stored as on below.
            key(Qt::Key_C, Qt::AltModifier);
            QTRY_VERIFY(form->chkNaturalBreaks->isChecked());
            key(Qt::Key_Tab);
            key(Qt::Key_Return);
        }));
        // Follows from the keys above: natural breaks on, 6 minutes, do not disturb off, 1 minute
        // out of -4, no-prompt off. The notice was passed over by Tab and keeps its default.
        const DesktopSettings expected{true, 6, false, 1, false};
        QCOMPARE(gDesktop, expected);
        QCOMPARE(ReadDesktopSettings(IniPath), expected);
        // [Setup] stays byte for byte; [Desktop] follows it.
        QVERIFY(readFile(IniPath).startsWith(SetupSection + "\n[Desktop]\n"));
    }

    // The notice before a break: off, or one of the choices; a value of the settings file
    // that is not among them is a choice of its own, kept as it is.
    void theNoticeChoiceShowsTheSetting_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("choices");
        const QStringList offered{QStringLiteral("Off"), QStringLiteral("10 seconds"),
                                  QStringLiteral("30 seconds"), QStringLiteral("60 seconds")};
        QTest::newRow("off, as by default") << 0 << "Off" << offered;
        QTest::newRow("ten seconds") << 10 << "10 seconds" << offered;
        QTest::newRow("thirty seconds") << 30 << "30 seconds" << offered;
        QTest::newRow("a minute") << 60 << "60 seconds" << offered;
        // The extra value is put in by size, so 45 seconds stands between 30 and 60 and not at the
        // end.
        QTest::newRow("a value the file gives and the dialog does not offer is kept")
            << 45 << "45 seconds"
            << QStringList{QStringLiteral("Off"), QStringLiteral("10 seconds"), QStringLiteral("30 seconds"),
                           QStringLiteral("45 seconds"), QStringLiteral("60 seconds")};
        QTest::newRow("one second, in the singular")
            << 1 << "1 second"
            << QStringList{QStringLiteral("Off"), QStringLiteral("1 second"), QStringLiteral("10 seconds"),
                           QStringLiteral("30 seconds"), QStringLiteral("60 seconds")};
    }
    void theNoticeChoiceShowsTheSetting()
    {
        QFETCH(int, seconds);
        QFETCH(QString, shown);
        QFETCH(QStringList, choices);
        loadNotice(seconds);
        // Confirms that the value came through the file, so a wrong choice below is the dialog's
        // doing.
        QCOMPARE(gDesktop.NoticeBeforeBreakSeconds, seconds);
        frmPreferences form(m_fixture.services());
        QCOMPARE(form.cboNoticeBeforeBreak->currentText(), shown);
        QStringList items;
        for (int i = 0; i < form.cboNoticeBeforeBreak->count(); ++i)
            items << form.cboNoticeBeforeBreak->itemText(i);
        QCOMPARE(items, choices);
        // Reading the choice back must give the same seconds, also for 45 or 1; otherwise an
        // untouched OK would count as a change.
        QCOMPARE(form.shown(), gDesktop);
        // The label carries the access key, and its buddy is the control that gets the focus from
        // it.
        QCOMPARE(form.lblNoticeBeforeBreak->buddy(), form.cboNoticeBeforeBreak);
    }

    // Chosen by keys: its access key, then the arrows; OK stores it in [Desktop].
    void theNoticeChoiceIsSaved_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<Qt::Key>("press");
        QTest::addColumn<int>("times");
        QTest::addColumn<int>("stored");
        QTest::newRow("from off, ten seconds") << 0 << Qt::Key_Down << 1 << 10;
        QTest::newRow("from off, thirty seconds") << 0 << Qt::Key_Down << 2 << 30;
        // The choices follow one another as 0, 10, 30 and 60 seconds, so three steps down from off
        // reach 60.
        QTest::newRow("from off, a minute") << 0 << Qt::Key_Down << 3 << 60;
        QTest::newRow("from thirty seconds, off again") << 30 << Qt::Key_Home << 1 << 0;
        // 45 has its own place between 30 and 60 in this list, so one step down leads to 60.
        QTest::newRow("from a value not offered, the next choice") << 45 << Qt::Key_Down << 1 << 60;
    }
    void theNoticeChoiceIsSaved()
    {
        QFETCH(int, before);
        QFETCH(Qt::Key, press);
        QFETCH(int, times);
        QFETCH(int, stored);
        loadNotice(before);
        QVERIFY(runPreferences(m_fixture.services(), [press, times](frmPreferences *form) {
            key(Qt::Key_B, Qt::AltModifier);
            QCOMPARE(QApplication::focusWidget(), form->cboNoticeBeforeBreak);
            for (int i = 0; i < times; ++i)
                key(press);
            // On a closed combo box the arrow keys change the choice itself. In an open list they
            // would only move the highlight, and OK would not be reached the same way.
            QVERIFY(!form->cboNoticeBeforeBreak->view()->isVisible());
            form->cmdOK->click();
        }));
        QCOMPARE(gDesktop.NoticeBeforeBreakSeconds, stored);
        QCOMPARE(ReadDesktopSettings(IniPath).NoticeBeforeBreakSeconds, stored);
        // The other settings stay as they were.
        DesktopSettings others = gDesktop;
        // With the notice set to zero, its default, the copy must equal a default record; a
        // difference would be in a setting that nobody touched.
        others.NoticeBeforeBreakSeconds = 0;
        QCOMPARE(others, DesktopSettings());
    }

    // OK after a change of another setting keeps the notice the file gives.
    void aChangeElsewhereKeepsTheNotice()
    {
        // The notice is the one value the file gives, and the user then changes something else. A
        // save that fell back to the default notice would lose the 30.
        loadNotice(30);
        QVERIFY(runPreferences(m_fixture.services(), [](frmPreferences *form) {
            form->chkNaturalBreaks->click();
            form->cmdOK->click();
        }));
        QVERIFY(gDesktop.NaturalBreaks);
        QCOMPARE(gDesktop.NoticeBeforeBreakSeconds, 30);
        const DesktopSettings saved = ReadDesktopSettings(IniPath);
        QVERIFY(saved.NaturalBreaks);
        QCOMPARE(saved.NoticeBeforeBreakSeconds, 30);
    }

    void okWithoutChangeWritesNothing_data()
    {
        QTest::addColumn<bool>("fileBefore");
        QTest::newRow("no settings file: none is made") << false;
        QTest::newRow("a settings file stays byte for byte") << true;
    }

    void okWithoutChangeWritesNothing()
    {
        QFETCH(bool, fileBefore);
        if (fileBefore)
            writeFile(IniPath, SetupSection);
        // Without a file this is an invalid time; it is compared further down only when the file
        // was there before.
        const QDateTime written = QFileInfo(IniPath).lastModified();
        QVERIFY(runPreferences(m_fixture.services(), [](frmPreferences *form) {
            // A change taken back is no change.
            form->chkNaturalBreaks->click();
            form->chkNaturalBreaks->click();
            form->cmdOK->click();
        }));
        QCOMPARE(gDesktop, DesktopSettings());
        QCOMPARE(QFile::exists(IniPath), fileBefore);
        if (fileBefore) {
            QCOMPARE(readFile(IniPath), SetupSection);
            // Equal bytes alone would not rule out a rewrite with the same content; the unchanged
            // time is the sign that the file was left alone.
            QCOMPARE(QFileInfo(IniPath).lastModified(), written);
        }
    }

    void cancelDiscards_data()
    {
        QTest::addColumn<bool>("byEscape");
        QTest::newRow("Cancel after changes writes nothing") << false;
        QTest::newRow("Esc after changes writes nothing") << true;
    }

    void cancelDiscards()
    {
        QFETCH(bool, byEscape);
        writeFile(IniPath, SetupSection);
        // Two boxes and a field are changed, so a dialog that stored a value as soon as it was
        // touched would be caught.
        QVERIFY(runPreferences(m_fixture.services(), [byEscape](frmPreferences *form) {
            form->chkNaturalBreaks->click();
            form->chkNoPromptAtWake->click();
            retype(form->txtNaturalBreakMinutes, QStringLiteral("30"));
            if (byEscape)
                key(Qt::Key_Escape);
            else
                QTest::mouseClick(form->cmdCancel, Qt::LeftButton);
        }));
        // The record is checked as well as the file, since changes may not stay behind in memory
        // for the running program.
        QCOMPARE(gDesktop, DesktopSettings());
        QCOMPARE(readFile(IniPath), SetupSection);
    }

    void minutesBroughtWithin_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("stored");
        QTest::newRow("zero is one minute") << "0" << 1;
        QTest::newRow("beyond 999 is 999") << "5000" << 999;
        // Halves go to the even number: 12.5 gives 12, where ordinary rounding would give 13.
        QTest::newRow("a half rounds to the even neighbour") << "12.5" << 12;
        QTest::newRow("text after the number is dropped") << "7abc" << 7;
    }

    void minutesBroughtWithin()
    {
        QFETCH(QString, typed);
        QFETCH(int, stored);
        QVERIFY(runPreferences(m_fixture.services(), [typed](frmPreferences *form) {
            retype(form->txtNaturalBreakMinutes, typed);
            retype(form->txtDoNotDisturbMaxMinutes, typed);
            // click() does not take the focus from the field, so OK itself has to bring the
            // minutes into the range from 1 to 999, without relying on the field being left.
            form->cmdOK->click();
        }));
        QCOMPARE(gDesktop.NaturalBreakMinutes, stored);
        QCOMPARE(gDesktop.DoNotDisturbMaxMinutes, stored);
        QCOMPARE(ReadDesktopSettings(IniPath).NaturalBreakMinutes, stored);
    }

    // Left by Tab, a field shows what OK then stores.
    void aFieldLeftShowsTheMinutesStored_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("stored");
        QTest::newRow("zero") << "0"
                              << "1" << 1;
        // The limit must be applied before the value becomes 16 bits wide: cut first, 99999 would
        // turn into -31073 and end as 1 instead of 999.
        QTest::newRow("beyond 999") << "99999"
                                    << "999" << 999;
        QTest::newRow("beyond 16 bits") << "70000"
                                        << "999" << 999;
        QTest::newRow("a half") << "12.5"
                                << "12" << 12;
        QTest::newRow("text after the number") << "7abc"
                                               << "7" << 7;
        // Text without a leading number has no value to keep and ends at the lower limit, as zero
        // does.
        QTest::newRow("no number at all") << "abc"
                                          << "1" << 1;
        QTest::newRow("within the range as typed") << "45"
                                                   << "45" << 45;
    }

    void aFieldLeftShowsTheMinutesStored()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QVERIFY(runPreferences(m_fixture.services(), [typed, shown](frmPreferences *form) {
            for (NumericField *field : {form->txtNaturalBreakMinutes, form->txtDoNotDisturbMaxMinutes}) {
                field->setFocus();
                QCOMPARE(QApplication::focusWidget(), field);
                field->selectAll();
                QTest::keyClicks(field, typed);
                key(Qt::Key_Tab);
                // The text is corrected when the field loses the focus, so the test first makes
                // sure that Tab really moved on.
                QVERIFY(QApplication::focusWidget() != field);
                QCOMPARE(field->text(), shown);
            }
            form->cmdOK->click();
        }));
        // QTEST needs the same type on both sides, and the column holds an int, hence the
        // conversion.
        QTEST(int(gDesktop.NaturalBreakMinutes), "stored");
        QTEST(int(gDesktop.DoNotDisturbMaxMinutes), "stored");
        const DesktopSettings saved = ReadDesktopSettings(IniPath);
        QTEST(int(saved.NaturalBreakMinutes), "stored");
        QTEST(int(saved.DoNotDisturbMaxMinutes), "stored");
    }

    void spinsStopAt999()
    {
        frmPreferences form(m_fixture.services());
        // One below the limit: the first click gives 999 and the second must leave it there.
        form.txtNaturalBreakMinutes->setText(QStringLiteral("998"));
        // A quarter of the way down lies in the middle of the upper half, the part of the spin
        // button that counts up.
        const QPoint up(form.spinNaturalBreakMinutes->width() / 2,
                        form.spinNaturalBreakMinutes->height() / 4);
        QTest::mouseClick(form.spinNaturalBreakMinutes, Qt::LeftButton, {}, up);
        QTest::mouseClick(form.spinNaturalBreakMinutes, Qt::LeftButton, {}, up);
        QCOMPARE(form.txtNaturalBreakMinutes->text(), QStringLiteral("999"));
        form.done(QDialog::Rejected);
    }

    void failedSaveIsShownAndTheDialogCloses()
    {
        // A directory in the settings file's place cannot be read.
        QVERIFY(QDir().mkpath(IniPath));
        QVERIFY(runPreferences(m_fixture.services(), [](frmPreferences *form) {
            form->chkNaturalBreaks->click();
            form->cmdOK->click();
        }));
        QCOMPARE(m_fixture.messages.shown.size(), 1);
        QCOMPARE(m_fixture.messages.shown[0].icon, MessageIcon::Exclamation);
        QVERIFY2(m_fixture.messages.shown[0].text.contains(IniPath),
                 qPrintable(m_fixture.messages.shown[0].text));
        // After a failed save the record keeps its old value, so memory and file do not drift
        // apart. The options dialog differs here: its record takes the new values even when the
        // save fails.
        QVERIFY(!gDesktop.NaturalBreaks);
    }

    // From the options dialog: its button below the others, by its access key.
    void openedFromTheOptions()
    {
        bool opened = false;
        frmOptions options(m_fixture.services());
        // The button has to fit between the frame above and the log-in box below, to the left of
        // Statistics.
        QVERIFY(options.cmdPreferences->geometry().top() >= options.Frame3D1->geometry().bottom());
        QVERIFY(options.cmdPreferences->geometry().right() < options.cmdStatistics->geometry().left());
        QVERIFY(options.cmdPreferences->geometry().bottom() <= options.chkStartAtLogin->geometry().top());
        // After the row's Statistics button in the Tab order, before the log-in box below.
        QCOMPARE(options.cmdStatistics->nextInFocusChain(), options.cmdPreferences);
        // Together with the line above this fixes direct neighbours: a widget slipped in between
        // would break the test, even one that Tab skips.
        QCOMPARE(options.cmdPreferences->nextInFocusChain(), options.chkStartAtLogin);
        QVERIFY(options.rect().contains(options.cmdPreferences->geometry()));
        const ModalAnswer answer = answerModal<frmOptions>([&opened](frmOptions *shown) {
            QVERIFY(QTest::qWaitForWindowActive(shown));
            // The inner answer must be queued before the key is pressed, because the preferences
            // dialog runs modally inside the options dialog and holds up the code that opened it.
            const ModalAnswer inner = answerModal<frmPreferences>([&opened](frmPreferences *prefs) {
                opened = true;
                prefs->cmdCancel->click();
            });
            key(Qt::Key_R, Qt::AltModifier);
            // The access key presses the button with a delay. Waiting here keeps events running,
            // so that the inner dialog can open, be cancelled and close before the outer one is
            // closed.
            QTRY_VERIFY(inner.answered());
            shown->cmdCancel->click();
        });
        options.exec();
        QVERIFY(answer.answered());
        // Shows that the preferences dialog itself came up; that the options dialog was answered
        // would not prove it.
        QVERIFY(opened);
        QVERIFY(!QFile::exists(IniPath));
    }
};

QTEST_MAIN(TestFrmPreferences)
#include "test_frmpreferences.moc"
