/*
 * Builds each answer's record in memory, then opens the log, trims it to a whole number of records
 * and appends the new one. The length after trimming is also the point a short write is rolled
 * back to. News of a trim reaches the caller as the return value or, if the write then fails,
 * inside the exception's text.
 */
#include "content/answerlog.h"

#include "shell/error.h"
#include "shell/globals.h"
#include "shell/qpro.h"
#include "shell/routines.h"
#include "shell/translation.h"

#include <QCoreApplication>
#include <QFile>
#include <QtEndian>

QString AnswerLogPath()
{
    QString dir = WriteDir.isEmpty() ? ProgramDir : WriteDir;
    // With both directories empty no slash is added, so the name stays relative instead of
    // pointing at the root directory.
    if (!dir.isEmpty() && !dir.endsWith(u'/'))
        dir += u'/';
    return dir + LOG_FILE;
}

int16_t LogDayField(qint64 day)
{
    // Day 40000 comes out as -25536, which has the same 16 bits.
    return static_cast<int16_t>(static_cast<uint16_t>(day & 0xffff));
}

QString LogAnswer(const IClock &clock, int16_t code)
{
    const QDateTime now = clock.now();
    char seconds[4];
    qToLittleEndian<qint32>(SecondsNow(now), seconds);
    const QByteArray record = MKI(LogDayField(Today(now))) + QByteArray(seconds, 4) + MKI(code);

    const QString path = AnswerLogPath();
    QFile file(path);
    // Unbuffered, so a failed write shows in write()'s result below and not later at close.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        throw KinetraError(QCoreApplication::translate("AnswerLog", "Cannot write to the answer log %1: %2")
                               .arg(path, file.errorString()));
    // A torn last record (a crash mid-write, a copy cut short) would put every later
    // record off by its length, where no reader finds it: its bytes are dropped first.
    QString notice;
    const qint64 size = file.size();
    // A size of 21 gives 16, so 5 bytes go; a new, empty file gives 0 and is left alone.
    const qint64 whole = size - size % LogRecordLength;
    if (whole != size) {
        if (!file.resize(whole))
            throw KinetraError(
                QCoreApplication::translate("AnswerLog", "Cannot write to the answer log %1: %2")
                    .arg(path, file.errorString()));
        notice = QStringLiteral("The last record of the answer log %1 was cut short: its %2 of %3 bytes "
                                "were dropped so that the answers after it can be read.")
                     .arg(path)
                     .arg(size - whole)
                     .arg(LogRecordLength);
        Trace(notice);
        if (Translated())
            notice = QCoreApplication::translate(
                         "AnswerLog",
                         "The last record of the answer log %1 was cut short: its %2 of %n "
                         "bytes were dropped so that the answers after it can be read.",
                         nullptr, LogRecordLength)
                         .arg(path, ShownNumber(size - whole));
    }
    // One write of the whole record; a short one is undone so no partial record stays.
    if (file.write(record) != record.size()) {
        // Read before the resize, which can replace the file's error.
        const QString reason = file.errorString();
        file.resize(whole);
        QString text = QCoreApplication::translate("AnswerLog", "Cannot write to the answer log %1: %2")
                           .arg(path, reason);
        // The torn bytes are already gone, and a throw returns no notice, so the error carries it.
        if (!notice.isEmpty())
            text += u'\n' + notice;
        throw KinetraError(text);
    }
    return notice;
}
