/*
 * Builds answer logs as bytes and compares what the statistics code makes of them with tables and
 * numbers written out by hand. The bytes go into AnswerLogData, from memory or from a file, and
 * Summarise() counts a range of days from it; the CSV, the buckets and the ranges build on these
 * two. AnswerTally takes the same bytes in pieces and has to reach the same summary. Today is
 * passed in throughout, because the 16-bit day field can only be read against it, so the results
 * do not depend on the date of the run.
 */
#include "answerrecord.h"
#include "content/answerstats.h"
#include "files.h"
#include "shell/qpro.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

namespace {

// Takes values no real answer has, such as second 86400 or day -400, for the rows about records
// out of range.
QByteArray record(qint64 day, qint32 seconds, qint16 code)
{
    return AnswerLogRecord(day, seconds, code);
}

// For records at a real date and time; the milliseconds are dropped.
QByteArray on(const QDate &date, const QTime &time, qint16 code)
{
    return record(Date2Num(date), time.msecsSinceStartOfDay() / 1000, code);
}

qint64 day(int y, int m, int d)
{
    return Date2Num(QDate(y, m, d));
}

// Each line ends in CR LF, the last one too, so the expected text matches a whole file and not
// just its rows.
QByteArray csv(const QList<QByteArray> &lines)
{
    QByteArray out;
    for (const QByteArray &l : lines)
        out += l + "\r\n";
    return out;
}

// Today's columns first, then the breaks not begun from the prompt.
const QByteArray DailyHeader =
    "date,begun,delayed_1,delayed_5,cancelled,no_answer,other,stretch_now,restored,away,woken";

} // namespace

// QtTest pairs each test with the slot of the same name ending in _data and runs it once for each
// row added there.
class TestAnswerStats : public QObject
{
    Q_OBJECT

private slots:
    void perDay_data();
    void perDay();
    void dayFieldAcrossItsWrap_data();
    void dayFieldAcrossItsWrap();
    void totals();
    void tally_data();
    void tally();
    void datesOfEveryRow();
    void buckets_data();
    void buckets();
    void daysOfRange_data();
    void daysOfRange();
    void recordsCsv();
    void csvFieldsQuotedWhereNeeded_data();
    void csvFieldsQuotedWhereNeeded();
    void fileStates();
    void onlyARegularFileIsALog_data();
    void onlyARegularFileIsALog();
};

