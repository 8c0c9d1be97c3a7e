// The start-up routine with fake services and a fake forms side.
#include "app/singleinstance.h"
#include "app/startup.h"
#include "app/startupforms.h"
#include "content/catalogue.h"
#include "content/programstate.h"
#include "exercisefixture.h"
#include "fakes.h"
#include "modal.h"
#include "shell/error.h"
#include "shell/globals.h"
#include "shell/routines.h"
#include "shell/settings.h"
#include "shortdir.h"

#include <QApplication>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>
#include <atomic>
#include <memory>

namespace {
// Drives Startup() with fake services and a forms side that writes down the calls it gets, then
// checks the exit code, the order of those calls and the program's global state. In these tests -1
// means that the program goes on running, 0 that it ends silently and 1 that it ends after a
// message. A run can leave its SingleInstance under the application object, and the globals
// outlive it too, so init() and cleanup() must put both back between tests. One test uses the real
// StartupForms instead, to see its start form come to the front.
class FakeForms final : public IStartupForms
{
public:
    QStringList calls;
    int16_t startFormChoice = 0;
    bool canBegin = true;
    bool failLoading = false;
    void loadMainWindow() override
    {
        calls << QStringLiteral("load");
        if (failLoading)
            throw KinetraError(QStringLiteral("the main window could not be made"));
    }
    int16_t showStartForm() override
    {
        calls << QStringLiteral("start form");
        return startFormChoice;
    }
    bool beginNow() override
    {
        calls << QStringLiteral("begin");
        return canBegin;
    }
    void waitMinimised() override { calls << QStringLiteral("wait"); }
    void activationRequested() override { calls << QStringLiteral("activated"); }
};

// Another copy that runs meanwhile, on a thread of its own, so that it answers a second
// start at once, as a running program does, rather than once that start gives up waiting.
class RunningCopy
{
public:
    // Claims on the calling thread, so claimed() is settled when the constructor returns, and only
    // then hands the instance to its own thread. The instance has no parent because Qt refuses to
    // move an object that has one.
    explicit RunningCopy(const QString &directory) : m_instance(new SingleInstance(directory))
    {
        m_claimed = m_instance->claim();
        // With the instance as context the lambda runs on the thread the instance lives on, not on
        // the test's.
        QObject::connect(m_instance, &SingleInstance::activationRequested, m_instance,
                         [this] { ++m_activations; });
        m_instance->moveToThread(&m_thread);
        // Deletes the instance on its own thread as that thread finishes, since its socket
        // notifiers must not be torn down from another one.
        QObject::connect(&m_thread, &QThread::finished, m_instance, &QObject::deleteLater);
        m_thread.start();
    }
    ~RunningCopy()
    {
        // Once wait() returns the instance is gone and its claim is free for the next start. It
        // also keeps the counter alive for as long as the lambda might still raise it.
        m_thread.quit();
        m_thread.wait();
    }
    bool claimed() const { return m_claimed; }
    int activations() const { return m_activations; }

private:
    QThread m_thread;
    SingleInstance *m_instance;
    bool m_claimed = false;
    // Raised on the copy's thread and read on the test's, hence atomic.
    std::atomic<int> m_activations{0};
};
} // namespace

class TestStartup : public QObject, protected FakeServices
{
    Q_OBJECT

    QTemporaryDir m_program;
    // The path of a local socket is limited to about a hundred bytes, so this directory needs a
    // short name.
    QTemporaryDir m_instance{ShortDirTemplate()};
    FakeForms m_forms;

    // Runs the start-up as a program that is not installed, which reads and writes in its own
    // directory. An installed one needs true in PathsFor(), so that test fills in its options
    // itself.
    int run(const QStringList &arguments)
    {
        StartupOptions options;
        options.arguments = arguments;
        options.paths = PathsFor({m_program.path(), false});
        options.instanceDirectory = m_instance.path();
        return Startup(options, services(), m_forms);
    }

private slots:
    void init()
    {
        QVERIFY(m_program.isValid() && m_instance.isValid());
        // The directory serves all the tests, so it is emptied and made again; otherwise one
        // test's exercise files would be found by the next.
        QDir(m_program.path()).removeRecursively();
        QDir().mkpath(m_program.path());
        m_forms = FakeForms();
        m_sound = FakeSound();
        m_display = FakeDisplay();
        m_messages = FakeMessages();
        ResetProgramState();
    }

