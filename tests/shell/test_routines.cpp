/*
 * Runs the shell's small helper routines against tables of named rows: the end of a wait, clock
 * text and readings, padded numbers, sounds, the configuration folder and trace output. Qt Test
 * calls each function ending in _data first and then the matching test once per row, where QFETCH
 * picks up the columns by name. Before each row the program state and the captured trace lines are
 * reset, and after it diagnostic mode is switched off. The clock and the sound device are fakes
 * passed in as arguments, while trace output is caught by a message handler installed for the
 * length of the call.
 */
#include "content/programstate.h"
#include "fakes.h"
#include "shell/globals.h"
#include "shell/qpro.h"
#include "shell/routines.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

class TestRoutines : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void isTimeUp_data();
    void isTimeUp();
    void timeWithAmPm_data();
    void timeWithAmPm();
    void clockReadings_data();
    void clockReadings();
    void twoDigits_data();
    void twoDigits();
    void playSystemSound_data();
    void playSystemSound();
    void windowsDir_data();
    void windowsDir();
    void trace_data();
    void trace();
};

namespace {
// At namespace scope because a Qt message handler is a plain function and cannot reach the test
// object. init() empties it, so a row sees just its own lines.
QStringList traced;

void captureTrace(QtMsgType, const QMessageLogContext &context, const QString &message)
{
    // Keeps the program's own trace category alone. Messages of other categories are dropped while
    // this handler is installed, so they cannot upset the comparison in trace().
    if (qstrcmp(context.category, "kinetra.trace") == 0)
        traced << message;
}
} // namespace

void TestRoutines::init()
{
    ResetProgramState();
    traced.clear();
}

void TestRoutines::cleanup()
{
    // Runs after a failed row too, so a trace row that set DebugMode cannot leave it on for the
    // next test.
    DebugMode = false;
}

namespace {
// On 2 March both zones are on winter time, Berlin at UTC+1 and New York at UTC-5, so their clocks
// are six hours apart.
const QTimeZone Berlin("Europe/Berlin");
const QTimeZone NewYork("America/New_York");

// A moment in Berlin, counted from 2 March 2026 (far from a daylight-saving change).
QDateTime berlinDay(int dayOffset, int seconds)
{
    // seconds must lie in 0 to 86399, because QTime::addSecs wraps at midnight without moving the
    // date. Example: berlinDay(-1, 86000) is 1 March, 23:53:20.
    return QDateTime(QDate(2026, 3, 2).addDays(dayOffset), QTime(0, 0).addSecs(seconds), Berlin);
}
} // namespace

