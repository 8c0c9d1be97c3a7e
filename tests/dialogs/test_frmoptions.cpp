/*
 * Runs the options dialog against the global settings record and checks what reaches that record,
 * the settings file and the autostart entry. The dialog fills its controls when it is built, so a
 * test prepares gSettings or the entry first, then queues the user's actions with answerModal and
 * enters exec(). Leaving by Cancel, Esc or an unchanged OK must write nothing, while a single
 * change makes OK store all five values. The log-in box stands apart: it acts on the autostart
 * entry and leaves the settings record alone.
 */
#include "controls/check3d.h"
#include "controls/frame3d.h"
#include "controls/numericfield.h"
#include "controls/spinbutton.h"
#include "controls/twips.h"
#include "dialogtest.h"
#include "forms/frmoptions.h"
#include "shell/autostart.h"
#include "shell/numbers.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>

class TestFrmOptions : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_fixture.setUp(); }
    void cleanup() { m_fixture.tearDown(); }
    void pictures_data() { addPictureRows(); }
    void pictures();

    void filledFromTheSettings_data();
    void filledFromTheSettings();
    void okWithoutChangeWritesNothing();
    void cancelDiscards_data();
    void cancelDiscards();
    void changesSaveAllFiveValues_data();
    void changesSaveAllFiveValues();
    void spinLimits_data();
    void spinLimits();
    void fieldCheck_data();
    void fieldCheck();
    void failedSaveIsShownAndTheDialogCloses();
    void startAtLogInSitsBelowTheOthers();
    void startAtLogInTakesEffectOnOk_data();
    void startAtLogInTakesEffectOnOk();

private:
    DialogFixture m_fixture;
};

namespace {

// Sends a mouse press and release to the middle of the box, so the value changes through the
// control's own mouse handling, as it would for a user.
void clickBox(Check3D *box)
{
    QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
}

// Gives the word that the settings file holds for a flag, for comparison with the text read back
// from it.
QString yesNo(bool value)
{
    return value ? QStringLiteral("Yes") : QStringLiteral("No");
}

} // namespace

void TestFrmOptions::filledFromTheSettings_data()
{
    QTest::addColumn<bool>("sound");
    QTest::addColumn<bool>("warning");
    QTest::addColumn<bool>("warningSound");
    QTest::newRow("all three on") << true << true << true;
    QTest::newRow("all three off") << false << false << false;
    // With the warning on and both sounds off, a box filled from a neighbour's field would show up
    // as a wrong value.
    QTest::newRow("only the hidden warning on") << false << true << false;
}

void TestFrmOptions::filledFromTheSettings()
{
    QFETCH(bool, sound);
    QFETCH(bool, warning);
    QFETCH(bool, warningSound);
    gSettings.Interval = 25;
    gSettings.NumStretches = 4;
    gSettings.Sound = sound ? FlagTrue : FlagFalse;
    gSettings.Warning = warning ? FlagTrue : FlagFalse;
    gSettings.WarningSound = warningSound ? FlagTrue : FlagFalse;
    frmOptions form(m_fixture.services());
    QVERIFY(OptionsLoaded);
    QCOMPARE(form.txtInterval->text(), QStringLiteral("25"));
    QCOMPARE(form.txtNumStretch->text(), QStringLiteral("4"));
    QCOMPARE(form.chkSound->value(), sound);
    QCOMPARE(form.chkWarning->value(), warning);
    QCOMPARE(form.chkWarningSound->value(), warningSound);
    // The warning box is filled although it is hidden, so its value can go back unchanged on a
    // save. isHidden() is asked because the form is not shown here, and isVisible() would be false
    // for its other children too.
    QVERIFY(form.chkWarning->isHidden());
    // The two sound choices stand in line, one above the other.
    QCOMPARE(form.chkWarningSound->x(), form.chkSound->x());
    QCOMPARE(form.chkWarningSound->geometry().right(), form.chkSound->geometry().right());
    // Filling the controls must not count as a change, or OK on an untouched dialog would write
    // the settings.
    QVERIFY(!form.OptionsChanged);
    QCOMPARE(form.focusWidget(), form.txtInterval);
    // Being the default button lets Enter in a text field act as OK, which
    // okWithoutChangeWritesNothing relies on.
    QVERIFY(form.cmdOK->isDefault());
    verifyCentred(form);
}