    void cleanup()
    {
        // Each run keeps its channel open; close it so the next run starts afresh.
        qDeleteAll(qApp->findChildren<SingleInstance *>());
        // An override cursor still set here would mean that the test left the waiting cursor
        // behind.
        QVERIFY(!QApplication::overrideCursor());
    }

    void aSecondCopyWithTheStartFormOpenBringsItToTheFront()
    {
        ResetProgramState();
        ProgramDir = m_program.path();
        StartupForms forms(services());
        forms.loadMainWindow();
        QWidget work;
        work.setWindowTitle(QStringLiteral("Work"));
        bool workActive = false;
        bool inFront = false;
        qsizetype activationsAsked = -1;
        // Arranged before showStartForm(), which blocks in its own event loop until the form is
        // answered; the lambda runs inside that loop. It only notes its findings in local
        // variables, because a failed check in there would leave the lambda and not the test.
        const ModalAnswer answer = answerModal("frmSplash", [&](QWidget *splash) {
            // The user goes on working in a window of their own.
            work.show();
            work.activateWindow();
            workActive = QTest::qWaitForWindowActive(&work);
            // Only the requests made from here on count, so the number already recorded is taken
            // off afterwards.
            const qsizetype before = m_desktop.activated.size();
            forms.activationRequested();
            inFront = QTest::qWaitFor([splash] { return splash->isActiveWindow(); });
            activationsAsked = m_desktop.activated.size() - before;
            inFront = inFront && !m_desktop.activated.isEmpty() &&
                      m_desktop.activated.last() == WindowHandle(splash->winId());
            // Closes the form, which lets showStartForm() return; without the click the test would
            // hang in the modal loop.
            splash->findChild<QPushButton *>(QStringLiteral("cmdOK"))->click();
        });
        QCOMPARE(forms.showStartForm(), int16_t(0));
        QVERIFY(answer.answered());
        QVERIFY(workActive);
        QVERIFY(inFront);
        QCOMPARE(activationsAsked, 1);
        // The main window stays as it was, not yet shown.
        for (QWidget *t : QApplication::topLevelWidgets())
            QVERIFY2(t->objectName() != QLatin1String("frmMainMenu") || !t->isVisible(),
                     "the main window shows");
        work.close();
    }

    void noExerciseFileEndsWithTheMessage()
    {
        QCOMPARE(run({}), 1);
        QCOMPARE(m_sound.played, QStringList{QStringLiteral("SystemHand")});
        QCOMPARE(m_messages.shown.size(), 1);
        QCOMPARE(m_messages.shown[0].text, QStringLiteral("There are no stretches on the disk."));
        QCOMPARE(m_messages.shown[0].icon, MessageIcon::Stop);
        // No call at all, not even load: the exercises are looked for before the main window is
        // made.
        QVERIFY(m_forms.calls.isEmpty());
    }

