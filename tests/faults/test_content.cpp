// Bad content: exercise files cut short, empty, huge, with odd showing times or
// a corrupt animation; a record file of odd length; an INI file with binary
// junk, very long lines and duplicate keys. What the user sees, and that the
// rest is kept.
#include "faultfixture.h"
#include "windowstate.h"

#include "shell/inifile.h"
#include "shell/numbers.h"
#include "shell/qpro.h"
#include "shell/timercontrol.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <cmath>
#include <limits>

namespace {
// Everything that precedes the animation in an exercise file. Used alone it makes an exercise
// without animation; rows cut it short or append bytes to it to get the damaged files.
QByteArray head(int number, int16_t playback = 100, float seconds = 20.0f)
{
    return EncodeStretchHead(QStringLiteral("Exercise %1").arg(number),
                             QStringLiteral("Instructions of exercise %1.").arg(number), playback, seconds);
}

// Kilobytes of resident memory.
qint64 residentKb()
{
    // Works only where Linux's /proc is mounted; elsewhere the result is -1, which the caller's
    // check for a positive value turns into a failure.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // A line such as "VmRSS:   12345 kB" loses its six-character label and the blanks, is split at
    // the space, and yields 12345.
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// The test animation with a comment block of about the size given before its
// trailer: a valid GIF of that size whose frames are the test animation's.
QByteArray hugeAnimation(qsizetype size)
{
    QByteArray gif = TestAnimation();
    gif.chop(1); // the trailer
    // A GIF comment is an introducer, sub-blocks that each start with their length, and a zero
    // length as the end. Decoders skip it, so it adds size without adding frames.
    QByteArray comment("\x21\xfe", 2);
    const QByteArray block = QByteArray(1, char(255)) + QByteArray(255, 'k');
    comment.reserve(size + 300);
    // Each round adds 256 bytes, the length byte and 255 of filler, so the result passes the
    // wanted size by 255 bytes at most; the 300 reserved above also cover the closing zero.
    while (comment.size() < size)
        comment += block;
    comment += '\0';
    return gif + comment + '\x3b';
}

// The interval is inserted as given, so a row can pass text of any length. The header "[Setup]"
// and its line break are 8 bytes, which is why rows use mid(8) to get the keys alone.
QByteArray setupSection(const QByteArray &interval)
{
    return "[Setup]\nInterval=" + interval +
           "\nNumStretches=3\nCurrentStretch=1\nSound=No\nWarning=No\nWarningSound=Yes\n";
}
} // namespace

// Each test prepares files, loads the settings and the exercise list, and in most cases opens the
// real main window against the fixture's fake clock and messages. That the earlier run's files
// survive is checked as bytes, not through the program's own readers alone.
class TestContent : public QObject
{
    Q_OBJECT

private:
    FaultFixture f;
    // Owned by the test and released in cleanup, so a test that stops at a failed check does not
    // leak its window into the next one.
    frmMainMenu *w = nullptr;

    // Call it after LoadSettings and LoadStretchList. Minimising and restoring the window is what
    // starts the break; waiting for exposure first makes sure there is a window to minimise.
    void openWindowAndStartSession()
    {
        w = new frmMainMenu(f.services());
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        MinimiseThenRestore(w);
        QCOMPARE(w->schedule->lastWindowState(), 0);
    }

private slots:
    void init()
    {
        // Function name and row tag together give each row a directory of its own. A test without
        // rows has no tag, which simply adds nothing.
        f.setUp(QString::fromLatin1(QTest::currentTestFunction()) +
                QString::fromLatin1(QTest::currentDataTag()));
    }

    void cleanup()
    {
        // The window goes first: while a break is on there is one temporary animation file, and
        // closing must remove it before the next check looks for leftovers.
        CloseMainWindow(w);
        QVERIFY(TempAnimations().isEmpty());
        for (QWidget *t : QApplication::topLevelWidgets())
            QVERIFY2(!t->isVisible(), qPrintable(t->objectName()));
    }

