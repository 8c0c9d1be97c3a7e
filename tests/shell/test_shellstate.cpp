// The shell's reset: every global a run changes is back at its first value, as a
// new run and each test fixture count on.
#include "shell/desktopsettings.h"
#include "shell/globals.h"
#include "shell/settings.h"
#include "shell/shellstate.h"

#include <QTest>

// Gives the shell's globals values unlike their first ones, calls ResetShellState() once, then
// checks what they hold. The order matters: a fresh process already holds the first values, so
// without the assignments a reset that did nothing would pass too. A global added to the reset
// needs a line both before and after the call.
class TestShellState : public QObject
{
    Q_OBJECT

private slots:
    void everyGlobalIsBackAtItsFirstValue();
};

void TestShellState::everyGlobalIsBackAtItsFirstValue()
{
    DebugMode = true;
    StartupMode = true;
    PromptChoice = Answer::Cancel;
    HelpOpened = true;
    BaseTaken = true;
    BaseTime = 1'700'000'000;
    NextTimerArmed = true;
    PrevActiveWindow = 0x2a00007;
    StretchesShown = 4;
    IniPath = QStringLiteral("/home/user/.config/Kinetra.INI");
    ProgramDir = QStringLiteral("/opt/kinetra/");
    WriteDir = QStringLiteral("/home/user/.local/share/kinetra/");
    UserDataDir = QStringLiteral("/home/user/.local/share/kinetra/");
    ControlLoaded = DoneLoaded = OptionsLoaded = SplashLoaded = true;
    gSettings.Interval = 45;
    gSettings.Sound = FlagFalse;
    gDesktop.NaturalBreaks = true;
    gDesktop.DoNotDisturbMaxMinutes = 15;
    DataRecords[0] = QStringLiteral("record zero");
    DataRecords[64] = QStringLiteral("last record");

    ResetShellState();

    QCOMPARE(DebugMode, false);
    QCOMPARE(StartupMode, false);
    QCOMPARE(PromptChoice, int16_t(Answer::Closed));
    QCOMPARE(HelpOpened, false);
    QCOMPARE(BaseTaken, false);
    QCOMPARE(BaseTime, qint64(0));
    QCOMPARE(NextTimerArmed, false);
    QCOMPARE(PrevActiveWindow, WindowHandle(0));
    QCOMPARE(StretchesShown, int16_t(0));
    QVERIFY(IniPath.isEmpty());
    QVERIFY(ProgramDir.isEmpty());
    QVERIFY(WriteDir.isEmpty());
    QVERIFY(UserDataDir.isEmpty());
    // The four Loaded flags set together above are checked through this one call.
    QVERIFY(!AnyCycleFormLoaded());
    QVERIFY(gSettings == SettingsRecord());
    QVERIFY(gDesktop == DesktopSettings());
    // Stricter than the isEmpty() used for the paths: a record cleared to an empty but non-null
    // string would fail here.
    for (const QString &record : DataRecords)
        QVERIFY(record.isNull());
}

QTEST_GUILESS_MAIN(TestShellState)
#include "test_shellstate.moc"
