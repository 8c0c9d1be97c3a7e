#include "shell/numbers.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

namespace {
// Whether a number that does not fit a double is too small rather than too large:
// its first significant digit stands below the units.
bool belowRange(const QByteArray &number)
{
    qsizetype i = (number.startsWith('-') || number.startsWith('+')) ? 1 : 0;
    qint64 power = 0; // of the first significant digit
    bool significant = false;
    bool fraction = false;
    for (; i < number.size() && number[i] != 'e' && number[i] != 'E'; ++i) {
        if (number[i] == '.') {
            fraction = true;
        } else if (!significant && number[i] == '0') {
            if (fraction)
                --power;
        } else if (!significant) {
            significant = true;
            power = fraction ? power - 1 : 0;
        } else if (!fraction) {
            ++power;
        }
    }
    qint64 exponent = 0;
    const bool negative = i + 1 < number.size() && number[i + 1] == '-';
    for (qsizetype j = i + 1; j < number.size(); ++j)
        if (std::isdigit(static_cast<unsigned char>(number[j])))
            exponent = std::min<qint64>(exponent * 10 + (number[j] - '0'), qint64(1) << 40);
    return power + (negative ? -exponent : exponent) < 0;
}
} // namespace

double Val(const QString &text)
{
    const QByteArray s = text.toLatin1();
    qsizetype i = 0;
    const qsizetype n = s.size();
    while (i < n && (s[i] == ' ' || s[i] == '\t'))
        ++i;
    const qsizetype start = i;
    if (i < n && (s[i] == '+' || s[i] == '-'))
        ++i;
    const qsizetype digitsStart = i;
    while (i < n && std::isdigit(static_cast<unsigned char>(s[i])))
        ++i;
    qsizetype digits = i - digitsStart;
    if (i < n && s[i] == '.') {
        ++i;
        const qsizetype fraction = i;
        while (i < n && std::isdigit(static_cast<unsigned char>(s[i])))
            ++i;
        digits += i - fraction;
    }
    if (digits == 0)
        return 0;
    qsizetype end = i;
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        qsizetype j = i + 1;
        if (j < n && (s[j] == '+' || s[j] == '-'))
            ++j;
        const qsizetype expDigits = j;
        while (j < n && std::isdigit(static_cast<unsigned char>(s[j])))
            ++j;
        if (j > expDigits)
            end = j;
    }
    bool ok = false;
    const QByteArray number = s.mid(start, end - start);
    const double v = number.toDouble(&ok);
    if (ok)
        return v;
    // Only a number beyond a double's range fails here: too small is 0, too large infinite.
    const bool negative = s[start] == '-';
    if (belowRange(number))
        return negative ? -0.0 : 0.0;
    return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
}

std::optional<int16_t> RoundToInt16(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const double r = std::nearbyint(value); // the default rounding mode: half to even
    if (r < -32768.0 || r > 32767.0)
        return std::nullopt;
    return static_cast<int16_t>(r);
}

int16_t ClampToInt16(double value)
{
    if (std::isnan(value))
        return 0;
    if (value <= -32768.0)
        return -32768;
    if (value >= 32767.0)
        return 32767;
    return *RoundToInt16(value);
}

namespace {
// The leading integer of an INI value (optional sign, digits), its size held at most at cap.
int64_t leadingInteger(const QString &value, int64_t cap)
{
    qsizetype i = 0;
    const qsizetype n = value.size();
    while (i < n && value[i].isSpace())
        ++i;
    bool negative = false;
    if (i < n && (value[i] == u'-' || value[i] == u'+')) {
        negative = value[i] == u'-';
        ++i;
    }
    int64_t v = 0;
    while (i < n && value[i] >= u'0' && value[i] <= u'9') {
        v = std::min(v * 10 + (value[i].unicode() - u'0'), cap);
        ++i;
    }
    return negative ? -v : v;
}
} // namespace

int32_t IniInteger(const QString &value)
{
    // Like the profile function: the number is taken modulo 2^32.
    const int64_t v = leadingInteger(value, std::numeric_limits<uint32_t>::max());
    return static_cast<int32_t>(static_cast<uint32_t>(v));
}

int16_t IniInt16(const QString &value)
{
    return ClampToInt16(static_cast<double>(leadingInteger(value, int64_t(1) << 20)));
}

QString SignedText(qint64 value)
{
    return value >= 0 ? QStringLiteral(" %1").arg(value) : QString::number(value);
}
