// The [Desktop] section: defaults for what is missing or not understood, minutes
// brought within the range the preferences allow, traced in diagnostic mode; and a save
// that writes only what changed and leaves [Setup] byte for byte.
#include "content/programstate.h"
#include "diskfull.h"
#include "files.h"
#include "shell/desktopsettings.h"
#include "shell/error.h"
#include "shell/globals.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

// Lets Qt Test carry the settings in a data column and QFETCH take them out again. It has to stand
// outside any namespace.
Q_DECLARE_METATYPE(DesktopSettings)

namespace {
// The lines end in CRLF so that a save which rewrote line endings, or any other byte of this
// section, would fail the comparisons.
const QByteArray SetupSection = "[Setup]\r\nInterval=45\r\nNumStretches=4\r\nCurrentStretch=7\r\n"
                                "Sound=No\r\nWarning=No\r\nWarningSound=Yes\r\n";

// The key each diagnostic trace of the settings names, in the order traced.
QStringList tracedKeys;
// The full messages, filled alongside tracedKeys. Both are globals because a Qt message handler is
// a plain function with no object to keep them in; a test clears the list it is about to compare.
QStringList traces;

// Takes the place of Qt's message handler while a test loads settings. Messages of other
// categories are dropped, not passed on.
void captureTrace(QtMsgType, const QMessageLogContext &context, const QString &message)
{
    static const QRegularExpression desktopKey(QStringLiteral("^\\[Desktop\\] (\\w+)="));
    if (qstrcmp(context.category, "kinetra.trace") != 0)
        return;
    traces << message;
    const auto match = desktopKey.match(message);
    // A trace of another form is kept whole, so an unexpected message makes the comparison fail
    // instead of going unseen.
    tracedKeys << (match.hasMatch() ? match.captured(1) : message);
}

// Starts from the defaults and applies the change, so a row states just the settings in which it
// differs from them.
DesktopSettings with(const std::function<void(DesktopSettings &)> &change)
{
    DesktopSettings s;
    change(s);
    return s;
}
} // namespace

