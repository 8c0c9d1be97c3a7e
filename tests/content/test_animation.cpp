// Choosing the next exercise and putting it into the player, one temporary file at a time.
#include "content/animation.h"
#include "content/catalogue.h"
#include "exercisefixture.h"
#include "fakes.h"
#include "files.h"
#include "shell/error.h"
#include "shell/globals.h"
#include "shell/inifile.h"
#include "shell/settings.h"

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QtTest>
#include <unistd.h>

namespace {
// Records what the loading does to the player; the player must never play a file that is gone.
class FakeView final : public IStretchView
{
public:
    QString file;
    bool playing = false;
    int playback = 0;
    QString title;
    QString info;
    int focusCalls = 0;
    // Once set it stays set, so one check at the end of a test covers the earlier calls too.
    bool playedAMissingFile = false;
    void setPlaying(bool p) override
    {
        playing = p;
        // Looked up at the moment of the call, since the file may rightly be deleted later. The
        // path therefore has to arrive through setAnimationFile() before playing is switched on.
        if (p && !QFile::exists(file))
            playedAMissingFile = true;
    }
    void setAnimationFile(const QString &path) override { file = path; }
    void setPlaybackParameter(int p) override { playback = p; }
    void setTitle(const QString &t) override { title = t; }
    void setInfo(const QString &i) override { info = i; }
    void takeFocus() override { ++focusCalls; }
};
} // namespace

class TestAnimationLoading : public QObject
{
    Q_OBJECT

private:
    // One directory for the whole run. init() hands it to UseFreshProgramDir() before each test
    // and each data row.
    QTemporaryDir m_program;
    FakeClock m_clock;

    // Writes one exercise file for each number, then loads the list from what is on disk. The
    // playback value holds for the whole call, so a test that needs two different values calls
    // this twice.
    void useExercises(const QList<int> &numbers, int16_t playback = 100)
    {
        for (int n : numbers)
            QVERIFY(!WriteExercise(m_program.path(), n, playback).isEmpty());
        LoadStretchList();
    }

private slots:
    void init()
    {
        QVERIFY(m_program.isValid());
        UseFreshProgramDir(m_program.path());
    }

    // Runs after each test and each data row. overrideCursor() is null only when no override is
    // left, so a wait pointer that NextStretch() set and did not take back fails here.
    void cleanup() { QVERIFY(!QGuiApplication::overrideCursor()); }

    void nextStretchWalksTheCircle_data()
    {
        QTest::addColumn<QList<int>>("available");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("expected");
        QTest::newRow("forward to the neighbour") << QList<int>{1, 5, 20} << 1 << 1 << 5;
        QTest::newRow("forward past 20 wraps to 1") << QList<int>{1, 5, 20} << 20 << 1 << 1;
        QTest::newRow("back past 1 wraps to 20") << QList<int>{1, 5, 20} << 1 << -1 << 20;
        // Upwards from 4 the next entry is 17; 3 lies behind and would come only after the wrap.
        QTest::newRow("unavailable entries are skipped") << QList<int>{3, 17} << 4 << 1 << 17;
        // The search goes the whole circle from 7 and ends at 7 again. That is accepted because
        // LoadedStretch does not name it as playing.
        QTest::newRow("the only entry, not playing, comes again") << QList<int>{7} << 7 << 1 << 7;
        QTest::newRow("a current exercise of 0 starts from the beginning") << QList<int>{2, 9} << 0 << 1 << 2;
        // 99 lies above the circle of 1 to 20, so going back enters at the top and meets 9 before
        // 2.
        QTest::newRow("a current exercise of 99 going back starts from the end")
            << QList<int>{2, 9} << 99 << -1 << 9;
        QTest::newRow("a negative current exercise") << QList<int>{4} << -3 << 1 << 4;
    }
    void nextStretchWalksTheCircle()
    {
        // QFETCH needs the very type of the column, int here, so the narrowing to 16 bits waits
        // for the calls below.
        QFETCH(QList<int>, available);
        QFETCH(int, current);
        QFETCH(int, direction);
        QFETCH(int, expected);
        useExercises(available);
        gSettings.CurrentStretch = static_cast<int16_t>(current);
        const QString file = NextStretch(static_cast<int16_t>(direction));
        QCOMPARE(gSettings.CurrentStretch, expected);
        QVERIFY(QFile::exists(file));
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The returned file holds just the animation's bytes, without the rest of the exercise
        // file.
        QCOMPARE(f.readAll(), TestAnimation());
        // Every step is saved at once.
        QCOMPARE(IniFile::load(IniPath).integer(QStringLiteral("Setup"), QStringLiteral("CurrentStretch"), 0),
                 expected);
    }