    void aDamagedExerciseIsSkippedOrShownWithoutAnimation_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<bool>("shown");
        QTest::newRow("an empty file is skipped") << QByteArray() << false;
        // 600 bytes end within the instructions, so the head is incomplete and the exercise cannot
        // be offered.
        QTest::newRow("a head cut inside the instructions is skipped") << head(2).left(600) << false;
        // Leaves two of the four bytes of the float. Title and instructions are whole, so the
        // exercise still appears, but without a usable time.
        QTest::newRow("a head cut inside the showing time is shown for no time")
            << head(2).left(ShowSecondsOffset + 2) << true;
        QTest::newRow("a head without animation is shown with an empty player") << head(2) << true;
        QTest::newRow("an animation cut in half is shown")
            << head(2) + TestAnimation().left(TestAnimation().size() / 2) << true;
        // The literal macro takes its length from the array, so the zero byte in the middle does
        // not cut the data short.
        QTest::newRow("a corrupt animation is shown")
            << head(2) + QByteArrayLiteral("GIF89a\xff\xff\xff\xff\x00\x13junk that is no image") << true;
        QTest::newRow("an animation that is not an image at all is shown")
            << head(2) + QByteArray(5000, '\x5a') << true;
    }
    void aDamagedExerciseIsSkippedOrShownWithoutAnimation()
    {
        QFETCH(QByteArray, contents);
        QFETCH(bool, shown);
        // Exercises 1 and 3 are sound neighbours: 1 is the current one in the earlier run's
        // settings and 3 is where the break must arrive.
        QVERIFY(!WriteExercise(f.programDir, 1).isEmpty());
        QVERIFY(WriteBytes(StretchFilePath(2), contents));
        QVERIFY(!WriteExercise(f.programDir, 3).isEmpty());
        f.writeEarlierRun(WriteDir);
        // Taken before anything is loaded, as the reference for what the session may not change.
        const QByteArray records = FileBytes(RecordFileWritePath());
        const QByteArray log = FileBytes(AnswerLogPath());
        LoadSettings();
        // The count covers the damaged file too; skipping is decided per exercise by
        // StretchAvailable.
        QCOMPARE(LoadStretchList(), 3);
        QCOMPARE(StretchAvailable(2), shown);

        openWindowAndStartSession();
        QCOMPARE(f.messages.texts(), QStringList());
        // The earlier run stopped at CurrentStretch=1, so the break opens with 2, or with 3 when 2
        // is skipped.
        QCOMPARE(LoadedStretch, shown ? 2 : 3);
        QCOMPARE(w->lblTitle->text(), shown ? QStringLiteral("Exercise 2") : QStringLiteral("Exercise 3"));
        if (shown) {
            // The player gives up on what it cannot read; the break moves on.
            QTRY_COMPARE(w->fliAni->playProgress(), 5);
            // One second more than the 20 that head() stores. Only the fake clock jumps; the
            // change of exercise then needs the event loop to deliver a tick, hence the retrying
            // comparison.
            f.clock.advanceSeconds(21);
            QTRY_COMPARE(LoadedStretch, 3);
        }
        QCOMPARE(f.messages.texts(), QStringList());
        // Moving on to another exercise must not pile up temporary files: there is one, however
        // many exercises were shown.
        QCOMPARE(TempAnimations().size(), 1);
        // Each step rewrote the record file from what was read: the same bytes.
        QCOMPARE(FileBytes(RecordFileWritePath()), records);
        // The break began by restoring the window: its one record, after the earlier run's.
        QCOMPARE(AppendedCodes(log, FileBytes(AnswerLogPath())), QList<qint16>{LogCode::Restored});
        QCOMPARE(IniFile::load(IniPath).integer(QStringLiteral("Setup"), QStringLiteral("Interval"), 0), 45);
        QVERIFY(FileBytes(IniPath).startsWith("[Desktop]\nWallpaper=none\n\n[Setup]\n"));
    }

    void aHugeAnimationIsCutOutWithoutHoldingItInMemory()
    {
        constexpr qsizetype Size = 50 * 1024 * 1024;
        QVERIFY(!WriteExercise(f.programDir, 1).isEmpty());
        QVERIFY(!WriteExercise(f.programDir, 2, 100, 20.0f, hugeAnimation(Size)).isEmpty());
        const qint64 fileSize = QFileInfo(StretchFilePath(2)).size();
        QVERIFY(fileSize > Size);
        LoadSettings();
        QCOMPARE(LoadStretchList(), 2);
        // Measured after the big file is written, so that building it inside the test does not
        // count as growth of the program.
        const qint64 before = residentKb();
        QVERIFY(before > 0);

        openWindowAndStartSession();
        QCOMPARE(LoadedStretch, 2);
        QCOMPARE(TempAnimations().size(), 1);
        // The temporary file holds exactly what follows the head, comment block included.
        QCOMPARE(QFileInfo(AniTempFile).size(), fileSize - HeadLength);
        QSignalSpy frames(w->fliAni, &AnimationPlayer::frameChanged);
        // Waits for a real frame, since memory measured before the player has read anything would
        // prove nothing.
        QVERIFY(frames.wait());
        // Far less than the animation: it is copied and played in pieces.
        const qint64 grownKb = residentKb() - before;
        // The limit is 20 MiB against an animation of 50 MiB, so holding it whole even once would
        // fail.
        QVERIFY2(grownKb < 20 * 1024, qPrintable(QStringLiteral("grew by %1 KiB").arg(grownKb)));
        QCOMPARE(f.messages.texts(), QStringList());
    }

