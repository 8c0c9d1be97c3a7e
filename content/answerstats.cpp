#include "content/answerstats.h"

#include "content/answerlog.h"
#include "shell/globals.h"
#include "shell/qpro.h"
#include "shell/translation.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>

namespace {

QString isoDate(qint64 day)
{
    return Num2Date(day).toString(Qt::ISODate);
}

// One line of a table made in place and appended whole: the tables have a row for every
// day, some 3,650 for ten years of a log, and the records CSV one for every record. The
// longest line, a day of the text table, is under 240 characters.
class LineText
{
public:
    void add(char c) { m_text[m_size++] = c; }
    void add(const char *text, int length)
    {
        std::memcpy(m_text + m_size, text, size_t(length));
        m_size += length;
    }
    void spaces(int count)
    {
        std::memset(m_text + m_size, ' ', size_t(count));
        m_size += count;
    }
    // A number in decimal, right-aligned in width characters (wider when it needs more).
    void number(qint64 value, int width = 0)
    {
        char text[24];
        const int length = int(std::to_chars(text, text + sizeof text, value).ptr - text);
        if (length < width)
            spaces(width - length);
        add(text, length);
    }
    // YYYY-MM-DD, worked out with integers (the civil calendar from a count of days): a
    // QDate's text costs thousands of instructions. Years outside 1000 … 9999, which no
    // log reaches, take isoDate.
    void isoDate(qint64 day)
    {
        // Days since 1 March of the year 0, in eras of 400 years (146,097 days); day 1 is
        // 1 January 1980, 3,652 days after 1 January 1970, which is day 719,468 of that count.
        const qint64 z = day + 3651 + 719468;
        const qint64 era = (z >= 0 ? z : z - 146096) / 146097;
        const qint64 ofEra = z - era * 146097;
        const qint64 yearOfEra = (ofEra - ofEra / 1460 + ofEra / 36524 - ofEra / 146096) / 365;
        const qint64 ofYear = ofEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
        const qint64 monthFromMarch = (5 * ofYear + 2) / 153;
        const int dayOfMonth = int(ofYear - (153 * monthFromMarch + 2) / 5 + 1);
        const int month = int(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
        const qint64 year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
        if (year < 1000 || year > 9999) {
            // QDate writes at most 10 characters, none outside 0 … 9999.
            const QByteArray text = ::isoDate(day).toLatin1().left(10);
            add(text.constData(), int(text.size()));
            return;
        }
        digits(int(year), 4);
        add('-');
        digits(month, 2);
        add('-');
        digits(dayOfMonth, 2);
    }
    // HH:MM:SS of a time of day.
    void clockTime(int32_t seconds)
    {
        digits(seconds / 3600, 2);
        add(':');
        digits(seconds / 60 % 60, 2);
        add(':');
        digits(seconds % 60, 2);
    }
    void appendTo(QByteArray &out)
    {
        out.append(m_text, m_size);
        m_size = 0;
    }

private:
    // value (0 or more) in count digits, zeros in front.
    void digits(int value, int count)
    {
        for (int i = count - 1; i >= 0; --i, value /= 10)
            m_text[m_size + i] = char('0' + value % 10);
        m_size += count;
    }

    char m_text[256];
    int m_size = 0;
};

// The column of each code the program writes (0 … 11), Other for any other code.
constexpr std::array<uint8_t, 12> KindOfEachCode = [] {
    std::array<uint8_t, 12> kinds{};
    kinds.fill(uint8_t(AnswerKind::Other));
    kinds[Answer::Begin] = uint8_t(AnswerKind::Begun);
    kinds[Answer::DelayOneMinute] = uint8_t(AnswerKind::Delayed1);
    kinds[Answer::DelayFiveMinutes] = uint8_t(AnswerKind::Delayed5);
    kinds[Answer::Cancel] = uint8_t(AnswerKind::Cancelled);
    kinds[Answer::NoAnswer] = uint8_t(AnswerKind::NoAnswer);
    kinds[LogCode::StretchNow] = uint8_t(AnswerKind::StretchNow);
    kinds[LogCode::Restored] = uint8_t(AnswerKind::Restored);
    kinds[LogCode::Away] = uint8_t(AnswerKind::Away);
    kinds[LogCode::Woken] = uint8_t(AnswerKind::Woken);
    return kinds;
}();

inline int kindIndex(int16_t code)
{
    return uint16_t(code) < KindOfEachCode.size() ? KindOfEachCode[uint16_t(code)] : int(AnswerKind::Other);
}

// 1 for the kinds that are breaks (begun at the prompt or otherwise), 0 for the rest.
constexpr std::array<uint8_t, AnswerKinds> IsBreak = [] {
    std::array<uint8_t, AnswerKinds> breaks{};
    breaks[size_t(AnswerKind::Begun)] = 1;
    for (int k = PromptKinds; k < AnswerKinds; ++k)
        breaks[size_t(k)] = 1;
    return breaks;
}();

} // namespace

AnswerKind KindOfCode(int code)
{
    return code >= 0 && code < int(KindOfEachCode.size()) ? AnswerKind(KindOfEachCode[size_t(code)])
                                                          : AnswerKind::Other;
}

QString AnswerKindName(AnswerKind kind)
{
    switch (kind) {
    case AnswerKind::Begun:
        return QStringLiteral("begun");
    case AnswerKind::Delayed1:
        return QStringLiteral("delayed_1");
    case AnswerKind::Delayed5:
        return QStringLiteral("delayed_5");
    case AnswerKind::Cancelled:
        return QStringLiteral("cancelled");
    case AnswerKind::NoAnswer:
        return QStringLiteral("no_answer");
    case AnswerKind::StretchNow:
        return QStringLiteral("stretch_now");
    case AnswerKind::Restored:
        return QStringLiteral("restored");
    case AnswerKind::Away:
        return QStringLiteral("away");
    case AnswerKind::Woken:
        return QStringLiteral("woken");
    case AnswerKind::Other:
        break;
    }
    return QStringLiteral("other");
}

qint64 AnswerCounts::total() const
{
    qint64 sum = 0;
    for (qint64 v : n)
        sum += v;
    return sum;
}

qint64 AnswerCounts::prompts() const
{
    qint64 sum = 0;
    for (int k = 0; k < PromptKinds; ++k)
        sum += n[size_t(k)];
    return sum;
}

qint64 AnswerCounts::breaks() const
{
    qint64 sum = n[size_t(AnswerKind::Begun)];
    for (int k = PromptKinds; k < AnswerKinds; ++k)
        sum += n[size_t(k)];
    return sum;
}

AnswerCounts &AnswerCounts::operator+=(const AnswerCounts &other)
{
    for (size_t i = 0; i < n.size(); ++i)
        n[i] += other.n[i];
    return *this;
}

namespace {

// Opens the log at path for reading after the checks every reader makes; Missing, Read
// (open) or Unreadable with *error set.
AnswerLogData::State openLog(const QString &path, QFile &file, QString *error, QIODevice::OpenMode mode)
{
    if (!file.exists())
        return AnswerLogData::State::Missing;
    const auto unreadable = [&path, error](const QString &why) {
        *error =
            QCoreApplication::translate("AnswerStats", "Cannot read the answer log %1: %2").arg(path, why);
        return AnswerLogData::State::Unreadable;
    };
    // A pipe or a device (a link to /dev/zero) would be read without end, or wait for a
    // writer: only a regular file is a log, and one of a size a log can have.
    const QFileInfo info(path);
    if (!info.isFile())
        return unreadable(QCoreApplication::translate("AnswerStats", "it is not a regular file"));
    if (info.size() > AnswerLogData::MaxLogBytes)
        return unreadable(QCoreApplication::translate("AnswerStats", "it is larger than %1 MB")
                              .arg(ShownNumber(AnswerLogData::MaxLogBytes / (1024 * 1024))));
    if (!file.open(QIODevice::ReadOnly | mode))
        return unreadable(file.errorString());
    return AnswerLogData::State::Read;
}

} // namespace

AnswerLogData AnswerLogData::load(const QString &path, qint64 today)
{
    AnswerLogData log;
    log.m_today = today;
    QFile file(path);
    log.m_state = openLog(path, file, &log.m_error, {});
    if (log.m_state != State::Read)
        return log;
    // One read of the whole file: the log is small next to what a read per record would cost.
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        log.m_state = State::Unreadable;
        log.m_error = QCoreApplication::translate("AnswerStats", "Cannot read the answer log %1: %2")
                          .arg(path, file.errorString());
        return log;
    }
    log.m_bytes = std::move(bytes);
    return log;
}

