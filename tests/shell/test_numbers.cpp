/*
 * Checks the conversions between text, floating point and 16-bit numbers, mainly at the edges
 * where they could go wrong: unreadable text, ties, overflow, infinity and NaN. Each test is a
 * table of named rows and a short slot that calls one free function per row and compares the
 * result. Val and IniInteger both read a number from the start of a text, the second as a whole
 * number. RoundToInt16 and ClampToInt16 share their rounding but differ outside the range: the
 * first reports that nothing fits, the second gives the nearest limit.
 */
#include "shell/numbers.h"

#include <QTest>
#include <limits>

class TestNumbers : public QObject
{
    Q_OBJECT

private slots:
    void val_data();
    void val();
    void roundToInt16_data();
    void roundToInt16();
    void clampToInt16_data();
    void clampToInt16();
    void iniInteger_data();
    void iniInteger();
    void signedText_data();
    void signedText();
};

namespace {
constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
} // namespace

// The rule behind the rows is that the longest readable number at the start counts and the rest of
// the text is ignored. Text without such a number gives 0 rather than an error.
void TestNumbers::val_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    QTest::newRow("digits followed by letters stop at the letters") << "12abc" << 12.0;
    QTest::newRow("blanks around the number are skipped") << " 45 " << 45.0;
    QTest::newRow("a tab before the number is skipped") << "\t8" << 8.0;
    QTest::newRow("no number at all is 0") << "abc" << 0.0;
    QTest::newRow("an empty text is 0") << "" << 0.0;
    QTest::newRow("a negative number") << "-3" << -3.0;
    QTest::newRow("a plus sign") << "+7" << 7.0;
    QTest::newRow("a sign alone is 0") << "-" << 0.0;
    QTest::newRow("a decimal fraction") << "2.5" << 2.5;
    QTest::newRow("a fraction without a leading digit") << "-.5" << -0.5;
    QTest::newRow("a point after the digits") << "2." << 2.0;
    QTest::newRow("a point alone is 0") << "." << 0.0;
    QTest::newRow("an exponent") << "1e3" << 1000.0;
    // Reads 1.5 times 10 to the power of 2, which is 150, and stops at the x. The capital E works
    // like the small one.
    QTest::newRow("an exponent with a sign and more text") << "1.5E+2x" << 150.0;
    QTest::newRow("a negative exponent") << "25e-2" << 0.25;
    // The letter e belongs to the number only if digits follow, so the result falls back to the 1
    // before it.
    QTest::newRow("an exponent without digits is not read") << "1e" << 1.0;
    QTest::newRow("an exponent with a sign but no digits is not read") << "4e-" << 4.0;
    QTest::newRow("a blank inside the number ends it") << "1 2" << 1.0;
    QTest::newRow("an exponent too small for a double is 0") << "1e-400" << 0.0;
    // QCOMPARE takes 0.0 and -0.0 as equal, so this row does not settle the sign of the zero.
    QTest::newRow("a negative number too small for a double is 0") << "-1e-400" << 0.0;
    QTest::newRow("a fraction too small for a double is 0") << "0.0012e-400" << 0.0;
    // The text means 10 to the power of 395, beyond the largest double of about 1.8e308. A small
    // exponent alone therefore does not show that a number fits.
    QTest::newRow("many digits and a negative exponent still too large are infinite")
        << "1" + QString(400, u'0') + "e-5" << Inf;
    QTest::newRow("an exponent too large for a double is infinite") << "1e400" << Inf;
    QTest::newRow("a negative number too large for a double is minus infinity") << "-1e400" << -Inf;
}

void TestNumbers::val()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    QCOMPARE(Val(text), expected);
}