void TestRoutines::isTimeUp_data()
{
    QTest::addColumn<QDateTime>("base");
    QTest::addColumn<int>("wait");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<bool>("up");

    // The end of the wait itself does not count: 100 + 60 = 160 is still false, and 161 is the
    // first second that is true.
    QTest::newRow("today: due at 160, not yet up at 160")
        << berlinDay(0, 100) << 60 << berlinDay(0, 160) << false;
    QTest::newRow("today: due at 160, up at 161") << berlinDay(0, 100) << 60 << berlinDay(0, 161) << true;
    QTest::newRow("today: long before it is due") << berlinDay(0, 100) << 60 << berlinDay(0, 50) << false;
    // The wait crosses midnight: 86000 + 600 = 86600, which is 200 seconds into the next day.
    QTest::newRow("yesterday: due at 200 today, not yet up at 200")
        << berlinDay(-1, 86000) << 600 << berlinDay(0, 200) << false;
    QTest::newRow("yesterday: due at 200 today, up at 201")
        << berlinDay(-1, 86000) << 600 << berlinDay(0, 201) << true;
    // 86000 + 300 = 86300, still 100 seconds short of midnight, so the wait is over by the first
    // second of today.
    QTest::newRow("yesterday: due before midnight, up just after it")
        << berlinDay(-1, 86000) << 300 << berlinDay(0, 0) << true;
    // Two days from yesterday's midnight end at tomorrow's midnight, one second after this now.
    QTest::newRow("yesterday: a wait longer than a day is not up today")
        << berlinDay(-1, 0) << 2 * 86400 << berlinDay(0, 86399) << false;
    QTest::newRow("a base a day back is up") << berlinDay(-1, 36000) << 1800 << berlinDay(0, 36000) << true;
    QTest::newRow("two days back is up, even just after midnight")
        << berlinDay(-2, 86000) << 600 << berlinDay(0, 0) << true;
    // The wait ends at 86399 yesterday, one second before this now. It is the closest case in
    // which a base two days back is still just up.
    QTest::newRow("two days back is up, even with a wait of a day")
        << berlinDay(-2, 86399) << 86400 << berlinDay(0, 0) << true;
    QTest::newRow("a day ahead is never up") << berlinDay(1, 0) << 0 << berlinDay(0, 86399) << false;
    // A moment in 2026 is about 1.77 thousand million seconds after 1970. Adding 2147483647 passes
    // the signed 32-bit limit, and a sum wrapped to a negative number would look long past.
    QTest::newRow("a wait near the 32-bit limit does not wrap into the past")
        << berlinDay(0, 86000) << std::numeric_limits<int32_t>::max() << berlinDay(0, 86399) << false;
    QTest::newRow("yesterday: a wait near the 32-bit limit does not wrap into the past")
        << berlinDay(-1, 86000) << std::numeric_limits<int32_t>::max() << berlinDay(0, 86399) << false;

    // 25 October 2026, 03:00 summer time becomes 02:00: 70 minutes after 01:55 the clock reads 02:05.
    const QDateTime autumn(QDate(2026, 10, 25), QTime(1, 55), Berlin);
    // addSecs counts elapsed time, so this now is 70 real minutes after the base although the
    // clock has moved by 10. Comparing clock readings would keep the wait open for an hour too
    // long.
    QTest::newRow("autumn change: 01:55 summer time plus 70 minutes, not yet up at 02:05 winter time")
        << autumn << 70 * 60 << autumn.addSecs(70 * 60) << false;
    QTest::newRow("autumn change: 01:55 summer time plus 70 minutes, up at 02:05:01 winter time")
        << autumn << 70 * 60 << autumn.addSecs(70 * 60 + 1) << true;
    // 29 March 2026, 02:00 winter time becomes 03:00: 30 minutes after 01:30 the clock reads 03:00.
    const QDateTime spring(QDate(2026, 3, 29), QTime(1, 30), Berlin);
    // The clock has jumped from 01:30 to 03:00, a difference of 90 minutes, but half an hour has
    // passed. A comparison of clock readings would end this wait too early.
    QTest::newRow("spring change: 01:30 winter time plus 60 minutes, not up after 30 minutes at 03:00:01")
        << spring << 60 * 60 << spring.addSecs(30 * 60 + 1) << false;
    QTest::newRow("spring change: 01:30 winter time plus 60 minutes, not yet up at 03:30 summer time")
        << spring << 60 * 60 << spring.addSecs(60 * 60) << false;
    QTest::newRow("spring change: 01:30 winter time plus 60 minutes, up at 03:30:01 summer time")
        << spring << 60 * 60 << spring.addSecs(60 * 60 + 1) << true;
    // 10:00 in Berlin is 04:00 in New York at the same moment, so a half-hour wait ends at 04:30
    // there, on a clock that reads earlier than the base.
    QTest::newRow("the clock moves west: 10:00 in Berlin plus 30 minutes, not yet up at 04:30 in New York")
        << berlinDay(0, 36000) << 1800 << QDateTime(QDate(2026, 3, 2), QTime(4, 30), NewYork) << false;
    QTest::newRow("the clock moves west: 10:00 in Berlin plus 30 minutes, up at 04:30:01 in New York")
        << berlinDay(0, 36000) << 1800 << QDateTime(QDate(2026, 3, 2), QTime(4, 30, 1), NewYork) << true;
    // 10:00 in New York is 16:00 in Berlin, so the wait ends at 16:30 Berlin time, although the
    // clock reads over six hours more than the base.
    QTest::newRow("the clock moves east: 10:00 in New York plus 30 minutes, not up at 16:29 in Berlin")
        << QDateTime(QDate(2026, 3, 2), QTime(10, 0), NewYork) << 1800 << berlinDay(0, 16 * 3600 + 29 * 60)
        << false;
    QTest::newRow("the clock moves east: 10:00 in New York plus 30 minutes, up at 16:30:01 in Berlin")
        << QDateTime(QDate(2026, 3, 2), QTime(10, 0), NewYork) << 1800
        << berlinDay(0, 16 * 3600 + 30 * 60 + 1) << true;
    // Past January 2038, where seconds since 1970 no longer fit in a signed 32-bit number.
    const QDateTime in2070(QDate(2070, 1, 1), QTime(10, 0), Berlin);
    QTest::newRow("2070: not yet up at the end of the wait")
        << in2070 << 1800 << in2070.addSecs(1800) << false;
    QTest::newRow("2070: up after it") << in2070 << 1800 << in2070.addSecs(1801) << true;
    // The base is then 0 seconds, which must count as a real moment and not as a missing one.
    const QDateTime epoch = QDateTime::fromSecsSinceEpoch(0, QTimeZone::utc());
    QTest::newRow("a base at the first second of 1970, not yet up")
        << epoch << 60 << epoch.addSecs(60) << false;
    QTest::newRow("a base at the first second of 1970, up") << epoch << 60 << epoch.addSecs(61) << true;
}

