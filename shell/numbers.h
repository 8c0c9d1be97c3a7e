// Numbers read and written the way the forms and files of the program do it.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

// Leading blanks, optional sign, digits with optional decimal point and exponent;
// stops at the first other character; no number at all is 0.
double Val(const QString &text);

// Nearest whole number, a half to the even neighbour; empty when it does not fit 16 bits.
std::optional<int16_t> RoundToInt16(double value);

// Like RoundToInt16, but a value outside the range is clamped to it (NaN is 0).
int16_t ClampToInt16(double value);

// The leading integer of an INI value (optional sign, digits); no digits is 0.
int32_t IniInteger(const QString &value);

// The same leading integer as a 16-bit settings field holds it: clamped to -32768..32767
// as a form's number field is, never wrapped.
int16_t IniInt16(const QString &value);

// Decimal text with one leading blank for values that are not negative (" 30", "-5").
QString SignedText(qint64 value);