AnswerLogData AnswerLogData::fromBytes(QByteArray bytes, qint64 today)
{
    AnswerLogData log;
    log.m_today = today;
    log.m_bytes = std::move(bytes);
    log.m_state = State::Read;
    return log;
}

double AnswerSummary::shareBegun() const
{
    return prompts() == 0 ? 0.0 : double(totals[AnswerKind::Begun]) / double(prompts());
}

int AnswerSummary::longestRun() const
{
    int best = 0;
    int run = 0;
    for (const AnswerCounts &day : perDay) {
        run = day.breaks() > 0 ? run + 1 : 0;
        best = std::max(best, run);
    }
    return best;
}

int AnswerSummary::daysWithBreaks() const
{
    return int(std::count_if(perDay.begin(), perDay.end(),
                             [](const AnswerCounts &day) { return day.breaks() > 0; }));
}

double AnswerSummary::averageBreaks() const
{
    const int days = daysWithBreaks();
    return days == 0 ? 0.0 : double(breaks()) / days;
}

int AnswerSummary::busiestHour() const
{
    const auto most = std::max_element(begunByHour.begin(), begunByHour.end());
    return *most == 0 ? -1 : int(most - begunByHour.begin());
}

qint64 FirstRecordedDay(const AnswerLogData &log)
{
    // Every record in range is on a day up to today: the earliest is a minimum, without
    // a branch a record.
    const qint64 today = log.today();
    const qint64 none = today + 1;
    qint64 first = none;
    AnswerRecord r;
    const char *at = log.records();
    for (const char *end = at + log.recordCount() * LogRecordLength; at != end; at += LogRecordLength)
        first = std::min(first, AnswerLogData::decode(at, today, r) ? r.day : none);
    return first == none ? 0 : first;
}

