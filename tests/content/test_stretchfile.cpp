/*
 * Checks the fixed head of an exercise file: two enciphered texts padded with blanks, then two
 * numbers. A head is encoded, its bytes are compared field by field with the expected layout, and
 * it is then decoded again. Heads cut at chosen lengths show that the decoder fills up what is
 * absent, and texts that do not fit show that the encoder throws. The padding and stripping
 * helpers are tested by themselves. Each test takes its cases from the _data method of the same
 * name.
 */
#include "content/stretchfile.h"
#include "shell/error.h"
#include "shell/globals.h"
#include "shell/qpro.h"

#include <QTest>
#include <bit>
#include <cstring>
#include <memory>

class TestStretchFile : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void shortHead_data();
    void shortHead();
    void encodeRefuses_data();
    void encodeRefuses();
    void paddedAndStripped_data();
    void paddedAndStripped();
};

void TestStretchFile::roundTrip_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("instructions");
    QTest::addColumn<int>("playback");
    QTest::addColumn<float>("showSeconds");

    QTest::newRow("short texts") << "Neck roll"
                                 << "Turn your head slowly to the left." << 100 << 12.5f;
    // 64 and 1024 characters are the exact field lengths, so nothing is padded, and one character
    // more is refused in encodeRefuses().
    QTest::newRow("texts that fill their fields") << QString(64, u'T') << QString(1024, u'i') << 1 << 30.0f;
    QTest::newRow("empty texts and zero numbers") << ""
                                                  << "" << 0 << 0.0f;
    // Characters above 127 must still take one byte each, or the fields after them would move.
    // 32767 is the largest playback an int16_t holds.
    QTest::newRow("letters of Latin-1") << QString::fromLatin1("Schulterkreisen \xe4\xf6\xfc")
                                        << QString::fromLatin1("Langsam \xdf und \xff.") << 32767 << 3.25f;
    // 0.1 has no exact binary form, so the value must come back as the same float and not by way
    // of a rounded decimal.
    QTest::newRow("a negative playback and a fractional time") << "Stretch"
                                                               << "Hold." << -150 << 0.1f;
    QTest::newRow("line breaks in the instructions") << "Wrists"
                                                     << "Step one.\r\nStep two." << 100 << 20.0f;
}

void TestStretchFile::roundTrip()
{
    QFETCH(QString, title);
    QFETCH(QString, instructions);
    QFETCH(int, playback);
    QFETCH(float, showSeconds);

    const QByteArray head =
        EncodeStretchHead(title, instructions, static_cast<int16_t>(playback), showSeconds);
    // 64 bytes of title, 1024 of instructions, 2 of playback and 4 of showing time make 1094.
    QCOMPARE(head.size(), HeadLength);

    // The layout the bundled files and the authoring tool share.
    QByteArray plainTitle = head.left(TitleLength);
    // Applying Encrypt2 with the same key to the stored bytes gives the plain text back. Each
    // field is treated by itself, so the instructions do not depend on the title before them.
    Encrypt2(plainTitle, DATA_KEY);
    QCOMPARE(plainTitle, title.leftJustified(TitleLength, u' ').toLatin1());
    QByteArray plainInstructions = head.mid(TitleLength, InstructionsLength);
    Encrypt2(plainInstructions, DATA_KEY);
    QCOMPARE(plainInstructions, instructions.leftJustified(InstructionsLength, u' ').toLatin1());
    // The numbers are not enciphered: they stand as MKI and MKS make them, from 1088, which is 64
    // + 1024.
    QCOMPARE(head.mid(1088, 2), MKI(static_cast<int16_t>(playback)));
    QCOMPARE(head.mid(1090, 4), MKS(showSeconds));

    const StretchRecord r = DecodeStretchHead(head);
    // Decoding keeps the padding, so the record's texts have the full field length. A caller that
    // wants the bare text has to strip it.
    QCOMPARE(r.Title, title.leftJustified(TitleLength, u' '));
    QCOMPARE(r.Instructions, instructions.leftJustified(InstructionsLength, u' '));
    QCOMPARE(r.Playback, playback);
    QCOMPARE(r.ShowSeconds, showSeconds);
    // The head holds no file name, so decoding leaves that member empty for the caller.
    QVERIFY(r.FileName.isEmpty());
}

