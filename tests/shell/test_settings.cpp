/*
 * Checks how settings are loaded from and saved to two files: a text file with a [Setup] section,
 * and a file of enciphered 64-byte records that can override two of its numbers. Tests write one
 * or both files, call LoadSettings or SaveSettings, and then look at gSettings, at DataRecords or
 * at the bytes on disk. The folders and paths are global variables that init() must set before
 * either call, with new temporary folders for each row. The record file is read from the program
 * folder until a copy exists in the write folder, and saves go to the write folder.
 */
#include "content/programstate.h"
#include "diskfull.h"
#include "files.h"
#include "shell/error.h"
#include "shell/globals.h"
#include "shell/qpro.h"
#include "shell/routines.h"
#include "shell/settings.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

// Lets a whole SettingsRecord serve as a column of test data in saveIntoEmptyFolder.
Q_DECLARE_METATYPE(SettingsRecord)

class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void loadWithoutFiles_data();
    void loadWithoutFiles();
    void loadNumbers_data();
    void loadNumbers();
    void loadFlags_data();
    void loadFlags();
    void warningFlagsAfterLoad_data();
    void warningFlagsAfterLoad();
    void recordOverride_data();
    void recordOverride();
    void recordFileSize_data();
    void recordFileSize();
    void recordFileLocation();
    void writeRecordFile();
    void saveIntoEmptyFolder_data();
    void saveIntoEmptyFolder();
    void saveEditsInPlace_data();
    void saveEditsInPlace();
    void failedSave_data();
    void failedSave();

private:
    // Held by pointer so that every row can have new, empty folders. Dropping a QTemporaryDir
    // deletes its folder with everything in it.
    std::unique_ptr<QTemporaryDir> m_programDir;
    std::unique_ptr<QTemporaryDir> m_writeDir;
};

namespace {
// One record as the file holds it: blank-padded to 64 bytes, enciphered.
QByteArray record(const QByteArray &text)
{
    // The last argument also cuts longer text, so the result is exactly RecordSize bytes and later
    // records stay at multiples of 64.
    QByteArray r = text.leftJustified(RecordSize, ' ', true);
    // Works in place. decodedRecords() relies on the same call with the same key to turn the bytes
    // back into text.
    Encrypt2(r, DATA_KEY);
    return r;
}

// A record file of count records, blank but for the given ones.
QByteArray records(int count, const QMap<int, QByteArray> &texts = {})
{
    QByteArray out;
    // A number missing from the map gives an empty text, which record() turns into 64 enciphered
    // blanks. Records count from 0, so reaching record 13 takes a count of at least 14.
    for (int i = 0; i < count; ++i)
        out += record(texts.value(i));
    return out;
}

// Records that say which they are, so that a test can tell them apart.
QByteArray numberedRecords(int count)
{
    QByteArray out;
    for (int i = 0; i < count; ++i)
        out += record("record " + QByteArray::number(i));
    return out;
}

// The text expected for record i after loading, trailing blanks included: "record 7" is followed
// by 56 of them.
QString numbered(int i)
{
    return QStringLiteral("record %1").arg(i).leftJustified(RecordSize, u' ');
}

// A record that was read or written as blanks. One that was never loaded is an empty string
// instead, and the tests keep the two apart.
QString blankRecord()
{
    return QString(RecordSize, u' ');
}

// The plain texts of a record file's whole records.
QStringList decodedRecords(const QByteArray &file)
{
    QStringList out;
    // Stops before a last piece shorter than a record: 1000 bytes give 15 texts and the remaining
    // 40 bytes are skipped.
    for (qsizetype at = 0; at + RecordSize <= file.size(); at += RecordSize) {
        QByteArray r = file.mid(at, RecordSize);
        Encrypt2(r, DATA_KEY);
        out << QString::fromLatin1(r);
    }
    return out;
}

// Compared byte for byte, so the order and spelling of the keys matter as well as their values.
const QByteArray DefaultIni("[Setup]\nInterval=30\nNumStretches=3\nCurrentStretch=1\n"
                            "Sound=Yes\nWarning=No\nWarningSound=Yes\n");
} // namespace