// One pass, nothing allocated in it: a record is decoded in place, its day found in the
// flat per-day table by subtraction and its column by a table of the codes.
AnswerSummary Summarise(const AnswerLogData &log, qint64 firstDay, qint64 lastDay)
{
    AnswerSummary s;
    s.firstDay = firstDay;
    s.lastDay = std::max(lastDay, firstDay - 1);
    s.perDay.resize(size_t(s.days()));
    s.skippedBytes = log.skippedBytes();
    AnswerCounts *const perDay = s.perDay.data();
    const auto days = uint64_t(s.days());
    const qint64 today = log.today();
    std::array<qint64, 24> byHour{};
    qint64 leftOut = 0;
    AnswerRecord r;
    const char *at = log.records();
    for (const char *end = at + log.recordCount() * LogRecordLength; at != end; at += LogRecordLength) {
        const bool inRange = AnswerLogData::decode(at, today, r);
        leftOut += inRange ? 0 : 1;
        // A day before firstDay wraps to far beyond the table.
        const auto index = uint64_t(r.day - firstDay);
        if (!inRange || index >= days)
            continue;
        const int kind = kindIndex(r.code);
        ++perDay[index].n[size_t(kind)];
        byHour[size_t(r.seconds / 3600)] += IsBreak[size_t(kind)];
    }
    s.begunByHour = byHour;
    s.leftOut = leftOut;
    for (const AnswerCounts &day : s.perDay)
        s.totals += day;
    return s;
}

