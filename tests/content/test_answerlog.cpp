/*
 * Drives LogAnswer() with a fake clock and reads back the bytes it leaves in KINETRA.STT. A record
 * is 8 bytes, little-endian: the day number in 16 bits, the seconds since midnight in 32 and the
 * answer code in 16. init() gives each test and each data row two empty directories and a clock
 * that stands still, so a test begins without a log. Later tests tear the last record, block the
 * path or limit the file's size, and check that whole records survive and that the notice or
 * exception names the file.
 */
#include "answerrecord.h"
#include "content/answerlog.h"
#include "content/answerstats.h"
#include "content/programstate.h"
#include "diskfull.h"
#include "fakes.h"
#include "files.h"
#include "shell/error.h"
#include "shell/globals.h"
#include "shell/qpro.h"
#include "shell/routines.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QTimeZone>
#include <QtEndian>

namespace {
// The bytes from offset to offset + 1 must exist; the tests compare the log's size before they
// read fields.
int16_t int16At(const QByteArray &bytes, int offset)
{
    return qFromLittleEndian<qint16>(bytes.constData() + offset);
}

// The seconds begin at offset 2 of a record, which is not a multiple of 4. qFromLittleEndian()
// reads from any address, where a plain int32_t access would need alignment.
int32_t int32At(const QByteArray &bytes, int offset)
{
    return qFromLittleEndian<qint32>(bytes.constData() + offset);
}
} // namespace

class TestAnswerLog : public QObject
{
    Q_OBJECT

private:
    QString m_program;
    QString m_write;
    FakeClock m_clock;

private slots:
    void init()
    {
        ResetProgramState();
        // The variable has to name a scratch directory: the two directories under it are deleted
        // below with all they hold.
        const QString root = qEnvironmentVariable("KINETRA_TEST_ROOT");
        m_program = root + QStringLiteral("/program");
        m_write = root + QStringLiteral("/write");
        QDir(m_program).removeRecursively();
        QDir(m_write).removeRecursively();
        QVERIFY(QDir().mkpath(m_program));
        QVERIFY(QDir().mkpath(m_write));
        ProgramDir = m_program;
        WriteDir = m_write;
        // The clock object outlives the single test, so both its step and its time are set again
        // here.
        m_clock.stepEachReading(0);
        m_clock.set(QDateTime(QDate(2026, 3, 2), QTime(13, 45, 10)));
    }

    void threeAnswersGiveThreeRecords()
    {
        LogAnswer(m_clock, 1);
        m_clock.advanceSeconds(60);
        LogAnswer(m_clock, 4);
        m_clock.advanceSeconds(300);
        LogAnswer(m_clock, 6);

        const QByteArray log = readFile(m_write + QStringLiteral("/KINETRA.STT"));
        // Three records of 8 bytes start at 0, 8 and 16. The code sits 6 bytes into each, at 6, 14
        // and 22, and the seconds 2 bytes in, at 2, 10 and 18.
        QCOMPARE(log.size(), 24);
        QCOMPARE(int16At(log, 6), int16_t(1));
        QCOMPARE(int16At(log, 14), int16_t(4));
        QCOMPARE(int16At(log, 22), int16_t(6));
        // 13:45:10 is 49510 seconds; the two advances make it 49570 and then 49870.
        QCOMPARE(int32At(log, 2), 13 * 3600 + 45 * 60 + 10);
        QCOMPARE(int32At(log, 10), 13 * 3600 + 46 * 60 + 10);
        QCOMPARE(int32At(log, 18), 13 * 3600 + 51 * 60 + 10);
        QCOMPARE(int16At(log, 0), Date2Num(QDate(2026, 3, 2)));
    }

