/*
 * Puts the shell's global state back to its starting values. Run it before the paths are set and
 * LoadSettings() is called, because it clears both the paths and the loaded records.
 */
#include "shell/shellstate.h"

#include "shell/desktopsettings.h"
#include "shell/globals.h"
#include "shell/settings.h"

void ResetShellState()
{
    DebugMode = false;
    StartupMode = false;
    PromptChoice = 0;
    HelpOpened = false;
    BaseTaken = false;
    BaseTime = 0;
    NextTimerArmed = false;
    PrevActiveWindow = 0;
    StretchesShown = 0;
    IniPath.clear();
    ProgramDir.clear();
    WriteDir.clear();
    UserDataDir.clear();
    ControlLoaded = DoneLoaded = OptionsLoaded = SplashLoaded = false;
    gSettings = SettingsRecord();
    gDesktop = DesktopSettings();
    DataRecords.fill(QString());
}