void TestSettings::initTestCase()
{
    // The settings file lives in the per-user configuration folder: never touch the real one.
    const QString root = qEnvironmentVariable("KINETRA_TEST_ROOT");
    // A failure in initTestCase makes Qt Test skip all the test functions, so no settings file is
    // written or removed without a folder set aside for it.
    QVERIFY2(!root.isEmpty(),
             "run this test through ctest, which gives it a configuration folder of its own");
    // With the slash, a neighbour such as "/tmp/ab" does not pass for a folder inside "/tmp/a".
    QVERIFY(WindowsDir().startsWith(root + u'/'));
}

void TestSettings::init()
{
    ResetProgramState();
    m_programDir = std::make_unique<QTemporaryDir>();
    m_writeDir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_programDir->isValid() && m_writeDir->isValid());
    ProgramDir = m_programDir->path();
    WriteDir = m_writeDir->path();
    // The tests write the settings file directly, so its folder has to exist. mkpath also succeeds
    // when it already does.
    QDir().mkpath(WindowsDir());
    IniPath = WindowsDir() + INI_NAME;
    // cleanup() removes whatever IniPath names by then. failedSave may have pointed it elsewhere,
    // so the usual file can still be there from the row before.
    QFile::remove(IniPath);
}

void TestSettings::cleanup()
{
    QFile::remove(IniPath);
    m_programDir.reset();
    m_writeDir.reset();
}

void TestSettings::loadWithoutFiles_data()
{
    QTest::addColumn<bool>("iniIsFolder");
    QTest::addColumn<bool>("recordFileIsFolder");

    QTest::newRow("no settings file and no record file") << false << false;
    QTest::newRow("a folder in place of the settings file") << true << false;
    QTest::newRow("a folder in place of the record file") << false << true;
}

void TestSettings::loadWithoutFiles()
{
    QFETCH(bool, iniIsFolder);
    QFETCH(bool, recordFileIsFolder);

    // A folder with the file's name exists but cannot be read as a file, and must lead to the same
    // defaults as no file.
    if (iniIsFolder)
        QVERIFY(QDir().mkpath(IniPath));
    if (recordFileIsFolder)
        QVERIFY(QDir(ProgramDir).mkdir(RECORD_FILE));
    // Mostly values other than the defaults, so the checks below show that LoadSettings sets the
    // fields itself and does not leave old ones standing.
    gSettings = {1, 1, 1, 0, -1, 0};

    LoadSettings();

    // QFile::remove in cleanup() does not delete a folder. It has to go before the first
    // comparison, since a failure there would leave it in the way of later rows.
    if (iniIsFolder)
        QVERIFY(QDir().rmdir(IniPath));
    QCOMPARE(gSettings.Interval, 30);
    QCOMPARE(gSettings.NumStretches, 3);
    QCOMPARE(gSettings.CurrentStretch, 1);
    QCOMPARE(gSettings.Sound, FlagTrue);
    QCOMPARE(gSettings.Warning, FlagFalse);
    QCOMPARE(gSettings.WarningSound, FlagTrue);
    // Empty strings and not 64 blanks: no record was read.
    for (const QString &r : DataRecords)
        QVERIFY(r.isEmpty());
}

