// Flags the forms keep while they are loaded, and the schedule's state.
#pragma once

#include <cstdint>

inline bool ControlLoaded = false;
inline bool DoneLoaded = false;
inline bool OptionsLoaded = false;
inline bool SplashLoaded = false;

inline int16_t MinutesToBreak = 0;
inline int16_t LastWindowState = 0; // 0 normal, 1 minimised, 2 maximised