void TestStretchFile::shortHead_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("titleChars");
    QTest::addColumn<int>("instructionChars");
    QTest::addColumn<int>("playback");
    QTest::addColumn<uint>("showSecondsBits");

    // Cut from the head of "Shoulder rolls", playback 356 (0x0164), 12.5 seconds (0x41480000);
    // -1 characters is the whole text.
    QTest::newRow("an empty file") << 0 << 0 << 0 << 0 << 0u;
    QTest::newRow("cut inside the title") << 10 << 10 << 0 << 0 << 0u;
    QTest::newRow("the title alone") << 64 << -1 << 0 << 0 << 0u;
    QTest::newRow("cut inside the instructions") << 100 << -1 << 36 << 0 << 0u;
    QTest::newRow("the texts alone") << 1088 << -1 << -1 << 0 << 0u;
    // The low byte of 0x0164 comes first in the file. With the high byte cut off, 0x64 = 100 is
    // left.
    QTest::newRow("cut after the playback's low byte") << 1089 << -1 << -1 << 0x64 << 0u;
    QTest::newRow("cut before the showing time") << 1090 << -1 << -1 << 356 << 0u;
    // The stored bytes are 00 00 48 41. Without the last one, which is the highest, the bits read
    // 0x00480000.
    QTest::newRow("cut before the showing time's last byte") << 1093 << -1 << -1 << 356 << 0x00480000u;
    QTest::newRow("a whole head") << 1094 << -1 << -1 << 356 << 0x41480000u;
    QTest::newRow("a head followed by its animation") << 1200 << -1 << -1 << 356 << 0x41480000u;
}

void TestStretchFile::shortHead()
{
    QFETCH(int, length);
    QFETCH(int, titleChars);
    QFETCH(int, instructionChars);
    QFETCH(int, playback);
    QFETCH(uint, showSecondsBits);

    const QString title("Shoulder rolls");
    const QString instructions("Lift both shoulders, then roll them back.");
    // 1094 + 200 = 1294 bytes, enough for the longest cut of 1200.
    const QByteArray full = EncodeStretchHead(title, instructions, 356, 12.5f) + QByteArray(200, 'G');

    // Exactly the bytes of the file, in a buffer of their own, so that a read past
    // the end is caught by the address sanitizer.
    const auto buffer = std::make_unique<char[]>(size_t(length));
    std::memcpy(buffer.get(), full.constData(), size_t(length));
    // fromRawData makes no copy, so the decoder reads the buffer itself, and the buffer must live
    // until decoding is done. No zero byte follows the data, as it would in an ordinary
    // QByteArray.
    const StretchRecord r = DecodeStretchHead(QByteArray::fromRawData(buffer.get(), length));

    // left(-1) gives the whole text. With 10 characters the title is "Shoulder r" and 54 blanks.
    QCOMPARE(r.Title, title.left(titleChars).leftJustified(TitleLength, u' '));
    QCOMPARE(r.Instructions, instructions.left(instructionChars).leftJustified(InstructionsLength, u' '));
    QCOMPARE(r.Playback, playback);
    // Compared as bits because QCOMPARE allows floats a small difference, and a partly read number
    // must match exactly.
    QCOMPARE(std::bit_cast<uint32_t>(r.ShowSeconds), showSecondsBits);
}

void TestStretchFile::encodeRefuses_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("instructions");
    QTest::addColumn<QString>("named"); // what the message speaks of

    QTest::newRow("a title of 65 characters") << QString(65, u'T') << "Hold."
                                              << "title";
    QTest::newRow("instructions of 1025 characters") << "Neck roll" << QString(1025, u'i') << "instructions";
    QTest::newRow("a title with a character outside Latin-1")
        << QString::fromUtf8("Neck \u2192 roll") << "Hold."
        << "title";
    QTest::newRow("instructions with a character outside Latin-1")
        << "Neck roll" << QString::fromUtf8("Breathe \u263A") << "instructions";
}

void TestStretchFile::encodeRefuses()
{
    QFETCH(QString, title);
    QFETCH(QString, instructions);
    QFETCH(QString, named);

    try {
        EncodeStretchHead(title, instructions, 100, 10.0f);
        // Reached only when nothing was thrown. QFAIL records the failure and returns; it does not
        // depend on the handler below.
        QFAIL("the head was encoded");
    } catch (const KinetraError &e) {
        // The message must name the field at fault, so that the user knows which text to change.
        QVERIFY2(e.text().contains(named), qPrintable(e.text()));
    }
}

void TestStretchFile::paddedAndStripped_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("padded"); // to 6 characters
    QTest::addColumn<QString>("stripped");

    QTest::newRow("a short text is padded with blanks") << "ab"
                                                        << "ab    "
                                                        << "ab";
    // Padding also cuts, so its result has the asked length whatever the input. Stripping has no
    // length and leaves the long text whole.
    QTest::newRow("a long text is cut") << "abcdefgh"
                                        << "abcdef"
                                        << "abcdefgh";
    QTest::newRow("only trailing blanks are stripped") << "  a b  "
                                                       << "  a b "
                                                       << "  a b";
    // Only the blank counts as padding: the tab stays when stripping, though QString's own
    // trimming would take it as white space.
    QTest::newRow("a tab is no blank") << "a\t"
                                       << "a\t    "
                                       << "a\t";
    QTest::newRow("blanks alone strip to nothing") << "   "
                                                   << "      "
                                                   << "";
}

void TestStretchFile::paddedAndStripped()
{
    QFETCH(QString, text);
    QFETCH(QString, padded);
    QFETCH(QString, stripped);
    QCOMPARE(Padded(text, 6), padded);
    QCOMPARE(Stripped(text), stripped);
}

QTEST_GUILESS_MAIN(TestStretchFile)
#include "test_stretchfile.moc"
