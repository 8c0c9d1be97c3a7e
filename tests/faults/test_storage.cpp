// Storage faults: the program directory and the settings directory not
// writable, the disk full while saving, and the temporary directory missing.
// Each case checks what the user is told and that the earlier settings, record
// file and log are left as they were.
//
// Root writes through file modes, so the directories are made unwritable by
// what holds for root too: a read-only bind mount, a regular file in place of
// a directory, and small tmpfs file systems filled to the last page. The mounts
// live in a mount namespace of this process alone and vanish with it.
#include "faultfixture.h"
#include "windowstate.h"

#include "app/startupforms.h"

#include "controls/numericfield.h"
#include "forms/frmcontrol.h"
#include "forms/frmoptions.h"
#include "shell/timercontrol.h"

#include <QLabel>
#include <QPushButton>
#include <fcntl.h>
#include <functional>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {
QString g_mountFailure; // why the mount cases cannot run, or empty

bool writeProcFile(const char *path, const QByteArray &text)
{
    const int fd = ::open(path, O_WRONLY);
    if (fd < 0)
        return false;
    const bool ok = ::write(fd, text.constData(), size_t(text.size())) == text.size();
    ::close(fd);
    return ok;
}

// Must run while the process has one thread, before the application object.
void enterPrivateMountNamespace()
{
    if (unshare(CLONE_NEWNS) != 0) {
        // Not root: a user namespace of our own may still allow mounts.
        const uid_t uid = getuid();
        const gid_t gid = getgid();
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
            g_mountFailure = QStringLiteral("no mount namespace: %1").arg(qt_error_string(errno));
            return;
        }
        writeProcFile("/proc/self/setgroups", "deny");
        writeProcFile("/proc/self/uid_map", QByteArray::number(0) + ' ' + QByteArray::number(uid) + " 1");
        writeProcFile("/proc/self/gid_map", QByteArray::number(0) + ' ' + QByteArray::number(gid) + " 1");
    }
    if (mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        g_mountFailure = QStringLiteral("mounts cannot be made private: %1").arg(qt_error_string(errno));
}