void TestSettings::loadNumbers_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("numStretches");
    QTest::addColumn<int>("currentStretch");

    QTest::newRow("all three keys") << QByteArray("[Setup]\nInterval=45\nNumStretches=5\nCurrentStretch=12\n")
                                    << 45 << 5 << 12;
    QTest::newRow("section and keys in other letter cases")
        << QByteArray("[SETUP]\ninterval=45\nNUMSTRETCHES=5\ncurrentstretch=12\n") << 45 << 5 << 12;
    QTest::newRow("missing keys keep their defaults")
        << QByteArray("[Setup]\nNumStretches=5\n") << 30 << 5 << 1;
    QTest::newRow("a missing section gives the defaults")
        << QByteArray("[Other]\nInterval=45\n") << 30 << 3 << 1;
    // A key that is present but starts with no digits gives 0, not its default, so NumStretches
    // becomes 0 here and not 3.
    QTest::newRow("the leading integer of a value counts")
        << QByteArray("[Setup]\nInterval=45abc\nNumStretches=abc\nCurrentStretch=-7\n") << 45 << 0 << -7;
    // Differs from a missing key, which would leave Interval at 30.
    QTest::newRow("an empty value is 0") << QByteArray("[Setup]\nInterval=\n") << 0 << 3 << 1;
    // Numbers beyond 16 bits are clamped, as the number fields of the forms clamp them.
    QTest::newRow("the ends of the 16-bit range are kept")
        << QByteArray("[Setup]\nInterval=32767\nNumStretches=-32768\n") << 32767 << -32768 << 1;
    QTest::newRow("one beyond either end is clamped")
        << QByteArray("[Setup]\nInterval=32768\nNumStretches=-32769\n") << 32767 << -32768 << 1;
    // Cut down to 16 bits, 70000 would become 4464 and 65537 would become 1, both believable
    // settings.
    QTest::newRow("70000 and -70000 are clamped, not wrapped")
        << QByteArray("[Setup]\nInterval=70000\nNumStretches=-70000\nCurrentStretch=65537\n") << 32767
        << -32768 << 32767;
    // 4294967341 is 2^32 + 45, so keeping the low 32 bits would give a harmless-looking 45. The
    // second number does not fit in 64 bits either.
    QTest::newRow("numbers beyond 32 bits are clamped")
        << QByteArray("[Setup]\nInterval=4294967341\nNumStretches=-99999999999999999999\n"
                      "CurrentStretch=99999999999\n")
        << 32767 << -32768 << 32767;
    // A plus sign is accepted, and the clamping applies to the leading number after the letters
    // are dropped.
    QTest::newRow("a number beyond 16 bits followed by letters")
        << QByteArray("[Setup]\nInterval=+70000minutes\n") << 32767 << 3 << 1;
}

void TestSettings::loadNumbers()
{
    QFETCH(QByteArray, ini);
    QFETCH(int, interval);
    QFETCH(int, numStretches);
    QFETCH(int, currentStretch);

    writeFile(IniPath, ini);
    LoadSettings();
    QCOMPARE(gSettings.Interval, interval);
    QCOMPARE(gSettings.NumStretches, numStretches);
    QCOMPARE(gSettings.CurrentStretch, currentStretch);
}

void TestSettings::loadFlags_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<Flag>("sound");

    // Builds a file with the Sound key alone, so each row differs just in the text after the
    // equals sign.
    const auto sound = [](const char *value) { return QByteArray("[Setup]\nSound=") + value + '\n'; };
    QTest::newRow("yes in lower case is true") << sound("yes") << FlagTrue;
    QTest::newRow("YES in upper case is true") << sound("YES") << FlagTrue;
    QTest::newRow("Yes as the program writes it is true") << sound("Yes") << FlagTrue;
    QTest::newRow("Y alone is false") << sound("Y") << FlagFalse;
    QTest::newRow("No is false") << sound("No") << FlagFalse;
    QTest::newRow("an empty value is false") << sound("") << FlagFalse;
    QTest::newRow("a digit is false") << sound("1") << FlagFalse;
    // The first three letters are compared without regard to case, so "yes" with anything after it
    // counts, while "Y" is too short.
    QTest::newRow("yesterday is true, for only three letters are read") << sound("yesterday") << FlagTrue;
    // A missing key takes the default, true, while a key with an empty value is false.
    QTest::newRow("a missing key is true") << QByteArray("[Setup]\nInterval=5\n") << FlagTrue;
}

void TestSettings::loadFlags()
{
    QFETCH(QByteArray, ini);
    QFETCH(Flag, sound);

    writeFile(IniPath, ini);
    LoadSettings();
    QCOMPARE(gSettings.Sound, sound);
}

