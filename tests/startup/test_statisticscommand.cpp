// kinetra --statistics as a user runs it: the built program, copied into a
// program directory of the test's own, without a display.
#include "answerrecord.h"
#include "files.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

namespace {

// Day 1 is 1 January 1980, since the count starts from the day before: dayNumber(QDate(1980, 1,
// 31)) gives 31. AnswerLogRecord then stores only the low 16 bits.
qint64 dayNumber(const QDate &date)
{
    return QDate(1979, 12, 31).daysTo(date);
}

// Neither the date nor the seconds are checked here, so the tests can also write records the
// program has to leave out, such as second 86400, second -5 or a day in the future.
QByteArray record(const QDate &date, int seconds, qint16 code)
{
    return AnswerLogRecord(dayNumber(date), seconds, code);
}

QString iso(const QDate &date)
{
    return date.toString(Qt::ISODate);
}

// RFC 4180 read back: quoted fields, doubled quotes, CRLF between records.
QList<QStringList> parseCsv(const QByteArray &text, bool *crlf)
{
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    *crlf = true;
    const QString s = QString::fromUtf8(text);
    for (int i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (quoted) {
            // A doubled quote has to be tested before a single one, or the first of the pair would
            // end the field. The text "a""b" in quotes reads back as a"b, and the extra step of i
            // passes over the second quote.
            if (c == u'"' && i + 1 < s.size() && s[i + 1] == u'"') {
                field += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            row << field;
            // The field is stored even when empty, so two commas in a row keep their column.
            field.clear();
        } else if (c == u'\r' && i + 1 < s.size() && s[i + 1] == u'\n') {
            row << field;
            rows << row;
            row.clear();
            field.clear();
            // Steps over the line feed, which would otherwise be taken for a bare one on the next
            // turn and clear *crlf.
            ++i;
        } else if (c == u'\n') {
            *crlf = false;
        } else {
            field += c;
        }
    }
    // Picks up a last record that has no line end. Text that ends in CRLF leaves field and row
    // empty here, so no blank row is added.
    if (!field.isEmpty() || !row.isEmpty())
        rows << (row << field);
    return rows;
}

} // namespace

// Each test writes a log of known records next to the copied program, starts the program through
// run() and compares exit code, standard output and standard error with what those records must
// give. The copy is made once in initTestCase(), while init() clears the log before every test
// function and every data row, so a test that writes no log runs without one. Expected dates come
// from Run::today and not from the test's own clock reading.
class TestStatisticsCommand : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void textTable();
    void noLog_data();
    void noLog();
    void dailyCsvReadBack();
    void daysReachNoFurtherThanTheLog_data();
    void daysReachNoFurtherThanTheLog();
    void recordsCsvReadBack();
    void unreadableLog();
    void badSwitches_data();
    void badSwitches();
    void helpListsTheSwitches();
    void theProgramsOwnSwitchesWithoutADisplay_data();
    void theProgramsOwnSwitchesWithoutADisplay();

private:
    struct Run
    {
        // Stays -1 when the program did not start, did not finish in time or crashed, so it
        // matches none of the exit codes 0, 1 and 2 that the tests expect.
        int code = -1;
        QByteArray out;
        QByteArray err;
        QDate today; // the date the command ran on
    };
    // Runs the copied program without a display; runs again when the date changed meanwhile.
    Run run(const QStringList &args);

    QString m_program;
    // The one path at which the tests write the log and at which the program is expected to look
    // for it, beside the copied executable.
    QString m_log;
    QDate m_today;
};

void TestStatisticsCommand::initTestCase()
{
    const QDir root(qEnvironmentVariable("KINETRA_TEST_ROOT"));
    QVERIFY(root.mkpath(QStringLiteral("program")));
    m_program = root.filePath(QStringLiteral("program/kinetra"));
    // QFile::copy refuses to overwrite, so a copy left by an earlier run has to go first. The
    // result is not checked because there is often nothing to remove.
    QFile::remove(m_program);
    QVERIFY(QFile::copy(QStringLiteral(KINETRA_PROGRAM_DIR "/kinetra"), m_program));
    m_log = root.filePath(QStringLiteral("program/KINETRA.STT"));
}

void TestStatisticsCommand::init()
{
    QFile::remove(m_log);
    // unreadableLog() leaves a directory at the log's path, which QFile::remove cannot delete.
    // With nothing at the path this call does nothing.
    QDir(m_log).removeRecursively();
}