// Each row gives a log, today, the first day of the range, the expected table, and how many
// records are left out and how many bytes skipped. The range always ends today.
void TestAnswerStats::perDay_data()
{
    QTest::addColumn<QByteArray>("log");
    QTest::addColumn<qint64>("today");
    QTest::addColumn<qint64>("first");
    QTest::addColumn<QByteArray>("daily");
    QTest::addColumn<qint64>("leftOut");
    QTest::addColumn<qint64>("skipped");

    const QDate d(2024, 3, 5);
    const qint64 today = Date2Num(d);
    // The range is yesterday and today, so an empty log still makes two rows.
    QTest::newRow("an empty log gives a row of zeros for each day")
        << QByteArray() << today << today - 1
        << csv({DailyHeader, "2024-03-04,0,0,0,0,0,0,0,0,0,0", "2024-03-05,0,0,0,0,0,0,0,0,0,0"}) << qint64(0)
        << qint64(0);
    QTest::newRow("days without a record stay in the table as zeros")
        << on(d.addDays(-3), QTime(9, 0), 1) + on(d, QTime(9, 0), 1) << today << today - 3
        << csv({DailyHeader, "2024-03-02,1,0,0,0,0,0,0,0,0,0", "2024-03-03,0,0,0,0,0,0,0,0,0,0",
                "2024-03-04,0,0,0,0,0,0,0,0,0,0", "2024-03-05,1,0,0,0,0,0,0,0,0,0"})
        << qint64(0) << qint64(0);
    // Codes 8 to 11 each have a column, with two records of code 9 giving the 2. Code 12 has none
    // and is counted under other.
    QTest::newRow("the breaks not begun from the prompt each in a column of its own, after other")
        << on(d, QTime(9, 0), 8) + on(d, QTime(9, 1), 9) + on(d, QTime(9, 2), 9) + on(d, QTime(9, 3), 10) +
               on(d, QTime(9, 4), 11) + on(d, QTime(9, 5), 12) + on(d, QTime(9, 6), 1)
        << today << today << csv({DailyHeader, "2024-03-05,1,0,0,0,0,1,1,2,1,1"}) << qint64(0) << qint64(0);
    // Codes 1, 3, 4, 6 and 7 fill the first five columns with one each. The 5 under other comes
    // from 0, 2, 5, -1 and 32767; code 8 goes to stretch_now.
    QTest::newRow("each code in its column, unknown codes under other")
        << on(d, QTime(8, 0), 1) + on(d, QTime(8, 1), 3) + on(d, QTime(8, 6), 4) + on(d, QTime(8, 7), 6) +
               on(d, QTime(8, 8), 7) + on(d, QTime(8, 9), 0) + on(d, QTime(8, 10), 2) +
               on(d, QTime(8, 11), 5) + on(d, QTime(8, 12), 8) + on(d, QTime(8, 13), -1) +
               on(d, QTime(8, 14), 32767)
        << today << today << csv({DailyHeader, "2024-03-05,1,1,1,1,1,5,1,0,0,0"}) << qint64(0) << qint64(0);
    // 21 bytes are two whole records and 5 bytes over. The rest is reported in bytes, not as a
    // record left out.
    QTest::newRow("a torn last record is skipped and its bytes counted")
        << on(d, QTime(10, 0), 1) + on(d, QTime(11, 0), 1) + QByteArray("\x01\x02\x03\x04\x05", 5) << today
        << today << csv({DailyHeader, "2024-03-05,2,0,0,0,0,0,0,0,0,0"}) << qint64(0) << qint64(5);
    QTest::newRow("a log of less than one record is all skipped")
        << QByteArray("\x50\x3c\x00", 3) << today << today
        << csv({DailyHeader, "2024-03-05,0,0,0,0,0,0,0,0,0,0"}) << qint64(0) << qint64(3);
    // Second 86399 belongs to 4 March and second 0 to 5 March, although the records are one second
    // apart.
    QTest::newRow("a day across midnight: the last and first second go to their own days")
        << on(d.addDays(-1), QTime(23, 59, 59), 3) + on(d, QTime(0, 0, 0), 1) << today << today - 1
        << csv({DailyHeader, "2024-03-04,0,1,0,0,0,0,0,0,0,0", "2024-03-05,1,0,0,0,0,0,0,0,0,0"}) << qint64(0)
        << qint64(0);
    QTest::newRow("a year boundary") << on(QDate(2023, 12, 31), QTime(22, 0), 1) +
                                            on(QDate(2024, 1, 1), QTime(1, 0), 6)
                                     << day(2024, 1, 1) << day(2023, 12, 30)
                                     << csv({DailyHeader, "2023-12-30,0,0,0,0,0,0,0,0,0,0",
                                             "2023-12-31,1,0,0,0,0,0,0,0,0,0",
                                             "2024-01-01,0,0,0,1,0,0,0,0,0,0"})
                                     << qint64(0) << qint64(0);
    QTest::newRow("a leap day between February and March")
        << on(QDate(2024, 2, 28), QTime(12, 0), 1) + on(QDate(2024, 2, 29), QTime(12, 0), 1) +
               on(QDate(2024, 2, 29), QTime(13, 0), 4) + on(QDate(2024, 3, 1), QTime(12, 0), 7)
        << day(2024, 3, 1) << day(2024, 2, 28)
        << csv({DailyHeader, "2024-02-28,1,0,0,0,0,0,0,0,0,0", "2024-02-29,1,0,1,0,0,0,0,0,0,0",
                "2024-03-01,0,0,0,0,1,0,0,0,0,0"})
        << qint64(0) << qint64(0);
    // Six are left out: the days after today, 0 and -400, and the seconds -1, 86400 and
    // 0x7fffffff. The good records at both ends, one of them at the last valid second, still
    // count.
    QTest::newRow("records out of range are left out and counted, wherever they are")
        << on(d, QTime(9, 0), 1) + record(today + 1, 3600, 1) + record(0, 3600, 1) + record(-400, 3600, 1) +
               record(today, -1, 1) + record(today, 86400, 1) + record(today, 0x7fffffff, 3) +
               on(d, QTime(23, 59, 59), 1)
        << today << today << csv({DailyHeader, "2024-03-05,2,0,0,0,0,0,0,0,0,0"}) << qint64(6) << qint64(0);
    // Being outside the range is no defect: the older record is valid, so it does not raise
    // leftOut.
    QTest::newRow("records before the range are neither counted nor left out")
        << on(d.addDays(-10), QTime(9, 0), 1) + on(d, QTime(9, 0), 3) << today << today
        << csv({DailyHeader, "2024-03-05,0,1,0,0,0,0,0,0,0,0"}) << qint64(0) << qint64(0);
    // The second record is older than the first, so counting may not rely on the log being sorted.
    QTest::newRow("records in any order")
        << on(d, QTime(9, 0), 1) + on(d.addDays(-1), QTime(9, 0), 1) + on(d, QTime(8, 0), 1) << today
        << today - 1 << csv({DailyHeader, "2024-03-04,1,0,0,0,0,0,0,0,0,0", "2024-03-05,2,0,0,0,0,0,0,0,0,0"})
        << qint64(0) << qint64(0);
}

void TestAnswerStats::perDay()
{
    QFETCH(QByteArray, log);
    QFETCH(qint64, today);
    QFETCH(qint64, first);
    QFETCH(QByteArray, daily);
    QFETCH(qint64, leftOut);
    QFETCH(qint64, skipped);
    const AnswerLogData data = AnswerLogData::fromBytes(log, today);
    // The integer division drops a torn record, just as recordCount() has to.
    QCOMPARE(data.recordCount(), log.size() / 8);
    const AnswerSummary s = Summarise(data, first, today);
    QCOMPARE(QString::fromLatin1(DailyCsv(s)), QString::fromLatin1(daily));
    QCOMPARE(s.leftOut, leftOut);
    QCOMPARE(s.skippedBytes, skipped);
    // The totals must equal the sum of the days, so a record cannot be counted in one and missed
    // in the other.
    AnswerCounts sum;
    for (const AnswerCounts &c : s.perDay)
        sum += c;
    QCOMPARE(s.totals, sum);
}

