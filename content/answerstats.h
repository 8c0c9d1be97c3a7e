// Reading the answer log back: its records decoded, counted per day, and the
// totals, charts and CSV forms the statistics window and command show. Nothing
// here writes the log.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QtEndian>
#include <array>
#include <cstdint>
#include <vector>

// The columns every count is kept in, in the order the tables show them.
enum class AnswerKind
{
    Begun,     // code 1
    Delayed1,  // code 3
    Delayed5,  // code 4
    Cancelled, // code 6
    NoAnswer,  // code 7
    Other,     // 0 and any code the program does not write
    // Breaks not begun from the prompt, after the prompt's columns so that a reader of
    // the columns above finds them where they were.
    StretchNow, // code 8
    Restored,   // code 9
    Away,       // code 10
    Woken,      // code 11
};
inline constexpr int AnswerKinds = 10;
// The kinds of the prompt's answers: the first of AnswerKinds.
inline constexpr int PromptKinds = 6;

AnswerKind KindOfCode(int code);
// The CSV names: begun, delayed_1, delayed_5, cancelled, no_answer, other, stretch_now,
// restored, away, woken.
QString AnswerKindName(AnswerKind kind);

struct AnswerCounts
{
    std::array<qint64, AnswerKinds> n{};

    qint64 &operator[](AnswerKind kind) { return n[size_t(kind)]; }
    qint64 operator[](AnswerKind kind) const { return n[size_t(kind)]; }
    // Every record; the prompt's answers; the breaks, however begun.
    qint64 total() const;
    qint64 prompts() const;
    qint64 breaks() const;
    AnswerCounts &operator+=(const AnswerCounts &other);
    bool operator==(const AnswerCounts &) const = default;
};

// One whole record, decoded. day is the full day number (1 January 1980 is day 1).
struct AnswerRecord
{
    qint64 day = 0;
    int32_t seconds = 0;
    int16_t code = 0;
};

// The log's bytes, held as read. Records are decoded when asked for, so a log
// of a million records costs its 8 MB and nothing per record.
class AnswerLogData
{
public:
    enum class State
    {
        Missing,    // no log yet
        Read,       // read whole (a torn last record is skipped, not an error)
        Unreadable, // there, but it could not be read; error() says why
    };

    // A log larger than this (some 33 million answers) is not read.
    static constexpr qint64 MaxLogBytes = qint64(256) * 1024 * 1024;

    // today: the local day number the records are judged against. Only a regular file
    // is read: a pipe or a device is Unreadable.
    static AnswerLogData load(const QString &path, qint64 today);
    static AnswerLogData fromBytes(QByteArray bytes, qint64 today);

    State state() const { return m_state; }
    QString error() const { return m_error; }
    qint64 today() const { return m_today; }
    // Whole records in the file.
    qint64 recordCount() const { return m_bytes.size() / 8; }
    // Bytes after the last whole record.
    qint64 skippedBytes() const { return m_bytes.size() % 8; }

    // Record i decoded; false when it is out of range: its day before 1 January
    // 1980 or after today, or its time of day outside 0 … 86399 seconds.
    bool record(qint64 i, AnswerRecord &out) const { return decode(records() + i * 8, m_today, out); }

    // For a pass over every record: the first record's bytes, recordCount() records of 8
    // bytes each, decoded one by one with decode (as record does), inline.
    const char *records() const { return m_bytes.constData(); }
    static inline bool decode(const char *at, qint64 today, AnswerRecord &out);

private:
    State m_state = State::Missing;
    QString m_error;
    QByteArray m_bytes;
    qint64 m_today = 0;
};

// The full day number of a record's 16-bit day field: the latest day up to today
// whose low 16 bits are the field's (the log keeps the day number modulo 65536).
inline qint64 DayOfField(uint16_t field, qint64 today)
{
    // How many days before today a day with these low 16 bits last was: 0 … 65535.
    return today - ((today - field) & 0xffff);
}

bool AnswerLogData::decode(const char *at, qint64 today, AnswerRecord &out)
{
    out.day = DayOfField(qFromLittleEndian<quint16>(at), today);
    out.seconds = qFromLittleEndian<qint32>(at + 2);
    out.code = qFromLittleEndian<qint16>(at + 6);
    return out.day >= 1 && uint32_t(out.seconds) < 86400;
}