    // The number of colours follows from bits times planes: 1 x 4 and 4 x 1 both give 4 bits, so
    // 16 colours, which is refused; 8 x 1 gives 256, which passes. With the start-up switch the
    // same 16 colours are let through.
    void theDisplayCheck_data()
    {
        QTest::addColumn<int>("bits");
        QTest::addColumn<int>("planes");
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<bool>("refused");
        QTest::newRow("16 colours as 4 planes of 1 bit") << 1 << 4 << "" << true;
        QTest::newRow("16 colours as 1 plane of 4 bits") << 4 << 1 << "" << true;
        QTest::newRow("256 colours") << 8 << 1 << "" << false;
        QTest::newRow("true colour") << 24 << 1 << "" << false;
        QTest::newRow("16 colours with the start-up switch") << 4 << 1 << "-STARTUP" << false;
    }
    void theDisplayCheck()
    {
        QFETCH(int, bits);
        QFETCH(int, planes);
        QFETCH(QString, arguments);
        QFETCH(bool, refused);
        WriteExercise(m_program.path(), 1);
        m_display.bits = bits;
        m_display.planeCount = planes;
        // An empty cell becomes an empty list, not a list holding one empty argument.
        const int code = run(arguments.isEmpty() ? QStringList() : QStringList{arguments});
        if (refused) {
            QCOMPARE(code, 1);
            QCOMPARE(m_messages.shown.size(), 1);
            QCOMPARE(m_messages.shown[0].text,
                     QStringLiteral("A 256 color display is recommended for using Kinetra."));
            QCOMPARE(m_messages.shown[0].icon, MessageIcon::Information);
            QVERIFY(m_forms.calls.isEmpty());
        } else {
            QCOMPARE(code, -1);
            QVERIFY(m_messages.shown.isEmpty());
        }
    }

