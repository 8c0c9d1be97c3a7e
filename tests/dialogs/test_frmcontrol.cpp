/*
 * Checks the modal prompt frmControl: which button gives which choice, which keys it takes and
 * when, how it times out, and what it does to other windows. Each test hands a callback to
 * answerModal() before exec() blocks; the callback acts on the open prompt and has to get it
 * closed, and the result is then read from the global PromptChoice. Desktop and clock are fakes
 * owned by the test object, so time passes by raising m_nowMs, not by waiting. Tests that need
 * their own clock times or signal connections build the prompt themselves instead of calling
 * run().
 */
#include "dialogtest.h"
#include "fakes.h"
#include "forms/frmcontrol.h"
#include "shell/timercontrol.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

// Qt Test runs init() and cleanup() around every data row, so each row starts with reset globals,
// an empty fake desktop and the same clock time.
class TestFrmControl : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void pictures_data() { addPictureRows(); }
    void pictures();

    void opensWithBeginFocusedAndNoDefault();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void spaceReachesNoButton_data();
    void spaceReachesNoButton();
    void escapeDoesNothing();
    void accessKeys_data();
    void accessKeys();
    void noAnswerClosesWithSeven();
    void everyActivationStopsThePacingTimer();
    void previousWindowBroughtToTop_data();
    void previousWindowBroughtToTop();
    void closingOtherwiseLeavesNoChoice();
    void tracesOnlyInDiagnosticMode_data();
    void tracesOnlyInDiagnosticMode();
    void keysOfTheFirstSecondAreIgnored_data();
    void keysOfTheFirstSecondAreIgnored();
    void aUserTypingAsItOpensMustPauseFirst_data();
    void aUserTypingAsItOpensMustPauseFirst();

private:
    DialogFixture m_fixture;
    FakeDesktop m_desktop;
    qint64 m_nowMs = 0; // the prompt's monotonic clock
    // The clock the prompt reads: the monotonic reading is the test's.
    class PromptClock final : public IClock
    {
    public:
        explicit PromptClock(const qint64 &ms) : m_ms(ms) {}
        QDateTime now() const override { return QDateTime::fromMSecsSinceEpoch(m_ms); }
        qint64 monotonicMs() const override { return m_ms; }

    private:
        // A reference, so that raising m_nowMs moves the time for a prompt that is already open; a
        // copy would stay at the time of construction.
        const qint64 &m_ms;
    } m_clock{m_nowMs};

    // Shows the prompt modally, runs answer on it, and returns PromptChoice.
    int16_t run(const std::function<void(frmControl *)> &answer);
};

void TestFrmControl::init()
{
    m_fixture.setUp();
    // Drops the calls recorded in the previous row; some tests compare these lists as a whole.
    m_desktop = FakeDesktop{};
    m_nowMs = 500000;
}

void TestFrmControl::cleanup()
{
    m_fixture.tearDown();
}

int16_t TestFrmControl::run(const std::function<void(frmControl *)> &answer)
{
    // Zero means no choice yet. A value left by an earlier prompt would pass for an answer.
    PromptChoice = 0;
    frmControl prompt(m_desktop, m_clock);
    // Answered once the prompt takes keys.
    const ModalAnswer given = answerModal<frmControl>([this, answer](frmControl *p) {
        // The prompt was built before this step, so its age is now exactly KeyGraceMs, the first
        // moment at which it takes keys. Without it the Enter and Tab presses of the callbacks
        // would be ignored.
        m_nowMs += frmControl::KeyGraceMs;
        answer(p);
    });
    prompt.exec();
    // A failing QVERIFY executes a plain return, which does not compile in a function returning
    // int16_t, hence the lambda. The failure is recorded, but run() goes on and still returns
    // PromptChoice.
    [&] { QVERIFY(given.answered()); }();
    return PromptChoice;
}