bool bindReadOnly(const QString &dir)
{
    const QByteArray d = QFile::encodeName(dir);
    return mount(d.constData(), d.constData(), nullptr, MS_BIND, nullptr) == 0 &&
           mount(nullptr, d.constData(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

bool mountSmallDisk(const QString &dir)
{
    return mount("tmpfs", QFile::encodeName(dir).constData(), "tmpfs", 0, "size=64k,mode=0755") == 0;
}

// Fills the file system of dir to its last byte.
bool fillDisk(const QString &dir)
{
    QFile filler(QDir(dir).filePath(QStringLiteral("filler")));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray block(512, 'f');
    for (int i = 0; i < 100000; ++i)
        if (filler.write(block) != block.size())
            return true;
    return false;
}

// A write into the directory really fails (as root, too).
bool writeFails(const QString &dir)
{
    QFile probe(QDir(dir).filePath(QStringLiteral("probe")));
    if (!probe.open(QIODevice::WriteOnly))
        return true;
    const bool failed = probe.write("x") != 1 || !probe.flush();
    probe.close();
    probe.remove();
    return failed;
}

QMap<QString, QByteArray> snapshot(const QString &dir)
{
    QMap<QString, QByteArray> files;
    for (const QString &name : QDir(dir).entryList(QDir::Files))
        files.insert(name, FileBytes(QDir(dir).filePath(name)));
    return files;
}
// Runs the call; false (and the failure named) when it throws.
bool NoException(const std::function<void()> &call)
{
    try {
        call();
        return true;
    } catch (const std::exception &e) {
        qWarning("threw: %s", e.what());
        return false;
    }
}

QWidget *MainWindow()
{
    for (QWidget *t : QApplication::topLevelWidgets())
        if (t->objectName() == QLatin1String("frmMainMenu"))
            return t;
    return nullptr;
}
} // namespace

class TestStorage : public QObject
{
    Q_OBJECT

private:
    FaultFixture f;
    frmMainMenu *w = nullptr;
    QStringList m_mounts;

    void requireMounts()
    {
        if (!g_mountFailure.isEmpty())
            QSKIP(qPrintable(g_mountFailure));
    }
    void track(const QString &dir) { m_mounts.prepend(dir); }

    void openWindow()
    {
        w = new frmMainMenu(f.services());
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }

    // A session as the schedule starts one: the waiting window restored.
    void startSession()
    {
        // The platform's own report of each change is let in before the next one.
        SetWindowState(w, Qt::WindowMinimized);
        QCOMPARE(w->schedule->lastWindowState(), 1);
        SetWindowState(w, Qt::WindowNoState);
        QCOMPARE(w->schedule->lastWindowState(), 0);
    }

    // The options dialog with the minutes changed and OK pressed.
    void changeIntervalInOptions(const QString &minutes)
    {
        frmOptions options(f.services(), w);
        options.show();
        options.txtInterval->setText(minutes);
        QVERIFY(options.OptionsChanged);
        QTest::mouseClick(options.cmdOK, Qt::LeftButton);
        QVERIFY(!options.isVisible());
    }

    // The break falls due while waiting and the prompt is answered.
    void answerPrompt(int16_t choice)
    {
        w->setWindowState(Qt::WindowMinimized);
        f.clock.advanceSeconds(qint64(gSettings.Interval) * 60 + 1);
        const ModalAnswer prompt =
            answerModal("frmControl", ModalAction::click(QStringLiteral("cmdDelay_%1").arg(choice)));
        w->schedule->Tick();
        QVERIFY(prompt.answered());
        QVERIFY(!ControlLoaded);
    }

private slots:
    void init()
    {
        f.setUp(QString::fromLatin1(QTest::currentTestFunction()) +
                QString::fromLatin1(QTest::currentDataTag()));
    }

    void cleanup()
    {
        CloseMainWindow(w);
        for (const QString &dir : std::as_const(m_mounts))
            umount2(QFile::encodeName(dir).constData(), MNT_DETACH);
        m_mounts.clear();
        qunsetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(QDir(FaultRoot()).filePath(QStringLiteral("tmp"))));
        for (QWidget *t : QApplication::topLevelWidgets())
            QVERIFY2(!t->isVisible(), qPrintable(t->objectName()));
    }

    void aReadOnlyProgramDirectoryWritesToTheDataDirectory()
    {
        requireMounts();
        for (int i = 1; i <= 3; ++i)
            QVERIFY(!WriteExercise(f.programDir, i).isEmpty());
        std::array<QString, 65> shipped;
        shipped[0] = QStringLiteral("Shipped publisher line");
        WriteRecordFile(QDir(f.programDir).filePath(RECORD_FILE), shipped);
        QVERIFY(bindReadOnly(f.programDir));
        track(f.programDir);
        QVERIFY(writeFails(f.programDir));
        const auto programFiles = snapshot(f.programDir);

        f.resetGlobals();
        const QString dataWriteDir = QDir(f.dataDir).filePath(QStringLiteral("kinetra"));
        QCOMPARE(WriteDir, dataWriteDir);
        LoadSettings();
        QCOMPARE(Stripped(DataRecords[0]), QStringLiteral("Shipped publisher line"));
        QCOMPARE(LoadStretchList(), 3);
        openWindow();
        startSession();
        QCOMPARE(LoadedStretch, 2);
        changeIntervalInOptions(QStringLiteral("50"));
        answerPrompt(6);

        QCOMPARE(f.messages.texts(), QStringList());
        QCOMPARE(snapshot(f.programDir), programFiles);
        QCOMPARE(ReadRecordFile(QDir(dataWriteDir).filePath(RECORD_FILE))[0], DataRecords[0]);
        QCOMPARE(RecordFileReadPath(), QDir(dataWriteDir).filePath(RECORD_FILE));
        const QByteArray written = FileBytes(QDir(dataWriteDir).filePath(LOG_FILE));
        QCOMPARE(PromptRecords(written).size(), LogRecordLength);
        QCOMPARE(LogCodes(written), (QList<qint16>{LogCode::Restored, Answer::Cancel}));
        QCOMPARE(IniFile::load(IniPath).value(QStringLiteral("Setup"), QStringLiteral("Interval")),
                 QStringLiteral("50"));
    }

    void anUnwritableSettingsDirectoryIsReportedOnceAndTheBreakGoesOn_data()
    {
        QTest::addColumn<bool>("readOnlyMount");
        QTest::newRow("a regular file in place of the directory") << false;
        QTest::newRow("the directory on a read-only file system") << true;
    }
    void anUnwritableSettingsDirectoryIsReportedOnceAndTheBreakGoesOn()
    {
        QFETCH(bool, readOnlyMount);
        for (int i = 1; i <= 3; ++i)
            QVERIFY(!WriteExercise(f.programDir, i).isEmpty());
        f.writeEarlierRun(WriteDir);
        if (readOnlyMount) {
            requireMounts();
            QVERIFY(bindReadOnly(f.configDir));
            track(f.configDir);
        } else {
            QVERIFY(QDir(f.configDir).removeRecursively());
            QVERIFY(WriteBytes(f.configDir, "not a directory"));
        }
        QVERIFY(writeFails(f.configDir));
        const QByteArray ini = FileBytes(IniPath);
        const QByteArray records = FileBytes(RecordFileWritePath());
        const QByteArray log = FileBytes(AnswerLogPath());
        const QStringList filesBefore = QDir(WriteDir).entryList(QDir::Files | QDir::Hidden);

        LoadSettings();
        QCOMPARE(gSettings.Interval, readOnlyMount ? 45 : 30);
        QCOMPARE(LoadStretchList(), 3);
        openWindow();
        changeIntervalInOptions(QStringLiteral("50"));
        startSession();

        const QString expected = QStringLiteral("Could not write the settings file %1: ").arg(IniPath);
        QCOMPARE(f.messages.shown.size(), 2);
        for (const FakeMessages::Message &m : std::as_const(f.messages.shown)) {
            QVERIFY2(m.text.startsWith(expected) && m.text.size() > expected.size(), qPrintable(m.text));
            QCOMPARE(m.icon, MessageIcon::Exclamation);
        }
        QVERIFY2(f.messages.shown[1].text.contains(QStringLiteral("The settings cannot be saved.")),
                 qPrintable(f.messages.shown[1].text));
        // The exercise shows and the position moves on in memory; no file changed.
        QCOMPARE(LoadedStretch, 2);
        QCOMPARE(gSettings.CurrentStretch, 2);
        QCOMPARE(TempAnimations().size(), 1);
        QVERIFY(w->tmrNext->isEnabled());
        // Told once a session: the next exercise goes on without another message.
        QTest::mouseClick(w->cmdNext, Qt::LeftButton);
        QCOMPARE(LoadedStretch, 3);
        QCOMPARE(f.messages.shown.size(), 2);
        QCOMPARE(FileBytes(IniPath), ini);
        QCOMPARE(FileBytes(RecordFileWritePath()), records);
        QCOMPARE(AppendedCodes(log, FileBytes(AnswerLogPath())), QList<qint16>{LogCode::Restored});
        QCOMPARE(QDir(WriteDir).entryList(QDir::Files | QDir::Hidden), filesBefore);
        // The user can still end the session and wait for the next break.
        QTest::mouseClick(w->cmdDone, Qt::LeftButton);
        QCOMPARE(w->WindowStateCode(), 1);
        QVERIFY(w->tmrPop->isEnabled());
        // The next session tells it again (the platform's report of the minimise let in first).
        QCoreApplication::processEvents();
        SetWindowState(w, Qt::WindowNoState);
        QCOMPARE(LoadedStretch, 1);
        QCOMPARE(f.messages.shown.size(), 3);
        QVERIFY2(f.messages.shown[2].text.startsWith(expected), qPrintable(f.messages.shown[2].text));
    }

    void aFullSettingsDiskDuringStretchNowShowsTheExercise()
    {
        requireMounts();
        QVERIFY(mountSmallDisk(f.configDir));
        track(f.configDir);
        for (int i = 1; i <= 3; ++i)
            QVERIFY(!WriteExercise(f.programDir, i).isEmpty());
        f.writeEarlierRun(WriteDir);
        QVERIFY(fillDisk(f.configDir));
        QVERIFY(writeFails(f.configDir));
        const QByteArray ini = FileBytes(IniPath);
        LoadSettings();
        QCOMPARE(gSettings.CurrentStretch, 1);
        QCOMPARE(LoadStretchList(), 3);

        // "Stretch Now" on the start form: the start-up's begin-now path.
        StartupForms forms(f.services());
        forms.loadMainWindow();
        bool begun = false;
        QVERIFY(NoException([&] { begun = forms.beginNow(); }));
        QVERIFY(begun);
        auto *main = qobject_cast<frmMainMenu *>(MainWindow());
        QVERIFY(main && main->isVisible());
        QCOMPARE(LoadedStretch, 2);
        QCOMPARE(gSettings.CurrentStretch, 2);
        QCOMPARE(main->lblTitle->text(), QStringLiteral("Exercise 2"));
        QVERIFY(main->tmrNext->isEnabled());
        QCOMPARE(f.messages.shown.size(), 1);
        const QString text = f.messages.shown[0].text;
        QVERIFY2(
            text.startsWith(
                QStringLiteral("Could not write the settings file %1: No space left on device").arg(IniPath)),
            qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("The settings cannot be saved.")), qPrintable(text));
        QCOMPARE(FileBytes(IniPath), ini);

        QTest::mouseClick(main->cmdNext, Qt::LeftButton);
        QCOMPARE(LoadedStretch, 3);
        QCOMPARE(f.messages.shown.size(), 1);
        main->close();
        QVERIFY(TempAnimations().isEmpty());
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }

    void aFullDiskIsReportedAndChangesNothing()
    {
        requireMounts();
        QVERIFY(mountSmallDisk(f.programDir));
        track(f.programDir);
        QVERIFY(mountSmallDisk(f.configDir));
        track(f.configDir);
        for (int i = 1; i <= 2; ++i)
            QVERIFY(!WriteExercise(f.programDir, i).isEmpty());
        f.writeEarlierRun(WriteDir);
        // A log that fills its last page, so that one more record needs a new one.
        QByteArray earlierLog;
        for (int i = 0; i < 512; ++i)
            earlierLog += QByteArray("\x10\x2b\x00\x00\x00\x00\x06\x00", 8);
        QVERIFY(WriteBytes(AnswerLogPath(), earlierLog));
        QVERIFY(fillDisk(f.programDir));
        QVERIFY(fillDisk(f.configDir));
        QVERIFY(writeFails(f.programDir));
        QVERIFY(writeFails(f.configDir));
        const QByteArray ini = FileBytes(IniPath);
        const QByteArray records = FileBytes(RecordFileWritePath());
        const QStringList filesBefore = QDir(WriteDir).entryList(QDir::Files | QDir::Hidden);

        LoadSettings();
        QCOMPARE(gSettings.Interval, 45);
        QCOMPARE(LoadStretchList(), 2);
        openWindow();
        changeIntervalInOptions(QStringLiteral("50"));
        const QString recordMessage =
            QStringLiteral("Could not write the record file %1: ").arg(RecordFileWritePath());
        QCOMPARE(f.messages.shown.size(), 1);
        QVERIFY2(f.messages.shown[0].text.startsWith(recordMessage), qPrintable(f.messages.shown[0].text));
        QVERIFY(f.messages.shown[0].text.contains(QStringLiteral("No space left on device")));

        // The schedule is not held while the message is open: it shows once the tick is over.
        bool tickOver = false;
        bool tickOverMeanwhile = false;
        f.messages.whileShown = [&] { tickOverMeanwhile = tickOver && w->tmrPop->isEnabled(); };
        answerPrompt(4);
        tickOver = true;
        QTRY_COMPARE(f.messages.shown.size(), 2);
        QVERIFY(tickOverMeanwhile);
        f.messages.whileShown = nullptr;
        QCOMPARE(f.messages.shown[1].text,
                 QStringLiteral("Cannot write to the answer log %1: No space left on device")
                     .arg(AnswerLogPath()));
        // The answer still counts: the next break comes in five minutes.
        QCOMPARE(w->schedule->minutesToBreak(), 5);
        QVERIFY(w->tmrPop->isEnabled());

        QCOMPARE(FileBytes(IniPath), ini);
        QCOMPARE(FileBytes(RecordFileWritePath()), records);
        QCOMPARE(FileBytes(AnswerLogPath()), earlierLog);
        QCOMPARE(QDir(WriteDir).entryList(QDir::Files | QDir::Hidden), filesBefore);
        QCOMPARE(QDir(f.configDir).entryList(QDir::Files | QDir::Hidden).size(), 2);
    }

    void aMissingTemporaryDirectoryIsToldOnceAndTheBreakStillEnds()
    {
        for (int i = 1; i <= 3; ++i)
            QVERIFY(!WriteExercise(f.programDir, i).isEmpty());
        f.writeEarlierRun(WriteDir);
        const QByteArray log = FileBytes(AnswerLogPath());
        const QByteArray ini = FileBytes(IniPath);
        LoadSettings();
        QCOMPARE(LoadStretchList(), 3);
        const QString gone = QDir(FaultRoot()).filePath(QStringLiteral("no-such-tmp"));
        QVERIFY(!QFileInfo::exists(gone));
        qputenv("TMPDIR", QFile::encodeName(gone));

        openWindow();
        startSession();
        // Nothing to show, and the user is told why, naming the directory; the
        // position stays on the exercise that could not be cut out.
        QCOMPARE(f.messages.shown.size(), 1);
        QVERIFY2(f.messages.shown[0].text.contains(gone + QStringLiteral(" does not exist")),
                 qPrintable(f.messages.shown[0].text));
        QCOMPARE(f.messages.shown[0].icon, MessageIcon::Exclamation);
        QCOMPARE(LoadedStretch, 0);
        QCOMPARE(w->fliAni->animationFile(), QString());
        QCOMPARE(IniFile::load(IniPath).integer(QStringLiteral("Setup"), QStringLiteral("CurrentStretch"), 0),
                 1);
        QCOMPARE(FileBytes(IniPath), ini);
        QVERIFY(w->tmrNext->isEnabled());
        f.clock.advanceSeconds(21);
        QVERIFY(answerModal("frmDone", ModalAction::close()).wait());
        QTRY_COMPARE(w->WindowStateCode(), 1);
        // Once: the break's later exercises do not repeat it.
        QCOMPARE(f.messages.shown.size(), 1);
        QVERIFY(!QFileInfo::exists(gone));
        QCOMPARE(AppendedCodes(log, FileBytes(AnswerLogPath())), QList<qint16>{LogCode::Restored});
        QCOMPARE(FileBytes(IniPath), ini);
    }
};

int main(int argc, char **argv)
{
    enterPrivateMountNamespace();
    QApplication app(argc, argv);
    TestStorage test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_storage.moc"
