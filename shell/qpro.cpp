/*
 * Small stateless helpers for files, blank text, byte scrambling, and number, date and time
 * conversion. CVI and CVS undo MKI and MKS; both directions build values by shifts, so the host's
 * byte order does not matter. Problems are reported by return value, not by exceptions.
 */
#include "shell/qpro.h"

#include <algorithm>

#include <QFile>
#include <QFileInfo>
#include <bit>
#include <cstring>

bool Exist(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    // A directory does not count, so a true result means a path that can be treated as a file.
    return info.exists() && !info.isDir();
}

bool KillFile(const QString &path)
{
    return QFile::remove(path);
}

bool CSNULL(const QString &text)
{
    for (const QChar c : text)
        if (c != u' ')
            return false;
    return true;
}

void Encrypt2(QByteArray &text, const QByteArray &key)
{
    // An empty key would make i % keyLength a division by zero.
    if (key.isEmpty())
        return;
    char *d = text.data();
    const qsizetype keyLength = key.size();
    // The position term wraps at 256: i = 7 gives 274, which becomes 18.
    for (qsizetype i = 0; i < text.size(); ++i)
        d[i] = static_cast<char>(d[i] ^ key[i % keyLength] ^ ((i * 29 + 71) % 256));
}

namespace {
template <typename T> T littleEndian(const QByteArray &bytes)
{
    unsigned char raw[sizeof(T)] = {};
    // Copies no more than the text holds; bytes beyond the size of T are ignored.
    std::memcpy(raw, bytes.constData(), std::min<size_t>(sizeof(T), size_t(bytes.size())));
    uint32_t v = 0;
    for (size_t i = sizeof(T); i-- > 0;)
        v = (v << 8) | raw[i];
    // std::bit_cast needs equal sizes, so 16-bit values are narrowed first: bytes FE FF give
    // 0xFFFE, which is -2.
    if constexpr (sizeof(T) == 2)
        return static_cast<T>(static_cast<uint16_t>(v));
    else
        return std::bit_cast<T>(v);
}
QByteArray toLittleEndian(uint32_t v, int size)
{
    QByteArray out(size, '\0');
    for (int i = 0; i < size; ++i)
        out[i] = static_cast<char>((v >> (8 * i)) & 0xff);
    return out;
}
} // namespace

int16_t CVI(const QByteArray &bytes)
{
    return littleEndian<int16_t>(bytes);
}

float CVS(const QByteArray &bytes)
{
    return littleEndian<float>(bytes);
}

QByteArray MKI(int16_t value)
{
    return toLittleEndian(static_cast<uint16_t>(value), 2);
}

QByteArray MKS(float value)
{
    return toLittleEndian(std::bit_cast<uint32_t>(value), 4);
}

namespace {
// The day before day 1, so daysTo() gives 1 for 1 January 1980.
const QDate DayZero(1979, 12, 31);
}

qint64 Date2Num(const QDate &date)
{
    return DayZero.daysTo(date);
}

QDate Num2Date(qint64 day)
{
    return DayZero.addDays(day);
}

// Hours up to 23 are accepted even with a suffix, since TimeWithAmPm() appends one to 24-hour
// text. "12:30am" gives 1800, "12:30pm" 45000, and "13:05:09pm" keeps hour 13 and gives 47109.
int32_t Time2Num(const QString &text)
{
    QString t = text.trimmed().toLower();
    bool pm = false;
    bool am = false;
    if (t.endsWith(u"pm")) {
        pm = true;
        t.chop(2);
    } else if (t.endsWith(u"am")) {
        am = true;
        t.chop(2);
    }
    const QStringList parts = t.split(u':');
    if (parts.size() < 2 || parts.size() > 3)
        return -1;
    bool ok[3] = {true, true, true};
    int h = parts[0].toInt(&ok[0]);
    const int m = parts[1].toInt(&ok[1]);
    const int s = parts.size() == 3 ? parts[2].toInt(&ok[2]) : 0;
    if (!ok[0] || !ok[1] || !ok[2] || h < 0 || h > 23 || m < 0 || m > 59 || s < 0 || s > 59)
        return -1;
    if (pm && h < 12)
        h += 12;
    if (am && h == 12)
        h = 0;
    return h * 3600 + m * 60 + s;
}
