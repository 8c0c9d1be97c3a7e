// The schedule's state.
#pragma once

#include <cstdint>

inline int16_t MinutesToBreak = 0;
inline int16_t LastWindowState = 0; // 0 normal, 1 minimised, 2 maximised