// The counts of the days firstDay … lastDay (both included).
struct AnswerSummary
{
    qint64 firstDay = 1;
    qint64 lastDay = 0;
    std::vector<AnswerCounts> perDay;     // index: day - firstDay
    std::array<qint64, 24> begunByHour{}; // breaks, however begun
    AnswerCounts totals;
    qint64 leftOut = 0;      // records out of range, wherever they are in the log
    qint64 skippedBytes = 0; // of a torn last record

    qint64 days() const { return lastDay - firstDay + 1; }
    qint64 breaks() const { return totals.breaks(); }
    qint64 prompts() const { return totals.prompts(); }
    // Begun at the prompt, as a share of all prompts; 0 without prompts.
    double shareBegun() const;
    // The most consecutive days with at least one break.
    int longestRun() const;
    int daysWithBreaks() const;
    // Breaks per day with any; 0 when there is none.
    double averageBreaks() const;
    // The hour of the day with the most breaks begun (the earliest of equals); -1 without breaks.
    int busiestHour() const;
};

// The earliest day of a record in range; 0 when none is.
qint64 FirstRecordedDay(const AnswerLogData &log);
AnswerSummary Summarise(const AnswerLogData &log, qint64 firstDay, qint64 lastDay);

// The log counted as its bytes come, in pieces of any size, without holding them: the
// summary of the days from the first record in range up to today, but none before
// earliest (today alone while no record is in range), as Summarise gives it for those
// days. One pass serves both the first day and the counts, and memory stays one table
// entry a day whatever the log's length: what the statistics command prints.
class AnswerTally
{
public:
    AnswerTally(qint64 today, qint64 earliest);
    void add(const char *bytes, qint64 size);
    AnswerSummary summary() const;

private:
    void addRecords(const char *records, qint64 count);

    qint64 m_today = 0;
    qint64 m_mostDaysBack = 0;            // today - earliest
    bool m_beforeEarliest = false;        // a record in range before earliest
    std::vector<AnswerCounts> m_daysBack; // index: days before today, up to the first record
    std::array<qint64, 24> m_byHour{};
    qint64 m_leftOut = 0;
    char m_partial[8] = {}; // the start of a record whose end is still to come
    int m_partialSize = 0;
};

// The log at path, read in pieces into tally: what load reads, the same checks first, but
// never the whole file in memory at once. Missing, Read, or Unreadable with *error set.
AnswerLogData::State TallyLogFile(const QString &path, AnswerTally &tally, QString *error);

// The chart's bars: days, weeks (starting on weekStart) or months.
enum class Grouping
{
    Day,
    Week,
    Month
};
// Days for up to 31 days, weeks up to 366, months beyond.
Grouping GroupingFor(qint64 days);

// The ranges the statistics window offers, each ending today.
enum class AnswerRange
{
    Week,  // the last 7 days
    Month, // the last 30 days
    Year,  // this month and the 11 before it
    All,   // from the first record on
};

// The days a range covers and how its chart groups them.
struct RangeDays
{
    qint64 firstDay = 1;
    qint64 lastDay = 0;
    Grouping grouping = Grouping::Day;
};
// The days of range up to the log's today, never before day 1; everything is today
// alone while no record is in range. The year goes by months, as its choice says;
// the other ranges as GroupingFor their length.
RangeDays DaysOfRange(AnswerRange range, const AnswerLogData &log);

struct AnswerBucket
{
    qint64 firstDay = 0; // clipped to the summary's days
    qint64 lastDay = 0;
    AnswerCounts counts;
    bool recorded = false; // a day without any record is a gap, not a zero
};
std::vector<AnswerBucket> Buckets(const AnswerSummary &summary, Grouping grouping,
                                  Qt::DayOfWeek weekStart = Qt::Monday);

// RFC 4180: CRLF after every line, a field quoted when it holds a comma, a quote or a line break.
inline constexpr char CsvLineEnd[] = "\r\n";
QByteArray CsvField(const QString &text);
// date,begun,delayed_1,delayed_5,cancelled,no_answer,other,stretch_now,restored,away,woken:
// one row per day of the summary.
QByteArray DailyCsv(const AnswerSummary &summary);
// date,time,code,answer: one row per record in range whose day is in firstDay … lastDay.
QByteArray RecordsCsv(const AnswerLogData &log, qint64 firstDay, qint64 lastDay);
// The per-day table with a row of its totals, and the numbers, as plain text, ISO dates, for a terminal.
QByteArray SummaryText(const AnswerSummary &summary);
