/*
 * Checks the helpers for stored data: the cipher, the packing of numbers into bytes, day and
 * second counts, file existence and deletion, and the test for blank text. Conversions with an
 * inverse are run both ways, and fixed byte or number examples pin down the format itself, since
 * two matching errors would still pass a round trip. The tests share no state; the one that needs
 * files makes a temporary folder.
 */
#include "shell/globals.h"
#include "shell/qpro.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <bit>
#include <limits>

class TestQPro : public QObject
{
    Q_OBJECT

private slots:
    void encrypt2RoundTrip_data();
    void encrypt2RoundTrip();
    void encrypt2KnownBytes();
    void cvi_data();
    void cvi();
    void cvs_data();
    void cvs();
    void mkiRoundTrip_data();
    void mkiRoundTrip();
    void mksRoundTrip_data();
    void mksRoundTrip();
    void date2Num_data();
    void date2Num();
    void consecutiveDays_data();
    void consecutiveDays();
    void time2Num_data();
    void time2Num();
    void existAndKillFile();
    void csnull_data();
    void csnull();
};

namespace {
// Holds each byte value once, in rising order and including NUL, so a cipher that mishandles any
// single value is found.
QByteArray allByteValues()
{
    QByteArray bytes(256, '\0');
    for (int i = 0; i < 256; ++i)
        bytes[i] = static_cast<char>(i);
    return bytes;
}
} // namespace

void TestQPro::encrypt2RoundTrip_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("key");

    QTest::newRow("all 256 byte values under the data key") << allByteValues() << DATA_KEY;
    QTest::newRow("a blank-padded record under the data key")
        << QByteArray("45").leftJustified(64, ' ') << DATA_KEY;
    // Five copies make 1280 bytes, so positions well past 255 are covered and the same byte turns
    // up at several of them.
    QTest::newRow("a text longer than 256 bytes, where the position term repeats")
        << allByteValues().repeated(5) << DATA_KEY;
    QTest::newRow("a one-character key") << allByteValues() << QByteArray("k");
    QTest::newRow("an empty text") << QByteArray() << DATA_KEY;
    QTest::newRow("an empty key") << allByteValues() << QByteArray();
}

void TestQPro::encrypt2RoundTrip()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, key);

    QByteArray once = text;
    // Encrypt2 changes its argument in place, so the test works on copies and keeps the fetched
    // text for the comparisons.
    Encrypt2(once, key);
    QCOMPARE(once.size(), text.size());
    // An empty key must leave the text as it is. For other keys the bytes have to change, because
    // a cipher that did nothing would also pass the round trip below.
    if (key.isEmpty())
        QCOMPARE(once, text);
    else if (!text.isEmpty())
        QVERIFY(once != text);

    QByteArray twice = once;
    // There is no separate decryption: applying the same key a second time restores the text.
    Encrypt2(twice, key);
    QCOMPARE(twice, text);
}

void TestQPro::encrypt2KnownBytes()
{
    // The bundled content and every file written so far depend on this exact cipher.
    QByteArray text("AB\0", 3);
    Encrypt2(text, "Kinetra-Bend7");
    QCOMPARE(text, QByteArray("\x4d\x4f\xef", 3));
}

void TestQPro::cvi_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("expected");

    // The value is 0x34 plus 256 times 0x12, which is 0x1234. Reading the bytes the other way
    // round would give 0x3412.
    QTest::newRow("the low byte comes first") << QByteArray("\x34\x12", 2) << 0x1234;
    QTest::newRow("all bits set is -1") << QByteArray("\xff\xff", 2) << -1;
    QTest::newRow("the sign bit alone is the bottom") << QByteArray("\x00\x80", 2) << -32768;
    QTest::newRow("the top") << QByteArray("\xff\x7f", 2) << 32767;
    QTest::newRow("bytes after the second are not read") << QByteArray("\x01\x00\xff\xff", 4) << 1;
    // Short input is no error: a missing byte counts as 0, so one byte gives 0x34 and an empty
    // text gives 0.
    QTest::newRow("a missing high byte reads as 0") << QByteArray("\x34", 1) << 0x34;
    QTest::newRow("an empty text reads as 0") << QByteArray() << 0;
}

