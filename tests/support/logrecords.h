// Reading the answer log back in the tests: the codes of its records, and the records of
// the break prompt's answers apart from those of breaks begun another way.
#pragma once

#include "shell/globals.h"

#include <QByteArray>
#include <QList>
#include <QtEndian>

inline constexpr qsizetype LogRecordBytes = 8;

inline bool IsPromptCode(qint16 code)
{
    switch (code) {
    case Answer::Closed:
    case Answer::Begin:
    case Answer::DelayOneMinute:
    case Answer::DelayFiveMinutes:
    case Answer::Cancel:
    case Answer::NoAnswer:
        return true;
    default:
        return false;
    }
}

// The codes of the log's records in order; a torn last record reads as -1, so that it
// cannot pass for a code.
inline QList<qint16> LogCodes(const QByteArray &log)
{
    QList<qint16> codes;
    qsizetype at = 0;
    for (; at + LogRecordBytes <= log.size(); at += LogRecordBytes)
        codes << qFromLittleEndian<qint16>(log.constData() + at + 6);
    if (at != log.size())
        codes << -1;
    return codes;
}

// The records with a code of the prompt's answers, byte for byte, in order.
inline QByteArray PromptRecords(const QByteArray &log)
{
    QByteArray kept;
    for (qsizetype at = 0; at + LogRecordBytes <= log.size(); at += LogRecordBytes)
        if (IsPromptCode(qFromLittleEndian<qint16>(log.constData() + at + 6)))
            kept += log.mid(at, LogRecordBytes);
    return kept;
}

// The codes of the records written after `before`; {-2} when the log no longer begins with
// `before` as it was.
inline QList<qint16> AppendedCodes(const QByteArray &before, const QByteArray &after)
{
    if (!after.startsWith(before))
        return {-2};
    return LogCodes(after.mid(before.size()));
}
