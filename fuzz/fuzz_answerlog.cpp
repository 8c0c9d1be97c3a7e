// The answer-log reader on arbitrary bytes: every whole record is counted once,
// in range or left out, and the tables made of it agree with one another.
#include "fuzzsupport.h"

#include "content/answerstats.h"

#include <QtEndian>
#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    // Today near the log's own days, and past the day field's wrap once in a while.
    const qint64 today = size >= 2 ? qFromLittleEndian<quint16>(data) + (size % 3 == 0 ? 65536 : 0) : 16000;
    const QString path = QDir(FuzzScratchDir()).filePath(QStringLiteral("KINETRA.STT"));
    WriteWholeFile(path, bytes);
    const AnswerLogData log = AnswerLogData::load(path, today);
    FUZZ_CHECK(log.state() == AnswerLogData::State::Read);
    FUZZ_CHECK(log.recordCount() == qint64(size / 8) && log.skippedBytes() == qint64(size % 8));

    const qint64 first = std::max<qint64>(FirstRecordedDay(log), today - 400);
    const AnswerSummary s = Summarise(log, std::max<qint64>(first, 1), today);
    qint64 inRange = 0;
    AnswerRecord r;
    for (qint64 i = 0; i < log.recordCount(); ++i) {
        if (log.record(i, r)) {
            FUZZ_CHECK(r.day >= 1 && r.day <= today && r.seconds >= 0 && r.seconds < 86400);
            inRange += r.day >= s.firstDay ? 1 : 0;
        }
    }
    // Every record in range is counted once, whether a prompt's answer or another break.
    FUZZ_CHECK(s.totals.total() == inRange && s.prompts() <= inRange);
    FUZZ_CHECK(s.leftOut + inRange <= log.recordCount());
    qint64 byHour = 0;
    for (qint64 h : s.begunByHour)
        byHour += h;
    FUZZ_CHECK(byHour == s.breaks());
    FUZZ_CHECK(s.longestRun() <= s.daysWithBreaks() && s.shareBegun() >= 0.0 && s.shareBegun() <= 1.0);

    for (Grouping g : {Grouping::Day, Grouping::Week, Grouping::Month}) {
        AnswerCounts sum;
        for (const AnswerBucket &b : Buckets(s, g))
            sum += b.counts;
        FUZZ_CHECK(sum == s.totals);
    }
    // The statistics command's one pass, in pieces of a size the input picks, finds the
    // same first day and counts what Summarise counts for those days.
    const qint64 earliest = size % 5 == 0 ? 1 : today - qint64(size % 97);
    AnswerTally tally(today, earliest);
    const size_t piece = size >= 3 ? 1 + data[2] % 23 : 1;
    for (size_t at = 0; at < size; at += piece)
        tally.add(reinterpret_cast<const char *>(data) + at, qint64(std::min(piece, size - at)));
    const AnswerSummary t = tally.summary();
    const qint64 recorded = FirstRecordedDay(log);
    FUZZ_CHECK(t.lastDay == today);
    FUZZ_CHECK(t.firstDay == (recorded > 0 ? std::max(recorded, std::max<qint64>(earliest, 1)) : today));
    const AnswerSummary same = Summarise(log, t.firstDay, today);
    FUZZ_CHECK(t.perDay == same.perDay && t.totals == same.totals && t.begunByHour == same.begunByHour);
    FUZZ_CHECK(t.leftOut == same.leftOut && t.skippedBytes == same.skippedBytes);
    FUZZ_CHECK(DailyCsv(t) == DailyCsv(same) && SummaryText(t) == SummaryText(same));

    FUZZ_CHECK(DailyCsv(s).count("\r\n") == s.days() + 1);
    FUZZ_CHECK(RecordsCsv(log, s.firstDay, s.lastDay).count("\r\n") == inRange + 1);
    FUZZ_CHECK(!SummaryText(s).isEmpty());
    return 0;
}
