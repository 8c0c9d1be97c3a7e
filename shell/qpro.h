// The small file, text and conversion routines the program is built on.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <cstdint>

bool Exist(const QString &path);
bool KillFile(const QString &path);
// True when the text is blank: empty or nothing but blanks.
bool CSNULL(const QString &text);

// Byte i becomes text[i] ^ key[i % len] ^ ((i * 29 + 71) % 256): keeps the length
// and is its own inverse. An empty key leaves the text unchanged.
void Encrypt2(QByteArray &text, const QByteArray &key);

// Little-endian on every host; a shorter text reads its missing bytes as 0.
int16_t CVI(const QByteArray &bytes);
float CVS(const QByteArray &bytes);
QByteArray MKI(int16_t value);
QByteArray MKS(float value);

// Day number: 1 January 1980 is day 1, consecutive from there, 0 and below before it.
// 64-bit, so that no date of a clock set far out wraps; the log narrows it to its field.
qint64 Date2Num(const QDate &date);
QDate Num2Date(qint64 day);
// "hh:mm:ss" with an optional "am"/"pm" after it, to seconds since midnight; -1 when unreadable.
int32_t Time2Num(const QString &text);