void TestQPro::cvi()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, expected);
    QCOMPARE(int(CVI(bytes)), expected);
}

void TestQPro::cvs_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<float>("expected");

    // Put together from the last byte down, the bytes form 0x3fc00000, the IEEE single-precision
    // pattern of 1.5.
    QTest::newRow("1.5, low byte first") << QByteArray("\x00\x00\xc0\x3f", 4) << 1.5f;
    QTest::newRow("a negative number") << QByteArray("\x00\x00\x10\xc0", 4) << -2.25f;
    QTest::newRow("12.5") << QByteArray("\x00\x00\x48\x41", 4) << 12.5f;
    QTest::newRow("an empty text reads as 0") << QByteArray() << 0.0f;
}

void TestQPro::cvs()
{
    QFETCH(QByteArray, bytes);
    QFETCH(float, expected);
    QCOMPARE(CVS(bytes), expected);
}

void TestQPro::mkiRoundTrip_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("the low byte first") << 0x1234 << QByteArray("\x34\x12", 2);
    QTest::newRow("-1") << -1 << QByteArray("\xff\xff", 2);
    QTest::newRow("the bottom") << -32768 << QByteArray("\x00\x80", 2);
    QTest::newRow("the top") << 32767 << QByteArray("\xff\x7f", 2);
    QTest::newRow("zero") << 0 << QByteArray("\x00\x00", 2);
}

void TestQPro::mkiRoundTrip()
{
    QFETCH(int, value);
    QFETCH(QByteArray, bytes);
    QCOMPARE(MKI(static_cast<int16_t>(value)), bytes);
    // The expected bytes, not the output of MKI, are decoded here, so each direction is checked
    // against the table by itself.
    QCOMPARE(int(CVI(bytes)), value);
}

void TestQPro::mksRoundTrip_data()
{
    QTest::addColumn<float>("value");

    QTest::newRow("a fraction with no exact binary form") << 0.1f;
    QTest::newRow("a whole number") << 5.0f;
    QTest::newRow("a negative number") << -1234.5f;
    QTest::newRow("minus zero keeps its sign") << -0.0f;
    QTest::newRow("the smallest denormal") << std::numeric_limits<float>::denorm_min();
    QTest::newRow("infinity") << std::numeric_limits<float>::infinity();
    QTest::newRow("NaN") << std::numeric_limits<float>::quiet_NaN();
}

void TestQPro::mksRoundTrip()
{
    QFETCH(float, value);
    const QByteArray bytes = MKS(value);
    QCOMPARE(bytes.size(), 4);
    // Compared bit for bit, so that minus zero and NaN count too.
    QCOMPARE(std::bit_cast<uint32_t>(CVS(bytes)), std::bit_cast<uint32_t>(value));
    // Packing the decoded number again must give the same four bytes, so data that is read and
    // saved unchanged stays identical.
    QCOMPARE(MKS(CVS(bytes)), bytes);
}

void TestQPro::date2Num_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("expected");

    QTest::newRow("1 January 1980 is day 1") << QDate(1980, 1, 1) << 1;
    QTest::newRow("the last day of the leap year 1980") << QDate(1980, 12, 31) << 366;
    QTest::newRow("a date of this century") << QDate(2026, 3, 2) << 16863;
    QTest::newRow("the last day that fits 16 bits") << QDate(2069, 9, 16) << 32767;
    // One more than a signed 16-bit number can hold; a result cut to 16 bits would come out as
    // -32768.
    QTest::newRow("the day after it does not wrap") << QDate(2069, 9, 17) << 32768;
    QTest::newRow("2070 does not wrap") << QDate(2070, 1, 1) << 32874;
    QTest::newRow("the day before the count is 0") << QDate(1979, 12, 31) << 0;
    // This date lies 3652 days before day 1, ten years with two leap days, and 1 - 3652 is -3651.
    QTest::newRow("1970 counts below 0") << QDate(1970, 1, 1) << -3651;
}

