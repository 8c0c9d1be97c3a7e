// The [Desktop] section: defaults for what is missing or unreadable, and a save
// that writes only what changed and leaves [Setup] byte for byte.
#include "content/programstate.h"
#include "diskfull.h"
#include "files.h"
#include "shell/desktopsettings.h"
#include "shell/error.h"
#include "shell/globals.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

Q_DECLARE_METATYPE(DesktopSettings)

namespace {
const QByteArray SetupSection = "[Setup]\r\nInterval=45\r\nNumStretches=4\r\nCurrentStretch=7\r\n"
                                "Sound=No\r\nWarning=No\r\nWarningSound=Yes\r\n";

DesktopSettings with(std::function<void(DesktopSettings &)> change)
{
    DesktopSettings s;
    change(s);
    return s;
}
} // namespace

class TestDesktopSettings : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    void init()
    {
        ResetProgramState();
        QVERIFY(m_dir.isValid());
        IniPath = m_dir.filePath(QStringLiteral("Kinetra.INI"));
        QFile::remove(IniPath);
        QDir(IniPath).removeRecursively();
    }

    void load_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<DesktopSettings>("expected");
        QTest::newRow("no file: the defaults") << QByteArray() << DesktopSettings();
        QTest::newRow("no [Desktop] section: the defaults") << SetupSection << DesktopSettings();
        QTest::newRow("every key set")
            << QByteArray("[Desktop]\nNaturalBreaks=Yes\nNaturalBreakMinutes=12\nDoNotDisturb=No\n"
                          "DoNotDisturbMaxMinutes=90\nNoPromptAtWake=No\n")
            << DesktopSettings{true, 12, false, 90, false};
        QTest::newRow("names and flags without regard to case")
            << QByteArray("[desktop]\nnaturalbreaks=yes\nnopromptatwake=NO\n")
            << with([](DesktopSettings &s) {
                   s.NaturalBreaks = true;
                   s.NoPromptAtWake = false;
               });
        QTest::newRow("a flag that is neither Yes nor No keeps its default")
            << QByteArray("[Desktop]\nNaturalBreaks=1\nDoNotDisturb=maybe\nNoPromptAtWake=\n")
            << DesktopSettings();
        QTest::newRow("minutes with no number or zero keep their default")
            << QByteArray("[Desktop]\nNaturalBreakMinutes=abc\nDoNotDisturbMaxMinutes=0\n")
            << DesktopSettings();
        QTest::newRow("negative minutes and minutes above 999 keep their default")
            << QByteArray("[Desktop]\nNaturalBreakMinutes=-3\nDoNotDisturbMaxMinutes=1000\n")
            << DesktopSettings();
        QTest::newRow("minutes: the leading number counts")
            << QByteArray("[Desktop]\nNaturalBreakMinutes= 7 minutes\n")
            << with([](DesktopSettings &s) { s.NaturalBreakMinutes = 7; });
        QTest::newRow("keys in [Setup] are not desktop settings")
            << QByteArray("[Setup]\nNaturalBreaks=Yes\n") << DesktopSettings();
    }

    void load()
    {
        QFETCH(QByteArray, file);
        QFETCH(DesktopSettings, expected);
        if (!file.isNull())
            writeFile(IniPath, file);
        gDesktop = with([](DesktopSettings &s) { s.NaturalBreakMinutes = 333; });
        LoadDesktopSettings();
        QCOMPARE(gDesktop, expected);
    }

    void save_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<DesktopSettings>("settings");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("the defaults into a file without the section: no write")
            << SetupSection << DesktopSettings() << SetupSection;
        QTest::newRow("no file and the defaults: no file is made")
            << QByteArray() << DesktopSettings() << QByteArray("<unreadable>");
        QTest::newRow("one change adds one key in a new section")
            << SetupSection << with([](DesktopSettings &s) { s.NaturalBreaks = true; })
            << SetupSection + "\r\n[Desktop]\r\nNaturalBreaks=Yes\r\n";
        QTest::newRow("a change in place; the other lines stay as they were")
            << SetupSection + "[Desktop]\r\n; mine\r\nNaturalBreakMinutes=9\r\nDoNotDisturb=garbage\r\n"
            << with([](DesktopSettings &s) { s.NaturalBreakMinutes = 20; })
            << SetupSection + "[Desktop]\r\n; mine\r\nNaturalBreakMinutes=20\r\nDoNotDisturb=garbage\r\n";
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
        const QDateTime written = QFileInfo(IniPath).lastModified();
        SaveDesktopSettings(settings);
        QCOMPARE(readFile(IniPath), after);
        QCOMPARE(gDesktop, settings);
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
        QVERIFY_THROWS_EXCEPTION(
            KinetraError, SaveDesktopSettings(with([](DesktopSettings &s) { s.NaturalBreaks = true; })));
        QVERIFY(QFileInfo(IniPath).isDir());
        QCOMPARE(gDesktop, DesktopSettings());
    }

    void failedWriteLeavesTheFile()
    {
        writeFile(IniPath, SetupSection);
        {
            const DiskFull full;
            QVERIFY_THROWS_EXCEPTION(
                KinetraError, SaveDesktopSettings(with([](DesktopSettings &s) { s.DoNotDisturb = false; })));
        }
        QCOMPARE(readFile(IniPath), SetupSection);
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
        QCOMPARE(gDesktop, DesktopSettings());
    }
};

QTEST_GUILESS_MAIN(TestDesktopSettings)
#include "test_desktopsettings.moc"
