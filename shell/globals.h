// Constants and the program-wide globals.
#pragma once

#include "shell/services.h"

#include <QString>
#include <cstdint>

inline const QString APP_TITLE = QStringLiteral("Kinetra");
inline const QString INI_NAME = QStringLiteral("Kinetra.INI");
#ifndef KINETRA_DATA_KEY
#define KINETRA_DATA_KEY "Kinetra-Bend7"
#endif
inline const QByteArray DATA_KEY = QByteArrayLiteral(KINETRA_DATA_KEY);

inline bool DebugMode = false;   // "-QWM"
inline bool StartupMode = false; // "-STARTUP"
// The break prompt's answers, as PromptChoice holds them and the answer log records them.
namespace Answer {
enum Code : int16_t
{
    Closed = 0, // closed through the window manager
    Begin = 1,
    DelayOneMinute = 3,
    DelayFiveMinutes = 4,
    Cancel = 6,
    NoAnswer = 7, // the prompt closed itself unanswered
};
}
// The answer log's records of breaks not begun from the prompt, after the prompt's codes.
namespace LogCode {
enum Code : int16_t
{
    StretchNow = 8, // a break begun by hand: the start form, the status icon, a control interface
    Restored = 9,   // a break begun by restoring the window
    Away = 10,      // time away from the computer counted as a break, at the return
    Woken = 11,     // a suspend or a clock jump counted as a break, at the wake
};
}
// The start form's choice, also left in PromptChoice.
namespace StartChoice {
enum Code : int16_t
{
    Wait = 0,
    BeginNow = 1,
};
}
inline int16_t PromptChoice = Answer::Closed;
inline bool HelpOpened = false;
// The time base of the break cycle: the moment the wait counts from, in UTC seconds
// since the epoch (a local day and time would jump at daylight-saving changes).
// BaseTaken tells that there is one; any moment is a valid base, midnight included.
inline bool BaseTaken = false;
inline qint64 BaseTime = 0;
inline bool NextTimerArmed = false;
inline WindowHandle PrevActiveWindow = 0;
inline int16_t StretchesShown = 0;
inline QString IniPath;

// Set by each form while it is loaded.
inline bool ControlLoaded = false;
inline bool DoneLoaded = false;
inline bool OptionsLoaded = false;
inline bool SplashLoaded = false;
// A form of the break cycle is open (the prompt, the finished notice, options, the start form).
inline bool AnyCycleFormLoaded()
{
    return ControlLoaded || DoneLoaded || OptionsLoaded || SplashLoaded;
}

// The program directory holds the program and its content; WriteDir is where
// "KINETRA.DAT" and "KINETRA.STT" are written (the program directory when it is
// writable, else the per-user data directory).
inline QString ProgramDir;
inline QString WriteDir;
// The per-user data directory: exercise files of the user's own found there take
// the place of the program directory's. Empty: none are looked for.
inline QString UserDataDir;

// ResetShellState() (shell/shellstate.h) gives every one of these its first value.