void TestRoutines::isTimeUp()
{
    QFETCH(QDateTime, base);
    QFETCH(int, wait);
    QFETCH(QDateTime, now);
    QFETCH(bool, up);

    // An unknown time zone gives an invalid QDateTime, whose seconds would mean nothing. The row
    // fails here instead of comparing them.
    QVERIFY(base.isValid() && now.isValid());
    // The base goes in as seconds since 1970, free of any zone, while now keeps its own. That is
    // how the rows can change zone between the two.
    QCOMPARE(IsTimeUp(now, base.toSecsSinceEpoch(), wait), up);
}

void TestRoutines::timeWithAmPm_data()
{
    QTest::addColumn<QString>("time24");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("seconds");

    QTest::newRow("noon is pm") << "12:00:00"
                                << "12:00:00pm" << 43200;
    QTest::newRow("half past midnight is am") << "00:30:00"
                                              << "00:30:00am" << 1800;
    // The suffix is added and the hour is left alone: 13 * 3600 + 5 * 60 = 47100.
    QTest::newRow("an afternoon hour keeps its 24-hour form") << "13:05:00"
                                                              << "13:05:00pm" << 47100;
    QTest::newRow("the last second before noon is am") << "11:59:59"
                                                       << "11:59:59am" << 43199;
    QTest::newRow("the last second of the day") << "23:59:59"
                                                << "23:59:59pm" << 86399;
}

void TestRoutines::timeWithAmPm()
{
    QFETCH(QString, time24);
    QFETCH(QString, expected);
    QFETCH(int, seconds);

    QCOMPARE(TimeWithAmPm(time24), expected);
    // Reads the text back, so both routines have to agree on the form. If pm added twelve hours
    // here, 13:05:00pm would give 90300 instead of 47100.
    QCOMPARE(Time2Num(TimeWithAmPm(time24)), seconds);
}

void TestRoutines::clockReadings_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<double>("timer");

    QTest::newRow("midnight") << QTime(0, 0) << 0 << 0.0;
    // SecondsNow drops the 750 milliseconds without rounding up, while Timer returns them as 0.75
    // of a second.
    QTest::newRow("a fraction is cut from the time of day and kept by the timer")
        << QTime(10, 0, 0, 750) << 36000 << 36000.75;
    QTest::newRow("noon") << QTime(12, 0) << 43200 << 43200.0;
    // Rounding would give 86400 here, which is no longer a time within the day.
    QTest::newRow("the last moment of the day") << QTime(23, 59, 59, 999) << 86399 << 86399.999;
}

void TestRoutines::clockReadings()
{
    QFETCH(QTime, time);
    QFETCH(int, seconds);
    QFETCH(double, timer);

    // A leap day, so the date number is also checked on 29 February.
    const QDate date(2024, 2, 29);
    const FakeClock clock(QDateTime(date, time));
    QCOMPARE(Today(clock.now()), Date2Num(date));
    QCOMPARE(SecondsNow(clock.now()), seconds);
    // QCOMPARE allows doubles a tiny relative difference, far below a millisecond at this size, so
    // the .999 is still checked.
    QCOMPARE(Timer(clock), timer);
}

void TestRoutines::twoDigits_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("0 has a leading zero") << 0 << "00";
    QTest::newRow("9 has a leading zero") << 9 << "09";
    QTest::newRow("10 has none") << 10 << "10";
    QTest::newRow("20, the last exercise") << 20 << "20";
    // Two is a minimum width: longer numbers are not cut.
    QTest::newRow("three digits stay three") << 123 << "123";
}

void TestRoutines::twoDigits()
{
    QFETCH(int, value);
    QFETCH(QString, expected);
    // TwoDigits is called with a 16-bit number, so values in the rows have to stay within -32768
    // to 32767.
    QCOMPARE(TwoDigits(static_cast<int16_t>(value)), expected);
}

void TestRoutines::playSystemSound_data()
{
    QTest::addColumn<int>("devices");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("fileToCreate"); // made in a temporary folder; "%1" in name is that folder
    QTest::addColumn<bool>("played");

    // SystemHand is no file and is still handed on. The check for an existing file concerns names
    // ending in .wav.
    QTest::newRow("a system sound name is handed on") << 1 << "SystemHand"
                                                      << "" << true;
    QTest::newRow("no output device plays nothing") << 0 << "SystemHand"
                                                    << "" << false;
    QTest::newRow("no output device plays no file either") << 0 << "%1/ding.wav"
                                                           << "ding.wav" << false;
    QTest::newRow("an empty name plays nothing") << 1 << ""
                                                 << "" << false;
    QTest::newRow("a name of blanks plays nothing") << 1 << "   "
                                                    << "" << false;
    QTest::newRow("a missing .WAV file plays nothing") << 1 << "%1/x.WAV"
                                                       << "" << false;
    QTest::newRow("an existing .wav file is handed on") << 1 << "%1/ding.wav"
                                                        << "ding.wav" << true;
    QTest::newRow("an existing file with .Wav in mixed case is handed on") << 1 << "%1/Ding.Wav"
                                                                           << "Ding.Wav" << true;
    // "%1" alone becomes the temporary folder, whose own name ends in .wav. The path exists, so
    // testing for existence without asking for a regular file would let it through.
    QTest::newRow("a folder named like a .wav file plays nothing") << 1 << "%1"
                                                                   << "" << false;
}

