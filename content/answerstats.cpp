#include "content/answerstats.h"

#include "content/answerlog.h"
#include "shell/globals.h"
#include "shell/qpro.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <algorithm>
#include <charconv>

namespace {

constexpr int DaySeconds = 86400;

QString isoDate(qint64 day)
{
    return Num2Date(day).toString(Qt::ISODate);
}

// HH:MM:SS of a time of day, written in place: a million records make a million of these.
void appendClockTime(QByteArray &out, int32_t seconds)
{
    const int parts[3] = {seconds / 3600, seconds / 60 % 60, seconds % 60};
    char text[8] = {0, 0, ':', 0, 0, ':', 0, 0};
    for (int i = 0; i < 3; ++i) {
        text[i * 3] = char('0' + parts[i] / 10);
        text[i * 3 + 1] = char('0' + parts[i] % 10);
    }
    out.append(text, 8);
}

} // namespace

AnswerKind KindOfCode(int code)
{
    switch (code) {
    case Answer::Begin:
        return AnswerKind::Begun;
    case Answer::DelayOneMinute:
        return AnswerKind::Delayed1;
    case Answer::DelayFiveMinutes:
        return AnswerKind::Delayed5;
    case Answer::Cancel:
        return AnswerKind::Cancelled;
    case Answer::NoAnswer:
        return AnswerKind::NoAnswer;
    case LogCode::StretchNow:
        return AnswerKind::StretchNow;
    case LogCode::Restored:
        return AnswerKind::Restored;
    case LogCode::Away:
        return AnswerKind::Away;
    case LogCode::Woken:
        return AnswerKind::Woken;
    default:
        return AnswerKind::Other;
    }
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

AnswerLogData AnswerLogData::load(const QString &path, qint64 today)
{
    AnswerLogData log;
    log.m_today = today;
    QFile file(path);
    if (!file.exists())
        return log;
    const auto unreadable = [&log, &path](const QString &why) {
        log.m_state = State::Unreadable;
        log.m_error = QStringLiteral("Cannot read the answer log %1: %2").arg(path, why);
        return log;
    };
    // A pipe or a device (a link to /dev/zero) would be read without end, or wait for a
    // writer: only a regular file is a log, and one of a size a log can have.
    const QFileInfo info(path);
    if (!info.isFile())
        return unreadable(QStringLiteral("it is not a regular file"));
    if (info.size() > MaxLogBytes)
        return unreadable(QStringLiteral("it is larger than %1 MB").arg(MaxLogBytes / (1024 * 1024)));
    // One read of the whole file: the log is small next to what a read per record would cost.
    if (!file.open(QIODevice::ReadOnly))
        return unreadable(file.errorString());
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return unreadable(file.errorString());
    log.m_bytes = std::move(bytes);
    log.m_state = State::Read;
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

qint64 DayOfField(uint16_t field, qint64 today)
{
    // How many days before today a day with these low 16 bits last was: 0 … 65535.
    return today - ((today - field) & 0xffff);
}

bool AnswerLogData::record(qint64 i, AnswerRecord &out) const
{
    const char *at = m_bytes.constData() + i * LogRecordLength;
    out.day = DayOfField(qFromLittleEndian<quint16>(at), m_today);
    out.seconds = qFromLittleEndian<qint32>(at + 2);
    out.code = qFromLittleEndian<qint16>(at + 6);
    return out.day >= 1 && out.seconds >= 0 && out.seconds < DaySeconds;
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
    qint64 first = 0;
    AnswerRecord r;
    for (qint64 i = 0, n = log.recordCount(); i < n; ++i) {
        if (log.record(i, r) && (first == 0 || r.day < first))
            first = r.day;
    }
    return first;
}

AnswerSummary Summarise(const AnswerLogData &log, qint64 firstDay, qint64 lastDay)
{
    AnswerSummary s;
    s.firstDay = firstDay;
    s.lastDay = std::max(lastDay, firstDay - 1);
    s.perDay.resize(size_t(s.days()));
    s.skippedBytes = log.skippedBytes();
    AnswerRecord r;
    for (qint64 i = 0, n = log.recordCount(); i < n; ++i) {
        if (!log.record(i, r)) {
            ++s.leftOut;
            continue;
        }
        if (r.day < firstDay || r.day > lastDay)
            continue;
        const AnswerKind kind = KindOfCode(r.code);
        ++s.perDay[size_t(r.day - firstDay)][kind];
        if (kind == AnswerKind::Begun || int(kind) >= PromptKinds)
            ++s.begunByHour[size_t(r.seconds / 3600)];
    }
    for (const AnswerCounts &day : s.perDay)
        s.totals += day;
    return s;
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
    for (qint64 day = summary.firstDay; day <= summary.lastDay; ++day) {
        out += CsvField(isoDate(day));
        for (qint64 v : summary.perDay[size_t(day - summary.firstDay)].n)
            out += ',' + QByteArray::number(v);
        out += CsvLineEnd;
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
    // Records come day by day, so one date's text serves a run of them.
    qint64 dateDay = 0;
    QByteArray date;
    for (qint64 i = 0, n = log.recordCount(); i < n; ++i) {
        if (!log.record(i, r) || r.day < firstDay || r.day > lastDay)
            continue;
        if (r.day != dateDay) {
            dateDay = r.day;
            date = CsvField(isoDate(r.day));
        }
        out += date;
        out += ',';
        appendClockTime(out, r.seconds);
        out += ',';
        char code[8];
        out.append(code, std::to_chars(code, code + sizeof code, r.code).ptr - code);
        out += ',';
        out += names[int(KindOfCode(r.code))];
        out += CsvLineEnd;
    }
    return out;
}

QByteArray SummaryText(const AnswerSummary &s)
{
    static const char *const headings[AnswerKinds] = {
        "begun", "delayed 1 min", "delayed 5 min", "cancelled", "no answer",
        "other", "stretch now",   "restored",      "away",      "woken"};
    QString out = QStringLiteral("%1 to %2 (%3 %4)\n\n")
                      .arg(isoDate(s.firstDay), isoDate(s.lastDay))
                      .arg(s.days())
                      .arg(s.days() == 1 ? QStringLiteral("day") : QStringLiteral("days"));
    out += QStringLiteral("%1").arg(QStringLiteral("date"), -10);
    for (const char *h : headings)
        out += QStringLiteral("  ") + QString::fromLatin1(h);
    out += u'\n';
    for (qint64 day = s.firstDay; day <= s.lastDay; ++day) {
        const AnswerCounts &c = s.perDay[size_t(day - s.firstDay)];
        out += isoDate(day);
        const bool gap = c.total() == 0;
        for (int k = 0; k < AnswerKinds; ++k) {
            const QString v = gap ? QStringLiteral("-") : QString::number(c.n[size_t(k)]);
            out += QStringLiteral("  ") + v.rightJustified(int(qstrlen(headings[k])));
        }
        out += u'\n';
    }
    out += QStringLiteral("%1").arg(QStringLiteral("total"), -10);
    for (int k = 0; k < AnswerKinds; ++k)
        out += QStringLiteral("  ") +
               QString::number(s.totals.n[size_t(k)]).rightJustified(int(qstrlen(headings[k])));
    out += u'\n';
    const auto line = [&out](const char *what, const QString &value) {
        out += QStringLiteral("%1 %2\n").arg(QString::fromLatin1(what), -34).arg(value);
    };
    out += u'\n';
    line("Breaks taken:", QString::number(s.breaks()));
    line("Prompts:", QString::number(s.prompts()));
    line("Begun at once:", QStringLiteral("%1% of prompts").arg(qRound(s.shareBegun() * 100)));
    const int run = s.longestRun();
    line("Longest run of days with a break:",
         QStringLiteral("%1 %2").arg(run).arg(run == 1 ? QStringLiteral("day") : QStringLiteral("days")));
    line("Average breaks on a day with any:", QString::number(s.averageBreaks(), 'f', 1));
    const int hour = s.busiestHour();
    line("Most breaks begun:", hour < 0 ? QStringLiteral("-")
                                        : QStringLiteral("%1:00-%2:00 (%3)")
                                              .arg(hour, 2, 10, QLatin1Char('0'))
                                              .arg(hour + 1, 2, 10, QLatin1Char('0'))
                                              .arg(s.begunByHour[size_t(hour)]));
    if (s.leftOut > 0)
        line("Left out:", QStringLiteral("%1 %2 out of range")
                              .arg(s.leftOut)
                              .arg(s.leftOut == 1 ? QStringLiteral("record") : QStringLiteral("records")));
    if (s.skippedBytes > 0)
        line("Skipped:", QStringLiteral("%1 %2 of a torn last record")
                             .arg(s.skippedBytes)
                             .arg(s.skippedBytes == 1 ? QStringLiteral("byte") : QStringLiteral("bytes")));
    return out.toUtf8();
}
