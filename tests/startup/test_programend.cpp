// The end of the program from outside (a signal, the session's end) runs the main
// window's own exit, from wherever the program is: in a break, with a modal form
// open, or still in the start form; and every event loop comes back.
#include "app/signalwatch.h"
#include "app/startupforms.h"
#include "content/animation.h"
#include "content/answerlog.h"
#include "content/catalogue.h"
#include "exercisefixture.h"
#include "fakes.h"
#include "files.h"
#include "forms/frmmainmenu.h"
#include "logrecords.h"
#include "shell/globals.h"
#include "shell/settings.h"
#include "shell/timercontrol.h"

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <csignal>
#include <memory>

namespace {
enum class End
{
    Terminate,
    Interrupt,
    HangUp,
    SessionEnd
};

void requestEnd(End how)
{
    switch (how) {
    case End::Terminate:
        std::raise(SIGTERM);
        break;
    case End::Interrupt:
        std::raise(SIGINT);
        break;
    case End::HangUp:
        std::raise(SIGHUP);
        break;
    case End::SessionEnd: {
        // What the session manager's "die" does.
        QEvent quit(QEvent::Quit);
        QCoreApplication::sendEvent(qApp, &quit);
        break;
    }
    }
}

// Runs action once, when the modal form of that object name has come up.
class WhenModal : public QObject
{
public:
    WhenModal(const QString &name, std::function<void()> action) : m_name(name), m_action(std::move(action))
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible() || modal->objectName() != m_name)
                return;
            m_timer.stop();
            seen = true;
            m_action();
        });
        m_timer.start(5);
    }
    bool seen = false;

private:
    QString m_name;
    std::function<void()> m_action;
    QTimer m_timer;
};
} // namespace

Q_DECLARE_METATYPE(End)

class TestProgramEnd : public QObject, protected FakeServices
{
    Q_OBJECT

    QTemporaryDir m_program;
    std::unique_ptr<StartupForms> m_forms;
    std::unique_ptr<SignalWatch> m_signals;
    std::unique_ptr<QuitWatch> m_quit;
    QByteArray m_ini;

    static frmMainMenu *mainWindow()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *main = qobject_cast<frmMainMenu *>(w))
                return main;
        return nullptr;
    }

    // The main event loop, as the program runs it; an end that never comes fails
    // the test instead of hanging it.
    static int runMainLoop()
    {
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        watchdog.start(20000);
        return QCoreApplication::exec();
    }

    static QStringList visibleWindows()
    {
        QStringList names;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible())
                names << (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                    : w->objectName());
        return names;
    }

    // What every end leaves: the main window unloaded as its exit button does it,
    // nothing written but the log's records of a break begun (`logged`), no temporary file.
    void expectEndedLikeExit(const QList<qint16> &logged = {})
    {
        frmMainMenu *main = mainWindow();
        QVERIFY(main);
        QVERIFY(m_forms->ended());
        QCOMPARE(visibleWindows(), QStringList());
        QVERIFY(!main->tmrNext->isEnabled());
        QVERIFY(!main->tmrPop->isEnabled());
        QCOMPARE(TemporaryAnimationFiles(), QStringList());
        QCOMPARE(readFile(IniPath), m_ini);
        const QString log = QDir(WriteDir).filePath(LOG_FILE);
        if (logged.isEmpty())
            QVERIFY(!QFileInfo::exists(log));
        else
            QCOMPARE(LogCodes(readFile(log)), logged);
        QVERIFY(!ControlLoaded && !DoneLoaded && !OptionsLoaded && !SplashLoaded);
    }

    static void addEnds()
    {
        QTest::addColumn<End>("how");
        QTest::newRow("SIGTERM") << End::Terminate;
        QTest::newRow("SIGINT") << End::Interrupt;
        QTest::newRow("SIGHUP") << End::HangUp;
        QTest::newRow("the session's end") << End::SessionEnd;
    }