void TestAnswerStats::dayFieldAcrossItsWrap_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<qint64>("today");
    QTest::addColumn<qint64>("day");
    QTest::newRow("a day of 2024 read in 2024") << int(day(2024, 3, 5)) << day(2024, 3, 5) << day(2024, 3, 5);
    // 1 January 2070 is day 32874. 32767 is not after it and comes out the same signed or
    // unsigned.
    QTest::newRow("16 September 2069 is the last day read as signed")
        << 32767 << day(2070, 1, 1) << qint64(32767);
    // 32768 is still before day 32874, so the unsigned reading holds; signed it would be -32768.
    QTest::newRow("17 September 2069 reads as unsigned") << 32768 << day(2070, 1, 1) << qint64(32768);
    QTest::newRow("5 June 2159 is the field's last value") << 65535 << qint64(65535) << qint64(65535);
    // The field 1 could mean day 1 or day 65537. With today at 65537 the later one is taken.
    QTest::newRow("past 2159 the field wraps to the latest day up to today")
        << 1 << qint64(65537) << qint64(65537);
    // Tomorrow's number is later than today, so the next lower day with the same 16 bits is taken,
    // 65536 days earlier. This is how a record from the future ends up out of range.
    QTest::newRow("a day after today reads as before 1980")
        << int(day(2024, 3, 6)) << day(2024, 3, 5) << day(2024, 3, 6) - 65536;
    // -5 is stored as 65531. That is far after today in 2024, so subtracting 65536 gives -5 again.
    QTest::newRow("a day before 1980 stays before 1980") << int(quint16(-5)) << day(2024, 3, 5) << qint64(-5);
}

// In all rows the expected day is the latest one, not after today, whose low 16 bits equal the
// field.
void TestAnswerStats::dayFieldAcrossItsWrap()
{
    QFETCH(int, field);
    QFETCH(qint64, today);
    QFETCH(qint64, day);
    QCOMPARE(DayOfField(quint16(field), today), day);
}

void TestAnswerStats::totals()
{
    const QDate d(2024, 3, 10);
    QByteArray log;
    // Breaks on the 1st, 2nd, 3rd (a run of three), 5th and 6th; none on the 4th.
    for (int i : {1, 2, 3, 5, 6})
        log += on(QDate(2024, 3, i), QTime(10, 15), 1);
    // A second break on a day that already has one: it raises the breaks but not the days with
    // breaks.
    log += on(QDate(2024, 3, 2), QTime(14, 30), 1);
    log += on(QDate(2024, 3, 2), QTime(14, 0), 3);
    log += on(QDate(2024, 3, 4), QTime(9, 0), 6);
    log += on(QDate(2024, 3, 4), QTime(9, 5), 7);
    // The last second of the hour still belongs to hour 10.
    log += on(QDate(2024, 3, 6), QTime(10, 59, 59), 1);
    const AnswerSummary s =
        Summarise(AnswerLogData::fromBytes(log, Date2Num(d)), Date2Num(QDate(2024, 3, 1)), Date2Num(d));
    QCOMPARE(s.days(), qint64(10));
    // Five breaks at 10:15 and the two at 14:30 and 10:59:59 make 7. The three answers with codes
    // 3, 6 and 7 bring the prompts to 10, hence the share of 0.7.
    QCOMPARE(s.breaks(), qint64(7));
    QCOMPARE(s.prompts(), qint64(10));
    QCOMPARE(s.shareBegun(), 0.7);
    // 1 to 3 March is the longest run; the 4th has answers but no break, which ends it.
    QCOMPARE(s.longestRun(), 3);
    QCOMPARE(s.daysWithBreaks(), 5);
    // The average is taken over the 5 days with a break, not over the 10 days of the range.
    QCOMPARE(s.averageBreaks(), 7.0 / 5.0);
    // Five at 10:15 and one at 10:59:59. The answer at 14:00 is a delay and does not count towards
    // hour 14.
    QCOMPARE(s.begunByHour[10], qint64(6));
    QCOMPARE(s.begunByHour[14], qint64(1));
    QCOMPARE(s.busiestHour(), 10);

    // A break begun any other way is a break, not a prompt: it counts in the days with
    // breaks and the hours, not in the share begun at once.
    QByteArray more = log;
    // This break on the 4th closes the gap between the two runs. With those on the 7th and 8th the
    // run goes from the 1st to the 8th.
    more += on(QDate(2024, 3, 4), QTime(16, 0), 8);
    more += on(QDate(2024, 3, 7), QTime(16, 10), 9);
    more += on(QDate(2024, 3, 7), QTime(16, 20), 10);
    more += on(QDate(2024, 3, 8), QTime(7, 0), 11);
    const AnswerSummary all =
        Summarise(AnswerLogData::fromBytes(more, Date2Num(d)), Date2Num(QDate(2024, 3, 1)), Date2Num(d));
    // The 7 from before and 4 new ones. The prompts stay at 10 and so does the share, while the
    // total of all records rises to 14.
    QCOMPARE(all.breaks(), qint64(11));
    QCOMPARE(all.prompts(), qint64(10));
    QCOMPARE(all.totals.total(), qint64(14));
    QCOMPARE(all.shareBegun(), 0.7);
    QCOMPARE(all.longestRun(), 8);
    QCOMPARE(all.daysWithBreaks(), 8);
    QCOMPARE(all.begunByHour[16], qint64(3));
    QCOMPARE(all.begunByHour[7], qint64(1));

    // With no records there is nothing to divide by: the share and the average have to be 0, and
    // the busiest hour is -1 because 0 would mean midnight.
    const AnswerSummary none = Summarise(AnswerLogData::fromBytes({}, Date2Num(d)), Date2Num(d), Date2Num(d));
    QCOMPARE(none.shareBegun(), 0.0);
    QCOMPARE(none.averageBreaks(), 0.0);
    QCOMPARE(none.longestRun(), 0);
    QCOMPARE(none.busiestHour(), -1);
}

