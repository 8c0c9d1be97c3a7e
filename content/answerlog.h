// The answer log: one 8-byte record for every answer to the break prompt,
// appended, never read by the program.
#pragma once

#include "shell/services.h"

#include <QString>
#include <cstdint>

inline const QString LOG_FILE = QStringLiteral("KINETRA.STT");
inline constexpr int LogRecordLength = 8;

// Path of the log: in WriteDir, or the program directory while WriteDir is empty.
QString AnswerLogPath();

// Appends day number (16-bit), seconds since midnight (32-bit) and the answer
// code (16-bit), little-endian. A failed write leaves the file as it was and
// throws KinetraError naming the file.
void LogAnswer(const IClock &clock, int16_t code);