    void anOddShowingTimeNeverBlocksTheUser_data()
    {
        QTest::addColumn<float>("seconds");
        QTest::addColumn<bool>("endsByItself");
        QTest::newRow("not a number: shown until the user moves on")
            << std::numeric_limits<float>::quiet_NaN() << false;
        QTest::newRow("infinity: shown until the user moves on")
            << std::numeric_limits<float>::infinity() << false;
        QTest::newRow("a negative time: over at the next tick") << -5.0f << true;
        QTest::newRow("minus infinity: over at the next tick")
            << -std::numeric_limits<float>::infinity() << true;
        QTest::newRow("zero: over at the next tick") << 0.0f << true;
    }
    void anOddShowingTimeNeverBlocksTheUser()
    {
        QFETCH(float, seconds);
        QFETCH(bool, endsByItself);
        // Only exercise 2 gets the odd time; its neighbours keep 20 seconds.
        for (int i = 1; i <= 3; ++i)
            QVERIFY(!WriteExercise(f.programDir, i, 100, i == 2 ? seconds : 20.0f).isEmpty());
        f.writeEarlierRun(WriteDir);
        const QByteArray records = FileBytes(RecordFileWritePath());
        const QByteArray log = FileBytes(AnswerLogPath());
        LoadSettings();
        // Two stretches per break are needed here, so that 3 can follow 2 within the same break.
        QCOMPARE(gSettings.NumStretches, 2);
        QCOMPARE(LoadStretchList(), 3);
        openWindowAndStartSession();
        QCOMPARE(LoadedStretch, 2);

        QSignalSpy ticks(w->tmrNext, &TimerControl::tick);
        // An hour is far beyond any ordinary showing time, so an exercise still on screen
        // afterwards has no end of its own.
        f.clock.advanceSeconds(3600);
        if (endsByItself) {
            QTRY_COMPARE(LoadedStretch, 3);
        } else {
            // Ticks keep coming and each returns: nothing waits or spins inside one.
            for (int i = 0; i < 3; ++i) {
                QVERIFY(ticks.wait());
                QVERIFY(!w->tmrNext->isInTick());
            }
            QCOMPARE(LoadedStretch, 2);
            QVERIFY(!w->session->waitingForEnd());
            // With no end by itself, the buttons must still work in both directions.
            QTest::mouseClick(w->cmdNext, Qt::LeftButton);
            QCOMPARE(LoadedStretch, 3);
            QTest::mouseClick(w->cmdPrev, Qt::LeftButton);
            QCOMPARE(LoadedStretch, 2);
        }
        // However the time behaved, Done has to end the break: the window state changes from 0 to
        // 1 and tmrPop is enabled again.
        QTest::mouseClick(w->cmdDone, Qt::LeftButton);
        QCOMPARE(w->WindowStateCode(), 1);
        QVERIFY(w->tmrPop->isEnabled());
        QCOMPARE(f.messages.texts(), QStringList());
        QCOMPARE(FileBytes(RecordFileWritePath()), records);
        // The break began by restoring the window: its one record, after the earlier run's.
        QCOMPARE(AppendedCodes(log, FileBytes(AnswerLogPath())), QList<qint16>{LogCode::Restored});
    }