// Each row names the lower bound for the first day, the size of the pieces and the first day
// expected. A bound of 1 is the start of the day count and so cuts nothing off.
void TestAnswerStats::tally_data()
{
    QTest::addColumn<QByteArray>("log");
    QTest::addColumn<qint64>("today");
    QTest::addColumn<qint64>("earliest");
    QTest::addColumn<int>("piece"); // bytes handed to the tally at a time
    QTest::addColumn<qint64>("first");
    QTest::addColumn<qint64>("leftOut");
    QTest::addColumn<qint64>("skipped");

    const QDate d(2024, 3, 5);
    const qint64 t = Date2Num(d);
    // Four records, 32 bytes, on the days t - 3 (twice), t - 1 and t. Several rows below reuse it
    // with other pieces.
    const QByteArray inOrder = on(d.addDays(-3), QTime(9, 0), 1) + on(d.addDays(-3), QTime(9, 5), 3) +
                               on(d.addDays(-1), QTime(14, 0), 8) + on(d, QTime(23, 59, 59), 6);
    QTest::newRow("an empty log is today alone")
        << QByteArray() << t << qint64(1) << 4096 << t << qint64(0) << qint64(0);
    // A piece of 4096 bytes holds the whole log at once.
    QTest::newRow("a log in time order starts at its first record")
        << inOrder << t << qint64(1) << 4096 << t - 3 << qint64(0) << qint64(0);
    // No record arrives whole here: each has to be put together from eight calls.
    QTest::newRow("records split across pieces of one byte")
        << inOrder << t << qint64(1) << 1 << t - 3 << qint64(0) << qint64(0);
    // The second piece completes the first record and already brings two bytes of the next.
    QTest::newRow("pieces of 5 bytes, records split anywhere")
        << inOrder << t << qint64(1) << 5 << t - 3 << qint64(0) << qint64(0);
    QTest::newRow("pieces of 13 bytes") << inOrder << t << qint64(1) << 13 << t - 3 << qint64(0) << qint64(0);
    // The earliest day comes second in the log, so the first day has to move back by 19 days after
    // counting has begun.
    QTest::newRow("records in any order start at the earliest, wherever it is")
        << on(d.addDays(-1), QTime(9, 0), 1) + on(d.addDays(-20), QTime(9, 0), 4) + on(d, QTime(9, 0), 1) +
               on(d.addDays(-7), QTime(9, 0), 9)
        << t << qint64(1) << 8 << t - 20 << qint64(0) << qint64(0);
    // The first day is the bound t - 2 itself, although the first record counted is on t - 1. The
    // records on t - 3 and t - 400 are valid, so they do not count as left out.
    QTest::newRow("an earliest day after the first record starts there, the days before not counted")
        << inOrder + on(d.addDays(-400), QTime(10, 0), 1) << t << t - 2 << 4096 << t - 2 << qint64(0)
        << qint64(0);
    QTest::newRow("an earliest day before the first record changes nothing")
        << inOrder << t << t - 30 << 4096 << t - 3 << qint64(0) << qint64(0);
    // The two records with bad seconds lie on t - 10 and t - 12. They must not pull the first day
    // back from t - 3.
    QTest::newRow("records out of range are left out and do not move the first day")
        << inOrder + on(d.addDays(1), QTime(9, 0), 1) + record(t - 10, 86400, 1) + record(t - 12, -1, 1) << t
        << qint64(1) << 4096 << t - 3 << qint64(3) << qint64(0);
    QTest::newRow("only records out of range: today alone")
        << on(d.addDays(2), QTime(9, 0), 1) + record(t - 5, 90000, 1) << t << qint64(1) << 3 << t << qint64(2)
        << qint64(0);
    // 36 bytes in pieces of 6: the last piece holds the final two bytes of the fourth record and
    // the four torn ones.
    QTest::newRow("a torn last record is skipped, split across pieces or not")
        << inOrder + QByteArray("torn") << t << qint64(1) << 6 << t - 3 << qint64(0) << qint64(4);
    QTest::newRow("a log of less than one record")
        << QByteArray("abc") << t << qint64(1) << 2 << t << qint64(0) << qint64(3);
    // Day 65537 is stored as 1 and day 65540 as 4. Both must be recognised as later than 65530, or
    // the first day would be wrong.
    QTest::newRow("days past the day field's wrap")
        << record(65530, 3600, 1) + record(65537, 7200, 3) + record(65540, 60, 9) << qint64(65540)
        << qint64(1) << 8 << qint64(65530) << qint64(0) << qint64(0);
}

