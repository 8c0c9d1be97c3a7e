/*
 * Checks that loading the exercise list turns numbered KINTRAnn.DAT files into the fixed slots of
 * the global Stretches array. A typical case writes files with the real head encoder, calls
 * LoadStretchList, then compares its count, the padded record fields and StretchAvailable with
 * what was written. The cases share ProgramDir, UserDataDir and Stretches, so init resets that
 * state and empties the program directory before each data row. A directory must be filled and its
 * global set before the load, since the load reads whatever is there at that moment.
 */
#include "content/catalogue.h"
#include "content/programstate.h"
#include "shell/error.h"
#include "shell/globals.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {
// The slot number is part of the text, so a record that lands in the wrong slot fails the
// comparison.
QString titleOf(int i)
{
    return QStringLiteral("Stretch number %1").arg(i);
}

QString instructionsOf(int i)
{
    return QStringLiteral("Roll the shoulders back %1 times, slowly.").arg(i);
}

// Builds a whole exercise file: the encoded head, then a few bytes standing where the animation
// goes. The tail makes the file longer than the head, so loading also has to cope with data after
// the last field.
QByteArray exerciseBytes(int i, int16_t playback = 100, float seconds = 20.5f)
{
    return EncodeStretchHead(titleOf(i), instructionsOf(i), playback, seconds) +
           QByteArray("GIF89a-animation");
}

// Must return void, because the Qt Test macros leave a failing function with a bare return.
// Truncating means a second write to the same path replaces the earlier content.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(file.errorString()));
    QCOMPARE(file.write(bytes), bytes.size());
}
} // namespace

class TestCatalogue : public QObject
{
    Q_OBJECT

private:
    QString m_dir;

    // A blank slot holds text fields filled with spaces to their full length, not empty strings,
    // and both numbers are zero. Index 0 is accepted too, as the array has an element there
    // although the exercises start at 1.
    void verifyBlank(int i)
    {
        const StretchRecord &entry = Stretches[size_t(i)];
        QCOMPARE(entry.FileName, QString(FileNameLength, u' '));
        QCOMPARE(entry.Title, QString(TitleLength, u' '));
        QCOMPARE(entry.Instructions, QString(InstructionsLength, u' '));
        QCOMPARE(entry.Playback, int16_t(0));
        QCOMPARE(entry.ShowSeconds, 0.0f);
        QVERIFY(!StretchAvailable(i));
    }

private slots:
    // Qt Test runs this before each test function and again before each of its data rows, so files
    // written for one row are gone in the next.
    void init()
    {
        ResetProgramState();
        // KINETRA_TEST_ROOT has to name a scratch directory, as its program subdirectory is
        // deleted with all its contents here.
        m_dir = qEnvironmentVariable("KINETRA_TEST_ROOT") + QStringLiteral("/program");
        QDir(m_dir).removeRecursively();
        QVERIFY(QDir().mkpath(m_dir));
        ProgramDir = m_dir;
        // Left over from an earlier case, to show that loading starts afresh.
        Stretches[3].Playback = 9;
        Stretches[3].Title = QStringLiteral("stale");
    }

    void findsTheNumberedFiles_data()
    {
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QList<int>>("filled");

        QTest::newRow("only 01 and 05 give entries 1 and 5")
            << QStringList{"KINTRA01.DAT", "KINTRA05.DAT"} << QList<int>{1, 5};
        QTest::newRow("a one-digit number is not found") << QStringList{"KINTRA1.DAT"} << QList<int>{};
        QTest::newRow("numbers 00 and 21 are never looked for")
            << QStringList{"KINTRA00.DAT", "KINTRA21.DAT"} << QList<int>{};
        QTest::newRow("a directory with an exercise's name is no file")
            << QStringList{"KINTRA03.DAT/"} << QList<int>{};
        QList<int> all;
        QStringList allNames;
        for (int i = 1; i <= 20; ++i) {
            all << i;
            allNames << QStringLiteral("KINTRA%1.DAT").arg(i, 2, 10, QLatin1Char('0'));
        }
        QTest::newRow("all twenty") << allNames << all;
        QTest::newRow("none at all") << QStringList{} << QList<int>{};
    }

