// What the fault tests share: a program, configuration and data directory of
// their own for each test function, the globals as the start-up leaves them,
// the bytes of files to compare, and the messages the user would have been shown.
#pragma once

#include "app/startup.h"
#include "content/animation.h"
#include "content/answerlog.h"
#include "content/catalogue.h"
#include "content/programstate.h"
#include "controls/animationplayer.h"
#include "exercisefixture.h"
#include "fakes.h"
#include "forms/frmmainmenu.h"
#include "logrecords.h"
#include "modal.h"
#include "shell/globals.h"
#include "shell/inifile.h"
#include "shell/settings.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QTimer>

// The root of this test's scratch space (the test runner's fresh directory).
inline QString FaultRoot()
{
    const QString root = qEnvironmentVariable("KINETRA_TEST_ROOT");
    return root.isEmpty() ? QDir::tempPath() : root;
}

// The whole file, or a marker that cannot be a file's contents when there is none.
inline QByteArray FileBytes(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArrayLiteral("<no file>");
    return f.readAll();
}

inline bool WriteBytes(const QString &path, const QByteArray &data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size() && f.flush();
}

inline QStringList TempAnimations()
{
    return QDir(QDir::tempPath()).entryList({QStringLiteral("KNT*.tmp")}, QDir::Files);
}

// Closing the main window ends the program: QCoreApplication::exit() with no loop
// running makes every later exec() return at once. A short run of the main loop
// takes that back, so that the next test's forms can be modal again.
inline void CloseMainWindow(frmMainMenu *&w)
{
    if (!w)
        return;
    w->close();
    delete w;
    w = nullptr;
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

// Fresh directories and globals, as the start-up leaves them before the forms load.
class FaultFixture
{
public:
    QString programDir;
    QString configDir;
    QString dataDir;
    FakeClock clock{QDateTime(QDate(2026, 3, 2), QTime(10, 0, 0))};
    FakeSound sound;
    FakeDesktop desktop;
    FakeDisplay display;
    FakeMessages messages;

    Services services() { return Services{&clock, &sound, &desktop, &display, &messages}; }

    void setUp(const QString &name)
    {
        const QDir root(QDir(FaultRoot()).filePath(QStringLiteral("cases/") + name));
        QDir(root.path()).removeRecursively();
        programDir = root.filePath(QStringLiteral("program"));
        configDir = qEnvironmentVariable("XDG_CONFIG_HOME");
        dataDir = qEnvironmentVariable("XDG_DATA_HOME");
        QVERIFY(QDir().mkpath(programDir));
        for (const QString &dir : {configDir, dataDir}) {
            if (QFileInfo(dir).isDir())
                QDir(dir).removeRecursively();
            else
                QFile::remove(dir);
        }
        QVERIFY(QDir().mkpath(configDir));
        QVERIFY(QDir().mkpath(dataDir));
        QVERIFY(QDir().mkpath(QDir::tempPath()));
        messages = FakeMessages();
        for (const QString &f : TempAnimations())
            QFile::remove(QDir(QDir::tempPath()).filePath(f));
        resetGlobals();
    }

    // What the start-up does before it loads the settings and the catalogue.
    void resetGlobals()
    {
        ResetProgramState();
        NextTimerArmed = true;
        ProgramDir = programDir;
        WriteDir = ChooseWriteDir(programDir);
        IniPath = QDir(configDir).filePath(INI_NAME);
    }

    // Settings, record file and log as an earlier run left them.
    void writeEarlierRun(const QString &writeDir)
    {
        QVERIFY(WriteBytes(IniPath, "[Desktop]\nWallpaper=none\n\n[Setup]\nInterval=45\nNumStretches=2\n"
                                    "CurrentStretch=1\nSound=No\nWarning=No\nWarningSound=Yes\n"));
        std::array<QString, 65> records;
        records[0] = QStringLiteral("Publisher line");
        records[5] = QStringLiteral("kept as it was");
        WriteRecordFile(QDir(writeDir).filePath(RECORD_FILE), records);
        QVERIFY(
            WriteBytes(QDir(writeDir).filePath(LOG_FILE), QByteArray("\x10\x2b\x00\x00\x00\x00\x01\x00", 8)));
    }
};