void TestSettings::warningFlagsAfterLoad_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<bool>("warningSound");

    // Both flags differ from their defaults in the file. WarningSound is taken as written, but
    // Warning ends up off whatever the file says.
    QTest::newRow("Warning Yes and WarningSound No in the file: the sound stays off")
        << QByteArray("[Setup]\nWarning=Yes\nWarningSound=No\n") << false;
    QTest::newRow("Warning No and WarningSound Yes in the file")
        << QByteArray("[Setup]\nWarning=No\nWarningSound=Yes\n") << true;
    QTest::newRow("neither key in the file: the sound is on") << QByteArray("[Setup]\n") << true;
}

// The hidden Warning is always off; the sound when it is time to stretch is the user's.
void TestSettings::warningFlagsAfterLoad()
{
    QFETCH(QByteArray, ini);
    QFETCH(bool, warningSound);

    writeFile(IniPath, ini);
    LoadSettings();
    QCOMPARE(gSettings.Warning, FlagFalse);
    QCOMPARE(gSettings.WarningSound, warningSound ? FlagTrue : FlagFalse);

    SaveSettings(gSettings);
    const QByteArray saved = readFile(IniPath);
    // The line breaks on both sides make the test match a whole line. In the first row the file
    // said Warning=Yes, so the save has to replace it.
    QVERIFY2(saved.contains("\nWarning=No\n"), saved.constData());
    QVERIFY2(saved.contains(warningSound ? "\nWarningSound=Yes\n" : "\nWarningSound=No\n"),
             saved.constData());
    // Loaded again, the choice is what was saved.
    LoadSettings();
    QCOMPARE(gSettings.WarningSound, warningSound ? FlagTrue : FlagFalse);
}

void TestSettings::recordOverride_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("numStretches");

    // The settings file says Interval 20 and NumStretches 4.
    QTest::newRow("record 13 holding 45 sets Interval") << records(14, {{13, "45"}}) << 45 << 4;
    // Record 13 can replace Interval and record 22 NumStretches. The number may have blanks before
    // it and text after it.
    QTest::newRow("record 13 with blanks before the number") << records(14, {{13, "   45"}}) << 45 << 4;
    QTest::newRow("record 13 with text after the number") << records(14, {{13, "45 minutes"}}) << 45 << 4;
    // Rounding a half upwards would give 45 here.
    QTest::newRow("record 13 rounded, a half to even") << records(14, {{13, "44.5"}}) << 44 << 4;
    // Slightly above the 16-bit limit as written, but it rounds to 32767 and is accepted.
    QTest::newRow("record 13 holding the largest 16-bit number")
        << records(14, {{13, "32767.4"}}) << 32767 << 4;
    QTest::newRow("record 13 of blanks leaves Interval") << records(14) << 20 << 4;
    // The number has to be positive to count. Zero, like a negative number, leaves the value from
    // the settings file in place.
    QTest::newRow("record 13 holding 0 leaves Interval") << records(14, {{13, "0"}}) << 20 << 4;
    QTest::newRow("record 13 holding a negative number leaves Interval")
        << records(14, {{13, "-5"}}) << 20 << 4;
    // Unlike the settings file, where 40000 would be clamped to 32767, a record out of range is
    // ignored altogether.
    QTest::newRow("record 13 beyond 16 bits leaves Interval") << records(14, {{13, "40000"}}) << 20 << 4;
    // The smallest positive double is about 4.9e-324, so this number has none of its own and must
    // not end up as a setting.
    QTest::newRow("record 13 with a number too small for a double leaves Interval")
        << records(14, {{13, "1e-400"}}) << 20 << 4;
    // Record 13 would start at byte 13 * 64 = 832, exactly where this file ends.
    QTest::newRow("no record 13 in a file of 13 records (832 bytes)") << records(13) << 20 << 4;
    // 832 + 63 = 895 bytes, one short of a whole record 13. Its text would give 45 if the piece
    // were read.
    QTest::newRow("a partial 14th record is not read") << records(13) + record("45").left(63) << 20 << 4;
    QTest::newRow("record 22 holding 7 sets NumStretches") << records(23, {{22, "7"}}) << 20 << 7;
    QTest::newRow("record 22 of blanks leaves NumStretches") << records(23) << 20 << 4;
    QTest::newRow("record 22 holding -1 leaves NumStretches") << records(23, {{22, "-1"}}) << 20 << 4;
    QTest::newRow("record 22 beyond 16 bits leaves NumStretches") << records(23, {{22, "40000"}}) << 20 << 4;
    // The two records are looked at separately: record 13 still applies when the file ends before
    // record 22.
    QTest::newRow("no record 22 in a file of 22 records") << records(22, {{13, "45"}}) << 45 << 4;
    QTest::newRow("both records in one file") << records(26, {{13, "45"}, {22, "7"}}) << 45 << 7;
}