// The tests work on the program's globals IniPath, gDesktop and DebugMode, and init puts them back
// to a known start before each test and data row.
class TestDesktopSettings : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    void init()
    {
        // The tests of failed saves expect gDesktop to hold the defaults afterwards, so values
        // left by an earlier row must be gone.
        ResetProgramState();
        QVERIFY(m_dir.isValid());
        IniPath = m_dir.filePath(QStringLiteral("Kinetra.INI"));
        // Two removals, because the path may hold a file or, after unreadableFileIsNotReplaced, a
        // directory, which the first call does not delete.
        QFile::remove(IniPath);
        QDir(IniPath).removeRecursively();
    }

    void load_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<DesktopSettings>("expected");
        // The keys whose value diagnostic mode says was not taken as written.
        QTest::addColumn<QStringList>("traced");
        // A null array stands for no file at all; load then writes nothing.
        QTest::newRow("no file: the defaults") << QByteArray() << DesktopSettings() << QStringList();
        QTest::newRow("no [Desktop] section: the defaults")
            << SetupSection << DesktopSettings() << QStringList();
        // The values stand in the order natural breaks, their minutes, do not disturb, its
        // minutes, no prompt at wake. NoticeBeforeBreakSeconds is left out and keeps its default.
        QTest::newRow("every key set")
            << QByteArray("[Desktop]\nNaturalBreaks=Yes\nNaturalBreakMinutes=12\nDoNotDisturb=No\n"
                          "DoNotDisturbMaxMinutes=90\nNoPromptAtWake=No\n")
            << DesktopSettings{true, 12, false, 90, false} << QStringList();
        QTest::newRow("a notice 30 seconds before the break")
            << QByteArray("[Desktop]\nNoticeBeforeBreakSeconds=30\n")
            << with([](DesktopSettings &s) { s.NoticeBeforeBreakSeconds = 30; }) << QStringList();
        // The notice has its own limit of 3600 seconds, apart from the 999 of the minutes.
        QTest::newRow("a notice of more than an hour: an hour")
            << QByteArray("[Desktop]\nNoticeBeforeBreakSeconds=5000\n")
            << with([](DesktopSettings &s) { s.NoticeBeforeBreakSeconds = 3600; })
            << QStringList{QStringLiteral("NoticeBeforeBreakSeconds")};
        // The result equals the default, yet the key is traced, because the value written was not
        // the one used.
        QTest::newRow("a notice of less than no time: none")
            << QByteArray("[Desktop]\nNoticeBeforeBreakSeconds=-5\n") << DesktopSettings()
            << QStringList{QStringLiteral("NoticeBeforeBreakSeconds")};
        QTest::newRow("names and flags without regard to case")
            << QByteArray("[desktop]\nnaturalbreaks=yes\nnopromptatwake=NO\n")
            << with([](DesktopSettings &s) {
                   s.NaturalBreaks = true;
                   s.NoPromptAtWake = false;
               })
            << QStringList();
        // An empty value is present but not understood, so it is traced; a key that is missing
        // altogether is not.
        QTest::newRow("a flag that is neither Yes nor No keeps its default")
            << QByteArray("[Desktop]\nNaturalBreaks=Yes please\nDoNotDisturb=maybe\nNoPromptAtWake=\n")
            << DesktopSettings() << QStringList{"NaturalBreaks", "DoNotDisturb", "NoPromptAtWake"};
        QTest::newRow("a word that only begins with Yes is not Yes")
            << QByteArray("[Desktop]\nNaturalBreaks=Yesterday\n") << DesktopSettings()
            << QStringList{"NaturalBreaks"};
        // A semicolon after a value starts no comment: the whole of "No ;x" is the value, and that
        // is no flag.
        QTest::newRow("No followed by a comment is not understood and keeps Yes")
            << QByteArray("[Desktop]\nDoNotDisturb=No ;x\n") << DesktopSettings()
            << QStringList{"DoNotDisturb"};
        QTest::newRow("No followed by more words is not understood and keeps Yes")
            << QByteArray("[Desktop]\nDoNotDisturb=No thanks\n") << DesktopSettings()
            << QStringList{"DoNotDisturb"};
        QTest::newRow("true and false in any case are Yes and No")
            << QByteArray("[Desktop]\nNaturalBreaks=True\nDoNotDisturb=false\nNoPromptAtWake=FALSE\n")
            << with([](DesktopSettings &s) {
                   s.NaturalBreaks = true;
                   s.DoNotDisturb = false;
                   s.NoPromptAtWake = false;
               })
            << QStringList();
        // Spaces around a value do not count, so " 0 " is still No.
        QTest::newRow("1 and 0 are Yes and No")
            << QByteArray("[Desktop]\nNaturalBreaks=1\nDoNotDisturb=0\nNoPromptAtWake= 0 \n")
            << with([](DesktopSettings &s) {
                   s.NaturalBreaks = true;
                   s.DoNotDisturb = false;
                   s.NoPromptAtWake = false;
               })
            << QStringList();
        // The text has to be exactly 1 or 0. "00" is no flag, although minutes written "000" are
        // read as a number.
        QTest::newRow("other numbers are no flag")
            << QByteArray("[Desktop]\nNaturalBreaks=2\nDoNotDisturb=00\n") << DesktopSettings()
            << QStringList{"NaturalBreaks", "DoNotDisturb"};
        // Without a number there is nothing to bring into range, so the default is used, not the
        // lowest value.
        QTest::newRow("minutes with no number keep their default")
            << QByteArray("[Desktop]\nNaturalBreakMinutes=abc\nDoNotDisturbMaxMinutes=\n")
            << DesktopSettings() << QStringList{"NaturalBreakMinutes", "DoNotDisturbMaxMinutes"};
        // Zero is a number outside the range, so it is raised to 1 instead of giving way to the
        // default.
        QTest::newRow("zero minutes are one minute")
            << QByteArray("[Desktop]\nNaturalBreakMinutes=0\nDoNotDisturbMaxMinutes=000\n")
            << with([](DesktopSettings &s) {
                   s.NaturalBreakMinutes = 1;
                   s.DoNotDisturbMaxMinutes = 1;
               })
            << QStringList{"NaturalBreakMinutes", "DoNotDisturbMaxMinutes"};
        QTest::newRow("negative minutes are one minute and minutes above 999 are 999")
            << QByteArray("[Desktop]\nNaturalBreakMinutes=-3\nDoNotDisturbMaxMinutes=1000\n")
            << with([](DesktopSettings &s) {
                   s.NaturalBreakMinutes = 1;
                   s.DoNotDisturbMaxMinutes = DesktopMinutesLimit;
               })
            << QStringList{"NaturalBreakMinutes", "DoNotDisturbMaxMinutes"};
        // The zeros neither make the number octal, so 00010 is 10 and not 8, nor use up a limit on
        // digits. The result is in range, so nothing is traced.
        QTest::newRow("minutes with leading zeros are read whole")
            << QByteArray("[Desktop]\nNaturalBreakMinutes=00010\nDoNotDisturbMaxMinutes=0000000090\n")
            << with([](DesktopSettings &s) {
                   s.NaturalBreakMinutes = 10;
                   s.DoNotDisturbMaxMinutes = 90;
               })
            << QStringList();
        QTest::newRow("01000 minutes are a thousand, brought down to 999")
            << QByteArray("[Desktop]\nNaturalBreakMinutes=01000\n")
            << with([](DesktopSettings &s) { s.NaturalBreakMinutes = DesktopMinutesLimit; })
            << QStringList{"NaturalBreakMinutes"};
        // A number too long for any integer type must still count as too big: it may neither wrap
        // around nor be taken for no number.
        QTest::newRow("five digits and a number too big for 64 bits are 999")
            << QByteArray(
                   "[Desktop]\nNaturalBreakMinutes=12345\nDoNotDisturbMaxMinutes=123456789012345678901234\n")
            << with([](DesktopSettings &s) {
                   s.NaturalBreakMinutes = DesktopMinutesLimit;
                   s.DoNotDisturbMaxMinutes = DesktopMinutesLimit;
               })
            << QStringList{"NaturalBreakMinutes", "DoNotDisturbMaxMinutes"};
        // Minutes are more lenient than flags: the words after the number are ignored without a
        // trace, while "No thanks" is not understood.
        QTest::newRow("minutes: the leading number counts")
            << QByteArray("[Desktop]\nNaturalBreakMinutes= 7 minutes\n")
            << with([](DesktopSettings &s) { s.NaturalBreakMinutes = 7; }) << QStringList();
        // The mark's three bytes come before the bracket; if they were taken as part of the line,
        // the section header would not be recognised and its keys would be lost.
        QTest::newRow("a byte order mark before [Desktop] hides none of it")
            << QByteArray("\xef\xbb\xbf[Desktop]\r\nNaturalBreaks=Yes\r\nNaturalBreakMinutes=20\r\n")
            << with([](DesktopSettings &s) {
                   s.NaturalBreaks = true;
                   s.NaturalBreakMinutes = 20;
               })
            << QStringList();
        QTest::newRow("keys in [Setup] are not desktop settings")
            << QByteArray("[Setup]\nNaturalBreaks=Yes\n") << DesktopSettings() << QStringList();
    }

    void load()
    {
        QFETCH(QByteArray, file);
        QFETCH(DesktopSettings, expected);
        QFETCH(QStringList, traced);
        // Tests for null and not for empty, since it is the null array that means no file.
        if (!file.isNull())
            writeFile(IniPath, file);
        // Diagnostic mode may change what is traced but never the settings, so both runs are held
        // to the same result.
        for (const bool debugMode : {false, true}) {
            // No row expects 333, so a load that left an earlier value standing, instead of
            // starting from the defaults, would be found out.
            gDesktop = with([](DesktopSettings &s) { s.NaturalBreakMinutes = 333; });
            DebugMode = debugMode;
            tracedKeys.clear();
            const QtMessageHandler previous = qInstallMessageHandler(captureTrace);
            LoadDesktopSettings();
            // The handler and the mode are put back before the first comparison, because a failed
            // QCOMPARE returns at once and would leave them set for the tests that follow.
            qInstallMessageHandler(previous);
            DebugMode = false;
            QCOMPARE(gDesktop, expected);
            QCOMPARE(tracedKeys, debugMode ? traced : QStringList());
            // What the program uses is what a plain read of the file gives.
            QCOMPARE(ReadDesktopSettings(IniPath), expected);
        }
    }

    void aTraceNamesTheValueAndWhatIsUsed_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("trace");
        // The trace quotes the value as it stands in the file, including the " ;x".
        QTest::newRow("a flag not understood and its default")
            << QByteArray("DoNotDisturb=No ;x")
            << QStringLiteral("[Desktop] DoNotDisturb=No ;x is not understood, Yes used");
        QTest::newRow("minutes not understood and their default")
            << QByteArray("NaturalBreakMinutes=ten")
            << QStringLiteral("[Desktop] NaturalBreakMinutes=ten is not understood, 5 used");
        // A value out of range has its own wording, which names the range as well as the value
        // used.
        QTest::newRow("minutes brought down to the most the preferences allow")
            << QByteArray("DoNotDisturbMaxMinutes=12345")
            << QStringLiteral("[Desktop] DoNotDisturbMaxMinutes=12345 is outside 1 to 999, 999 used");
    }

    void aTraceNamesTheValueAndWhatIsUsed()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, trace);
        writeFile(IniPath, SetupSection + "[Desktop]\r\n" + line + "\r\n");
        DebugMode = true;
        traces.clear();
        const QtMessageHandler previous = qInstallMessageHandler(captureTrace);
        LoadDesktopSettings();
        // A save reads the file again but has said it once already.
        SaveDesktopSettings(gDesktop);
        qInstallMessageHandler(previous);
        DebugMode = false;
        // One entry for a load and a save together, so a second trace from the save would fail
        // here.
        QCOMPARE(traces, QStringList{trace});
    }

    void save_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<DesktopSettings>("settings");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("the defaults into a file without the section: no write")
            << SetupSection << DesktopSettings() << SetupSection;
        // "<unreadable>" is what readFile is expected to give when there is no file, so this row
        // checks that none was made.
        QTest::newRow("no file and the defaults: no file is made")
            << QByteArray() << DesktopSettings() << QByteArray("<unreadable>");
        // The new section is set off by an empty line and takes the file's CRLF endings. Settings
        // still at their defaults are not written.
        QTest::newRow("one change adds one key in a new section")
            << SetupSection << with([](DesktopSettings &s) { s.NaturalBreaks = true; })
            << SetupSection + "\r\n[Desktop]\r\nNaturalBreaks=Yes\r\n";
        // "garbage" reads as the default Yes, and the settings saved also say Yes, so that line
        // counts as unchanged and keeps its text.
        QTest::newRow("a change in place; the other lines stay as they were")
            << SetupSection + "[Desktop]\r\n; mine\r\nNaturalBreakMinutes=9\r\nDoNotDisturb=garbage\r\n"
            << with([](DesktopSettings &s) { s.NaturalBreakMinutes = 20; })
            << SetupSection + "[Desktop]\r\n; mine\r\nNaturalBreakMinutes=20\r\nDoNotDisturb=garbage\r\n";
        // A new file gets plain line feeds, and the notice, which is still at its default, gets no
        // key.
        QTest::newRow("every setting changed")
            << QByteArray() << DesktopSettings{true, 15, false, 30, false}
            << QByteArray("[Desktop]\nNaturalBreaks=Yes\nNaturalBreakMinutes=15\nDoNotDisturb=No\n"
                          "DoNotDisturbMaxMinutes=30\nNoPromptAtWake=No\n");
    }

    void save()
    {
        QFETCH(QByteArray, before);
        QFETCH(DesktopSettings, settings);
        QFETCH(QByteArray, after);
        if (!before.isNull())
            writeFile(IniPath, before);
        // Taken after the file is prepared and before the save, to tell no write from a write of
        // the same bytes.
        const QDateTime written = QFileInfo(IniPath).lastModified();
        SaveDesktopSettings(settings);
        QCOMPARE(readFile(IniPath), after);
        // A save also makes the settings the ones the program uses.
        QCOMPARE(gDesktop, settings);
        // Equal contents alone would not show that the write was left out; the unchanged time
        // does. The row without a file does not come here, since its two columns differ.
        if (before == after)
            QCOMPARE(QFileInfo(IniPath).lastModified(), written);
        // What was written reads back.
        QCOMPARE(ReadDesktopSettings(IniPath), settings);
        // Nothing is left beside the file.
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden).size(),
                 after == "<unreadable>" ? 0 : 1);
    }

    void unreadableFileIsNotReplaced()
    {
        // A directory in the file's place cannot be read, even by root.
        QVERIFY(QDir().mkpath(IniPath));
        // The change needs a write, and the save must give up when it cannot read what is there,
        // or it would put a file holding its own key alone in place of the old contents.
        QVERIFY_THROWS_EXCEPTION(
            KinetraError, SaveDesktopSettings(with([](DesktopSettings &s) { s.NaturalBreaks = true; })));
        QVERIFY(QFileInfo(IniPath).isDir());
        // A failed save must not change the settings in memory either, or the program would run on
        // values the file does not hold.
        QCOMPARE(gDesktop, DesktopSettings());
    }

    void failedWriteLeavesTheFile()
    {
        writeFile(IniPath, SetupSection);
        {
            // The block ends the life of this object before the checks below read the file and
            // list the directory.
            const DiskFull full;
            QVERIFY_THROWS_EXCEPTION(
                KinetraError, SaveDesktopSettings(with([](DesktopSettings &s) { s.DoNotDisturb = false; })));
        }
        QCOMPARE(readFile(IniPath), SetupSection);
        // Just the settings file itself: a failed write leaves no temporary file behind.
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
        QCOMPARE(gDesktop, DesktopSettings());
    }

    // A pause is kept as two UTC times; a value the program cannot read is no pause.
    void thePauseIsKeptAsTwoTimes_data()
    {
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<bool>("paused");
        QTest::addColumn<qint64>("since");
        QTest::addColumn<qint64>("until");
        // The start shared by the rows with a pause, in seconds since the epoch, as the setting
        // holds its times.
        const qint64 nine = QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC).toSecsSinceEpoch();
        QTest::newRow("no keys: no pause") << QByteArray() << false << qint64(0) << qint64(0);
        // From 09:00 to 10:30 is 90 minutes, which is 5400 seconds.
        QTest::newRow("until a time")
            << QByteArray("PausedSince=2026-03-02T09:00:00Z\r\nPausedUntil=2026-03-02T10:30:00Z\r\n") << true
            << nine << nine + 5400;
        // An end of 0 in a pause means until resumed; the word for it in the file is read in any
        // case.
        QTest::newRow("until resumed, in any case")
            << QByteArray("PausedSince=2026-03-02T09:00:00Z\r\nPausedUntil=resume\r\n") << true << nine
            << qint64(0);
        // 10:00 at one hour ahead of UTC is 09:00 UTC, the same moment as in the rows above.
        QTest::newRow("an offset other than UTC")
            << QByteArray("PausedSince=2026-03-02T10:00:00+01:00\r\nPausedUntil=Resume\r\n") << true << nine
            << qint64(0);
        QTest::newRow("emptied keys: no pause")
            << QByteArray("PausedSince=\r\nPausedUntil=\r\n") << false << qint64(0) << qint64(0);
        // The pause is dropped as a whole: the start is not kept either, although it can be read.
        QTest::newRow("an end before the start: no pause")
            << QByteArray("PausedSince=2026-03-02T09:00:00Z\r\nPausedUntil=2026-03-02T08:00:00Z\r\n") << false
            << qint64(0) << qint64(0);
        QTest::newRow("no start: no pause")
            << QByteArray("PausedUntil=Resume\r\n") << false << qint64(0) << qint64(0);
        QTest::newRow("a start that is no time: no pause")
            << QByteArray("PausedSince=soon\r\nPausedUntil=Resume\r\n") << false << qint64(0) << qint64(0);
    }
    void thePauseIsKeptAsTwoTimes()
    {
        QFETCH(QByteArray, lines);
        QFETCH(bool, paused);
        QFETCH(qint64, since);
        QFETCH(qint64, until);
        // The DoNotDisturb line differs from its default, so the check at the end can tell whether
        // saving a pause disturbed it.
        writeFile(IniPath, SetupSection + "[Desktop]\r\nDoNotDisturb=No\r\n" + lines);
        const PauseSetting read = ReadPauseSetting();
        QCOMPARE(read, (PauseSetting{paused, since, until}));
        // Written back, it reads the same, and nothing else of the file changes.
        const QByteArray before = readFile(IniPath);
        // Saving what was just read must not rewrite the text in a standard form: the lower-case
        // "resume", the +01:00 offset and even the unreadable "soon" stay as they were.
        SavePauseSetting(read);
        QCOMPARE(readFile(IniPath), before);
        // Now a real change: a pause from 1000 seconds after the epoch, 00:16:40 UTC on its first
        // day, with no set end.
        SavePauseSetting(PauseSetting{true, 1000, 0});
        QCOMPARE(ReadPauseSetting(), (PauseSetting{true, 1000, 0}));
        // A default PauseSetting is no pause, and saving it has to undo whatever the row and the
        // line above put in the file.
        SavePauseSetting(PauseSetting{});
        QCOMPARE(ReadPauseSetting(), PauseSetting{});
        QVERIFY(!ReadDesktopSettings(IniPath).DoNotDisturb);
        QVERIFY(readFile(IniPath).startsWith(SetupSection));
    }
};

// Runs without a display, since none of these tests needs a window.
QTEST_GUILESS_MAIN(TestDesktopSettings)
#include "test_desktopsettings.moc"