    void recordsDayAndTime_data()
    {
        QTest::addColumn<QDateTime>("when");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("seconds");

        // The count starts at 1, not 0, on 1 January 1980.
        QTest::newRow("the first day of the count at midnight")
            << QDateTime(QDate(1980, 1, 1), QTime(0, 0)) << 1 << 0;
        QTest::newRow("a morning") << QDateTime(QDate(1980, 1, 2), QTime(9, 5, 7)) << 2
                                   << 9 * 3600 + 5 * 60 + 7;
        // 31 days of January and one of February make day 32.
        QTest::newRow("noon") << QDateTime(QDate(1980, 2, 1), QTime(12, 0)) << 32 << 43200;
        // 31 + 29 = 60, and 86399 is the highest second a day can have.
        QTest::newRow("the last second of a leap day")
            << QDateTime(QDate(1980, 2, 29), QTime(23, 59, 59)) << 60 << 86399;
    }

    void recordsDayAndTime()
    {
        QFETCH(QDateTime, when);
        QFETCH(int, day);
        QFETCH(int, seconds);
        m_clock.set(when);
        LogAnswer(m_clock, 7);
        const QByteArray log = readFile(m_write + QStringLiteral("/KINETRA.STT"));
        QCOMPARE(log.size(), 8);
        QCOMPARE(int(int16At(log, 0)), day);
        QCOMPARE(int32At(log, 2), seconds);
        QCOMPARE(int16At(log, 6), int16_t(7));
    }

    // The day field keeps its 16 bits: the day number modulo 65536. Signed, as every record
    // up to 16 September 2069 reads; unsigned from 17 September 2069 to 5 June 2159.
    void theDayFieldOutsideTheSignedRange_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QByteArray>("field");

