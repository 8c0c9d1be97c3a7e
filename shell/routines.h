// Routines the start-up code and the forms share.
#pragma once

#include "shell/services.h"

#include <QString>
#include <cstdint>

QString WindowsDir(); // the per-user configuration directory, with a trailing '/'
QString SystemDir();
int16_t WinVersion();
bool IsWindows95();
bool PlaySystemSound(ISound &sound, const QString &name);
QString TimeWithAmPm(const QString &time24);
// Of one reading of the clock: the local day number and the local time of day in
// whole seconds (through TimeWithAmPm and Time2Num, as the log records them).
qint64 Today(const QDateTime &now);
int32_t SecondsNow(const QDateTime &now);
// Whether wait seconds after base have passed at now, strictly. base is UTC seconds
// since the epoch, so daylight-saving and time-zone changes of the clock move nothing.
bool IsTimeUp(const QDateTime &now, qint64 base, int32_t wait);
QString TwoDigits(int16_t value);

// Diagnostic trace: written to standard error only in diagnostic mode.
void Trace(const QString &text);
void Trace(const QString &text, qint64 number); // text followed by SignedText(number)