void TestFrmOptions::okWithoutChangeWritesNothing()
{
    const SettingsRecord before = gSettings;
    {
        frmOptions form(m_fixture.services());
        // Enter is typed into the text field instead of clicking OK, so the key has to reach the
        // default button through the dialog.
        const ModalAnswer answer = answerModal<frmOptions>(
            [](frmOptions *shown) { QTest::keyClick(shown->txtInterval, Qt::Key_Return); });
        form.exec();
        QVERIFY(answer.answered());
    }
    QVERIFY(!OptionsLoaded);
    QVERIFY(gSettings == before);
    // A save would create the file, so its absence shows that nothing was written, not even the
    // same values again.
    QVERIFY(!QFile::exists(IniPath));
    QVERIFY(!QFile::exists(m_fixture.recordFile()));
}

void TestFrmOptions::cancelDiscards_data()
{
    QTest::addColumn<bool>("byEscape");
    QTest::newRow("Cancel after changes writes nothing") << false;
    QTest::newRow("Esc after changes writes nothing") << true;
}

void TestFrmOptions::cancelDiscards()
{
    QFETCH(bool, byEscape);
    const SettingsRecord before = gSettings;
    {
        frmOptions form(m_fixture.services());
        const ModalAnswer answer = answerModal<frmOptions>([byEscape](frmOptions *shown) {
            retype(shown->txtInterval, QStringLiteral("12"));
            retype(shown->txtNumStretch, QStringLiteral("7"));
            clickBox(shown->chkSound);
            clickBox(shown->chkWarningSound);
            // Makes sure there is something to discard; without it the test would also pass on a
            // dialog that ignored the input.
            QVERIFY(shown->OptionsChanged);
            // Esc is sent to the text field that was typed in last, so it must travel from there
            // to the dialog.
            if (byEscape)
                QTest::keyClick(shown->txtNumStretch, Qt::Key_Escape);
            else
                QTest::mouseClick(shown->cmdCancel, Qt::LeftButton);
        });
        form.exec();
        QVERIFY(answer.answered());
    }
    QVERIFY(gSettings == before);
    QVERIFY(!QFile::exists(IniPath));
    QVERIFY(!QFile::exists(m_fixture.recordFile()));
}

void TestFrmOptions::changesSaveAllFiveValues_data()
{
    QTest::addColumn<QString>("interval");
    QTest::addColumn<int>("soundClicks");
    QTest::addColumn<int>("warningSoundClicks");
    QTest::addColumn<bool>("warning");
    // The interval expected in both the record and the file. Where the "interval" column is empty
    // the field is left alone, and 30, the value already in the record, has to come back.
    QTest::addColumn<int>("storedInterval");

    // The change mark is not taken back when the value returns to where it was. Two clicks leave
    // the sound on, yet OK still writes all five values.
    QTest::newRow("a check box clicked twice still counts as a change") << "" << 2 << 0 << false << 30;
    QTest::newRow("the sound between stretches switched off") << "" << 1 << 0 << false << 30;
    QTest::newRow("the warning sound switched off") << "" << 0 << 1 << false << 30;
    QTest::newRow("a changed interval keeps the hidden warning on") << "45" << 0 << 0 << true << 45;
    QTest::newRow("a changed interval keeps the hidden warning off") << "45" << 0 << 0 << false << 45;
    QTest::newRow("zero minutes are stored") << "0" << 0 << 0 << false << 0;
    // The value is limited, not cut. Keeping the low 16 bits of 99999 would give 34463, which
    // reads as -31073 in a signed field.
    QTest::newRow("minutes beyond 16 bits are stored as 32767") << "99999" << 0 << 0 << false << 32767;
}