void TestQPro::date2Num()
{
    QFETCH(QDate, date);
    QFETCH(int, expected);
    QCOMPARE(int(Date2Num(date)), expected);
    QCOMPARE(Num2Date(expected), date);
}

void TestQPro::consecutiveDays_data()
{
    QTest::addColumn<QDate>("date");

    QTest::newRow("across a month end") << QDate(1980, 1, 31);
    QTest::newRow("across a year end") << QDate(1999, 12, 31);
    QTest::newRow("onto a leap day") << QDate(2024, 2, 28);
    QTest::newRow("from a leap day") << QDate(2024, 2, 29);
    // A year divisible by 100 is a leap year only if 400 divides it too, as it does 2000.
    QTest::newRow("onto the leap day of a century year") << QDate(2000, 2, 28);
    QTest::newRow("across February of a year without a leap day") << QDate(2023, 2, 28);
    QTest::newRow("across the end of 16-bit day numbers") << QDate(2069, 9, 16);
    QTest::newRow("across the start of the count") << QDate(1979, 12, 31);
}

void TestQPro::consecutiveDays()
{
    QFETCH(QDate, date);
    // Neighbouring dates must differ by exactly 1, across day 0 and past the 16-bit limit as well,
    // or differences between day numbers would not be numbers of days.
    QCOMPARE(Date2Num(date.addDays(1)), Date2Num(date) + 1);
}

void TestQPro::time2Num_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");

    QTest::newRow("noon with pm") << "12:00:00pm" << 43200;
    QTest::newRow("half past midnight with am") << "00:30:00am" << 1800;
    // The hour is already in 24-hour form, so pm adds nothing: 13 * 3600 + 5 * 60 is 47100.
    QTest::newRow("an afternoon hour in 24-hour form with pm") << "13:05:00pm" << 47100;
    QTest::newRow("the last second of the day") << "23:59:59pm" << 86399;
    QTest::newRow("midnight") << "00:00:00am" << 0;
    QTest::newRow("without am or pm") << "09:15:30" << 33330;
    QTest::newRow("without seconds") << "09:15" << 33300;
    // Failure is -1 because 0 is a real result, midnight.
    QTest::newRow("text that is no time") << "abc" << -1;
    QTest::newRow("an hour past 23") << "25:00:00" << -1;
    QTest::newRow("a minute past 59") << "10:60:00" << -1;
}

void TestQPro::time2Num()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    QCOMPARE(Time2Num(text), expected);
}

void TestQPro::existAndKillFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath("KINETRA.STT");
    QVERIFY(!Exist(file));
    QVERIFY(!Exist(QString()));
    QVERIFY(!Exist(dir.path())); // a folder is no file

    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // Nothing was written, so the file is empty, and it must count as existing all the same. It is
    // closed before the deletion because some systems refuse to delete an open file.
    f.close();
    QVERIFY(Exist(file));

    QVERIFY(KillFile(file));
    QVERIFY(!Exist(file));
    // Deleting a file that is already gone reports failure and does not throw.
    QVERIFY(!KillFile(file));
}

// Blank means empty or made of blanks only; a single other character after them is enough to make
// the answer false.
void TestQPro::csnull_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("blank");

    QTest::newRow("an empty text") << "" << true;
    QTest::newRow("nothing but blanks") << "   " << true;
    QTest::newRow("a word after blanks") << "  a" << false;
    QTest::newRow("a sound name") << "SystemHand" << false;
}

void TestQPro::csnull()
{
    QFETCH(QString, text);
    QFETCH(bool, blank);
    QCOMPARE(CSNULL(text), blank);
}

QTEST_GUILESS_MAIN(TestQPro)
#include "test_qpro.moc"