TestStatisticsCommand::Run TestStatisticsCommand::run(const QStringList &args)
{
    // A result is returned only if the date is the same before and after the run, so that today is
    // the one date the program can have seen. A run across midnight is thrown away and repeated.
    for (;;) {
        Run r;
        r.today = QDate::currentDate();
        QProcess p;
        // The child gets the environment of the test without the variables that name a display or
        // choose a Qt platform, so the outcome does not depend on the desktop the tests run from.
        // The test's own environment stays as it is.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        p.setProcessEnvironment(env);
        p.start(m_program, args);
        // Also false when the program could not be started. Either way the result goes back with
        // code -1 and empty output, and the caller's comparison of the code fails.
        if (!p.waitForFinished(60000)) {
            p.kill();
            // Waits for the killed process to end before p is destroyed, as QProcess must not be
            // destroyed while its process still runs.
            p.waitForFinished();
            return r;
        }
        // After a crash exitCode() means nothing, so the exit status is asked first.
        r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        r.out = p.readAllStandardOutput();
        r.err = p.readAllStandardError();
        if (QDate::currentDate() == r.today)
            return r;
    }
}

void TestStatisticsCommand::textTable()
{
    const QDate t = QDate::currentDate();
    // Fourteen whole records and four loose bytes. Seconds 0 and 86399 are the first and last of a
    // day and count; second 86400 and the day 30 days ahead are the two left out. The code 8
    // record for two days ago stands after some of today's, so the counts must not depend on the
    // order in the log.
    writeFile(m_log, record(t.addDays(-3), 9 * 3600, 1) + record(t.addDays(-3), 9 * 3600 + 60, 3) +
                         record(t.addDays(-2), 10 * 3600, 1) + record(t.addDays(-2), 10 * 3600 + 1, 1) +
                         record(t.addDays(-2), 86399, 4) + record(t, 0, 6) + record(t, 61, 7) +
                         record(t, 100, 5) + record(t.addDays(-2), 10 * 3600 + 60, 8) +
                         record(t, 12 * 3600, 9) + record(t, 13 * 3600, 10) + record(t, 14 * 3600, 11) +
                         record(t.addDays(30), 100, 1) + record(t, 86400, 1) + "torn");
    // Five days asked for, four in the log: the table starts at the first record.
    const Run r = run({QStringLiteral("--statistics"), QStringLiteral("--days"), QStringLiteral("5")});
    QCOMPARE(r.code, 0);
    const QDate d = r.today;
    // Breaks taken are 3 begun, 1 stretch now, 1 restored, 1 away and 1 woken, which makes 7.
    // Prompts are 3 begun, 2 delayed, 1 cancelled, 1 no answer and 1 other, which makes 8, and 3
    // of 8 is 37.5%, shown as 38%. Seven breaks on three days average 2.3. The hour from 10:00
    // holds two records of code 1 and one of code 8. Yesterday has no records and shows dashes,
    // which also ends the run of days at 2.
    const QString expected =
        QStringLiteral(
            "Answer log: %1\n"
            "%2 to %3 (4 days)\n"
            "\n"
            "date        begun  delayed 1 min  delayed 5 min  cancelled  no answer  other  stretch now  "
            "restored  away  woken\n"
            "%2      1              1              0          0          0      0            0         "
            "0     0      0\n"
            "%4      2              0              1          0          0      0            1         "
            "0     0      0\n"
            "%5      -              -              -          -          -      -            -         "
            "-     -      -\n"
            "%3      0              0              0          1          1      1            0         "
            "1     1      1\n"
            "total           3              1              1          1          1      1            1       "
            "  "
            "1     1      1\n"
            "\n"
            "Breaks taken:                      7\n"
            "Prompts:                           8\n"
            "Begun at once:                     38% of prompts\n"
            "Longest run of days with a break:  2 days\n"
            "Average breaks on a day with any:  2.3\n"
            "Most breaks begun:                 10:00-11:00 (3)\n"
            "Left out:                          2 records out of range\n"
            "Skipped:                           4 bytes of a torn last record\n")
            .arg(QFileInfo(m_log).absoluteFilePath(), iso(d.addDays(-3)), iso(d), iso(d.addDays(-2)),
                 iso(d.addDays(-1)));
    QCOMPARE(QString::fromUtf8(r.out), expected);
    QCOMPARE(r.err, QByteArray());
    // Reading never changes the log.
    QCOMPARE(QFileInfo(m_log).size(), qint64(14 * 8 + 4));
}