AnswerTally::AnswerTally(qint64 today, qint64 earliest)
    : m_today(today), m_mostDaysBack(std::max<qint64>(today - std::max<qint64>(earliest, 1), 0))
{
}

void AnswerTally::add(const char *bytes, qint64 size)
{
    if (m_partialSize > 0) {
        const int more = int(std::min<qint64>(LogRecordLength - m_partialSize, size));
        std::memcpy(m_partial + m_partialSize, bytes, size_t(more));
        m_partialSize += more;
        bytes += more;
        size -= more;
        if (m_partialSize < LogRecordLength)
            return;
        addRecords(m_partial, 1);
        m_partialSize = 0;
    }
    const qint64 whole = size / LogRecordLength;
    addRecords(bytes, whole);
    m_partialSize = int(size - whole * LogRecordLength);
    std::memcpy(m_partial, bytes + whole * LogRecordLength, size_t(m_partialSize));
}

// A record's day is counted by how many days before today it is: the table grows to the
// first record and no further, and a log in time order grows it once, at its first record.
void AnswerTally::addRecords(const char *records, qint64 count)
{
    // The loop works on locals, written back once: the counts it stores could otherwise
    // be the members it reads, as far as the compiler knows, and each is read again.
    const qint64 today = m_today;
    const auto mostDaysBack = uint64_t(m_mostDaysBack);
    AnswerCounts *daysBack = m_daysBack.data();
    uint64_t tableDays = m_daysBack.size();
    std::array<qint64, 24> byHour = m_byHour;
    qint64 leftOut = 0;
    bool beforeEarliest = false;
    AnswerRecord r;
    for (const char *at = records, *end = records + count * LogRecordLength; at != end;
         at += LogRecordLength) {
        if (!AnswerLogData::decode(at, today, r)) {
            ++leftOut;
            continue;
        }
        const auto back = uint64_t(today - r.day);
        if (back > mostDaysBack) {
            beforeEarliest = true;
            continue;
        }
        if (back >= tableDays) {
            m_daysBack.resize(back + 1);
            daysBack = m_daysBack.data();
            tableDays = m_daysBack.size();
        }
        const int kind = kindIndex(r.code);
        ++daysBack[back].n[size_t(kind)];
        byHour[size_t(r.seconds / 3600)] += IsBreak[size_t(kind)];
    }
    m_byHour = byHour;
    m_leftOut += leftOut;
    m_beforeEarliest = m_beforeEarliest || beforeEarliest;
}

AnswerSummary AnswerTally::summary() const
{
    AnswerSummary s;
    const qint64 days =
        m_beforeEarliest ? m_mostDaysBack + 1 : std::max<qint64>(qint64(m_daysBack.size()), 1);
    s.firstDay = m_today - days + 1;
    s.lastDay = m_today;
    s.perDay.resize(size_t(days));
    std::reverse_copy(m_daysBack.begin(), m_daysBack.end(), s.perDay.end() - qsizetype(m_daysBack.size()));
    for (const AnswerCounts &day : m_daysBack)
        s.totals += day;
    s.begunByHour = m_byHour;
    s.leftOut = m_leftOut;
    s.skippedBytes = m_partialSize;
    return s;
}

AnswerLogData::State TallyLogFile(const QString &path, AnswerTally &tally, QString *error)
{
    QFile file(path);
    const AnswerLogData::State state = openLog(path, file, error, QIODevice::Unbuffered);
    if (state != AnswerLogData::State::Read)
        return state;
    // Pieces of 64 KiB, the same buffer for each: the pages of a buffer the size of the
    // log, each new to the process, cost more than the pass over it.
    std::vector<char> buffer(64 * 1024);
    for (;;) {
        const qint64 got = file.read(buffer.data(), qint64(buffer.size()));
        if (got < 0) {
            *error = QCoreApplication::translate("AnswerStats", "Cannot read the answer log %1: %2")
                         .arg(path, file.errorString());
            return AnswerLogData::State::Unreadable;
        }
        if (got == 0)
            return state;
        tally.add(buffer.data(), got);
    }
}