void TestFrmOptions::changesSaveAllFiveValues()
{
    QFETCH(QString, interval);
    QFETCH(int, soundClicks);
    QFETCH(int, warningSoundClicks);
    QFETCH(bool, warning);
    QFETCH(int, storedInterval);
    // No row touches this value, so finding 3 in the file below shows that values the user left
    // alone are written too.
    gSettings.NumStretches = 3;
    gSettings.Sound = FlagTrue;
    gSettings.Warning = warning ? FlagTrue : FlagFalse;
    gSettings.WarningSound = FlagTrue;
    {
        frmOptions form(m_fixture.services());
        // Capturing by reference is fine here because the action runs inside exec(), while the
        // locals it refers to still exist.
        const ModalAnswer answer = answerModal<frmOptions>([&](frmOptions *shown) {
            if (!interval.isEmpty())
                retype(shown->txtInterval, interval);
            for (int i = 0; i < soundClicks; ++i)
                clickBox(shown->chkSound);
            for (int i = 0; i < warningSoundClicks; ++i)
                clickBox(shown->chkWarningSound);
            QTest::mouseClick(shown->cmdOK, Qt::LeftButton);
        });
        form.exec();
        QVERIFY(answer.answered());
    }
    // Both boxes start on and a click toggles them, so an even number of clicks ends on: 0 or 2
    // clicks give on, 1 gives off.
    const bool sound = soundClicks % 2 == 0;
    const bool warningSound = warningSoundClicks % 2 == 0;
    QCOMPARE(gSettings.Interval, storedInterval);
    QCOMPARE(gSettings.NumStretches, 3);
    QCOMPARE(gSettings.Sound, sound ? FlagTrue : FlagFalse);
    QCOMPARE(gSettings.Warning, warning ? FlagTrue : FlagFalse);
    QCOMPARE(gSettings.WarningSound, warningSound ? FlagTrue : FlagFalse);
    // The file is checked apart from the record, since OK has to update both. Numbers are compared
    // as decimal text and flags as Yes or No.
    QCOMPARE(DialogFixture::iniValue(QStringLiteral("Interval")), QString::number(storedInterval));
    QCOMPARE(DialogFixture::iniValue(QStringLiteral("NumStretches")), QStringLiteral("3"));
    QCOMPARE(DialogFixture::iniValue(QStringLiteral("Sound")), yesNo(sound));
    QCOMPARE(DialogFixture::iniValue(QStringLiteral("Warning")), yesNo(warning));
    QCOMPARE(DialogFixture::iniValue(QStringLiteral("WarningSound")), yesNo(warningSound));
}

void TestFrmOptions::spinLimits_data()
{
    addSpinRows();
}

void TestFrmOptions::spinLimits()
{
    // The check is a template shared with other dialogs' tests; the rows it fetches are those that
    // addSpinRows adds above.
    checkSpinStep<frmOptions>(m_fixture.services());
}

void TestFrmOptions::fieldCheck_data()
{
    addFieldCheckRows();
}

void TestFrmOptions::fieldCheck()
{
    checkFieldCheck<frmOptions>(m_fixture.services());
}

void TestFrmOptions::failedSaveIsShownAndTheDialogCloses()
{
    // An ordinary file is put where the settings path needs a directory. Opening a path below it
    // fails even for a user with full rights, which a removed write permission would not ensure.
    const QString blocker = QDir(WriteDir).filePath(QStringLiteral("not-a-directory"));
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    IniPath = blocker + QStringLiteral("/") + INI_NAME;
    {
        frmOptions form(m_fixture.services());
        const ModalAnswer answer = answerModal<frmOptions>([](frmOptions *shown) {
            retype(shown->txtNumStretch, QStringLiteral("5"));
            shown->cmdOK->click();
        });
        form.exec();
        QVERIFY(answer.answered());
    }
    QCOMPARE(m_fixture.messages.shown.size(), 1);
    const QString message = m_fixture.messages.shown[0].text;
    QCOMPARE(m_fixture.messages.shown[0].icon, MessageIcon::Exclamation);
    // The message has to name the path, so that the user can tell which place could not be
    // written.
    QVERIFY2(message.contains(blocker), qPrintable(message));
    // The record keeps the new number although the save failed: the 5 typed in holds for the
    // running program, and the dialog closes as after a good save.
    QCOMPARE(gSettings.NumStretches, 5);
    QVERIFY(!OptionsLoaded);
}