void TestRoutines::playSystemSound()
{
    QFETCH(int, devices);
    QFETCH(QString, name);
    QFETCH(QString, fileToCreate);
    QFETCH(bool, played);

    // The Xs are replaced by random characters and the .wav ending stays, which the folder row
    // needs. The folder and its contents are removed when dir goes out of scope.
    QTemporaryDir dir(QDir::tempPath() + "/sounds-XXXXXX.wav");
    QVERIFY(dir.isValid());
    if (!fileToCreate.isEmpty()) {
        // An empty file is enough, since FakeSound receives a name and nothing is played. Leaving
        // the block closes it before the call.
        QFile f(dir.filePath(fileToCreate));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    // arg() prints a warning when the text has no place marker, so names without one are left
    // alone.
    if (name.contains("%1"))
        name = name.arg(dir.path());

    FakeSound sound;
    sound.devices = devices;
    QCOMPARE(PlaySystemSound(sound, name), played);
    // The name must arrive unchanged and exactly once, or not at all.
    QCOMPARE(sound.played, played ? QStringList{name} : QStringList{});
    // A sound that cannot be played must not turn into a beep.
    QCOMPARE(sound.beeps, 0);
}

void TestRoutines::windowsDir_data()
{
    QTest::addColumn<QString>("configHome");
    QTest::addColumn<QString>("expected");

    const QString root = qEnvironmentVariable("KINETRA_TEST_ROOT", QDir::tempPath());
    QTest::newRow("the configuration folder gets a trailing slash") << root + "/config" << root + "/config/";
    QTest::newRow("a folder given with a trailing slash keeps one") << root + "/config/" << root + "/config/";
    // The path already ends in a slash, so adding another would give "//".
    QTest::newRow("the root of the file system is a single slash") << "/"
                                                                   << "/";
}

void TestRoutines::windowsDir()
{
    QFETCH(QString, configHome);
    QFETCH(QString, expected);

    // WindowsDir() reads the environment, so the variable is changed just around the call. It is
    // put back before the comparison, because a failing QCOMPARE leaves the function at once.
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", configHome.toLocal8Bit());
    const QString dir = WindowsDir();
    qputenv("XDG_CONFIG_HOME", saved);
    QCOMPARE(dir, expected);
}

void TestRoutines::trace_data()
{
    QTest::addColumn<bool>("debugMode");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVariant>("number"); // none when invalid
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("a plain text outside diagnostic mode writes nothing")
        << false << "tmrPop_Timer" << QVariant() << QStringList{};
    QTest::newRow("a text and number outside diagnostic mode writes nothing")
        << false << "x" << QVariant(qint64(5)) << QStringList{};
    QTest::newRow("a plain text in diagnostic mode")
        << true << "tmrPop_Timer" << QVariant() << QStringList{"tmrPop_Timer"};
    // A number that is not negative gets a blank where the minus sign would stand: 5 gives "x 5"
    // and -5 gives "x-5".
    QTest::newRow("a positive number follows one blank")
        << true << "x" << QVariant(qint64(5)) << QStringList{"x 5"};
    QTest::newRow("zero follows one blank") << true << "x" << QVariant(qint64(0)) << QStringList{"x 0"};
    QTest::newRow("a negative number follows with no blank")
        << true << "x" << QVariant(qint64(-5)) << QStringList{"x-5"};
}

void TestRoutines::trace()
{
    QFETCH(bool, debugMode);
    QFETCH(QString, text);
    QFETCH(QVariant, number);
    QFETCH(QStringList, expected);

    DebugMode = debugMode;
    const QtMessageHandler previous = qInstallMessageHandler(captureTrace);
    // An invalid variant selects the form of Trace without a number. Zero is a valid variant, so
    // it still takes the form with one.
    if (number.isValid())
        Trace(text, number.toLongLong());
    else
        Trace(text);
    // Put back before the comparison, because a failure returns from here and would leave
    // captureTrace installed for the tests that follow.
    qInstallMessageHandler(previous);
    QCOMPARE(traced, expected);
}

QTEST_GUILESS_MAIN(TestRoutines)
#include "test_routines.moc"