Grouping GroupingFor(qint64 days)
{
    if (days <= 31)
        return Grouping::Day;
    if (days <= 366)
        return Grouping::Week;
    return Grouping::Month;
}

RangeDays DaysOfRange(AnswerRange range, const AnswerLogData &log)
{
    const qint64 today = log.today();
    qint64 first = today;
    switch (range) {
    case AnswerRange::Week:
        first = today - 6;
        break;
    case AnswerRange::Month:
        first = today - 29;
        break;
    case AnswerRange::Year: {
        const QDate date = Num2Date(today);
        first = Date2Num(QDate(date.year(), date.month(), 1).addMonths(-11));
        break;
    }
    case AnswerRange::All:
        // A scan of the whole log, so only for the range that needs it.
        if (const qint64 recorded = FirstRecordedDay(log); recorded > 0)
            first = recorded;
        break;
    }
    first = std::max<qint64>(first, 1);
    return {first, today, range == AnswerRange::Year ? Grouping::Month : GroupingFor(today - first + 1)};
}

std::vector<AnswerBucket> Buckets(const AnswerSummary &summary, Grouping grouping, Qt::DayOfWeek weekStart)
{
    std::vector<AnswerBucket> buckets;
    for (qint64 day = summary.firstDay; day <= summary.lastDay; ++day) {
        bool fresh = buckets.empty() || grouping == Grouping::Day;
        if (!fresh) {
            const QDate date = Num2Date(day);
            fresh = grouping == Grouping::Week ? date.dayOfWeek() == weekStart : date.day() == 1;
        }
        if (fresh)
            buckets.push_back(AnswerBucket{day, day, {}, false});
        AnswerBucket &b = buckets.back();
        b.lastDay = day;
        const AnswerCounts &counts = summary.perDay[size_t(day - summary.firstDay)];
        b.counts += counts;
        b.recorded = b.recorded || counts.total() > 0;
    }
    return buckets;
}

QByteArray CsvField(const QString &text)
{
    const bool quoted =
        text.contains(u',') || text.contains(u'"') || text.contains(u'\r') || text.contains(u'\n');
    if (!quoted)
        return text.toUtf8();
    QString doubled = text;
    doubled.replace(u'"', QStringLiteral("\"\""));
    return '"' + doubled.toUtf8() + '"';
}

QByteArray DailyCsv(const AnswerSummary &summary)
{
    QByteArray out = "date";
    for (int k = 0; k < AnswerKinds; ++k)
        out += ',' + CsvField(AnswerKindName(AnswerKind(k)));
    out += CsvLineEnd;
    out.reserve(out.size() + summary.days() * 32);
    // A date never needs quoting, nor a number.
    LineText line;
    for (qint64 day = summary.firstDay; day <= summary.lastDay; ++day) {
        line.isoDate(day);
        for (qint64 v : summary.perDay[size_t(day - summary.firstDay)].n) {
            line.add(',');
            line.number(v);
        }
        line.add(CsvLineEnd, 2);
        line.appendTo(out);
    }
    return out;
}

