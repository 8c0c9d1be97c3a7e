// One record of the answer log, written here byte by byte as the log's format has it
// (not by the program's own writer): the day number's low 16 bits, the seconds since
// midnight and the answer's code, little-endian, 8 bytes.
#pragma once

#include <QByteArray>
#include <QtEndian>

inline QByteArray AnswerLogRecord(qint64 day, qint32 seconds, qint16 code)
{
    char bytes[8];
    qToLittleEndian<quint16>(quint16(day & 0xffff), bytes);
    qToLittleEndian<qint32>(seconds, bytes + 2);
    qToLittleEndian<qint16>(code, bytes + 6);
    return QByteArray(bytes, 8);
}
