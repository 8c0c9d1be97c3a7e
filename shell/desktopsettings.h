// The settings of Kinetra's desktop behaviour, in the INI file's own section
// [Desktop]; [Setup] is left exactly as it is.
#pragma once

#include <QString>
#include <cstdint>

struct DesktopSettings
{
    bool NaturalBreaks = false;           // time away from the computer counts as a break
    int16_t NaturalBreakMinutes = 5;      // how long away counts
    bool DoNotDisturb = true;             // a due prompt waits while the user is busy
    int16_t DoNotDisturbMaxMinutes = 60;  // for at most this long
    bool NoPromptAtWake = true;           // a suspend or a clock jump forward counts as a break
    int16_t NoticeBeforeBreakSeconds = 0; // a desktop notification this long before a prompt; 0 none

    friend bool operator==(const DesktopSettings &, const DesktopSettings &) = default;
};

inline DesktopSettings gDesktop;

inline constexpr int16_t DesktopMinutesLimit = 999;
inline constexpr int16_t NoticeSecondsLimit = 3600;

// Reads [Desktop] of the INI file at IniPath into gDesktop. A flag is the whole word
// Yes/No, true/false or 1/0 in any case; minutes are the leading number, brought within
// 1 … DesktopMinutesLimit. Anything else keeps its default. In diagnostic mode a value
// not understood or brought within is traced.
void LoadDesktopSettings();
// Writes the keys of [Desktop] whose value differs from what the file gives now,
// and nothing at all when none does; every other line stays as it was. Sets gDesktop.
// Throws KinetraError when the file cannot be read or written.
void SaveDesktopSettings(const DesktopSettings &settings);
// What the file at path gives, defaults for what it lacks.
DesktopSettings ReadDesktopSettings(const QString &path);

// A pause of the breaks, kept across runs in [Desktop] as PausedSince and PausedUntil:
// UTC times ("2026-03-02T09:30:00Z"), PausedUntil "Resume" when it lasts until resumed,
// both empty when there is none. A wall-clock time, so that a restart, a log-out or a
// suspend neither stretches nor shortens it.
struct PauseSetting
{
    bool paused = false;
    qint64 since = 0; // UTC seconds since the epoch
    qint64 until = 0; // UTC seconds since the epoch; 0 until resumed

    friend bool operator==(const PauseSetting &, const PauseSetting &) = default;
};
// From the INI file at IniPath; not paused when the keys are missing or not understood.
PauseSetting ReadPauseSetting();
// Writes the two keys when they change. Throws KinetraError when the file cannot be
// read or written.
void SavePauseSetting(const PauseSetting &pause);
