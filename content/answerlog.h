// The answer log: one 8-byte record for every answer to the break prompt,
// appended, never read by the program.
#pragma once

#include "shell/services.h"

#include <QString>
#include <cstdint>

inline const QString LOG_FILE = QStringLiteral("KINETRA.STT");
inline constexpr int LogRecordLength = 8;

// The 16-bit day field of a record for a day number: its low 16 bits.
int16_t LogDayField(qint64 day);

// Path of the log: in WriteDir, or the program directory while WriteDir is empty.
QString AnswerLogPath();

// Appends day number (16-bit), seconds since midnight (32-bit) and the answer
// code (16-bit), little-endian, all of one reading of the clock, in its local time.
// The day field holds the day number modulo 65536: read as signed it is the day
// number up to 16 September 2069 (32767), as every earlier record has it; from
// 17 September 2069 on it reads as unsigned (32768 up to 65535 on 5 June 2159).
// A log that does not end on a whole record first loses the bytes of its torn last
// record, so that the new one is read where it belongs; the text returned then says
// so, for the caller to show once (it is empty otherwise). A failed write leaves no
// part of the new record and throws KinetraError naming the file.
QString LogAnswer(const IClock &clock, int16_t code);