    void theOnlyEntryAlreadyPlayingGivesNothing()
    {
        useExercises({7});
        gSettings.CurrentStretch = 7;
        // This sets the case apart from the row where the only entry comes again: 7 is now the
        // loaded exercise, so a full circle in either direction has nothing new to offer.
        LoadedStretch = 7;
        QVERIFY(NextStretch(1).isEmpty());
        QVERIFY(NextStretch(-1).isEmpty());
        QCOMPARE(gSettings.CurrentStretch, 7);
        QVERIFY(TemporaryAnimationFiles().isEmpty());
        // No step was taken, so nothing was saved either.
        QVERIFY(!QFile::exists(IniPath));
    }

    void anOwnExerciseIsCutOutOfTheUsersFile()
    {
        QTemporaryDir user;
        QVERIFY(user.isValid());
        UserDataDir = user.path();
        // Differs from the bundled animation by its ending, so the comparison below tells which of
        // the two files number 4 was read from.
        const QByteArray own = TestAnimation() + QByteArray("-own");
        const QString bundled = WriteExercise(m_program.path(), 4);
        const QString written = WriteExercise(user.path(), 4, 100, 20.0f, own);
        QVERIFY(!bundled.isEmpty() && !written.isEmpty());
        // The user's file has to be found under this lower-case name as well.
        const QString renamed = user.filePath(QStringLiteral("kintra04.dat"));
        QVERIFY(QFile::rename(written, renamed));
        // Loaded only now, when both files are in place and UserDataDir is set.
        LoadStretchList();

        gSettings.CurrentStretch = 3;
        const QString file = NextStretch(1);
        QCOMPARE(gSettings.CurrentStretch, 4);
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), own);
        // No player takes this file over, so the test removes it itself.
        QVERIFY(QFile::remove(file));
    }

    void aPlaybackOfZeroAndAVanishedFileAreNeverShown()
    {
        // Two calls, because the playback value is given per call: exercise 2 gets 0, exercises 3
        // and 4 get 100.
        useExercises({2}, 0);
        useExercises({3, 4});
        // The list was loaded while this file still existed, so the step itself has to pass over
        // it. From 1 it goes past 2 (playback 0) and 3 (no file) and stops at 4.
        QVERIFY(QFile::remove(StretchFilePath(3)));
        gSettings.CurrentStretch = 1;
        NextStretch(1);
        QCOMPARE(gSettings.CurrentStretch, 4);
    }

    void showingASecondExerciseDeletesTheFirstFile()
    {
        useExercises({1, 2});
        FakeView view;
        // Forward from 2 wraps to 1, so exercise 1 is the first one shown.
        gSettings.CurrentStretch = 2;
        const QString first = NextStretch(1);
        ShowStretch(view, m_clock, gSettings.CurrentStretch, first);
        QCOMPARE(LoadedStretch, 1);
        QCOMPARE(view.file, first);
        QVERIFY(view.playing);
        QCOMPARE(view.title, QStringLiteral("Exercise 1"));
        QCOMPARE(view.info, QStringLiteral("Instructions of exercise 1."));
        QCOMPARE(view.playback, 100);
        QCOMPARE(view.focusCalls, 1);

        const QString second = NextStretch(1);
        // The second animation is cut out while the first is still in the player, so for a moment
        // there are two files. ShowStretch() brings them back to one.
        QCOMPARE(TemporaryAnimationFiles().size(), 2);
        ShowStretch(view, m_clock, gSettings.CurrentStretch, second);
        QCOMPARE(LoadedStretch, 2);
        QCOMPARE(AniTempFile, second);
        QVERIFY(!QFile::exists(first));
        QCOMPARE(TemporaryAnimationFiles().size(), 1);
        // The player was switched to the new path before it was told to play, although the old
        // file is deleted in the same call.
        QVERIFY(!view.playedAMissingFile);
    }

    void showingTheSameIndexTwiceChangesNothingButTheTiming()
    {
        useExercises({1, 2});
        FakeView view;
        // With 1 and 2 available, a step forward from 20 wraps to 1. Setting 20 again further down
        // cuts out the same exercise a second time.
        gSettings.CurrentStretch = 20;
        const QString first = NextStretch(1);
        ShowStretch(view, m_clock, 1, first);
        // Moves the clock so that the start time compared below can only match if the second call
        // took it anew.
        m_clock.advanceSeconds(7);
        // A second extraction of the same exercise is not shown, and does not linger.
        gSettings.CurrentStretch = 20;
        const QString again = NextStretch(1);
        ShowStretch(view, m_clock, 1, again);
        // The player keeps the path it already had; the file deleted is the second one, not the
        // one being played.
        QCOMPARE(view.file, first);
        QCOMPARE(AniTempFile, first);
        QCOMPARE(AniStartTime, Timer(m_clock));
        QCOMPARE(TemporaryAnimationFiles().size(), 1);
    }

    void aMissingFileShowsNothingButTakesTheTime()
    {
        useExercises({1});
        FakeView view;
        m_clock.set(QTime(9, 0, 0));
        // This path was never created. ShowStretch() must leave LoadedStretch and the player
        // alone, yet still take the start time.
        ShowStretch(view, m_clock, 1, m_program.filePath(QStringLiteral("gone.tmp")));
        QCOMPARE(LoadedStretch, 0);
        QVERIFY(view.file.isEmpty());
        // Nine o'clock is 32400 seconds after midnight.
        QCOMPARE(AniStartTime, 9 * 3600.0);
    }

    void resetEmptiesThePlayerButKeepsTheFile()
    {
        useExercises({1});
        FakeView view;
        const QString file = NextStretch(1);
        ShowStretch(view, m_clock, gSettings.CurrentStretch, file);
        ResetAnimation(view);
        QCOMPARE(LoadedStretch, 0);
        QVERIFY(view.file.isEmpty());
        QVERIFY(!view.playing);
        // Resetting clears only the player and LoadedStretch; the animation stays on disk.
        QVERIFY(QFile::exists(file));
    }

    void aTemporaryDirectoryThatCannotTakeTheAnimationMovesNothingOn_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("TMPDIR names no directory") << "missing";
        QTest::newRow("TMPDIR names a file") << "file";
        QTest::newRow("TMPDIR names a read-only directory") << "read-only";
    }
    void aTemporaryDirectoryThatCannotTakeTheAnimationMovesNothingOn()
    {
        QFETCH(QString, kind);
        // The permission bits do not stop root from writing, so this row would not fail the way it
        // needs to.
        if (kind == u"read-only" && ::geteuid() == 0)
            QSKIP("root writes into a read-only directory");
        const QByteArray goodTemp = qgetenv("TMPDIR");
        const QString bad = m_program.filePath(QStringLiteral("bad-tmp"));
        // For "missing" neither branch runs and the path stays without anything behind it.
        if (kind == u"file") {
            QFile f(bad);
            QVERIFY(f.open(QIODevice::WriteOnly));
        } else if (kind == u"read-only") {
            QVERIFY(QDir().mkpath(bad));
            QVERIFY(QFile::setPermissions(bad, QFile::ReadOwner | QFile::ExeOwner));
        }
        // A failed check returns from the test at once, so a destructor puts TMPDIR back on every
        // way out. It also gives back the write permission, without which the directory could
        // spoil later use of m_program.
        struct RestoreTemp
        {
            QByteArray value;
            QString bad;
            ~RestoreTemp()
            {
                qputenv("TMPDIR", value);
                QFile::setPermissions(bad, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            }
        } restore{goodTemp, bad};
        useExercises({1, 2});
        gSettings.CurrentStretch = 1;
        // Saved before the failure, so there is a settings file to compare byte for byte
        // afterwards.
        SaveSettings(gSettings);
        const QByteArray ini = readFile(IniPath);
        FakeMessages messages;

        // Switched only after the preparation, so that NextStretch() alone meets the bad
        // directory.
        qputenv("TMPDIR", QFile::encodeName(bad));
        QCOMPARE(NextStretch(1, nullptr, &messages), QString());
        // The number moves on only when the animation could be written: it is still 1, in memory
        // and in the settings file.
        QCOMPARE(gSettings.CurrentStretch, int16_t(1));
        QCOMPARE(readFile(IniPath), ini);
        QCOMPARE(messages.shown.size(), 1);
        QVERIFY2(messages.shown[0].text.contains(bad), qPrintable(messages.shown[0].text));
        QCOMPARE(messages.shown[0].icon, MessageIcon::Exclamation);
        QVERIFY(!QGuiApplication::overrideCursor());
        // Told once: every later exercise would say the same.
        QCOMPARE(NextStretch(1, nullptr, &messages), QString());
        QCOMPARE(NextStretch(-1, nullptr, &messages), QString());
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(gSettings.CurrentStretch, int16_t(1));

        qputenv("TMPDIR", goodTemp);
        // A success moves on to 2 and also ends the silence about the failure, which the last step
        // relies on.
        const QString file = NextStretch(1, nullptr, &messages);
        QVERIFY(QFileInfo(file).isFile());
        QCOMPARE(gSettings.CurrentStretch, int16_t(2));
        QFile::remove(file);
        // Once it worked again, a new failure is worth a new message.
        qputenv("TMPDIR", QFile::encodeName(bad));
        QCOMPARE(NextStretch(1, nullptr, &messages), QString());
        QCOMPARE(messages.shown.size(), 2);
        QCOMPARE(gSettings.CurrentStretch, int16_t(2));
    }

    void aFailedSaveRestoresThePointer()
    {
        useExercises({1, 2});
        QFile blocker(m_program.filePath(QStringLiteral("blocker")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // A directory that is a regular file cannot be written, not even by root.
        IniPath = blocker.fileName() + QStringLiteral("/Kinetra.INI");
        // Called without a place for the failure text, NextStretch() throws. The wait pointer has
        // to be gone although the function is left by an exception.
        QVERIFY_THROWS_EXCEPTION(KinetraError, NextStretch(1));
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void aFailedSaveCanBeLeftToTheCaller()
    {
        useExercises({1, 2});
        QFile blocker(m_program.filePath(QStringLiteral("blocker")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        IniPath = blocker.fileName() + QStringLiteral("/Kinetra.INI");
        gSettings.CurrentStretch = 1;
        QString failure;
        // The same blocked path as in the test before, but with a string to take the failure: now
        // nothing is thrown and the file name is still returned.
        const QString file = NextStretch(1, &failure);
        // The exercise is made current and cut out; only the save is missing.
        QCOMPARE(gSettings.CurrentStretch, 2);
        QVERIFY(QFile::exists(file));
        // The caller gets a text that names the settings file which could not be written.
        QVERIFY2(failure.contains(IniPath), qPrintable(failure));
        QVERIFY(!QGuiApplication::overrideCursor());
        // It was never handed to a player, so it is removed here.
        QFile::remove(file);
    }
};

// This main creates a GUI application, which the override cursor checked in cleanup() needs.
QTEST_MAIN(TestAnimationLoading)
#include "test_animation.moc"