// The tally finds the first day and counts in one pass what Summarise counts for the same
// days, however the bytes come.
void TestAnswerStats::tally()
{
    QFETCH(QByteArray, log);
    QFETCH(qint64, today);
    QFETCH(qint64, earliest);
    QFETCH(int, piece);
    QFETCH(qint64, first);
    QFETCH(qint64, leftOut);
    QFETCH(qint64, skipped);
    AnswerTally tally(today, earliest);
    // The last piece is cut to what is left, since the log's length need not be a multiple of the
    // piece.
    for (qsizetype at = 0; at < log.size(); at += piece)
        tally.add(log.constData() + at, std::min<qsizetype>(piece, log.size() - at));
    const AnswerSummary s = tally.summary();
    QCOMPARE(s.firstDay, first);
    QCOMPARE(s.lastDay, today);
    QCOMPARE(s.leftOut, leftOut);
    QCOMPARE(s.skippedBytes, skipped);
    // Summarise() gets the first day written in the row, not the one the tally found, so an error
    // in finding it cannot hide.
    const AnswerSummary expected = Summarise(AnswerLogData::fromBytes(log, today), first, today);
    QCOMPARE(DailyCsv(s), DailyCsv(expected));
    QCOMPARE(s.totals, expected.totals);
    QCOMPARE(s.begunByHour, expected.begunByHour);
    QCOMPARE(SummaryText(s), SummaryText(expected));

    // The same log read from a file in pieces.
    const QString path =
        QDir(qEnvironmentVariable("KINETRA_TEST_ROOT")).filePath(QStringLiteral("tally.STT"));
    writeFile(path, log);
    // A new tally, because the first one already holds these records.
    AnswerTally fromFile(today, earliest);
    QString error;
    // An empty file counts as read too, as the row with the empty log shows.
    QCOMPARE(TallyLogFile(path, fromFile, &error), AnswerLogData::State::Read);
    // summary() is asked several times of the same tally, so it may not use up or change the
    // counts.
    QCOMPARE(DailyCsv(fromFile.summary()), DailyCsv(s));
    QCOMPARE(fromFile.summary().leftOut, leftOut);
    QCOMPARE(fromFile.summary().skippedBytes, skipped);
}

// The tables write their dates with integers: every day the day field reaches, 1 January
// 1980 to 5 June 2159, reads as the calendar has it.
void TestAnswerStats::datesOfEveryRow()
{
    // 65535 is the highest value of the 16-bit field, and with today set to it no day of the range
    // lies in the future.
    const qint64 last = 65535;
    const AnswerSummary s = Summarise(AnswerLogData::fromBytes({}, last), 1, last);
    // Splitting at the line feed leaves the carriage return at the end of each row; only the
    // beginnings are compared, so it does not matter.
    const QList<QByteArray> csvRows = DailyCsv(s).split('\n');
    const QList<QByteArray> textRows = SummaryText(s).split('\n');
    // The CSV's header, the text's heading lines, then a row a day.
    QCOMPARE(csvRows.size(), 1 + last + 1);
    // With the header at index 0, day n is csvRows[n]; the text has three heading lines, so there
    // it is textRows[n + 2].
    QVERIFY(textRows.size() > 3 + last);
    for (qint64 day = 1; day <= last; ++day) {
        const QByteArray date = Num2Date(day).toString(Qt::ISODate).toLatin1();
        // A plain comparison with one message on failure, so that the text is not built 65535
        // times.
        if (!csvRows[day].startsWith(date + ',') || !textRows[2 + day].startsWith(date + "  "))
            QFAIL(qPrintable(QStringLiteral("day %1: %2 / %3 instead of %4")
                                 .arg(day)
                                 .arg(QString::fromLatin1(csvRows[day].left(10)),
                                      QString::fromLatin1(textRows[2 + day].left(10)),
                                      QString::fromLatin1(date))));
    }
}