void TestSettings::recordOverride()
{
    QFETCH(QByteArray, file);
    QFETCH(int, interval);
    QFETCH(int, numStretches);

    // Neither number is a default (30 and 3), so a row that expects 20 and 4 proves that the value
    // from this file survived.
    writeFile(IniPath, "[Setup]\nInterval=20\nNumStretches=4\n");
    // The write folder is empty at this point, so the copy in the program folder is the one read.
    writeFile(QDir(ProgramDir).filePath(RECORD_FILE), file);
    LoadSettings();
    QCOMPARE(gSettings.Interval, interval);
    QCOMPARE(gSettings.NumStretches, numStretches);
}

void TestSettings::recordFileSize_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("loaded");

    QTest::newRow("an empty file: nothing is read") << QByteArray() << 0;
    QTest::newRow("less than one record: nothing is read") << numberedRecords(1).left(63) << 0;
    QTest::newRow("26 records as the program writes them") << numberedRecords(26) << 26;
    // 15 * 64 = 960, which leaves 40 bytes that do not fill a record.
    QTest::newRow("1000 bytes: 15 records, the last 40 bytes ignored")
        << numberedRecords(16).left(1000) << 15;
    QTest::newRow("64 records: all are read") << numberedRecords(64) << 64;
    // Reading stops at 64 records however long the file is, and the records behind them have no
    // effect.
    QTest::newRow("100 records: 64 are read") << numberedRecords(100) << 64;
}

void TestSettings::recordFileSize()
{
    QFETCH(QByteArray, file);
    QFETCH(int, loaded);

    const QString shipped = QDir(ProgramDir).filePath(RECORD_FILE);
    writeFile(shipped, file);
    LoadSettings();
    // Goes through the whole array, not just the loaded part, so a record filled from a partial or
    // surplus piece would be noticed.
    for (int i = 0; i < int(DataRecords.size()); ++i)
        QCOMPARE(DataRecords[i], i < loaded ? numbered(i) : QString());

    SaveSettings(gSettings);
    QCOMPARE(readFile(shipped), file); // the shipped file is read, never written
    const QByteArray written = readFile(RecordFileWritePath());
    // A save writes the same 26 records, 26 * 64 = 1664 bytes, however many were loaded.
    QCOMPARE(written.size(), RecordsWritten * RecordSize);
    const QStringList texts = decodedRecords(written);
    // With 15 records loaded, numbers 15 to 25 are written as blanks. With 64 loaded, numbers 26
    // to 63 are left out of the file.
    for (int i = 0; i < RecordsWritten; ++i)
        QCOMPARE(texts[i], i < loaded ? numbered(i) : blankRecord());
}

void TestSettings::recordFileLocation()
{
    // Two copies with different numbers, 45 here and 50 below, show through Interval which file
    // was read.
    writeFile(QDir(ProgramDir).filePath(RECORD_FILE), records(14, {{13, "45"}}));
    LoadSettings();
    QCOMPARE(gSettings.Interval, 45);

    // Once written, the copy in the write folder is the one read.
    writeFile(QDir(WriteDir).filePath(RECORD_FILE), records(14, {{13, "50"}}));
    LoadSettings();
    QCOMPARE(gSettings.Interval, 50);
    QCOMPARE(RecordFileReadPath(), QDir(WriteDir).filePath(RECORD_FILE));

    // Without a write folder of its own, the program folder is written.
    WriteDir.clear();
    // The path is worked out from WriteDir at the time of the call, so clearing the variable takes
    // effect at once.
    QCOMPARE(RecordFileWritePath(), QDir(ProgramDir).filePath(RECORD_FILE));
}

