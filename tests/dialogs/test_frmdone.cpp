/*
 * Drives the "Finished!" notice with a fixture that Qt Test sets up before and tears down after
 * each data row. Texts, colours and the timer's starting state are read from a notice that is
 * merely constructed. Closing is tested by queueing the user's action with answerModal first and
 * then entering exec(), which runs the action while the notice is open. DoneLoaded is the global
 * that ties the tests together: true once a notice exists, false again after it has closed.
 */
#include "dialogtest.h"
#include "forms/frmdone.h"
#include "shell/timercontrol.h"

#include <QLabel>
#include <QPushButton>

class TestFrmDone : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_fixture.setUp(); }
    void cleanup() { m_fixture.tearDown(); }
    void pictures_data() { addPictureRows(); }
    void pictures();

    void nextStretchText_data();
    void nextStretchText();
    void closesByItsTimer();
    void keysClose_data();
    void keysClose();
    void dialogLookSkippedInDiagnosticMode_data();
    void dialogLookSkippedInDiagnosticMode();

private:
    DialogFixture m_fixture;
};

void TestFrmDone::nextStretchText_data()
{
    QTest::addColumn<int>("interval");
    QTest::addColumn<QString>("expected");
    QTest::newRow("one minute is singular") << 1 << "Next stretch in 1 minute.";
    QTest::newRow("zero minutes are plural") << 0 << "Next stretch in 0 minutes.";
    QTest::newRow("thirty minutes read like the design text") << 30 << "Next stretch in 30 minutes.";
    // The minus sign takes the place of the space that stands before a number without a sign, so
    // 30 gives "in 30" and -5 gives "in-5".
    QTest::newRow("a negative interval follows the word directly") << -5 << "Next stretch in-5 minutes.";
    QTest::newRow("minus one is plural") << -1 << "Next stretch in-1 minutes.";
}

void TestFrmDone::nextStretchText()
{
    QFETCH(int, interval);
    QFETCH(QString, expected);
    // The record field is 16 bits wide. It has to be set before the notice is built, because the
    // label is read right after construction.
    gSettings.Interval = static_cast<int16_t>(interval);
    frmDone notice;
    QVERIFY(DoneLoaded);
    QCOMPARE(notice.findChild<QLabel *>(QStringLiteral("lblNext"))->text(), expected);
    QCOMPARE(notice.findChild<QLabel *>(QStringLiteral("lblDone"))->text(), QStringLiteral("Finished!"));
    verifyCentred(notice);
}

void TestFrmDone::closesByItsTimer()
{
    frmDone notice;
    QCOMPARE(notice.tmrDone->interval(), 4000);
    QVERIFY(notice.tmrDone->isEnabled());
    const ModalAnswer answer = answerModal<frmDone>([](frmDone *shown) {
        QVERIFY(DoneLoaded);
        // Emitting the tick by hand runs the closing path at once instead of waiting for the timer
        // to elapse.
        emit shown->tmrDone->tick();
        QVERIFY(!shown->isVisible());
        QVERIFY(!shown->tmrDone->isEnabled());
    });
    notice.exec();
    QVERIFY(answer.answered());
    QVERIFY(!DoneLoaded);
}

void TestFrmDone::keysClose_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Enter closes the notice") << int(Qt::Key_Return);
    QTest::newRow("the keypad's Enter closes the notice") << int(Qt::Key_Enter);
    QTest::newRow("Esc closes the notice") << int(Qt::Key_Escape);
}

void TestFrmDone::keysClose()
{
    QFETCH(int, key);
    frmDone notice;
    const ModalAnswer answer = answerModal<frmDone>([key](frmDone *shown) {
        // The key goes to whatever has the focus, so this first makes sure that the button is what
        // receives it.
        QCOMPARE(shown->focusWidget(), shown->cmdOK);
        QTest::keyClick(shown->focusWidget(), Qt::Key(key));
        QVERIFY(!shown->isVisible());
    });
    notice.exec();
    QVERIFY(answer.answered());
    QVERIFY(!DoneLoaded);
    QVERIFY(!notice.tmrDone->isEnabled());
}

void TestFrmDone::dialogLookSkippedInDiagnosticMode_data()
{
    QTest::addColumn<bool>("debug");
    QTest::newRow("the dialog look gives the button colour") << false;
    QTest::newRow("diagnostic mode keeps the form's own grey") << true;
}

void TestFrmDone::dialogLookSkippedInDiagnosticMode()
{
    QFETCH(bool, debug);
    // Set before construction, since the colours are read from a notice that is never shown.
    DebugMode = debug;
    frmDone notice;
    const QColor background = notice.palette().color(QPalette::Window);
    if (debug)
        QCOMPARE(background, QColor(192, 192, 192));
    else
        QCOMPARE(background, notice.palette().color(QPalette::Button));
    QVERIFY(!(notice.windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!(notice.windowFlags() & Qt::WindowMinimizeButtonHint));
}

void TestFrmDone::pictures()
{
    QFETCH(bool, present);
    if (present)
        usePictures(true);
    {
        // The inner block destroys the notice before the pictures are switched off again below.
        frmDone notice;
        const ModalAnswer answer = answerModal<frmDone>([present](frmDone *shown) {
            QCOMPARE(shown->Image1->pixmap().isNull(), !present);
            shown->cmdOK->click();
        });
        notice.exec();
        QVERIFY(answer.answered());
    }
    if (present)
        usePictures(false);
}

QTEST_MAIN(TestFrmDone)
#include "test_frmdone.moc"