// Where fits is false the expected number is a mere filler and is not compared.
void TestNumbers::roundToInt16_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<int>("expected");

    // Ties go to the even neighbour: 2.5 becomes 2 while 3.5 becomes 4. Rounding halves away from
    // zero would break this row and the one for -2.5.
    QTest::newRow("a half rounds down to the even neighbour") << 2.5 << true << 2;
    QTest::newRow("a half rounds up to the even neighbour") << 3.5 << true << 4;
    QTest::newRow("a negative half rounds to the even neighbour") << -2.5 << true << -2;
    QTest::newRow("minus a half rounds to 0") << -0.5 << true << 0;
    QTest::newRow("more than a half rounds up") << 45.6 << true << 46;
    QTest::newRow("just below the top fits") << 32767.4 << true << 32767;
    // The range is tested after rounding: the even neighbour of 32767.5 is 32768, one too many.
    QTest::newRow("a half above the top does not fit") << 32767.5 << false << 0;
    QTest::newRow("far above the top does not fit") << 40000.0 << false << 0;
    // The tie between -32769 and -32768 goes to the even -32768, which still fits. The range thus
    // reaches half a unit further at the bottom than at the top.
    QTest::newRow("a half below the bottom rounds to the even bottom") << -32768.5 << true << -32768;
    QTest::newRow("more than a half below the bottom does not fit") << -32768.6 << false << 0;
    QTest::newRow("NaN does not fit") << NaN << false << 0;
    QTest::newRow("infinity does not fit") << Inf << false << 0;
    QTest::newRow("minus infinity does not fit") << -Inf << false << 0;
}

void TestNumbers::roundToInt16()
{
    QFETCH(double, value);
    QFETCH(bool, fits);
    QFETCH(int, expected);

    const std::optional<int16_t> r = RoundToInt16(value);
    QCOMPARE(r.has_value(), fits);
    // An empty optional must not be dereferenced, so the number is looked at only where one is
    // expected.
    if (fits)
        QCOMPARE(int(*r), expected);
}

void TestNumbers::clampToInt16_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("expected");

    QTest::newRow("a value in range is rounded, a half to even") << 2.5 << 2;
    QTest::newRow("above the range is the top") << 40000.0 << 32767;
    QTest::newRow("a half above the top is the top") << 32767.5 << 32767;
    QTest::newRow("below the range is the bottom") << -40000.0 << -32768;
    QTest::newRow("infinity is the top") << Inf << 32767;
    QTest::newRow("minus infinity is the bottom") << -Inf << -32768;
    // NaN is neither above nor below the range, so no limit applies and 0 is the agreed result.
    QTest::newRow("NaN is 0") << NaN << 0;
}

void TestNumbers::clampToInt16()
{
    QFETCH(double, value);
    QFETCH(int, expected);
    // QCOMPARE wants both sides to have the same type, hence the cast from the 16-bit result to
    // int.
    QCOMPARE(int(ClampToInt16(value)), expected);
}

void TestNumbers::iniInteger_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("expected");

    QTest::newRow("digits followed by letters") << "45abc" << 45;
    QTest::newRow("no digits is 0") << "abc" << 0;
    QTest::newRow("an empty value is 0") << "" << 0;
    QTest::newRow("a negative number") << "-7" << -7;
    QTest::newRow("a plus sign") << "+3" << 3;
    QTest::newRow("a blank before the number") << " 12" << 12;
    // The fraction is dropped, not rounded: 2.9 gives 2, where rounding would give 3.
    QTest::newRow("a decimal fraction is cut at the point") << "2.9" << 2;
    QTest::newRow("only the leading integer counts") << "12 34" << 12;
}

void TestNumbers::iniInteger()
{
    QFETCH(QString, value);
    QFETCH(int, expected);
    QCOMPARE(IniInteger(value), expected);
}

// The blank holds the place of the sign, so numbers that are not negative begin with it. The
// values are cast to qint64 because Qt Test requires the exact type of the column.
void TestNumbers::signedText_data()
{
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("a positive value has one leading blank") << qint64(30) << " 30";
    QTest::newRow("zero has one leading blank") << qint64(0) << " 0";
    QTest::newRow("a negative value has its sign and no blank") << qint64(-5) << "-5";
}

void TestNumbers::signedText()
{
    QFETCH(qint64, value);
    QFETCH(QString, expected);
    QCOMPARE(SignedText(value), expected);
}

QTEST_GUILESS_MAIN(TestNumbers)
#include "test_numbers.moc"