void TestSettings::writeRecordFile()
{
    // Entries left empty here must come out as 64 blanks. The filled ones cover text that is too
    // long, too short, outside ASCII or past the last record written.
    std::array<QString, 65> texts;
    texts[0] = "Publisher line";
    texts[5] = QString(70, u'x');                // cut to 64
    texts[13] = "45";                            // padded to 64
    texts[25] = QString::fromLatin1("K\xe4the"); // one byte a character
    texts[26] = "not written";
    const QString path = QDir(WriteDir).filePath(RECORD_FILE);
    WriteRecordFile(path, texts);

    const QByteArray file = readFile(path);
    // 26 records of 64 bytes. A character stored as two bytes, or an uncut text, would change this
    // size or shift the records behind it.
    QCOMPARE(file.size(), 1664);
    const QStringList plain = decodedRecords(file);
    for (int i = 0; i < RecordsWritten; ++i)
        QCOMPARE(plain[i], texts[i].left(RecordSize).leftJustified(RecordSize, u' '));

    int count = 0;
    // Returns the texts and reports through the pointer how many whole records the file held.
    const auto back = ReadRecordFile(path, &count);
    QCOMPARE(count, RecordsWritten);
    for (int i = 0; i < RecordsWritten; ++i)
        QCOMPARE(back[i], plain[i]);
    // texts[26] was filled above, so an empty entry shows that the record neither reached the file
    // nor came back from it.
    QVERIFY(back[26].isEmpty());
}

void TestSettings::saveIntoEmptyFolder_data()
{
    QTest::addColumn<SettingsRecord>("settings");
    QTest::addColumn<QByteArray>("ini");

    QTest::newRow("the defaults after a load")
        << SettingsRecord{30, 3, 1, FlagTrue, FlagFalse, FlagTrue} << DefaultIni;
    QTest::newRow("numbers without blanks, negative ones with their sign")
        << SettingsRecord{-5, 32767, 20, FlagFalse, FlagTrue, FlagFalse}
        << QByteArray("[Setup]\nInterval=-5\nNumStretches=32767\nCurrentStretch=20\n"
                      "Sound=No\nWarning=Yes\nWarningSound=No\n");
    // 1, 2 and -32768 are all written as Yes. After loading, Sound and WarningSound come back as
    // FlagTrue, so the original number is not kept.
    QTest::newRow("any non-zero flag is Yes")
        << SettingsRecord{45, 3, 1, 1, 2, -32768}
        << QByteArray("[Setup]\nInterval=45\nNumStretches=3\nCurrentStretch=1\n"
                      "Sound=Yes\nWarning=Yes\nWarningSound=Yes\n");
}

void TestSettings::saveIntoEmptyFolder()
{
    QFETCH(SettingsRecord, settings);
    QFETCH(QByteArray, ini);

    SaveSettings(settings);
    QCOMPARE(readFile(IniPath), ini);
    // Records never loaded are written as blanks.
    const QByteArray file = readFile(RecordFileWritePath());
    QCOMPARE(file.size(), 1664);
    // Interval and NumStretches do not reach records 13 and 22 here, which stay blank. The load
    // below therefore takes both from the settings file, and even -5 comes back.
    QCOMPARE(decodedRecords(file), QStringList(RecordsWritten, blankRecord()));
    // Nothing else is left behind.
    QCOMPARE(QDir(WriteDir).entryList(QDir::Files | QDir::Hidden), QStringList{RECORD_FILE});
    // Hidden files are listed too, so a temporary file left by the save would show up.
    QCOMPARE(QDir(WindowsDir()).entryList(QDir::Files | QDir::Hidden), QStringList{INI_NAME});

    // What was saved loads again.
    gSettings = {};
    // gSettings was cleared first, so what is compared below comes from the file and not from
    // memory.
    LoadSettings();
    SettingsRecord expected = settings;
    expected.Sound = settings.Sound != 0 ? FlagTrue : FlagFalse;
    // Saved as Yes in two of the rows, but a load always turns Warning off.
    expected.Warning = FlagFalse;
    expected.WarningSound = settings.WarningSound != 0 ? FlagTrue : FlagFalse;
    QCOMPARE(gSettings, expected);
}