void TestFrmOptions::pictures()
{
    QFETCH(bool, present);
    if (present)
        usePictures(true);
    {
        frmOptions form(m_fixture.services());
        const ModalAnswer answer = answerModal<frmOptions>([present](frmOptions *shown) {
            QCOMPARE(shown->Image1->pixmap().isNull(), !present);
            // An icon without pictures has no sizes to offer, so an empty list stands for a
            // missing window icon.
            QCOMPARE(shown->windowIcon().availableSizes().isEmpty(), !present);
            shown->cmdCancel->click();
        });
        form.exec();
        QVERIFY(answer.answered());
    }
    if (present)
        usePictures(false);
}

void TestFrmOptions::startAtLogInSitsBelowTheOthers()
{
    // The box takes its state from the autostart entry when the form is built, so an entry left
    // from before would show it ticked.
    QFile::remove(AutostartPath());
    frmOptions form(m_fixture.services());
    QCheckBox *box = form.chkStartAtLogin;
    QCOMPARE(box->objectName(), QStringLiteral("chkStartAtLogin"));
    QCOMPARE(box->text(), QStringLiteral("Start Kinetra when I &log in"));
    // Off until the user turns it on.
    QVERIFY(!box->isChecked());
    QVERIFY(box->isVisible() || !form.isVisible());
    // Only visible direct children are compared, because geometry() is relative to the parent: a
    // control inside the frame has coordinates of its own that cannot be set against the box's.
    for (QWidget *other : form.findChildren<QWidget *>()) {
        // Beside it, to the right, only the other control of its row.
        if (other == box || other == form.cmdStatistics || other->parentWidget() != &form ||
            other->isHidden())
            continue;
        QVERIFY2(box->geometry().top() >= other->geometry().bottom(), qPrintable(other->objectName()));
    }
    QVERIFY(box->geometry().bottom() < form.height());
    QVERIFY(box->geometry().right() < form.cmdStatistics->geometry().left());
    // The frame and the OK button must keep these places, so the box has to find its room below
    // them without moving them.
    QCOMPARE(form.Frame3D1->geometry(), TwipsRect(120, 120, 4215, 2715));
    QCOMPARE(form.cmdOK->geometry(), TwipsRect(4500, 2340, 1365, 495));
    // Its access key is its own: no other control of the dialog takes Alt+L.
    for (const QString &caption :
         {form.Label1->text(), form.Label2->text(), form.cmdOK->text(), form.cmdCancel->text(),
          form.cmdStatistics->text(), form.chkSound->caption(), form.chkWarningSound->caption()})
        QVERIFY2(!caption.contains(QStringLiteral("&l"), Qt::CaseInsensitive), qPrintable(caption));
    // The others keep their order; the new box comes last.
    const QList<QWidget *> chain{form.txtInterval, form.txtNumStretch,   form.chkSound,
                                 form.chkWarning,  form.chkWarningSound, form.cmdCancel,
                                 form.cmdOK,       form.cmdStatistics,   box};
    // Compares neighbours pairwise: nine controls make eight pairs.
    for (int i = 0; i + 1 < chain.size(); ++i) {
        // Qt's focus chain is a ring that also holds widgets not listed here, such as labels and
        // spin buttons. The walk passes over those and stops at the expected control, at another
        // listed one, or back at its start; only the first of these passes the comparison.
        QWidget *next = chain[i]->nextInFocusChain();
        while (next != chain[i + 1] && !chain.contains(next) && next != chain[i])
            next = next->nextInFocusChain();
        QCOMPARE(next, chain[i + 1]);
    }
}