QByteArray RecordsCsv(const AnswerLogData &log, qint64 firstDay, qint64 lastDay)
{
    QByteArray out = QByteArray("date,time,code,answer") + CsvLineEnd;
    out.reserve(out.size() + log.recordCount() * 32);
    AnswerRecord r;
    QByteArray names[AnswerKinds];
    for (int k = 0; k < AnswerKinds; ++k)
        names[k] = CsvField(AnswerKindName(AnswerKind(k)));
    LineText line;
    for (qint64 i = 0, n = log.recordCount(); i < n; ++i) {
        if (!log.record(i, r) || r.day < firstDay || r.day > lastDay)
            continue;
        line.isoDate(r.day);
        line.add(',');
        line.clockTime(r.seconds);
        line.add(',');
        line.number(r.code);
        line.add(',');
        const QByteArray &name = names[int(KindOfCode(r.code))];
        line.add(name.constData(), int(name.size()));
        line.add(CsvLineEnd, 2);
        line.appendTo(out);
    }
    return out;
}

namespace {
QString StatsText(const char *text)
{
    return QCoreApplication::translate("AnswerStats", text);
}

// A column of the printed counts is never wider than this, whatever its heading: a row
// must fit LineText, and no count has more digits.
constexpr int MaxColumnWidth = 20;
} // namespace