void TestStatisticsCommand::noLog_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    // The same sentence is expected on standard output for the text table and on standard error
    // for CSV, where it would spoil the data.
    const QString none = QStringLiteral("No breaks recorded yet (no answer log at %1).\n");
    QTest::newRow("the text says so") << QStringList{"--statistics"} << none << QString();
    QTest::newRow("the daily CSV has its header and today's zeros, the note goes to standard error")
        << QStringList{"--statistics", "--csv", "--days=2"}
        << QStringLiteral(
               "date,begun,delayed_1,delayed_5,cancelled,no_answer,other,stretch_now,restored,away,"
               "woken\r\n%2,0,0,0,0,0,0,0,0,0,0\r\n")
        << none;
    QTest::newRow("the records CSV has its header only")
        << QStringList{"--statistics", "--records", "--csv"} << QStringLiteral("date,time,code,answer\r\n")
        << none;
}

void TestStatisticsCommand::noLog()
{
    QFETCH(QStringList, args);
    QFETCH(QString, out);
    QFETCH(QString, err);
    const Run r = run(args);
    QCOMPARE(r.code, 0);
    const QString path = QFileInfo(m_log).absoluteFilePath();
    // arg() fills the lowest marker present, so a text with %2 alone takes the date there. The
    // records header has no marker and comes back unchanged.
    const QString expectedOut = out.contains(u"%2") ? out.arg(iso(r.today)) : out.arg(path);
    QCOMPARE(QString::fromUtf8(r.out), expectedOut);
    QCOMPARE(QString::fromUtf8(r.err), err.isEmpty() ? err : err.arg(path));
    // Asking for statistics must not create the log.
    QVERIFY(!QFile::exists(m_log));
}

void TestStatisticsCommand::dailyCsvReadBack()
{
    const QDate t = QDate::currentDate();
    // The oldest record is 40 days back and sets the first row. Tomorrow's record is out of range
    // and must add neither a row nor a count.
    writeFile(m_log, record(t.addDays(-40), 3600, 1) + record(t.addDays(-2), 7200, 1) +
                         record(t.addDays(-2), 7300, 3) + record(t, 100, 9) + record(t.addDays(1), 100, 1));
    const Run r = run({QStringLiteral("--statistics"), QStringLiteral("--csv")});
    QCOMPARE(r.code, 0);
    // The note goes to standard error, so standard output holds nothing but CSV.
    QCOMPARE(QString::fromUtf8(r.err), QStringLiteral("kinetra: left out 1 records out of range\n"));
    bool crlf = false;
    const QList<QStringList> rows = parseCsv(r.out, &crlf);
    QVERIFY(crlf);
    QCOMPARE(rows.value(0), (QStringList{"date", "begun", "delayed_1", "delayed_5", "cancelled", "no_answer",
                                         "other", "stretch_now", "restored", "away", "woken"}));
    // Without --days: every day from the first record to today, one row each.
    QCOMPARE(rows.size(), 1 + 41);
    for (int i = 1; i < rows.size(); ++i) {
        // Row 1 is 40 days ago and row 41 is today, since row 0 is the header.
        const QDate date = r.today.addDays(i - 41);
        QCOMPARE(rows[i].size(), 11);
        QCOMPARE(rows[i][0], iso(date));
        // Holds the ten counts without the date, so index 0 is begun, 1 is delayed_1 and 7 is
        // restored, each one less than its column in the row.
        QStringList expected(10, QStringLiteral("0"));
        if (date == r.today.addDays(-40))
            expected[0] = QStringLiteral("1");
        if (date == r.today.addDays(-2))
            expected[0] = expected[1] = QStringLiteral("1");
        // Code 9, a break begun by restoring the window, in its own column after today's.
        if (date == r.today)
            expected[7] = QStringLiteral("1");
        QCOMPARE(rows[i].mid(1), expected);
    }
}