void TestFrmOptions::startAtLogInTakesEffectOnOk_data()
{
    QTest::addColumn<bool>("entryBefore");
    QTest::addColumn<bool>("deleteByHand");
    QTest::addColumn<bool>("click");
    QTest::addColumn<bool>("ok");
    // The expected state of the entry after the dialog has closed. Set against "entryBefore", it
    // shows whether the dialog wrote, removed or left the entry.
    QTest::addColumn<bool>("entryAfter");
    QTest::newRow("ticked and OK writes the entry") << false << false << true << true << true;
    QTest::newRow("ticked and Cancel writes nothing") << false << false << true << false << false;
    QTest::newRow("unticked and OK removes the entry") << true << false << true << true << false;
    QTest::newRow("unticked and Cancel keeps the entry") << true << false << true << false << true;
    QTest::newRow("OK leaves an entry in place") << true << false << false << true << true;
    // OK acts on a change of the box, not on its state. Here the box is still ticked and was not
    // clicked, so the entry that vanished meanwhile must stay away; writing by state would bring
    // it back.
    QTest::newRow("OK does not write back an entry deleted by hand meanwhile")
        << true << true << false << true << false;
}

void TestFrmOptions::startAtLogInTakesEffectOnOk()
{
    QFETCH(bool, entryBefore);
    QFETCH(bool, deleteByHand);
    QFETCH(bool, click);
    QFETCH(bool, ok);
    QFile::remove(AutostartPath());
    if (entryBefore)
        SetAutostart(true, QStringLiteral("/usr/bin/kinetra"));
    const SettingsRecord before = gSettings;
    bool shownChecked = false;
    {
        frmOptions form(m_fixture.services());
        const ModalAnswer answer = answerModal<frmOptions>([&](frmOptions *shown) {
            // Kept for a comparison after exec(), where a failure ends the test itself; inside the
            // action it would merely leave the lambda.
            shownChecked = shown->chkStartAtLogin->isChecked();
            if (deleteByHand)
                QVERIFY(QFile::remove(AutostartPath()));
            // A check box reacts to clicks on its mark and text, not on the empty rest of its
            // width. The click therefore goes near the left edge at half the height, not to the
            // centre.
            if (click)
                QTest::mouseClick(shown->chkStartAtLogin, Qt::LeftButton, {},
                                  QPoint(8, shown->chkStartAtLogin->height() / 2));
            // A click reverses the starting state: with an entry and a click the box is off,
            // without an entry and with a click it is on.
            QCOMPARE(shown->chkStartAtLogin->isChecked(), entryBefore != click);
            if (ok)
                shown->cmdOK->click();
            else
                shown->cmdCancel->click();
        });
        form.exec();
        QVERIFY(answer.answered());
    }
    QCOMPARE(shownChecked, entryBefore);
    QTEST(AutostartEnabled(), "entryAfter");
    // Looks only at an entry written by the dialog. One put there by the test names another
    // program path and would not match the line built below.
    if (AutostartEnabled() && !entryBefore) {
        QFile entry(AutostartPath());
        QVERIFY(entry.open(QIODevice::ReadOnly));
        // The path goes through the same quoting that desktop entries need. The newline at the end
        // makes sure that nothing follows the argument on that line.
        const QByteArray exec =
            "Exec=" + DesktopExecArgument(QCoreApplication::applicationFilePath()).toUtf8() + " -STARTUP\n";
        QVERIFY2(entry.readAll().contains(exec), exec.constData());
    }
    // The box is no settings record field: the settings file stays as it was.
    QVERIFY(gSettings == before);
    QVERIFY(!QFile::exists(IniPath));
    QVERIFY(m_fixture.messages.shown.isEmpty());
    QFile::remove(AutostartPath());
}

QTEST_MAIN(TestFrmOptions)
#include "test_frmoptions.moc"