    void findsTheNumberedFiles()
    {
        QFETCH(QStringList, present);
        QFETCH(QList<int>, filled);
        for (const QString &name : present) {
            // A trailing slash in the test data asks for a directory of that name; chopped(1)
            // takes the slash off again.
            if (name.endsWith(u'/'))
                QVERIFY(QDir(m_dir).mkdir(name.chopped(1)));
            else
                writeFile(m_dir + u'/' + name, exerciseBytes(name.mid(6, 2).toInt()));
        }

        // The return value counts the filled slots, so files with unusable names must not add to
        // it.
        QCOMPARE(LoadStretchList(), int(filled.size()));
        for (int i = 1; i <= 20; ++i) {
            if (!filled.contains(i)) {
                verifyBlank(i);
                continue;
            }
            const StretchRecord &entry = Stretches[size_t(i)];
            QCOMPARE(Stripped(entry.FileName),
                     QStringLiteral("%1/KINTRA%2.DAT").arg(m_dir).arg(i, 2, 10, QLatin1Char('0')));
            QCOMPARE(Stripped(entry.Title), titleOf(i));
            QVERIFY(StretchAvailable(i));
        }
    }

    void decodesTheHead()
    {
        // A negative playback shows that the 16-bit field keeps its sign, and 12.25 has an exact
        // binary form, so no rounding blurs the comparison.
        writeFile(m_dir + QStringLiteral("/KINTRA07.DAT"), exerciseBytes(7, -3, 12.25f));
        QCOMPARE(LoadStretchList(), 1);
        const StretchRecord &entry = Stretches[7];
        QCOMPARE(entry.FileName.size(), FileNameLength);
        // Compared with the padded text instead of the stripped one, so the trailing spaces up to
        // the fixed length are checked as well.
        QCOMPARE(entry.Title, Padded(titleOf(7), TitleLength));
        QCOMPARE(entry.Instructions, Padded(instructionsOf(7), InstructionsLength));
        QCOMPARE(entry.Playback, int16_t(-3));
        QCOMPARE(entry.ShowSeconds, 12.25f);
    }

    void aLongPathIsKeptWhole()
    {
        // The file's path is at least 164 characters long: a slash, 150 letters and the 13
        // characters of /KINTRA02.DAT, on top of m_dir. One component of 150 letters still fits
        // the usual limit of 255 for a single name.
        ProgramDir = m_dir + u'/' + QString(150, u'p');
        QVERIFY(QDir().mkpath(ProgramDir));
        writeFile(ProgramDir + QStringLiteral("/KINTRA02.DAT"), exerciseBytes(2));
        QCOMPARE(LoadStretchList(), 1);
        QCOMPARE(Stripped(Stretches[2].FileName), ProgramDir + QStringLiteral("/KINTRA02.DAT"));
        QVERIFY(StretchAvailable(2));
    }

    void shortFileLeavesUnreadFieldsBlank_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("titleChars");
        QTest::addColumn<int>("instructionChars");
        QTest::addColumn<int>("playback");
        QTest::addColumn<float>("seconds");

