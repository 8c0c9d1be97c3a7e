// Settings of the desktop additions, in the INI file's own [Desktop] section.
#pragma once

#include <cstdint>

struct DesktopSettings
{
    bool NaturalBreaks = false;          // INI key "NaturalBreaks"
    int16_t NaturalBreakMinutes = 5;     // "NaturalBreakMinutes"
    bool DoNotDisturb = true;            // "DoNotDisturb"
    int16_t DoNotDisturbMaxMinutes = 60; // "DoNotDisturbMaxMinutes"
    bool NoPromptAtWake = true;          // "NoPromptAtWake"
};
inline DesktopSettings gDesktop;