        // The length is given because a field may hold a zero byte, which would end the string
        // early.
        QTest::newRow("the last day that fits signed 16 bits")
            << QDate(2069, 9, 16) << QByteArray("\xff\x7f", 2);
        QTest::newRow("the day after it is 32768 unsigned")
            << QDate(2069, 9, 17) << QByteArray("\x00\x80", 2);
        // 32874 is 0x806a, stored low byte first as 6a 80.
        QTest::newRow("1 January 2070 is 32874 unsigned") << QDate(2070, 1, 1) << QByteArray("\x6a\x80", 2);
        QTest::newRow("the last day of the unsigned field") << QDate(2159, 6, 5) << QByteArray("\xff\xff", 2);
        QTest::newRow("the day after it starts again at 0") << QDate(2159, 6, 6) << QByteArray("\x00\x00", 2);
        QTest::newRow("the day before the count is 0") << QDate(1979, 12, 31) << QByteArray("\x00\x00", 2);
        // -3651 + 65536 = 61885, which is 0xf1bd, stored as bd f1.
        QTest::newRow("1 January 1970 is -3651 signed") << QDate(1970, 1, 1) << QByteArray("\xbd\xf1", 2);
    }

    void theDayFieldOutsideTheSignedRange()
    {
        QFETCH(QDate, date);
        QFETCH(QByteArray, field);
        // UTC has no summer time, so nine o'clock exists once on each of these dates and the
        // seconds stay the same in every row.
        m_clock.set(QDateTime(date, QTime(9, 0), QTimeZone::utc()));
        LogAnswer(m_clock, 6);
        const QByteArray log = readFile(m_write + QStringLiteral("/KINETRA.STT"));
        QCOMPARE(log.size(), 8);
        QCOMPARE(log.left(2), field);
        QCOMPARE(qFromLittleEndian<quint16>(log.constData()), quint16(Date2Num(date) & 0xffff));
        QCOMPARE(int32At(log, 2), 9 * 3600);
        QCOMPARE(int16At(log, 6), int16_t(6));
    }

    // What the record says is the clock's local time, in the clock's own time zone.
    void recordsTheLocalTimeOfTheClocksZone_data()
    {
        QTest::addColumn<QDateTime>("when");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("seconds");

        const QTimeZone berlin("Europe/Berlin");
        // 00:30 in Berlin is 23:30 UTC on 1 March. A record made from UTC would carry the wrong
        // day as well as the wrong time.
        QTest::newRow("half past midnight in Berlin is still the day before in UTC")
            << QDateTime(QDate(2026, 3, 2), QTime(0, 30), berlin) << QDate(2026, 3, 2) << 1800;
        // 01:55 plus 70 minutes would be 03:05 summer time; the clocks have gone back an hour by
        // then, so the record says 02:05, or 7500 seconds.
        QTest::newRow("autumn change: 70 minutes after 01:55 summer time is 02:05 winter time")
            << QDateTime(QDate(2026, 10, 25), QTime(1, 55), berlin).addSecs(70 * 60) << QDate(2026, 10, 25)
            << 2 * 3600 + 5 * 60;
        // At 02:00 the clocks jump to 03:00, so half an hour after 01:30 is second 10800 of the
        // day.
        QTest::newRow("spring change: 30 minutes after 01:30 winter time is 03:00 summer time")
            << QDateTime(QDate(2026, 3, 29), QTime(1, 30), berlin).addSecs(30 * 60) << QDate(2026, 3, 29)
            << 3 * 3600;
        QTest::newRow("late evening in New York is the next day in UTC")
            << QDateTime(QDate(2026, 3, 2), QTime(22, 0), QTimeZone("America/New_York")) << QDate(2026, 3, 2)
            << 22 * 3600;
    }

    void recordsTheLocalTimeOfTheClocksZone()
    {
        QFETCH(QDateTime, when);
        QFETCH(QDate, date);
        QFETCH(int, seconds);
        // Without the zone's data the date and time would be invalid; this stops the row before a
        // meaningless record is compared.
        QVERIFY(when.isValid());
        m_clock.set(when);
        LogAnswer(m_clock, 3);
        const QByteArray log = readFile(m_write + QStringLiteral("/KINETRA.STT"));
        QCOMPARE(log.size(), 8);
        QCOMPARE(int(int16At(log, 0)), int(Date2Num(date)));
        QCOMPARE(int32At(log, 2), seconds);
    }

    // A clock that moves on between two readings: the day of one and the time of the
    // other would put a record of 23:59:59 on the day before, or of midnight a day late.
    void aRecordIsOneReadingOfTheClock_data()
    {
        QTest::addColumn<int>("stepMs");
        QTest::newRow("1 ms a reading, the last millisecond before midnight") << 1;
        QTest::newRow("a whole second a reading") << 1000;
    }

    void aRecordIsOneReadingOfTheClock()
    {
        QFETCH(int, stepMs);
        // The first reading is still 2 March. With either step a second reading would already fall
        // on 3 March, so a mixed record would show.
        m_clock.set(QDateTime(QDate(2026, 3, 2), QTime(23, 59, 59, 999), QTimeZone("Europe/Berlin")));
        m_clock.stepEachReading(stepMs);
        // Taken as a difference, so earlier readings of the same clock do not matter.
        const int before = m_clock.readings();
        LogAnswer(m_clock, 1);
        // Stopped before the checks, so nothing after the call moves the clock.
        m_clock.stepEachReading(0);
        QCOMPARE(m_clock.readings(), before + 1);
        const QByteArray log = readFile(m_write + QStringLiteral("/KINETRA.STT"));
        QCOMPARE(log.size(), 8);
        QCOMPARE(int(int16At(log, 0)), int(Date2Num(QDate(2026, 3, 2))));
        QCOMPARE(int32At(log, 2), 86399);
    }

    void appendsAfterTheLastRecord()
    {
        const QString path = m_write + QStringLiteral("/KINETRA.STT");
        // Built with the helper and not with LogAnswer(), so the earlier bytes do not depend on
        // the function under test.
        const QByteArray earlier = AnswerLogRecord(Date2Num(QDate(2026, 3, 1)), 9 * 3600, 1);
        writeFile(path, earlier);
        // An empty return value means there was nothing to tell the user.
        QCOMPARE(LogAnswer(m_clock, 3), QString());
        QCOMPARE(LogAnswer(m_clock, 3), QString()); // the same second twice: two equal records
        const QByteArray log = readFile(path);
        QCOMPARE(log.size(), 8 + 16);
        QCOMPARE(log.left(8), earlier);
        QCOMPARE(log.mid(8, 8), log.mid(16, 8));
        QCOMPARE(int16At(log, 8 + 6), int16_t(3));
    }

    // A crash mid-write or a copy cut short leaves the first bytes of a record at the end.
    void aTornLastRecordIsDroppedBeforeTheNextAnswer_data()
    {
        QTest::addColumn<int>("earlier");
        QTest::addColumn<int>("torn");
        // With 8 bytes to a record this gives the rows for 1 to 7 torn bytes.
        for (int torn = 1; torn < LogRecordLength; ++torn)
            QTest::addRow("a record torn after %d of its 8 bytes, after three whole ones", torn) << 3 << torn;
        QTest::newRow("a record torn after 3 bytes and nothing before it") << 0 << 3;
        QTest::newRow("a record torn after 7 bytes, after a thousand whole ones") << 1000 << 7;
    }

    void aTornLastRecordIsDroppedBeforeTheNextAnswer()
    {
        QFETCH(int, earlier);
        QFETCH(int, torn);
        const QString path = m_write + QStringLiteral("/KINETRA.STT");
        const qint64 yesterday = Date2Num(QDate(2026, 3, 1));
        QByteArray before;
        // The times climb by 61 seconds a record; even the thousandth is at 60939, still inside
        // the day.
        for (int i = 0; i < earlier; ++i)
            before += AnswerLogRecord(yesterday, (i * 61) % 86400, int16_t(i % 2 ? 6 : 1));
        // The torn piece is the beginning of a real record, so only the file's length, not a
        // multiple of 8, gives it away.
        writeFile(path, before + AnswerLogRecord(yesterday, 80000, 4).left(torn));

        // 200 steps of 7 seconds are 1400 seconds, so the last answer comes at 14:08:30 and all of
        // them belong to 2 March.
        const int answers = 200;
        const int16_t codes[] = {1, 3, 4, 6, 7};
        QStringList notices;
        for (int i = 0; i < answers; ++i) {
            m_clock.advanceSeconds(7);
            const QString notice = LogAnswer(m_clock, codes[i % 5]);
            if (!notice.isEmpty())
                notices << notice;
        }

        // Said once, naming the file and the bytes dropped.
        QCOMPARE(notices.size(), 1);
        QVERIFY2(notices[0].contains(path), qPrintable(notices[0]));
        QVERIFY2(notices[0].contains(QStringLiteral("its %1 of 8 bytes").arg(torn)), qPrintable(notices[0]));

        const QByteArray log = readFile(path);
        // The torn bytes are gone and not filled up: three earlier records and 200 answers make
        // 1624 bytes.
        QCOMPARE(log.size(), qint64(earlier + answers) * LogRecordLength);
        QCOMPARE(log.left(before.size()), before);
        // Nothing beside the log that a reader might take for one.
        QCOMPARE(QDir(m_write).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("KINETRA.STT")});

        // Read once more through the log's own reader, which would show a record shifted by
        // leftover bytes as wrong fields or skipped bytes.
        const AnswerLogData data = AnswerLogData::load(path, Today(m_clock.now()));
        QCOMPARE(data.state(), AnswerLogData::State::Read);
        QCOMPARE(data.recordCount(), qint64(earlier + answers));
        QCOMPARE(data.skippedBytes(), qint64(0));
        AnswerRecord r;
        for (int i = 0; i < earlier; ++i) {
            QVERIFY2(data.record(i, r), qPrintable(QString::number(i)));
            QCOMPARE(r.day, yesterday);
            QCOMPARE(r.seconds, (i * 61) % 86400);
        }
        // Starts at the time init() set. The clock was advanced before each answer, so 7 seconds
        // are added before each comparison.
        QDateTime when = QDateTime(QDate(2026, 3, 2), QTime(13, 45, 10));
        for (int i = 0; i < answers; ++i) {
            when = when.addSecs(7);
            QVERIFY2(data.record(earlier + i, r), qPrintable(QString::number(i)));
            QCOMPARE(r.day, Date2Num(QDate(2026, 3, 2)));
            QCOMPARE(r.seconds, when.time().msecsSinceStartOfDay() / 1000);
            QCOMPARE(r.code, codes[i % 5]);
        }
    }

    void writesWhereTheWriteDirectoryIs_data()
    {
        QTest::addColumn<bool>("writeDirSet");
        QTest::newRow("in the write directory") << true;
        QTest::newRow("in the program directory while no write directory is set") << false;
    }

    void writesWhereTheWriteDirectoryIs()
    {
        QFETCH(bool, writeDirSet);
        // With no write directory set, the log falls back to the program directory. The check at
        // the end makes sure the other place gets no log.
        if (!writeDirSet)
            WriteDir.clear();
        LogAnswer(m_clock, 1);
        const QString used = writeDirSet ? m_write : m_program;
        const QString other = writeDirSet ? m_program : m_write;
        QCOMPARE(AnswerLogPath(), used + QStringLiteral("/KINETRA.STT"));
        QCOMPARE(readFile(used + QStringLiteral("/KINETRA.STT")).size(), 8);
        QVERIFY(!QFile::exists(other + QStringLiteral("/KINETRA.STT")));
    }

    void aFailedOpenNamesTheFile_data()
    {
        QTest::addColumn<QString>("blocker");
        QTest::newRow("the write directory is missing") << QStringLiteral("missing");
        QTest::newRow("the log's name is taken by a directory") << QStringLiteral("dir");
    }

    void aFailedOpenNamesTheFile()
    {
        QFETCH(QString, blocker);
        // Either way the open fails: the parent directory does not exist, or the log's own name
        // belongs to a directory.
        if (blocker == QStringLiteral("missing"))
            WriteDir = m_write + QStringLiteral("/gone");
        else
            QVERIFY(QDir(m_write).mkdir(QStringLiteral("KINETRA.STT")));
        try {
            LogAnswer(m_clock, 1);
            QFAIL("no error");
        } catch (const KinetraError &e) {
            QVERIFY2(e.text().contains(QStringLiteral("KINETRA.STT")), qPrintable(e.text()));
        }
    }

    void aShortWriteLeavesNoPartialRecord_data()
    {
        QTest::addColumn<int>("torn");
        QTest::newRow("after a whole record") << 0;
        QTest::newRow("after a whole record and 3 torn bytes, which are said and gone") << 3;
    }

    void aShortWriteLeavesNoPartialRecord()
    {
        QFETCH(int, torn);
        LogAnswer(m_clock, 1);
        const QString path = m_write + QStringLiteral("/KINETRA.STT");
        QCOMPARE(QFileInfo(path).size(), 8);
        const QByteArray first = readFile(path);
        // Three bytes of a record are put behind the whole one, so the file has 11 bytes before
        // the next answer.
        if (torn > 0)
            writeFile(path, first + first.left(torn));

        // Declared outside the block, because the checks run after the size limit is lifted.
        QString message;
        {
            // A file size limit 4 bytes past the end: the record's write stops halfway.
            const DiskFull full(12);
            // Without a working limit the write would succeed and the test would prove nothing.
            QVERIFY(full.active());
            try {
                LogAnswer(m_clock, 4);
            } catch (const KinetraError &e) {
                message = e.text();
            }
        }

        // The message stays empty if nothing was thrown, so this also checks that there was an
        // exception.
        QVERIFY2(message.contains(QStringLiteral("KINETRA.STT")), qPrintable(message));
        // When the write fails there is no return value to carry the notice about torn bytes, so
        // the exception's text has to include it.
        QCOMPARE(message.contains(QStringLiteral("its %1 of 8 bytes").arg(torn)), torn > 0);
        // Both the half-written record and any torn bytes are cut off, back to the 8 bytes of the
        // first record.
        QCOMPARE(readFile(path), first);
        // With room again the next answer goes right behind the first record, and the torn bytes
        // are not reported a second time.
        QCOMPARE(LogAnswer(m_clock, 6), QString());
        const QByteArray log = readFile(path);
        QCOMPARE(log.size(), 16);
        QCOMPARE(int16At(log, 14), int16_t(6));
    }
};

// Nothing here needs a window, so the test runs with a core application and without a display.
QTEST_GUILESS_MAIN(TestAnswerLog)
#include "test_answerlog.moc"