    void aRecordFileOfOddLengthKeepsItsWholeRecords_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("interval");
        QTest::newRow("63 bytes: no record") << 63 << 0 << 30;
        // 1000 / 64 gives 15 whole records and 40 bytes over. Record 13 occupies bytes 832 to 895
        // and is therefore complete.
        QTest::newRow("1000 bytes: 15 records, the override of record 13 applies") << 1000 << 15 << 45;
        QTest::newRow("14 records and one byte: the override applies") << 14 * 64 + 1 << 14 << 45;
        // 895 bytes, one short of completing record 13, so its 45 is ignored and the interval
        // stays at the default of 30.
        QTest::newRow("13 records and 63 bytes: record 13 is cut, no override") << 13 * 64 + 63 << 13 << 30;
    }
    void aRecordFileOfOddLengthKeepsItsWholeRecords()
    {
        QFETCH(int, length);
        QFETCH(int, records);
        QFETCH(int, interval);
        std::array<QString, 65> written;
        for (int i = 0; i < 26; ++i)
            written[i] = QStringLiteral("record %1").arg(i);
        written[13] = QStringLiteral("45");
        const QString path = RecordFileWritePath();
        WriteRecordFile(path, written);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        bytes = bytes.left(length);
        // Brings the file to the exact length if it was shorter; after a cut there is nothing to
        // add.
        bytes.append(QByteArray(length - bytes.size(), '\x01'));
        QVERIFY(file.resize(0) && file.write(bytes) == length);
        // Closing flushes the buffered bytes, so that LoadSettings, which opens the file itself,
        // sees them all.
        file.close();

        LoadSettings();
        QCOMPARE(gSettings.Interval, int16_t(interval));
        // A record that is only partly there must read as empty and not as a fragment.
        for (int i = 0; i < 26; ++i)
            QCOMPARE(Stripped(DataRecords[i]), i < records ? Stripped(written[i]) : QString());
        SaveSettings(gSettings);
        const QByteArray saved = FileBytes(path);
        // Saving brings the file back to its full size, while the records that were whole keep
        // their bytes.
        QCOMPARE(saved.size(), RecordsWritten * RecordSize);
        QCOMPARE(saved.left(records * RecordSize), bytes.left(records * RecordSize));
    }

    void anOddIniFileIsReadAndKeptLineForLine_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("numStretches");
        QTest::addColumn<bool>("sound");

        // The length is explicit because the text contains zero bytes. It ends in a line break, so
        // whatever follows starts on a line of its own.
        const QByteArray junk("\x00\xff\xfe\x01[\x00]\x7f=\x00\r\xc3\xa9\x9b\n", 15);
        QTest::newRow("binary junk around the section")
            << junk + setupSection("40") + junk + "[Other]\n" + junk << 40 << 3 << false;
        // Also holds a second Interval, 12, after the first; 40 must win although junk lies
        // between them.
        QTest::newRow("binary junk in the section's lines")
            << "[Setup]\n" + junk + "Interval=40\n" + junk + setupSection("12").mid(8) << 40 << 3 << false;
        QTest::newRow("a line of a megabyte before the keys")
            << "[Setup]\nPadding=" + QByteArray(1 << 20, 'p') + "\n" + setupSection("25").mid(8) << 25 << 3
            << false;
        // A 7 followed by about a million nines must be held at 32767 and not wrap around.
        QTest::newRow("a value of a megabyte")
            << setupSection("7" + QByteArray(1 << 20, '9')) << 32767 << 3 << false;
        // There is no section to read, so the defaults apply: 30, 3 and sound on.
        QTest::newRow("a megabyte with no line break at all") << QByteArray(1 << 20, 'z') << 30 << 3 << true;
        QTest::newRow("duplicate keys: the first counts")
            << "[Setup]\nInterval=10\nInterval=20\nSound=Yes\n" + setupSection("50").mid(8) << 10 << 3
            << true;
        // The second header differs in case and still counts as the same section, so its 16 and 9
        // are ignored.
        QTest::newRow("duplicate sections: the first counts")
            << setupSection("15") + "[setup]\nInterval=16\nNumStretches=9\n"
            << 15 << 3 << false;
    }
    void anOddIniFileIsReadAndKeptLineForLine()
    {
        QFETCH(QByteArray, contents);
        QVERIFY(WriteBytes(IniPath, contents));
        LoadSettings();
        QTEST(int(gSettings.Interval), "interval");
        QTEST(int(gSettings.NumStretches), "numStretches");
        QTEST(gSettings.Sound != 0, "sound");

        // A save writes the six keys where they are; every other line stays.
        SettingsRecord changed = gSettings;
        // No row uses 41, so finding it later proves that the save took place.
        changed.Interval = 41;
        SaveSettings(changed);
        const QByteArray after = FileBytes(IniPath);
        // Builds the expected file from the original bytes by setting the same six keys, so the
        // comparison covers position, junk and line breaks as well as values.
        IniFile expected(contents);
        const auto yesNo = [](Flag v) { return v ? QStringLiteral("Yes") : QStringLiteral("No"); };
        expected.setValue(QStringLiteral("Setup"), QStringLiteral("Interval"), QStringLiteral("41"));
        expected.setValue(QStringLiteral("Setup"), QStringLiteral("NumStretches"),
                          QString::number(changed.NumStretches));
        expected.setValue(QStringLiteral("Setup"), QStringLiteral("CurrentStretch"),
                          QString::number(changed.CurrentStretch));
        expected.setValue(QStringLiteral("Setup"), QStringLiteral("Sound"), yesNo(changed.Sound));
        expected.setValue(QStringLiteral("Setup"), QStringLiteral("Warning"), yesNo(changed.Warning));
        expected.setValue(QStringLiteral("Setup"), QStringLiteral("WarningSound"),
                          yesNo(changed.WarningSound));
        QVERIFY(after == expected.contents());
        // A second check that does not rely on setValue: the lines are compared as raw bytes, and
        // since six keys are rewritten, at most six of the old lines may be gone.
        const QList<QByteArray> before = contents.split('\n');
        const QList<QByteArray> now = after.split('\n');
        qsizetype kept = 0;
        for (const QByteArray &line : before)
            kept += now.contains(line) ? 1 : 0;
        QVERIFY(kept >= before.size() - 6);
        QCOMPARE(IniFile(after).integer(QStringLiteral("Setup"), QStringLiteral("Interval"), 0), 41);
    }
};

QTEST_MAIN(TestContent)
#include "test_content.moc"