QByteArray SummaryText(const AnswerSummary &s)
{
    //: Column headings of the printed statistics (kinetra --statistics)
    static const char *const headings[AnswerKinds] = {
        QT_TRANSLATE_NOOP("AnswerStats", "begun"),         QT_TRANSLATE_NOOP("AnswerStats", "delayed 1 min"),
        QT_TRANSLATE_NOOP("AnswerStats", "delayed 5 min"), QT_TRANSLATE_NOOP("AnswerStats", "cancelled"),
        QT_TRANSLATE_NOOP("AnswerStats", "no answer"),     QT_TRANSLATE_NOOP("AnswerStats", "other"),
        QT_TRANSLATE_NOOP("AnswerStats", "stretch now"),   QT_TRANSLATE_NOOP("AnswerStats", "restored"),
        QT_TRANSLATE_NOOP("AnswerStats", "away"),          QT_TRANSLATE_NOOP("AnswerStats", "woken")};
    const bool translated = Translated();
    std::array<int, AnswerKinds> widths{};
    const int days = PluralCount(s.days());
    QString out = translated
                      ? QCoreApplication::translate("AnswerStats", "%1 to %2 (%3)\n\n")
                            .arg(QLocale().toString(Num2Date(s.firstDay), QLocale::ShortFormat),
                                 QLocale().toString(Num2Date(s.lastDay), QLocale::ShortFormat),
                                 QCoreApplication::translate("AnswerStats", "%n day(s)", nullptr, days))
                      : QStringLiteral("%1 to %2 (%3 %4)\n\n")
                            .arg(isoDate(s.firstDay), isoDate(s.lastDay))
                            .arg(s.days())
                            .arg(s.days() == 1 ? QStringLiteral("day") : QStringLiteral("days"));
    //: The date column's heading of the printed statistics
    // A translation's words are padded by the columns a terminal gives them (a Japanese or
    // Chinese character takes two), so that the columns line up under them.
    out += PaddedToColumns(StatsText(QT_TRANSLATE_NOOP("AnswerStats", "date")), 10);
    for (int k = 0; k < AnswerKinds; ++k) {
        const QString heading = translated ? StatsText(headings[k]) : QString::fromLatin1(headings[k]);
        widths[size_t(k)] = std::clamp(TerminalColumns(heading), 1, MaxColumnWidth);
        out += QStringLiteral("  ") + heading;
    }
    out += u'\n';
    // The rows are ASCII, written as bytes: there is one for every day of the range.
    QByteArray text = out.toUtf8();
    out.clear();
    text.reserve(text.size() + (s.days() + 1) * 128 + 1024);
    LineText row;
    const auto counts = [&row, &text, &widths](const AnswerCounts &c, bool gap) {
        for (int k = 0; k < AnswerKinds; ++k) {
            const int width = widths[size_t(k)];
            row.spaces(2);
            if (gap) {
                row.spaces(width - 1);
                row.add('-');
            } else {
                row.number(c.n[size_t(k)], width);
            }
        }
        row.add('\n');
        row.appendTo(text);
    };
    for (qint64 day = s.firstDay; day <= s.lastDay; ++day) {
        const AnswerCounts &c = s.perDay[size_t(day - s.firstDay)];
        row.isoDate(day);
        counts(c, c.total() == 0);
    }
    if (translated)
        //: The row of the totals of the printed statistics
        text += PaddedToColumns(StatsText(QT_TRANSLATE_NOOP("AnswerStats", "total")), 10).toUtf8();
    else
        row.add("total     ", 10);
    counts(s.totals, false);
    const auto line = [&out](const char *what, const QString &value) {
        out += PaddedToColumns(StatsText(what), 34) + u' ' + value + u'\n';
    };
    out += u'\n';
    line(QT_TRANSLATE_NOOP("AnswerStats", "Breaks taken:"), ShownNumber(s.breaks()));
    line(QT_TRANSLATE_NOOP("AnswerStats", "Prompts:"), ShownNumber(s.prompts()));
    line(QT_TRANSLATE_NOOP("AnswerStats", "Begun at once:"),
         QCoreApplication::translate("AnswerStats", "%1% of prompts")
             .arg(ShownNumber(qRound(s.shareBegun() * 100))));
    const int run = s.longestRun();
    line(QT_TRANSLATE_NOOP("AnswerStats", "Longest run of days with a break:"),
         translated ? QCoreApplication::translate("AnswerStats", "%n day(s)", nullptr, run)
                    : QStringLiteral("%1 %2").arg(run).arg(run == 1 ? QStringLiteral("day")
                                                                    : QStringLiteral("days")));
    line(QT_TRANSLATE_NOOP("AnswerStats", "Average breaks on a day with any:"),
         translated ? QLocale().toString(s.averageBreaks(), 'f', 1)
                    : QString::number(s.averageBreaks(), 'f', 1));
    const int hour = s.busiestHour();
    QString busiest = QStringLiteral("-");
    if (hour >= 0 && translated)
        //: The hour of the day in which most breaks began: from %1 to %2, and how many (%3)
        busiest = QCoreApplication::translate("AnswerStats", "%1-%2 (%3)")
                      .arg(QLocale().toString(QTime(hour, 0), QLocale::ShortFormat),
                           QLocale().toString(QTime((hour + 1) % 24, 0), QLocale::ShortFormat),
                           ShownNumber(s.begunByHour[size_t(hour)]));
    else if (hour >= 0)
        busiest = QStringLiteral("%1:00-%2:00 (%3)")
                      .arg(hour, 2, 10, QLatin1Char('0'))
                      .arg(hour + 1, 2, 10, QLatin1Char('0'))
                      .arg(s.begunByHour[size_t(hour)]);
    line(QT_TRANSLATE_NOOP("AnswerStats", "Most breaks begun:"), busiest);
    const int leftOut = PluralCount(s.leftOut);
    const int skipped = PluralCount(s.skippedBytes);
    if (s.leftOut > 0)
        line(QT_TRANSLATE_NOOP("AnswerStats", "Left out:"),
             translated
                 ? QCoreApplication::translate("AnswerStats", "%n record(s) out of range", nullptr, leftOut)
                 : QStringLiteral("%1 %2 out of range")
                       .arg(s.leftOut)
                       .arg(s.leftOut == 1 ? QStringLiteral("record") : QStringLiteral("records")));
    if (s.skippedBytes > 0)
        line(QT_TRANSLATE_NOOP("AnswerStats", "Skipped:"),
             translated ? QCoreApplication::translate("AnswerStats", "%n byte(s) of a torn last record",
                                                      nullptr, skipped)
                        : QStringLiteral("%1 %2 of a torn last record")
                              .arg(s.skippedBytes)
                              .arg(s.skippedBytes == 1 ? QStringLiteral("byte") : QStringLiteral("bytes")));
    return text + out.toUtf8();
}