    void theSwitches_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("startup");
        QTest::addColumn<bool>("debug");
        QTest::newRow("none") << QStringList() << false << false;
        QTest::newRow("start-up in lower case") << QStringList{"-startup"} << true << false;
        QTest::newRow("start-up inside a longer argument") << QStringList{"x-StartUpNow"} << true << false;
        QTest::newRow("diagnostic mode") << QStringList{"-qwm"} << false << true;
        QTest::newRow("both, in one argument") << QStringList{"-QWM-STARTUP"} << true << true;
        QTest::newRow("both, apart") << QStringList{"-Qwm", "-Startup"} << true << true;
        // Each argument is searched by itself, so the two halves must not be joined into a match.
        QTest::newRow("split across two arguments does not count")
            << QStringList{"-STA", "RTUP"} << false << false;
    }
    void theSwitches()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, startup);
        WriteExercise(m_program.path(), 1);
        QCOMPARE(run(arguments), -1);
        QCOMPARE(StartupMode, startup);
        // Compares the global with the data column named debug, which is why that column is not
        // fetched above.
        QTEST(DebugMode, "debug");
        // The start-up switch skips the start form and waits minimised.
        const QStringList expected =
            startup ? QStringList{"load", "wait"} : QStringList{"load", "start form", "wait"};
        QCOMPARE(m_forms.calls, expected);
    }

    void choosingToBegin()
    {
        WriteExercise(m_program.path(), 1);
        // An answer of 1 leads to beginNow(); the default of 0 leads to waitMinimised(), as
        // theSwitches() shows.
        m_forms.startFormChoice = 1;
        QCOMPARE(run({}), -1);
        QCOMPARE(m_forms.calls, (QStringList{"load", "start form", "begin"}));
        QVERIFY(NextTimerArmed);
        QCOMPARE(PromptChoice, 0);
    }

    void choosingToBeginWithNothingToShowEndsSilently()
    {
        WriteExercise(m_program.path(), 1, 0);
        m_forms.startFormChoice = 1;
        // Makes beginNow() report that it could not begin. Start-up then ends with 0 and no
        // message, not with the 1 of a reported error.
        m_forms.canBegin = false;
        QCOMPARE(run({}), 0);
        QVERIFY(m_messages.shown.isEmpty());
    }

    void anEarlierRunsAnimationFilesGoOnlyOnceTheClaimIsWon()
    {
        WriteExercise(m_program.path(), 1);
        const QString leftover = QDir(QDir::tempPath()).filePath(QStringLiteral("KNTq1w2e3.tmp"));
        // Differs from the leftover only by what follows .tmp, so a clean-up that looked just at
        // the beginning of the name would take this file too.
        const QString foreign = QDir(QDir::tempPath()).filePath(QStringLiteral("KNTq1w2e3.tmp.bak"));
        for (const QString &path : {leftover, foreign}) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }

        // Another copy runs: what is in the temporary directory may be its own file.
        auto running = std::make_unique<RunningCopy>(m_instance.path());
        QVERIFY(running->claimed());
        // The claim is lost, so this run ends before it deletes a file or loads a form.
        QCOMPARE(run({}), 0);
        // The activation is counted on the other copy's thread and may come a little after run()
        // has returned.
        QTRY_COMPARE(running->activations(), 1);
        QVERIFY(QFileInfo::exists(leftover));
        QVERIFY(m_forms.calls.isEmpty());

        // Destroying the copy frees the claim, and the line after it closes whatever channel the
        // earlier run left open; the next run needs both to win.
        running.reset();
        qDeleteAll(qApp->findChildren<SingleInstance *>());
        QCOMPARE(run({}), -1);
        QVERIFY(!QFileInfo::exists(leftover));
        QVERIFY(QFileInfo::exists(foreign));
    }

    void anUnexpectedFailureIsAnErrorAtStartUp()
    {
        WriteExercise(m_program.path(), 1);
        m_forms.failLoading = true;
        QCOMPARE(run({}), 1);
        QCOMPARE(m_messages.shown.size(), 1);
        // The text of the exception follows the fixed opening words, so the user sees the cause.
        QCOMPARE(m_messages.shown[0].text,
                 QStringLiteral("Error at Start Up the main window could not be made"));
        QCOMPARE(m_messages.shown[0].icon, MessageIcon::Exclamation);
    }

    void settingsAndCatalogueAreLoaded()
    {
        WriteExercise(m_program.path(), 1);
        WriteExercise(m_program.path(), 5);
        QDir().mkpath(WindowsDir());
        QFile ini(WindowsDir() + INI_NAME);
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[Setup]\nInterval=45\nNumStretches=2\n");
        // Closed before the run, so that the buffered text is in the file when the settings are
        // read.
        ini.close();
        QCOMPARE(run({QStringLiteral("-startup")}), -1);
        QCOMPARE(IniPath, WindowsDir() + QStringLiteral("Kinetra.INI"));
        QCOMPARE(gSettings.Interval, 45);
        QCOMPARE(gSettings.NumStretches, 2);
        QCOMPARE(Stripped(Stretches[5].Title), QStringLiteral("Exercise 5"));
        QCOMPARE(ProgramDir, m_program.path());
        QCOMPARE(WriteDir, m_program.path());
        // init() empties the program directory only, so this file is removed by hand to keep its
        // settings out of later tests.
        QFile::remove(ini.fileName());
    }

    // An installed program: the user's own exercise is found in the data directory,
    // and the writes go there too, never into the package directory.
    void anInstalledProgramUsesTheUsersDataDirectory()
    {
        const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                             QStringLiteral("/kinetra");
        // Lies outside the scratch directories, so it is cleared before the test, in case an
        // earlier run broke off, and again after it.
        QDir(data).removeRecursively();
        QVERIFY(QDir().mkpath(data));
        QVERIFY(!WriteExercise(data, 3).isEmpty());
        StartupOptions options;
        options.arguments = {QStringLiteral("-STARTUP")};
        options.paths = PathsFor({m_program.path(), true});
        options.instanceDirectory = m_instance.path();
        // The package directory holds no exercise, so a result of -1 already shows that the one in
        // the data directory was found.
        QCOMPARE(Startup(options, services(), m_forms), -1);
        QVERIFY(m_messages.shown.isEmpty());
        QCOMPARE(UserDataDir, data);
        QCOMPARE(WriteDir, data);
        QCOMPARE(Stripped(Stretches[3].FileName), data + QStringLiteral("/KINTRA03.DAT"));
        QVERIFY(StretchAvailable(3));
        QDir(data).removeRecursively();
    }
};

// A full QApplication is needed, since one test shows real windows and cleanup() asks for the
// override cursor.
QTEST_MAIN(TestStartup)
#include "test_startup.moc"