private slots:
    void init()
    {
        QVERIFY(m_program.isValid());
        UseFreshProgramDir(m_program.path());
        for (int i = 1; i <= 3; ++i)
            QVERIFY(!WriteExercise(m_program.path(), i).isEmpty());
        QCOMPARE(LoadStretchList(), 3);
        gSettings.Sound = FlagFalse;
        gSettings.Warning = FlagFalse;
        gSettings.WarningSound = FlagFalse;
        gSettings.Interval = 30;
        gSettings.NumStretches = 2;
        SaveSettings(gSettings);
        m_clock.set(QDateTime(QDate(2026, 3, 2), QTime(10, 0, 0)));
        m_messages = FakeMessages();
        for (const int s : SignalWatch::watchedSignals())
            std::signal(s, SIG_DFL);

        // Wired as main() wires it.
        m_forms = std::make_unique<StartupForms>(services());
        m_signals = std::make_unique<SignalWatch>();
        m_quit = std::make_unique<QuitWatch>(qApp);
        QVERIFY(m_signals->isActive());
        connect(m_signals.get(), &SignalWatch::received, qApp, [this] { m_forms->endProgram(); });
        connect(m_quit.get(), &QuitWatch::quitRequested, qApp, [this] { m_forms->endProgram(); });
        m_forms->loadMainWindow();
        NextTimerArmed = true;
    }

    void cleanup()
    {
        m_quit.reset();
        m_signals.reset();
        m_forms.reset();
        // The unloaded window's queued quit, which main() never gets to, must not end the next case.
        QCoreApplication::removePostedEvents(qApp, QEvent::MetaCall);
        QCOMPARE(visibleWindows(), QStringList());
        QCOMPARE(m_messages.texts(), QStringList());
    }

    void anEndInTheMiddleOfABreak_data() { addEnds(); }
    void anEndInTheMiddleOfABreak()
    {
        QFETCH(End, how);
        QFile::copy(QStringLiteral(KINETRA_SOURCE_DIR "/data/help/KINETRA.html"),
                    QDir(ProgramDir).filePath(QStringLiteral("KINETRA.HLP")));
        QVERIFY(m_forms->beginNow());
        frmMainMenu *main = mainWindow();
        QVERIFY(main && main->isVisible());
        QVERIFY(QFileInfo::exists(AniTempFile));
        main->cmdHelp->click();
        QVERIFY(HelpOpened);
        QCOMPARE(visibleWindows().size(), 2);
        m_ini = readFile(IniPath);

        QTimer::singleShot(0, qApp, [how] { requestEnd(how); });
        QCOMPARE(runMainLoop(), 0);
        // The start form's Stretch Now began the break: its record, and nothing after it.
        expectEndedLikeExit({LogCode::StretchNow});
    }

    void anEndWhileThePromptIsOpen_data() { addEnds(); }
    void anEndWhileThePromptIsOpen()
    {
        QFETCH(End, how);
        m_forms->waitMinimised();
        frmMainMenu *main = mainWindow();
        QTRY_COMPARE(main->schedule->lastWindowState(), int16_t(1));
        m_ini = readFile(IniPath);

        WhenModal prompt(QStringLiteral("frmControl"), [how] { requestEnd(how); });
        QTimer::singleShot(0, qApp, [this, main] {
            m_clock.advanceSeconds(31 * 60);
            main->schedule->Tick();
        });
        QCOMPARE(runMainLoop(), 0);
        QVERIFY(prompt.seen);
        // No answer was given, so none is logged or acted on.
        expectEndedLikeExit();
        QVERIFY(!main->isVisible());
    }

    void anEndWhileTheFinishedNoticeIsOpen()
    {
        gSettings.NumStretches = 1;
        QVERIFY(m_forms->beginNow());
        frmMainMenu *main = mainWindow();
        m_ini = readFile(IniPath);

        WhenModal notice(QStringLiteral("frmDone"), [] { std::raise(SIGTERM); });
        QTimer::singleShot(0, qApp, [this] { m_clock.advanceSeconds(21); });
        QCOMPARE(runMainLoop(), 0);
        QVERIFY(notice.seen);
        // The notice's return minimises no unloaded window, and so starts no wait for the next break.
        // The start form's Stretch Now began the break: its record, and nothing after it.
        expectEndedLikeExit({LogCode::StretchNow});
        QVERIFY(!(main->windowState() & Qt::WindowMinimized));
    }

    void anEndWhileTheOptionsAreOpen()
    {
        QVERIFY(m_forms->beginNow());
        frmMainMenu *main = mainWindow();
        m_ini = readFile(IniPath);

        WhenModal options(QStringLiteral("frmOptions"), [] { std::raise(SIGTERM); });
        QTimer::singleShot(0, qApp, [main] { main->cmdOptions->click(); });
        QCOMPARE(runMainLoop(), 0);
        QVERIFY(options.seen);
        // The session is not taken up again behind the closing options.
        // The start form's Stretch Now began the break: its record, and nothing after it.
        expectEndedLikeExit({LogCode::StretchNow});
    }

    void anEndWhileTheStartFormIsOpen()
    {
        m_ini = readFile(IniPath);
        // Before the main event loop runs: the start form's own loop comes back.
        WhenModal splash(QStringLiteral("frmSplash"), [] { std::raise(SIGTERM); });
        m_forms->showStartForm();
        QVERIFY(splash.seen);
        // The start-up then goes neither into a wait nor into a break.
        m_forms->waitMinimised();
        QVERIFY(!m_forms->beginNow());
        expectEndedLikeExit();
        // The ended loops are taken back as main() would by returning.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        QCOMPARE(QCoreApplication::exec(), 0);
    }
};

QTEST_MAIN(TestProgramEnd)
#include "test_programend.moc"