void TestSettings::saveEditsInPlace_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");

    // Just the keys inside the [Setup] section change, whatever its letter case, so Interval=99
    // under [Colors] stays. A replaced line keeps its place but takes the program's spelling:
    // "interval = 12" becomes "Interval=45".
    QTest::newRow("other sections, comments, keys and letter cases survive; the six keys are replaced")
        << QByteArray(
               "; Kinetra\n[Colors]\nInterval=99\n\n[SETUP]\n; chosen by hand\ninterval = 12\nExtra=keep me\n"
               "SOUND=no\nnumstretches=9\ncurrentstretch=4\nwarning=Yes\nWarningSound=No\n\n"
               "[other]\nSound=Maybe\n")
        << QByteArray(
               "; Kinetra\n[Colors]\nInterval=99\n\n[SETUP]\n; chosen by hand\nInterval=45\nExtra=keep me\n"
               "Sound=Yes\nNumStretches=3\nCurrentStretch=1\nWarning=No\nWarningSound=Yes\n\n"
               "[other]\nSound=Maybe\n");
    // Sound is replaced where it stands. The other five go after the section's last line and
    // before the blank line that separates [Other], or they would belong to the wrong section.
    QTest::newRow("keys missing from [Setup] are added to that section")
        << QByteArray("[Setup]\nSound=No\nExtra=1\n\n[Other]\nA=1\n")
        << QByteArray("[Setup]\nSound=Yes\nExtra=1\nInterval=45\nNumStretches=3\nCurrentStretch=1\n"
                      "Warning=No\nWarningSound=Yes\n\n[Other]\nA=1\n");
    // The new section goes to the end, after a blank line, and Interval=99 under [Other] is not
    // taken for the program's own key.
    QTest::newRow("a missing section is appended")
        << QByteArray("; mine\n[Other]\nInterval=99\n")
        << QByteArray(
               "; mine\n[Other]\nInterval=99\n\n[Setup]\nInterval=45\nNumStretches=3\nCurrentStretch=1\n"
               "Sound=Yes\nWarning=No\nWarningSound=Yes\n");
    // The added lines must end in the same way as those already there, so that the file does not
    // mix two kinds of line end.
    QTest::newRow("Windows line ends are kept")
        << QByteArray("[Setup]\r\nInterval=12\r\n")
        << QByteArray("[Setup]\r\nInterval=45\r\nNumStretches=3\r\nCurrentStretch=1\r\n"
                      "Sound=Yes\r\nWarning=No\r\nWarningSound=Yes\r\n");
}

void TestSettings::saveEditsInPlace()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);

    writeFile(IniPath, before);
    SaveSettings(SettingsRecord{45, 3, 1, FlagTrue, FlagFalse, FlagTrue});
    QCOMPARE(readFile(IniPath), after);
}

void TestSettings::failedSave_data()
{
    // An empty text blocks no folder and leaves the failure to DiskFull. The value "settings file"
    // puts a folder in the place of the file itself.
    QTest::addColumn<QString>("blocked"); // "settings" or "records": that folder is a regular file
    QTest::addColumn<bool>("diskFull");
    QTest::addColumn<QString>("named"); // the file the message names

    QTest::newRow("the settings folder is a regular file") << "settings" << false << "Kinetra.INI";
    QTest::newRow("the write folder is a regular file") << "records" << false << "KINETRA.DAT";
    QTest::newRow("the disk is full") << "" << true << "KINETRA.DAT";
    QTest::newRow("a folder stands where the settings file goes")
        << "settings file" << false << "Kinetra.INI";
}