// The enum values travel as int and are cast back in the test.
void TestAnswerStats::buckets_data()
{
    QTest::addColumn<qint64>("first");
    QTest::addColumn<qint64>("last");
    QTest::addColumn<int>("grouping");
    QTest::addColumn<int>("weekStart");
    // firstDay..lastDay:begun, or ! for a bucket without a record.
    QTest::addColumn<QStringList>("expected");

    // The log below: breaks on 2024-02-28, 2024-02-29 (two) and 2024-03-04 (a Monday).
    QTest::newRow("days: one bar each, a day without a record is a gap")
        << day(2024, 2, 28) << day(2024, 3, 1) << int(Grouping::Day) << int(Qt::Monday)
        << QStringList{"2024-02-28..2024-02-28:1", "2024-02-29..2024-02-29:2", "!2024-03-01..2024-03-01:0"};
    // 28 February 2024 is a Wednesday. Its week would begin on the 26th but is clipped to the
    // range; it ends on Sunday, 3 March, and the last bucket stops at the 5th instead of the 10th.
    QTest::newRow("weeks from Monday, the first and last clipped to the range")
        << day(2024, 2, 28) << day(2024, 3, 5) << int(Grouping::Week) << int(Qt::Monday)
        << QStringList{"2024-02-28..2024-03-03:3", "2024-03-04..2024-03-05:1"};
    // Now the border falls between Saturday, 2 March, and Sunday, 3 March. The break on the 4th
    // stays in the second bucket, so only the dates change.
    QTest::newRow("weeks from Sunday")
        << day(2024, 2, 28) << day(2024, 3, 5) << int(Grouping::Week) << int(Qt::Sunday)
        << QStringList{"2024-02-28..2024-03-02:3", "2024-03-03..2024-03-05:1"};
    // January and March are clipped to the range, February is whole. January holds no record and
    // gets the mark.
    QTest::newRow("months, a leap February whole")
        << day(2024, 1, 20) << day(2024, 3, 5) << int(Grouping::Month) << int(Qt::Monday)
        << QStringList{"!2024-01-20..2024-01-31:0", "2024-02-01..2024-02-29:3", "2024-03-01..2024-03-05:1"};
}

void TestAnswerStats::buckets()
{
    QFETCH(qint64, first);
    QFETCH(qint64, last);
    QFETCH(int, grouping);
    QFETCH(int, weekStart);
    QFETCH(QStringList, expected);
    const QByteArray log = on(QDate(2024, 2, 28), QTime(9, 0), 1) + on(QDate(2024, 2, 29), QTime(9, 0), 1) +
                           on(QDate(2024, 2, 29), QTime(10, 0), 1) + on(QDate(2024, 3, 4), QTime(9, 0), 1);
    const AnswerSummary s = Summarise(AnswerLogData::fromBytes(log, day(2024, 3, 5)), first, last);
    QStringList got;
    // Each bucket becomes one line of text, so a wrong border, count or gap shows in a single list
    // comparison.
    for (const AnswerBucket &b : Buckets(s, Grouping(grouping), Qt::DayOfWeek(weekStart)))
        got << QStringLiteral("%1%2..%3:%4")
                   .arg(b.recorded ? QString() : QStringLiteral("!"),
                        Num2Date(b.firstDay).toString(Qt::ISODate), Num2Date(b.lastDay).toString(Qt::ISODate))
                   .arg(b.counts[AnswerKind::Begun]);
    QCOMPARE(got, expected);
    // Up to 31 days go by days, up to 366 by weeks and beyond that by months. These four values
    // stand on both sides of the two limits.
    QCOMPARE(GroupingFor(31), Grouping::Day);
    QCOMPARE(GroupingFor(32), Grouping::Week);
    QCOMPARE(GroupingFor(366), Grouping::Week);
    QCOMPARE(GroupingFor(367), Grouping::Month);
}