        // The full head holds playback 0x0102 = 258 and 30 seconds.
        QTest::newRow("an empty file") << 0 << 0 << 0 << 0 << 0.0f;
        QTest::newRow("part of the title") << 10 << 10 << 0 << 0 << 0.0f;
        QTest::newRow("the title only") << 64 << 64 << 0 << 0 << 0.0f;
        QTest::newRow("part of the instructions") << 100 << 64 << 36 << 0 << 0.0f;
        QTest::newRow("both texts, no numbers") << 1088 << 64 << 1024 << 0 << 0.0f;
        // The head is 64 title bytes, 1024 instruction bytes, 2 for playback and 4 for the
        // seconds, 1094 in all. Cutting at 1089 keeps one byte of 0x0102; the low byte comes
        // first, so playback reads as 2.
        QTest::newRow("the low byte of playback") << 1089 << 64 << 1024 << 2 << 0.0f;
        QTest::newRow("playback but no showing time") << 1090 << 64 << 1024 << 258 << 0.0f;
        QTest::newRow("exactly the head, no animation") << 1094 << 64 << 1024 << 258 << 30.0f;
    }

    // Cuts an encoded head at the given length and expects each field to hold just what was still
    // there. Even an empty file counts as one loaded entry.
    void shortFileLeavesUnreadFieldsBlank()
    {
        QFETCH(int, length);
        QFETCH(int, titleChars);
        QFETCH(int, instructionChars);
        QFETCH(int, playback);
        QFETCH(float, seconds);
        // Both texts fill their fields completely, so the number of characters expected back
        // equals the number of bytes left. At length 100, for instance, 64 go to the title and 36
        // to the instructions.
        const QString title = QString(TitleLength, u'T');
        const QString instructions = QString(InstructionsLength, u'i');
        writeFile(m_dir + QStringLiteral("/KINTRA04.DAT"),
                  EncodeStretchHead(title, instructions, 0x0102, 30.0f).left(length));

        QCOMPARE(LoadStretchList(), 1);
        const StretchRecord &entry = Stretches[4];
        QCOMPARE(entry.Title, Padded(title.left(titleChars), TitleLength));
        QCOMPARE(entry.Instructions, Padded(instructions.left(instructionChars), InstructionsLength));
        QCOMPARE(int(entry.Playback), playback);
        QCOMPARE(entry.ShowSeconds, seconds);
        // Availability depends on playback alone here, so a file cut after the low byte is
        // available with the value 2.
        QCOMPARE(StretchAvailable(4), playback != 0);
    }

    void availability_data()
    {
        QTest::addColumn<int>("playback");
        QTest::addColumn<bool>("removeFile");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("available");

        QTest::newRow("playback set and file present") << 100 << false << 6 << true;
        QTest::newRow("playback 0 is counted but never shown") << 0 << false << 6 << false;
        QTest::newRow("a file removed after loading") << 100 << true << 6 << false;
        QTest::newRow("index 0 is not an entry") << 100 << false << 0 << false;
        QTest::newRow("index 21 is not an entry") << 100 << false << 21 << false;
        QTest::newRow("a negative index is not an entry") << 100 << false << -1 << false;
    }

    void availability()
    {
        QFETCH(int, playback);
        QFETCH(bool, removeFile);
        QFETCH(int, index);
        QFETCH(bool, available);
        const QString path = m_dir + QStringLiteral("/KINTRA06.DAT");
        writeFile(path, exerciseBytes(6, int16_t(playback)));
        QCOMPARE(LoadStretchList(), 1);
        // Removed only after the load, so the record is still filled and the answer has to come
        // from looking at the disk again.
        if (removeFile)
            QVERIFY(QFile::remove(path));
        QCOMPARE(StretchAvailable(index), available);
    }

    void anUnreadableFileStopsTheLoading()
    {
        // Exists and opens, but every read fails, for any user.
        QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"), m_dir + QStringLiteral("/KINTRA09.DAT")));
        // QFAIL returns from the test, so it is reached only if the load ends normally. The error
        // text must name the file that could not be read.
        try {
            LoadStretchList();
            QFAIL("no error");
        } catch (const KinetraError &e) {
            QVERIFY2(e.text().contains(QStringLiteral("KINTRA09.DAT")), qPrintable(e.text()));
        }
    }

    // Exercise files of the user's own in the per-user data directory. Each own
    // file has the title "Own n", the bundled ones "Stretch number n".
    void userExercisesTakeTheirSlot_data()
    {
        QTest::addColumn<QList<int>>("bundled");
        QTest::addColumn<QStringList>("own");
        QTest::addColumn<bool>("userDirExists");
        QTest::addColumn<QList<int>>("fromProgram");
        QTest::addColumn<QStringList>("fromUser"); // "n=file name" for each entry read from the user's files

        QTest::newRow("an own file takes the place of the bundled one")
            << QList<int>{1, 2} << QStringList{"KINTRA02.DAT"} << true << QList<int>{1}
            << QStringList{"2=KINTRA02.DAT"};
        QTest::newRow("an own file adds a slot the bundled set leaves empty")
            << QList<int>{1} << QStringList{"KINTRA05.DAT"} << true << QList<int>{1}
            << QStringList{"5=KINTRA05.DAT"};
        QTest::newRow("a lower-case name counts") << QList<int>{7} << QStringList{"kintra07.dat"} << true
                                                  << QList<int>{} << QStringList{"7=kintra07.dat"};
        QTest::newRow("a mixed-case name counts") << QList<int>{3, 8} << QStringList{"Kintra08.Dat"} << true
                                                  << QList<int>{3} << QStringList{"8=Kintra08.Dat"};
        // Needs a file system that tells upper and lower case apart; otherwise the second write
        // would replace the first file.
        QTest::newRow("of two names in different case the upper-case one is read")
            << QList<int>{} << QStringList{"kintra09.dat", "KINTRA09.DAT"} << true << QList<int>{}
            << QStringList{"9=KINTRA09.DAT"};
        // Slot 4 is bundled, and several of these names come close to it. Were one accepted, the
        // title would read "Own 4" instead of "Stretch number 4". The Kelvin sign folds to "k"
        // under Unicode rules, so a plain case-insensitive match would take it.
        QTest::newRow("names that are no exercise file are left alone")
            << QList<int>{4}
            << QStringList{"KINTRA1.DAT",   "KINTRA00.DAT",
                           "kintra21.dat",  "KINTRA04.DAT.bak",
                           "xKINTRA04.DAT", "KINTRA04.TXT",
                           "KINTRA04.DAT/", QStringLiteral("\u212Aintra04.dat")} // a Kelvin sign is no "k"
            << true << QList<int>{4} << QStringList{};
        QTest::newRow("no user directory leaves the bundled set")
            << QList<int>{1, 6} << QStringList{} << false << QList<int>{1, 6} << QStringList{};
    }

    // Fills both directories, loads once, then checks three groups of slots: those read from the
    // user's files, those from the bundled ones, and the rest, which must be blank.
    void userExercisesTakeTheirSlot()
    {
        QFETCH(QList<int>, bundled);
        QFETCH(QStringList, own);
        QFETCH(bool, userDirExists);
        QFETCH(QList<int>, fromProgram);
        QFETCH(QStringList, fromUser);
        const QString userDir = qEnvironmentVariable("KINETRA_TEST_ROOT") + QStringLiteral("/data/kinetra");
        // This directory lies beside the one that init empties, so it has to be cleared here. It
        // also has to be absent for the row without a user directory.
        QDir(userDir).removeRecursively();
        if (userDirExists)
            QVERIFY(QDir().mkpath(userDir));
        UserDataDir = userDir;
        for (int i : bundled)
            writeFile(QStringLiteral("%1/KINTRA%2.DAT").arg(m_dir).arg(i, 2, 10, QLatin1Char('0')),
                      exerciseBytes(i));
        for (const QString &name : own) {
            if (name.endsWith(u'/')) {
                QVERIFY(QDir(userDir).mkdir(name.chopped(1)));
                continue;
            }
            // Characters 6 and 7 hold the number, as in kintra07.dat, which gives 7. Names with no
            // number there, such as KINTRA1.DAT with "1.", give 0.
            const int number = name.size() >= 8 ? name.mid(6, 2).toInt() : 0;
            writeFile(userDir + u'/' + name, EncodeStretchHead(QStringLiteral("Own %1").arg(number),
                                                               instructionsOf(number), 100, 20.0f) +
                                                 QByteArray("GIF89a-own"));
        }

        // A slot present in both directories counts once: bundled 1 and 2 with an own 2 make 2,
        // not 3.
        QCOMPARE(LoadStretchList(), int(fromProgram.size() + fromUser.size()));
        QList<int> seen;
        for (const QString &row : fromUser) {
            const int i = row.section(u'=', 0, 0).toInt();
            const QString name = row.section(u'=', 1);
            const QString path = userDir + u'/' + name;
            seen << i;
            // The path keeps the spelling found on disk, so kintra07.dat must not come back in
            // upper case.
            QCOMPARE(Stripped(Stretches[size_t(i)].FileName), path);
            QCOMPARE(StretchFilePath(i), path);
            QCOMPARE(Stripped(Stretches[size_t(i)].Title), QStringLiteral("Own %1").arg(i));
            QVERIFY(StretchAvailable(i));
        }
        for (int i : fromProgram) {
            seen << i;
            const QString path = QStringLiteral("%1/KINTRA%2.DAT").arg(m_dir).arg(i, 2, 10, QLatin1Char('0'));
            QCOMPARE(Stripped(Stretches[size_t(i)].FileName), path);
            QCOMPARE(StretchFilePath(i), path);
            QCOMPARE(Stripped(Stretches[size_t(i)].Title), titleOf(i));
        }
        for (int i = 1; i <= MaxStretches; ++i)
            if (!seen.contains(i))
                verifyBlank(i);
    }

    // Loads a real entry first, so that there is something to clear, and includes index 0 in the
    // check.
    void clearingBlanksEveryEntry()
    {
        writeFile(m_dir + QStringLiteral("/KINTRA01.DAT"), exerciseBytes(1));
        QCOMPARE(LoadStretchList(), 1);
        ClearStretches();
        for (int i = 0; i <= 20; ++i)
            verifyBlank(i);
    }
};

// The class is declared in a source file, so the moc output must be included after it for its
// meta-object code to be compiled. The guiless main creates a QCoreApplication, so no display is
// needed.
QTEST_GUILESS_MAIN(TestCatalogue)
#include "test_catalogue.moc"