void TestSettings::failedSave()
{
    QFETCH(QString, blocked);
    QFETCH(bool, diskFull);
    QFETCH(QString, named);

    const QByteArray oldIni("; mine\n[Setup]\nInterval=20\n");
    // 30 records are 1920 bytes while a save writes 1664, so even a rewrite with the same texts
    // would be noticed.
    const QByteArray oldRecords = records(30, {{0, "Publisher"}, {13, "45"}});
    writeFile(IniPath, oldIni);
    const QString shipped = QDir(ProgramDir).filePath(RECORD_FILE);
    const QString written = QDir(WriteDir).filePath(RECORD_FILE);
    writeFile(shipped, oldRecords);
    writeFile(written, oldRecords);
    LoadSettings();
    // 45 comes from record 13, against 20 in the settings file, so both files were in use before
    // the save is made to fail.
    QCOMPARE(gSettings.Interval, 45);
    // Gives the save something to change, so a settings file that was written after all would
    // differ from oldIni.
    gSettings.Interval = 50;

    // A regular file cannot have anything inside it, so using it as a folder makes the write fail
    // for any user, without relying on permissions.
    const QString blocker = QDir(m_writeDir->path()).filePath("blocker");
    writeFile(blocker, "a file, not a folder");
    if (blocked == "settings")
        IniPath = blocker + u'/' + INI_NAME;
    else if (blocked == "records")
        WriteDir = blocker;
    else if (blocked == "settings file") {
        // The folder stands in the temporary write folder and IniPath is pointed there, which
        // leaves the real settings file in place for the checks below.
        IniPath = QDir(m_writeDir->path()).filePath(INI_NAME);
        QVERIFY(QDir().mkdir(IniPath));
    }
    // Taken after the blocker and the folder were made, so they belong to the expected contents.
    // It asks m_writeDir for the path because WriteDir may name the blocker by now.
    const QStringList writeDirBefore = QDir(m_writeDir->path()).entryList(QDir::AllEntries | QDir::Hidden);
    const QStringList configBefore = QDir(WindowsDir()).entryList(QDir::AllEntries | QDir::Hidden);

    QString message;
    {
        // The block ends the simulated full disk before the checks read and list files. The
        // pointer stays empty in the other rows.
        std::unique_ptr<DiskFull> full;
        if (diskFull) {
            full = std::make_unique<DiskFull>();
            // Without this check, a simulation that did not take hold would look like a fault in
            // the save.
            QVERIFY(full->active());
        }
        try {
            SaveSettings(gSettings);
        } catch (const KinetraError &e) {
            // Kept for the checks after the block. If SaveSettings returns normally the text stays
            // empty, and the next check reports that.
            message = e.text();
        }
    }
    QVERIFY2(!message.isEmpty(), "the save did not fail");
    QVERIFY2(message.contains(named), qPrintable(message));

    // Neither file was touched, and no half-written file is left beside them.
    QCOMPARE(readFile(WindowsDir() + INI_NAME), oldIni);
    // The save is all or nothing across both files: when the settings file cannot be written, the
    // record file must keep its old bytes too, and the other way round. IniPath and WriteDir may
    // have been moved, so these checks use the original places.
    QCOMPARE(readFile(written), oldRecords);
    QCOMPARE(readFile(shipped), oldRecords);
    // Compares names, so a temporary file left beside either target would appear as an extra
    // entry.
    QCOMPARE(QDir(m_writeDir->path()).entryList(QDir::AllEntries | QDir::Hidden), writeDirBefore);
    QCOMPARE(QDir(WindowsDir()).entryList(QDir::AllEntries | QDir::Hidden), configBefore);
    QCOMPARE(readFile(blocker), QByteArray("a file, not a folder"));
}

QTEST_GUILESS_MAIN(TestSettings)
#include "test_settings.moc"
