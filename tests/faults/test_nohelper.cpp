// The helper library missing: beside the program and on the search path.
#include "faultfixture.h"
#include "windowstate.h"

#include "shell/inifile.h"
#include "shell/timercontrol.h"

#include <QLabel>
#include <QPushButton>

// Runs a break session through the real main window while the helper library cannot be loaded.
// Fixture files for three exercises and an earlier run are set up first, then restoring the window
// and pressing Next each try to show an exercise. The messages, settings file and answer log are
// then checked, and Done must still end the session.
class TestNoHelper : public QObject
{
    Q_OBJECT

private:
    FaultFixture f;
    frmMainMenu *w = nullptr;

private slots:
    void init() { f.setUp(QString::fromLatin1(QTest::currentTestFunction())); }

    void cleanup() { CloseMainWindow(w); }

    void aMissingHelperLibraryIsReportedAtEachStepAndTheUserCanEndTheSession()
    {
        // Precondition: a copy of the library beside the test binary would make the failure under
        // test impossible.
        QVERIFY(!QFile::exists(QCoreApplication::applicationDirPath() + QStringLiteral("/libkinetra.so")));
        for (int i = 1; i <= 3; ++i)
            QVERIFY(!WriteExercise(f.programDir, i).isEmpty());
        f.writeEarlierRun(WriteDir);
        // Taken before the window exists, so later comparisons show only what the session wrote.
        const QByteArray log = FileBytes(AnswerLogPath());
        const QByteArray ini = FileBytes(IniPath);
        LoadSettings();
        QCOMPARE(LoadStretchList(), 3);

        w = new frmMainMenu(f.services());
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        MinimiseThenRestore(w);
        QTest::mouseClick(w->cmdNext, Qt::LeftButton);

        const QString expected =
            QStringLiteral("The helper library libkinetra.so was not found beside the program or "
                           "on the library search path.");
        // One message for the restore and one for Next: the report is repeated at each step.
        QCOMPARE(f.messages.shown.size(), 2);
        for (const FakeMessages::Message &m : std::as_const(f.messages.shown)) {
            QVERIFY2(m.text.startsWith(expected), qPrintable(m.text));
            QCOMPARE(m.icon, MessageIcon::Exclamation);
        }
        QCOMPARE(LoadedStretch, 0);
        QVERIFY(TempAnimations().isEmpty());
        // The step is saved before the animation is asked for; the other lines stay.
        const IniFile saved = IniFile::load(IniPath);
        // The default 0 makes a missing key fail too.
        QCOMPARE(saved.integer(QStringLiteral("Setup"), QStringLiteral("CurrentStretch"), 0), 3);
        QCOMPARE(saved.integer(QStringLiteral("Setup"), QStringLiteral("Interval"), 0), 45);
        QVERIFY(FileBytes(IniPath).startsWith(ini.left(ini.indexOf("Interval"))));
        // Next adds no log record of its own.
        QCOMPARE(AppendedCodes(log, FileBytes(AnswerLogPath())), QList<qint16>{LogCode::Restored});
        QVERIFY(w->cmdNext->isEnabled());

        QTest::mouseClick(w->cmdDone, Qt::LeftButton);
        QCOMPARE(w->WindowStateCode(), 1);
        QVERIFY(w->tmrPop->isEnabled());
    }
};

QTEST_MAIN(TestNoHelper)
#include "test_nohelper.moc"