void TestFrmControl::opensWithBeginFocusedAndNoDefault()
{
    {
        // Only constructed, never shown, because the centring is measured before the window has a
        // frame. The block destroys it before run() builds its own prompt.
        frmControl loaded(m_desktop, m_clock);
        verifyCentred(loaded);
    }
    run([](frmControl *prompt) {
        QVERIFY(ControlLoaded);
        QCOMPARE(prompt->windowTitle(), QStringLiteral("Kinetra Control"));
        QVERIFY(prompt->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(!(prompt->windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(prompt->focusWidget());
        QCOMPARE(prompt->focusWidget()->objectName(), QStringLiteral("cmdDelay_1"));
        // In a QDialog, Enter presses the default button when the focused widget does not handle
        // the key, so a default would compete with the rule that Enter goes to the focused button.
        for (QPushButton *b : prompt->findChildren<QPushButton *>())
            QVERIFY2(!b->isDefault(), qPrintable(b->objectName()));
        prompt->cmdDelay.at(6)->click();
    });
}

void TestFrmControl::enterPressesTheFocusedButton_data()
{
    // The tab order is by position and not by choice number: zero to three Tabs reach the choices
    // 1, 6, 3 and 4.
    QTest::addColumn<int>("tabs");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("expected");

    QTest::newRow("Enter right after opening begins the stretch") << 0 << int(Qt::Key_Return) << 1;
    QTest::newRow("the keypad's Enter right after opening begins the stretch")
        << 0 << int(Qt::Key_Enter) << 1;
    QTest::newRow("one Tab on, Enter cancels this stretch") << 1 << int(Qt::Key_Return) << 6;
    QTest::newRow("two Tabs on, Enter delays one minute") << 2 << int(Qt::Key_Return) << 3;
    QTest::newRow("three Tabs on, Enter delays five minutes") << 3 << int(Qt::Key_Return) << 4;
}

void TestFrmControl::enterPressesTheFocusedButton()
{
    QFETCH(int, tabs);
    QFETCH(int, key);
    QFETCH(int, expected);
    const int16_t choice = run([tabs, key](frmControl *prompt) {
        // The focus widget is looked up again for each key, since every Tab moves it; a pointer
        // kept from the start would send the later keys to the first button.
        for (int i = 0; i < tabs; ++i)
            QTest::keyClick(prompt->focusWidget(), Qt::Key_Tab);
        QTest::keyClick(prompt->focusWidget(), Qt::Key(key));
    });
    QCOMPARE(choice, expected);
    QVERIFY(!ControlLoaded);
}

void TestFrmControl::spaceReachesNoButton_data()
{
    QTest::addColumn<bool>("toForm");
    QTest::newRow("space on the focused button") << false;
    QTest::newRow("space on the form") << true;
}

void TestFrmControl::spaceReachesNoButton()
{
    QFETCH(bool, toForm);
    const int16_t choice = run([toForm](frmControl *prompt) {
        // Spies on pressed and not on clicked, so that a button going down is noticed even if it
        // never completes a click. They are held by pointer because a QSignalSpy cannot be copied.
        QVector<QSignalSpy *> spies;
        for (auto &[index, button] : prompt->cmdDelay)
            spies << new QSignalSpy(button, &QPushButton::pressed);
        QWidget *target = toForm ? static_cast<QWidget *>(prompt) : prompt->focusWidget();
        QTest::keyClick(target, Qt::Key_Space);
        QTest::keyClick(target, ' ');
        for (QSignalSpy *spy : spies)
            QCOMPARE(spy->count(), 0);
        qDeleteAll(spies);
        QVERIFY(prompt->isVisible());
        QCOMPARE(PromptChoice, 0);
        // Button 4 is not the focused one, so a result of 4 comes from this click; a space that
        // got through to the focused button would have given 1.
        prompt->cmdDelay.at(4)->click();
    });
    QCOMPARE(choice, 4);
}

void TestFrmControl::escapeDoesNothing()
{
    const int16_t choice = run([](frmControl *prompt) {
        // QDialog by itself rejects on Escape, so the prompt has to suppress that for this to
        // pass.
        QTest::keyClick(prompt->focusWidget(), Qt::Key_Escape);
        QVERIFY(prompt->isVisible());
        prompt->cmdDelay.at(3)->click();
    });
    QCOMPARE(choice, 3);
}

void TestFrmControl::accessKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("expected");
    QTest::newRow("Alt+B begins the stretch") << int(Qt::Key_B) << 1;
    QTest::newRow("Alt+C cancels this stretch") << int(Qt::Key_C) << 6;
    QTest::newRow("Alt+1 delays one minute") << int(Qt::Key_1) << 3;
    QTest::newRow("Alt+5 delays five minutes") << int(Qt::Key_5) << 4;
}

void TestFrmControl::accessKeys()
{
    QFETCH(int, key);
    QFETCH(int, expected);
    const int16_t choice = run([key](frmControl *prompt) {
        // Qt delivers shortcuts only to the active window, so Alt with a key would have no effect
        // before this.
        QVERIFY(QTest::qWaitForWindowActive(prompt));
        QTest::keyClick(prompt->focusWidget(), Qt::Key(key), Qt::AltModifier);
        // A button triggered by its shortcut is clicked with a short animation, so the prompt
        // closes a moment later and has to be waited for.
        QTRY_VERIFY(!prompt->isVisible());
    });
    QCOMPARE(choice, expected);
}

void TestFrmControl::noAnswerClosesWithSeven()
{
    const int16_t choice = run([](frmControl *prompt) {
        QCOMPARE(prompt->tmrUnload->interval(), frmControl::UnloadIntervalMs);
        // Pins the constant to one minute; the line above would pass with any value as long as the
        // timer uses the same one.
        QCOMPARE(frmControl::UnloadIntervalMs, 60000);
        QVERIFY(prompt->tmrUnload->isEnabled());
        // Sends the tick by hand instead of waiting the minute. The timer must also be off
        // afterwards, so that no second tick reaches a closed prompt.
        emit prompt->tmrUnload->tick();
        QVERIFY(!prompt->isVisible());
        QVERIFY(!prompt->tmrUnload->isEnabled());
    });
    QCOMPARE(choice, 7);
    QVERIFY(!ControlLoaded);
}

void TestFrmControl::everyActivationStopsThePacingTimer()
{
    PromptChoice = 0;
    frmControl prompt(m_desktop, m_clock);
    // The main window's pacing, stopped on each activation the prompt reports.
    TimerControl tmrNext;
    tmrNext.setInterval(250);
    tmrNext.setEnabled(true);
    // tmrNext is also the context object: it is destroyed before prompt, and the connection goes
    // with it, so the lambda cannot touch a dead timer.
    connect(&prompt, &frmControl::activated, &tmrNext, [&tmrNext] { tmrNext.setEnabled(false); });
    QSignalSpy activations(&prompt, &frmControl::activated);
    FakeDesktop *desktop = &m_desktop;
    const ModalAnswer given = answerModal<frmControl>([&](frmControl *p) {
        // At least one and not exactly one, because showing the window may activate it more than
        // once. The exact count is checked below, around a single direct call.
        QVERIFY(activations.count() >= 1);
        QVERIFY(!tmrNext.isEnabled());
        QVERIFY(desktop->activated.contains(p->winId()));
        // Turned on again while the prompt is open, the next activation stops it again.
        tmrNext.setEnabled(true);
        desktop->activated.clear();
        const int before = activations.count();
        p->Activate();
        QCOMPARE(activations.count(), before + 1);
        QVERIFY(!tmrNext.isEnabled());
        QCOMPARE(desktop->activated, QVector<WindowHandle>{p->winId()});
        m_nowMs += frmControl::KeyGraceMs;
        p->cmdDelay.at(1)->click();
    });
    QCOMPARE(prompt.exec(), int(Answer::Begin));
    QVERIFY(given.answered());
    QCOMPARE(PromptChoice, int16_t(Answer::Begin));
    // An answered prompt reports no activation any more.
    const int answered = activations.count();
    // The count was taken after exec() returned, so any increase could come only from this call.
    prompt.Activate();
    QCOMPARE(activations.count(), answered);
    QVERIFY(!tmrNext.isEnabled());
}

void TestFrmControl::previousWindowBroughtToTop_data()
{
    QTest::addColumn<WindowHandle>("previous");
    QTest::newRow("no previous window brings nothing to the top") << WindowHandle(0);
    QTest::newRow("the previous window is brought to the top") << WindowHandle(0x4a00017);
}

void TestFrmControl::previousWindowBroughtToTop()
{
    QFETCH(WindowHandle, previous);
    // Set after init(), which resets the program state, and before run() opens the prompt.
    PrevActiveWindow = previous;
    run([](frmControl *prompt) { prompt->cmdDelay.at(3)->click(); });
    const QVector<WindowHandle> expected =
        previous ? QVector<WindowHandle>{previous} : QVector<WindowHandle>{};
    QCOMPARE(m_desktop.broughtToTop, expected);
}

void TestFrmControl::closingOtherwiseLeavesNoChoice()
{
    const int16_t choice = run([](frmControl *prompt) { prompt->close(); });
    // Closing without a button keeps the 0 set by run(), which callers can tell from the 7 of a
    // prompt that timed out.
    QCOMPARE(choice, 0);
    QVERIFY(m_desktop.broughtToTop.isEmpty());
}

namespace {
// Qt's message handler is a plain function pointer and cannot capture, so the list and the handler
// to fall back on live at namespace scope.
QStringList traces;
QtMessageHandler previousHandler = nullptr;

void collectTraces(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    // Messages of other categories go on to the previous handler, so Qt Test still reports them as
    // usual.
    if (context.category && QByteArray(context.category) == "kinetra.trace")
        traces << text;
    else
        previousHandler(type, context, text);
}
} // namespace

void TestFrmControl::tracesOnlyInDiagnosticMode_data()
{
    QTest::addColumn<bool>("debug");
    QTest::newRow("diagnostic mode traces the activation and the keys") << true;
    QTest::newRow("otherwise nothing is traced") << false;
}

void TestFrmControl::tracesOnlyInDiagnosticMode()
{
    QFETCH(bool, debug);
    DebugMode = debug;
    m_desktop.active = 0x2c00005;
    // The list outlives a data row, so lines of the diagnostic row would otherwise fail the row
    // that expects none.
    traces.clear();
    previousHandler = qInstallMessageHandler(collectTraces);
    WindowHandle me = 0;
    run([&me](frmControl *prompt) {
        me = prompt->winId();
        QTest::keyClick(prompt->focusWidget(), Qt::Key_Tab);
        prompt->cmdDelay.at(1)->click();
    });
    // Restored before the first check, because a failing check returns at once and would leave the
    // collector installed for later tests.
    qInstallMessageHandler(previousHandler);
    if (!debug) {
        QCOMPARE(traces, QStringList());
        return;
    }
    QVERIFY(
        traces.contains(QStringLiteral("control form_activate: setting active window to me -  %1").arg(me)));
    // The foreground call's result is the window that was active before it.
    QVERIFY(traces.contains(QStringLiteral("control form_activate: rv =  %1").arg(0x2c00005)));
    // One Tab click is a press and a release, and it must leave a single line.
    QCOMPARE(traces.count(QStringLiteral("keycode =  %1").arg(int(Qt::Key_Tab))), 1);
}

void TestFrmControl::keysOfTheFirstSecondAreIgnored_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("expected"); // the choice of the same key after the first second
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier) << 1;
    QTest::newRow("the keypad's Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 1;
    QTest::newRow("Alt+C, the access key of cancel") << int(Qt::Key_C) << int(Qt::AltModifier) << 6;
    QTest::newRow("Alt+5, the access key of five minutes") << int(Qt::Key_5) << int(Qt::AltModifier) << 4;
    // B without Alt is no access key, so the Enter that follows presses the focused button, choice
    // 1.
    QTest::newRow("a letter, then Enter") << int(Qt::Key_B) << int(Qt::NoModifier) << -1;
    // Once keys are taken, Tab moves the focus to the cancel button and Enter gives 6. During the
    // first second both are ignored and the focus stays on cmdDelay_1.
    QTest::newRow("Tab, then Enter: the focus has not moved")
        << int(Qt::Key_Tab) << int(Qt::NoModifier) << -6;
}

// A negative expected choice: the key itself answers nothing even later; Enter after it
// chooses the minus of that.
void TestFrmControl::keysOfTheFirstSecondAreIgnored()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, expected);
    PromptChoice = 0;
    const qint64 opened = m_nowMs;
    frmControl prompt(m_desktop, m_clock);
    QVERIFY(!prompt.takesKeys());
    // Not done through run(), which would raise the clock past the pause before the callback
    // starts.
    const ModalAnswer given = answerModal<frmControl>([&](frmControl *p) {
        QVERIFY(QTest::qWaitForWindowActive(p));
        // The added Return exposes a key that slipped through without answering, such as a Tab
        // that moved the focus.
        const auto press = [&] {
            QTest::keyClick(p->focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            QTest::keyClick(p->focusWidget(), Qt::Key_Return);
        };
        // The last pass is one millisecond short of the limit, and the step after the loop is
        // exactly on it. The ignored keys must not postpone that limit: this prompt has no idle
        // time source, unlike the one in aUserTypingAsItOpensMustPauseFirst().
        for (const qint64 at : {qint64(0), qint64(500), frmControl::KeyGraceMs - 1}) {
            m_nowMs = opened + at;
            QVERIFY(!p->takesKeys());
            press();
            QVERIFY2(p->isVisible(), qPrintable(QStringLiteral("answered %1 ms after showing").arg(at)));
            QCOMPARE(PromptChoice, 0);
            QCOMPARE(p->focusWidget()->objectName(), QStringLiteral("cmdDelay_1"));
        }
        m_nowMs = opened + frmControl::KeyGraceMs;
        QVERIFY(p->takesKeys());
        // A key that answers by itself is sent alone. After Alt+C the click comes slightly later,
        // and the Return of press() could reach the focused button first and choose 1.
        if (expected > 0)
            QTest::keyClick(p->focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        else
            press();
        QTRY_VERIFY(!p->isVisible());
    });
    prompt.exec();
    QVERIFY(given.answered());
    QCOMPARE(int(PromptChoice), qAbs(expected));
    QVERIFY(!ControlLoaded);
}

void TestFrmControl::pictures()
{
    QFETCH(bool, present);
    if (present)
        usePictures(true);
    const int16_t choice = run([present](frmControl *prompt) {
        QCOMPARE(prompt->Image1->pixmap().isNull(), !present);
        QCOMPARE(prompt->windowIcon().availableSizes().isEmpty(), !present);
        prompt->cmdDelay.at(1)->click();
    });
    // Unregistered before the final check, so that a failure there cannot leave the pictures in
    // place for the next row, which expects none.
    if (present)
        usePictures(false);
    QCOMPARE(choice, 1);
}

// Supplies main() with a QApplication. It needs only the class declaration, so test functions may
// still be defined below it.
QTEST_MAIN(TestFrmControl)
void TestFrmControl::aUserTypingAsItOpensMustPauseFirst_data()
{
    QTest::addColumn<int>("idleAtOpen");    // ms; -1: the desktop cannot tell
    QTest::addColumn<QList<int>>("keysAt"); // ms after the opening, a letter each
    QTest::addColumn<int>("enterAt");
    QTest::addColumn<bool>("answered");
    QTest::newRow("not typing as it opens: Enter after the first second answers")
        << 5000 << QList<int>{} << 1000 << true;
    QTest::newRow("the idle time unknown: Enter after the first second answers")
        << -1 << QList<int>{} << 1000 << true;
    QTest::newRow("typing as it opens: Enter within the pause is ignored")
        << 100 << QList<int>{} << 1999 << false;
    // Input 100 ms before the opening counts as typing, and Enter then needs 2000 ms without a
    // key: 1999 is too early, 2000 is enough. With 5000 ms idle, 1000 ms suffice.
    QTest::newRow("typing as it opens, then a pause: Enter answers") << 100 << QList<int>{} << 2000 << true;
    // The pause runs from the last letter: 2500 + 2000 = 4500, so Enter at 4499 is still ignored.
    QTest::newRow("typing on into the prompt: every key starts the pause again")
        << 100 << QList<int>{500, 1500, 2500} << 4499 << false;
    QTest::newRow("typing on into the prompt, then a pause: Enter answers")
        << 100 << QList<int>{500, 1500, 2500} << 4500 << true;
}

// The Return meant for the window the user types in does not answer the prompt.
void TestFrmControl::aUserTypingAsItOpensMustPauseFirst()
{
    QFETCH(int, idleAtOpen);
    QFETCH(QList<int>, keysAt);
    QFETCH(int, enterAt);
    QFETCH(bool, answered);
    // Declared before the prompt that gets its address, so it is destroyed after it.
    FakeIdleTime idle;
    idle.idleMs = idleAtOpen;
    PromptChoice = 0;
    const qint64 opened = m_nowMs;
    frmControl prompt(m_desktop, m_clock, nullptr, &idle);
    bool visibleAfterEnter = false;
    const ModalAnswer given = answerModal<frmControl>([&](frmControl *p) {
        QVERIFY(QTest::qWaitForWindowActive(p));
        for (const int at : keysAt) {
            m_nowMs = opened + at;
            QTest::keyClick(p->focusWidget(), Qt::Key_X);
        }
        m_nowMs = opened + enterAt;
        QTest::keyClick(p->focusWidget(), Qt::Key_Return);
        // Recorded here and compared after exec(), because an ignored Enter leaves the prompt open
        // and it must first be closed. Button 6 does that, as click() is not held back by the key
        // pause, and Cancel then marks the ignored Enter while Begin marks an accepted one.
        visibleAfterEnter = p->isVisible();
        if (visibleAfterEnter)
            p->cmdDelay.at(6)->click();
    });
    prompt.exec();
    QVERIFY(given.answered());
    QCOMPARE(visibleAfterEnter, !answered);
    QCOMPARE(PromptChoice, answered ? int16_t(Answer::Begin) : int16_t(Answer::Cancel));
}

#include "test_frmcontrol.moc"