// Week and month go by days and the year by months, whatever the log holds. Only the range of
// everything looks at the records, both for its first day and for its grouping.
void TestAnswerStats::daysOfRange_data()
{
    QTest::addColumn<int>("range");
    QTest::addColumn<QByteArray>("log");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QDate>("first");
    QTest::addColumn<int>("grouping");

    const QDate today(2024, 3, 5);
    const int week = int(AnswerRange::Week), month = int(AnswerRange::Month), year = int(AnswerRange::Year),
              all = int(AnswerRange::All);
    const int byDay = int(Grouping::Day), byWeek = int(Grouping::Week), byMonth = int(Grouping::Month);
    const QByteArray some = on(QDate(2024, 3, 1), QTime(9, 0), 1);

    // Today counts as one of the seven, so the first day is 5 March minus 6.
    QTest::newRow("the last 7 days are today and the 6 before")
        << week << some << today << QDate(2024, 2, 28) << byDay;
    // 5 March minus 29 days is 5 February, because February 2024 has 29 days.
    QTest::newRow("the last 30 days count the leap day")
        << month << some << today << QDate(2024, 2, 5) << byDay;
    // March and the eleven months before it make twelve, so the range starts in April 2023 and not
    // in March.
    QTest::newRow("12 months start on the first of the month 11 months back, by month")
        << year << some << today << QDate(2023, 4, 1) << byMonth;
    // February has no 31st; starting on the first of the month avoids that question.
    QTest::newRow("12 months from a month's last day still start on a first")
        << year << QByteArray() << QDate(2024, 1, 31) << QDate(2023, 2, 1) << byMonth;
    QTest::newRow("the ranges that do not need the log ignore its records")
        << week << on(QDate(2020, 1, 1), QTime(9, 0), 1) << today << QDate(2024, 2, 28) << byDay;
    // The earliest record is neither the first nor the last one of this log.
    QTest::newRow("everything starts at the earliest record, wherever it is in the log")
        << all << some + on(QDate(2024, 2, 10), QTime(9, 0), 3) + on(QDate(2024, 2, 20), QTime(9, 0), 1)
        << today << QDate(2024, 2, 10) << byDay;
    QTest::newRow("everything without a record is today alone")
        << all << QByteArray() << today << today << byDay;
    // One record lies three days ahead and the other has second 86400. The latter is dated 1
    // January and would otherwise start the range there.
    QTest::newRow("everything passes over records out of range")
        << all << record(Date2Num(today) + 3, 3600, 1) + record(Date2Num(QDate(2024, 1, 1)), 86400, 1) + some
        << today << QDate(2024, 3, 1) << byDay;
    QTest::newRow("everything of only records out of range is today alone")
        << all << record(Date2Num(today) + 3, 3600, 1) << today << today << byDay;
    // 4 February to 5 March 2024: 26 days of February and 5 of March.
    QTest::newRow("everything of 31 days goes by days")
        << all << on(QDate(2024, 2, 4), QTime(9, 0), 1) << today << QDate(2024, 2, 4) << byDay;
    QTest::newRow("everything of 32 days goes by weeks")
        << all << on(QDate(2024, 2, 3), QTime(9, 0), 1) << today << QDate(2024, 2, 3) << byWeek;
    // 6 March 2023 to 5 March 2024 is a year with a leap day: 366 days.
    QTest::newRow("everything of 366 days goes by weeks")
        << all << on(QDate(2023, 3, 6), QTime(9, 0), 1) << today << QDate(2023, 3, 6) << byWeek;
    QTest::newRow("everything of 367 days goes by months")
        << all << on(QDate(2023, 3, 5), QTime(9, 0), 1) << today << QDate(2023, 3, 5) << byMonth;
    // 3 January minus 6 days would be 28 December 1979, before day 1 of the count, so the range is
    // cut at day 1.
    QTest::newRow("a week early in 1980 starts on 1 January 1980")
        << week << QByteArray() << QDate(1980, 1, 3) << QDate(1980, 1, 1) << byDay;
    QTest::newRow("30 days early in 1980 start on 1 January 1980")
        << month << QByteArray() << QDate(1980, 1, 10) << QDate(1980, 1, 1) << byDay;
    // Only 75 days remain after the cut, but this range keeps its months instead of choosing a
    // grouping by length.
    QTest::newRow("12 months early in 1980 start on 1 January 1980, by month")
        << year << QByteArray() << QDate(1980, 3, 15) << QDate(1980, 1, 1) << byMonth;
}

void TestAnswerStats::daysOfRange()
{
    QFETCH(int, range);
    QFETCH(QByteArray, log);
    QFETCH(QDate, today);
    QFETCH(QDate, first);
    QFETCH(int, grouping);
    // Today reaches DaysOfRange() only inside the log data, so the log is built with the row's own
    // date.
    const RangeDays days = DaysOfRange(AnswerRange(range), AnswerLogData::fromBytes(log, Date2Num(today)));
    QCOMPARE(Num2Date(days.firstDay), first);
    QCOMPARE(Num2Date(days.lastDay), today);
    QCOMPARE(int(days.grouping), grouping);
}

void TestAnswerStats::recordsCsv()
{
    const qint64 today = day(2024, 3, 5);
    // Besides the five good records the log has one dated three days ahead and two torn bytes at
    // the end. Neither may appear in the table.
    const QByteArray log = on(QDate(2024, 3, 3), QTime(23, 59, 59), 1) + record(today + 3, 10, 1) +
                           on(QDate(2024, 3, 4), QTime(0, 0, 0), 4) +
                           on(QDate(2024, 3, 5), QTime(7, 8, 9), 42) +
                           on(QDate(2024, 3, 5), QTime(12, 0), 7) + on(QDate(2024, 3, 5), QTime(12, 30), 9) +
                           QByteArray("\x01\x02", 2);
    const AnswerLogData data = AnswerLogData::fromBytes(log, today);
    // Code 42 keeps its number in the code column while the answer column says other, so the raw
    // value is not lost.
    QCOMPARE(QString::fromLatin1(RecordsCsv(data, day(2024, 3, 3), today)),
             QString::fromLatin1(csv({"date,time,code,answer", "2024-03-03,23:59:59,1,begun",
                                      "2024-03-04,00:00:00,4,delayed_5", "2024-03-05,07:08:09,42,other",
                                      "2024-03-05,12:00:00,7,no_answer", "2024-03-05,12:30:00,9,restored"})));
    // The same data with a shorter range: the records of 3 and 4 March drop out.
    QCOMPARE(QString::fromLatin1(RecordsCsv(data, today, today)),
             QString::fromLatin1(csv({"date,time,code,answer", "2024-03-05,07:08:09,42,other",
                                      "2024-03-05,12:00:00,7,no_answer", "2024-03-05,12:30:00,9,restored"})));
}

void TestAnswerStats::csvFieldsQuotedWhereNeeded_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("field");
    QTest::newRow("plain text as it is") << "begun" << QByteArray("begun");
    QTest::newRow("an empty field as it is") << "" << QByteArray("");
    QTest::newRow("a comma is quoted") << "a,b" << QByteArray("\"a,b\"");
    // The four inner quote marks are the two of the text, each doubled; the outer pair encloses
    // the field.
    QTest::newRow("a quote is doubled inside quotes") << "say \"hi\"" << QByteArray("\"say \"\"hi\"\"\"");
    // The line break stays inside the quotes as it is, so the field spans two lines of the file.
    QTest::newRow("a line break is quoted") << "a\r\nb" << QByteArray("\"a\r\nb\"");
}