// The first day expected is the later of two: today minus days plus 1, or the day of the earliest
// record in range. Ten days with a log reaching back 40 give -9; thirty days with a log reaching
// back 3 give -3.
void TestStatisticsCommand::daysReachNoFurtherThanTheLog_data()
{
    QTest::addColumn<QList<int>>("recordDays"); // days after today of the records (-2: two days ago)
    // Kept as text because it goes to the command line as it stands, and 99999999999 does not fit
    // in a 32-bit int.
    QTest::addColumn<QString>("days");
    QTest::addColumn<int>("firstDay"); // of the table, days after today
    QTest::newRow("fewer days than the log holds: today and the days before it")
        << QList<int>{-40, -2} << QStringLiteral("10") << -9;
    QTest::newRow("as many days as the log holds") << QList<int>{-4, 0} << QStringLiteral("5") << -4;
    // The last record is from yesterday, yet the table still has to run on to today.
    QTest::newRow("more days than the log holds: from the first record on")
        << QList<int>{-3, -1} << QStringLiteral("30") << -3;
    QTest::newRow("days back past 1980: from the first record on")
        << QList<int>{-3, 0} << QStringLiteral("99999999999") << -3;
    // The earliest record is the second of three, so taking the log's first record as the start
    // would give -1 instead of -6.
    QTest::newRow("the first record anywhere in the log")
        << QList<int>{-1, -6, -2} << QStringLiteral("8") << -6;
    QTest::newRow("only a record out of range: today alone") << QList<int>{1} << QStringLiteral("7") << 0;
}

void TestStatisticsCommand::daysReachNoFurtherThanTheLog()
{
    QFETCH(QList<int>, recordDays);
    QFETCH(QString, days);
    QFETCH(int, firstDay);
    const QDate t = QDate::currentDate();
    QByteArray log;
    for (int d : recordDays)
        log += record(t.addDays(d), 3600, 1);
    writeFile(m_log, log);
    const Run r =
        run({QStringLiteral("--statistics"), QStringLiteral("--csv"), QStringLiteral("--days"), days});
    QCOMPARE(r.code, 0);
    bool crlf = false;
    const QList<QStringList> rows = parseCsv(r.out, &crlf);
    // One header and one row for each day from firstDay to today: with -9 that is 11 rows, with 0
    // it is 2.
    QCOMPARE(rows.size(), 1 - firstDay + 1);
    for (int i = 1; i < rows.size(); ++i)
        QCOMPARE(rows[i].value(0), iso(r.today.addDays(firstDay + i - 1)));
}

void TestStatisticsCommand::recordsCsvReadBack()
{
    const QDate t = QDate::currentDate();
    // Two days asked for leave out the record of nine days ago without a word, while second -5 is
    // out of range and is counted in the note. Second 45296 is 12 * 3600 + 34 * 60 + 56, which
    // must read back as 12:34:56.
    writeFile(m_log, record(t.addDays(-9), 3600, 1) + record(t.addDays(-1), 23 * 3600 + 59 * 60 + 59, 4) +
                         record(t, 0, 6) + record(t, 45296, 0) + record(t, -5, 1));
    const Run r = run({QStringLiteral("--statistics"), QStringLiteral("--records"), QStringLiteral("--csv"),
                       QStringLiteral("--days"), QStringLiteral("2")});
    QCOMPARE(r.code, 0);
    bool crlf = false;
    const QList<QStringList> rows = parseCsv(r.out, &crlf);
    QVERIFY(crlf);
    const QList<QStringList> expected{
        {"date", "time", "code", "answer"},
        {iso(r.today.addDays(-1)), "23:59:59", "4", "delayed_5"},
        {iso(r.today), "00:00:00", "6", "cancelled"},
        {iso(r.today), "12:34:56", "0", "other"},
    };
    QCOMPARE(rows, expected);
    QCOMPARE(QString::fromUtf8(r.err), QStringLiteral("kinetra: left out 1 records out of range\n"));
}

void TestStatisticsCommand::unreadableLog()
{
    // A directory in the log's place cannot be read as a file by any user, while a file without
    // read permission would still open for root.
    QVERIFY(QDir().mkpath(m_log));
    for (const QStringList &args : {QStringList{"--statistics"}, QStringList{"--statistics", "--csv"}}) {
        const Run r = run(args);
        QCOMPARE(r.code, 1);
        QCOMPARE(r.out, QByteArray());
        // Just the start of the message is compared, up to the path; the wording after it is left
        // open.
        QVERIFY2(r.err.startsWith("kinetra: Cannot read the answer log " +
                                  QFileInfo(m_log).absoluteFilePath().toUtf8()),
                 r.err.constData());
    }
}

// No log exists in these rows, yet the expected error is the one about the switch alone, without
// the note on a missing log. Both spellings, --days N and --days=N, are covered.
void TestStatisticsCommand::badSwitches_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("err");
    QTest::newRow("an unknown switch")
        << QStringList{"--statistics", "--weekly"}
        << "kinetra: unknown switch '--weekly' with --statistics (kinetra --help lists "
           "them)\n";
    QTest::newRow("days that are not a number")
        << QStringList{"--statistics", "--days", "many"}
        << "kinetra: --days needs a whole number of days, 1 or more, not "
           "'many'\n";
    QTest::newRow("no days") << QStringList{"--statistics", "--days=0"}
                             << "kinetra: --days needs a whole number of days, 1 or more, not '0'\n";
    QTest::newRow("--days at the end without a value")
        << QStringList{"--statistics", "--days"}
        << "kinetra: --days needs a whole number of days, 1 or more, not ''\n";
    QTest::newRow("records without CSV")
        << QStringList{"--statistics", "--records"} << "kinetra: --records goes with --csv\n";
}

void TestStatisticsCommand::badSwitches()
{
    QFETCH(QStringList, args);
    QFETCH(QString, err);
    const Run r = run(args);
    // Code 2 stands for a wrong command line, apart from the 1 given for a log that cannot be
    // read.
    QCOMPARE(r.code, 2);
    QCOMPARE(r.out, QByteArray());
    QCOMPARE(QString::fromUtf8(r.err), err);
}

void TestStatisticsCommand::helpListsTheSwitches()
{
    const Run r = run({QStringLiteral("--help")});
    QCOMPARE(r.code, 0);
    // Two spaces before and one after are part of the search, so a switch merely mentioned within
    // a sentence does not count as listed.
    for (const char *sw : {"-STARTUP", "-QWM", "--statistics", "--days N", "--csv", "--records", "--window",
                           "--version", "--help"})
        QVERIFY2(r.out.contains(QByteArray("  ") + sw + ' '), sw);
}

// Checked before any display is opened: no abort in Qt, a line that says what is wrong.
void TestStatisticsCommand::theProgramsOwnSwitchesWithoutADisplay_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QString>("err");
    const QString noDisplay = QStringLiteral("kinetra: there is no display to open (DISPLAY is not set); "
                                             "kinetra --help lists what works without one\n");
    QTest::newRow("--version prints the version")
        << QStringList{"--version"} << 0 << QByteArray("kinetra " KINETRA_VERSION "\n") << QString();
    QTest::newRow("an unknown switch names --help")
        << QStringList{"--verbose"} << 2 << QByteArray()
        << "kinetra: unknown switch --verbose; kinetra --help lists the switches\n";
    // Code 2 and not 1: the wrong switch has to be reported ahead of the missing display, even
    // beside a switch the program knows.
    QTest::newRow("an unknown switch beside -STARTUP")
        << QStringList{"-STARTUP", "--tray"} << 2 << QByteArray()
        << "kinetra: unknown switch --tray; kinetra --help lists the switches\n";
    QTest::newRow("the program without a display") << QStringList{} << 1 << QByteArray() << noDisplay;
    QTest::newRow("-STARTUP -QWM without a display")
        << QStringList{"-STARTUP", "-QWM"} << 1 << QByteArray() << noDisplay;
    // With --window the statistics need a display, and adding --csv does not change that.
    QTest::newRow("the statistics window without a display")
        << QStringList{"--statistics", "--window", "--csv"} << 1 << QByteArray() << noDisplay;
}

void TestStatisticsCommand::theProgramsOwnSwitchesWithoutADisplay()
{
    QFETCH(QStringList, args);
    QFETCH(int, code);
    QFETCH(QByteArray, out);
    QFETCH(QString, err);
    const Run r = run(args);
    QCOMPARE(r.code, code);
    QCOMPARE(r.out, out);
    QCOMPARE(QString::fromUtf8(r.err), err);
}

// Runs the tests with a QCoreApplication, so the test program needs no display either. The moc
// output is included below because the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(TestStatisticsCommand)
#include "test_statisticscommand.moc"