void TestAnswerStats::csvFieldsQuotedWhereNeeded()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, field);
    QCOMPARE(CsvField(text), field);
}

void TestAnswerStats::fileStates()
{
    const QString dir = qEnvironmentVariable("KINETRA_TEST_ROOT");
    const QString path = QDir(dir).filePath(QStringLiteral("KINETRA.STT"));
    // Has to come before the file is written below.
    QCOMPARE(AnswerLogData::load(path, 20000).state(), AnswerLogData::State::Missing);

    // 19 bytes: two whole records and three bytes that do not make a third.
    writeFile(path, record(20000, 60, 1) + record(20000, 120, 3) + "xyz");
    const AnswerLogData read = AnswerLogData::load(path, 20000);
    QCOMPARE(read.state(), AnswerLogData::State::Read);
    QCOMPARE(read.recordCount(), qint64(2));
    QCOMPARE(read.skippedBytes(), qint64(3));
    AnswerRecord r;
    // Records are numbered from 0, so this is the second one.
    QVERIFY(read.record(1, r));
    QCOMPARE(r.day, qint64(20000));
    QCOMPARE(r.seconds, 120);
    QCOMPARE(r.code, qint16(3));

    // A directory where the log should be cannot be read, and says so.
    const QString asDir = QDir(dir).filePath(QStringLiteral("dir/KINETRA.STT"));
    // mkpath() makes the last part a directory too, so the log's own name is taken by one.
    QVERIFY(QDir().mkpath(asDir));
    const AnswerLogData unreadable = AnswerLogData::load(asDir, 20000);
    QCOMPARE(unreadable.state(), AnswerLogData::State::Unreadable);
    QVERIFY2(unreadable.error().contains(asDir), qPrintable(unreadable.error()));

    // The tally's read of a file in pieces finds the same states.
    AnswerTally tally(20000, 1);
    QString error;
    QCOMPARE(TallyLogFile(QDir(dir).filePath(QStringLiteral("none.STT")), tally, &error),
             AnswerLogData::State::Missing);
    QCOMPARE(TallyLogFile(asDir, tally, &error), AnswerLogData::State::Unreadable);
    // Both ways of reading give the same text, so the user sees one message for one cause.
    QCOMPARE(error, unreadable.error());
    QCOMPARE(TallyLogFile(path, tally, &error), AnswerLogData::State::Read);
    QCOMPARE(tally.summary().totals.total(), qint64(2));
    QCOMPARE(tally.summary().skippedBytes, qint64(3));
}

void TestAnswerStats::onlyARegularFileIsALog_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("why");
    // Opening a pipe for reading normally waits until someone opens it for writing, so the kind of
    // file has to be known before a blocking open.
    QTest::newRow("a pipe, which would wait for a writer") << QStringLiteral("fifo") << "not a regular file";
    QTest::newRow("a link to /dev/zero, which would never end")
        << QStringLiteral("zero") << "not a regular file";
    // Reading the whole file is refused by its size alone, before the contents matter.
    QTest::newRow("a file larger than any log") << QStringLiteral("large") << "larger than 256 MB";
}

void TestAnswerStats::onlyARegularFileIsALog()
{
    QFETCH(QString, kind);
    QFETCH(QString, why);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("KINETRA.STT"));
    if (kind == u"fifo") {
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == u"zero") {
        // The link itself is an ordinary one; what counts is the device it leads to.
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    } else {
        QFile big(path);
        QVERIFY(big.open(QIODevice::WriteOnly));
        // Sparse: the size without the disk space.
        QVERIFY(big.resize(AnswerLogData::MaxLogBytes + 8));
    }
    // The pipe and the device would keep a careless read from ever returning, so for these rows it
    // is already part of the result that the call comes back.
    const AnswerLogData log = AnswerLogData::load(path, 20000);
    QCOMPARE(log.state(), AnswerLogData::State::Unreadable);
    QVERIFY2(log.error().contains(path) && log.error().contains(why), qPrintable(log.error()));
    // The tally has its own way of reading a file and must refuse the same ones with the same
    // text.
    AnswerTally tally(20000, 1);
    QString error;
    QCOMPARE(TallyLogFile(path, tally, &error), AnswerLogData::State::Unreadable);
    QCOMPARE(error, log.error());
    // A regular file at the limit is still read.
    if (kind == u"large") {
        QFile big(path);
        QVERIFY(big.open(QIODevice::ReadWrite));
        // Shrunk by 8 bytes to exactly MaxLogBytes: the limit itself is allowed, one record more
        // is not.
        QVERIFY(big.resize(AnswerLogData::MaxLogBytes));
        big.close();
        QCOMPARE(AnswerLogData::load(path, 20000).state(), AnswerLogData::State::Read);
    }
}

// The statistics need no window, so a core application is enough.
QTEST_GUILESS_MAIN(TestAnswerStats)
#include "test_answerstats.moc"
