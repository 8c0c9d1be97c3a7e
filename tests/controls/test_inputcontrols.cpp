// The spin button, the number field, the check box and the 3-D frames.
#include "controls/check3d.h"
#include "controls/frame3d.h"
#include "controls/numericfield.h"
#include "controls/spinbutton.h"
#include "eventclock.h"
#include "forms/fieldrules.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalSpy>
#include <QStyle>
#include <QTimer>
#include <QtTest>

// Sends made-up mouse and key events to the input controls and counts the signals they raise.
// Where something must not happen, a test notes the count, lets the event loop run with RunFor and
// compares again. SpinnedField joins a number field to a spin button through ConnectSpin, so that
// clicks and arrow keys can be held against the same table. Widgets are locals of each test or
// children of one, and cleanup checks that none is left. The checks on drawing read pixels from a
// grabbed image.
class TestInputControls : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void spinButtonHalvesRaiseUpAndDown_data();
    void spinButtonHalvesRaiseUpAndDown();
    void spinButtonRepeatsWhileHeldAndStopsOnRelease();
    void spinButtonPausesWhenThePointerLeaves();
    void spinButtonWithoutRateDoesNotRepeat();
    void spinButtonStopsWhenItsHandlerOpensAModalWindow();
    void spinButtonIsNoTabStop();

    void numericFieldRaisesChangeForEveryTextChange();
    void numericFieldValueReadsLeadingNumber_data();
    void numericFieldValueReadsLeadingNumber();
    void numericFieldKeysStepAsItsSpinButton_data();
    void numericFieldKeysStepAsItsSpinButton();
    void numericFieldWithoutSpinButtonPassesTheKeysOn();

    void checkBoxClicksOnlyForTheUser_data();
    void checkBoxClicksOnlyForTheUser();
    void checkBoxCaptionStandsLeftOfTheBox();

    void framesAreGreyPanels();
};

namespace {

// The middle of the upper arrow: in a button of 21 x 37 this is (10, 9), well above the dividing
// line near row 18.
QPoint upperHalf(const QWidget &w)
{
    return QPoint(w.width() / 2, w.height() / 4);
}

// The middle of the lower arrow, (10, 27) in a button of 21 x 37.
QPoint lowerHalf(const QWidget &w)
{
    return QPoint(w.width() / 2, w.height() * 3 / 4);
}

} // namespace

void TestInputControls::cleanup()
{
    // A message box left open would be caught here too, as it is a window of its own.
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestInputControls::spinButtonHalvesRaiseUpAndDown_data()
{
    QTest::addColumn<bool>("upper");
    QTest::newRow("a click on the upper arrow spins up") << true;
    QTest::newRow("a click on the lower arrow spins down") << false;
}

void TestInputControls::spinButtonHalvesRaiseUpAndDown()
{
    QFETCH(bool, upper);
    SpinButton spin;
    spin.resize(21, 37);
    QSignalSpy ups(&spin, &SpinButton::spinUp);
    QSignalSpy downs(&spin, &SpinButton::spinDown);
    QTest::mouseClick(&spin, Qt::LeftButton, {}, upper ? upperHalf(spin) : lowerHalf(spin));
    // Both signals are counted, so a click that raised the wrong one, or both, fails.
    QCOMPARE(ups.count(), upper ? 1 : 0);
    QCOMPARE(downs.count(), upper ? 0 : 1);
}

void TestInputControls::spinButtonRepeatsWhileHeldAndStopsOnRelease()
{
    SpinButton spin;
    spin.resize(21, 37);
    spin.setSpinRate(50);
    QCOMPARE(spin.spinRate(), 50);
    QSignalSpy downs(&spin, &SpinButton::spinDown);
    QSignalSpy ups(&spin, &SpinButton::spinUp);
    QTest::mousePress(&spin, Qt::LeftButton, {}, lowerHalf(spin));
    QCOMPARE(downs.count(), 1); // at once on the press
    // One spin came from the press itself, so five take at least four repeats.
    QTRY_VERIFY(downs.count() >= 5);
    QTest::mouseRelease(&spin, Qt::LeftButton, {}, lowerHalf(spin));
    // The number of repeats depends on timing, so the count at release is noted and not assumed.
    const int released = int(downs.count());
    RunFor(10, 40); // well past the first delay and many repeat intervals
    QCOMPARE(downs.count(), released);
    QCOMPARE(ups.count(), 0);
}

void TestInputControls::spinButtonPausesWhenThePointerLeaves()
{
    SpinButton spin;
    spin.resize(21, 37);
    spin.setSpinRate(50);
    QSignalSpy ups(&spin, &SpinButton::spinUp);
    QSignalSpy downs(&spin, &SpinButton::spinDown);
    QTest::mousePress(&spin, Qt::LeftButton, {}, upperHalf(spin));
    QTRY_VERIFY(ups.count() >= 3);
    QTest::mouseMove(&spin, lowerHalf(spin)); // held, but over the other arrow
    // Noted after the move, so a repeat that came in before it does no harm.
    const int left = int(ups.count());
    RunFor(10, 40);
    QCOMPARE(ups.count(), left);
    // Holding the button over the other arrow must not start that one either.
    QCOMPARE(downs.count(), 0);
    QTest::mouseMove(&spin, upperHalf(spin));
    // Back on its own arrow the spin goes on without a new press.
    QTRY_VERIFY(ups.count() > left);
    QTest::mouseRelease(&spin, Qt::LeftButton, {}, upperHalf(spin));
}

void TestInputControls::spinButtonWithoutRateDoesNotRepeat()
{
    SpinButton spin;
    spin.resize(21, 37);
    spin.setSpinRate(0);
    QSignalSpy ups(&spin, &SpinButton::spinUp);
    QTest::mousePress(&spin, Qt::LeftButton, {}, upperHalf(spin));
    RunFor(15, 40);
    QTest::mouseRelease(&spin, Qt::LeftButton, {}, upperHalf(spin));
    // The one spin is that of the press; a rate of 0 turns off only the repeat.
    QCOMPARE(ups.count(), 1);
}

void TestInputControls::spinButtonStopsWhenItsHandlerOpensAModalWindow()
{
    QWidget form;
    auto *spin = new SpinButton(&form);
    spin->resize(21, 37);
    spin->setSpinRate(50);
    form.show();
    int ups = 0;
    int upsWhileModal = 0;
    connect(spin, &SpinButton::spinUp, this, [&] {
        // Only the first spin opens the box. Later ones are just counted, so a repeat that runs on
        // shows up as a number and not as a pile of boxes.
        if (++ups > 1)
            return;
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Kinetra"), QStringLiteral("Too big."),
                        QMessageBox::Ok, &form);
        // Answered after twenty ticks of 40 ms, long past the first repeat.
        QTimer clock;
        int fired = 0;
        connect(&clock, &QTimer::timeout, this, [&] {
            if (++fired == 20) {
                // Noted while the box is still open. It stays 0 if the clock never gets this far,
                // so the check for 1 below also proves that the box was up.
                upsWhileModal = ups;
                if (QWidget *modal = QApplication::activeModalWidget())
                    modal->close();
            }
        });
        clock.start(40);
        // exec runs an event loop of its own, in which a repeat timer left running would fire and
        // call this handler again.
        box.exec();
    });
    // The handler runs inside the press, so this call returns only after the box is closed and
    // upsWhileModal is set.
    QTest::mousePress(spin, Qt::LeftButton, {}, upperHalf(*spin));
    QCOMPARE(upsWhileModal, 1);
    // No release has been sent yet, so this shows that the repeat does not start again once the
    // box is gone.
    RunFor(10, 40);
    QTest::mouseRelease(spin, Qt::LeftButton, {}, upperHalf(*spin));
    QCOMPARE(ups, 1);
}

void TestInputControls::spinButtonIsNoTabStop()
{
    QWidget form;
    auto *first = new QLineEdit(&form);
    auto *spin = new SpinButton(&form);
    auto *second = new QLineEdit(&form);
    // Puts the spin button between the two line edits in the tab order, so Tab would land on it if
    // it took the focus.
    QWidget::setTabOrder(first, spin);
    QWidget::setTabOrder(spin, second);
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    first->setFocus();
    QTest::keyClick(first, Qt::Key_Tab);
    QTRY_VERIFY(second->hasFocus());
    QTest::mouseClick(spin, Qt::LeftButton, {}, upperHalf(*spin));
    QVERIFY(second->hasFocus()); // a click does not take the focus either
    QCOMPARE(spin->focusPolicy(), Qt::NoFocus);
}

void TestInputControls::numericFieldRaisesChangeForEveryTextChange()
{
    NumericField field;
    QSignalSpy changes(&field, &NumericField::change);
    // Text set by the program raises the signal just as typing does.
    field.setText(QStringLiteral(" 30"));
    QCOMPARE(changes.count(), 1);
    field.setText(QStringLiteral(" 30")); // the same text again is no change
    QCOMPARE(changes.count(), 1);
    field.clear();
    QCOMPARE(changes.count(), 2);
    QTest::keyClicks(&field, QStringLiteral("45"));
    // Each key is a change of its own: "4", then "45", takes the count from 2 to 4.
    QCOMPARE(changes.count(), 4);
    QTest::keyClick(&field, Qt::Key_Backspace);
    QCOMPARE(changes.count(), 5);
    // Backspace left "4" of "45".
    QCOMPARE(field.value(), 4.0);
}

void TestInputControls::numericFieldValueReadsLeadingNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("a stored value with its leading blank") << QStringLiteral(" 30") << 30.0;
    QTest::newRow("text after the number is ignored") << QStringLiteral("12abc") << 12.0;
    QTest::newRow("no number at all reads as 0") << QStringLiteral("abc") << 0.0;
    QTest::newRow("an empty field reads as 0") << QString() << 0.0;
    QTest::newRow("a negative number") << QStringLiteral("-3") << -3.0;
    QTest::newRow("a fraction") << QStringLiteral("2.5") << 2.5;
}

void TestInputControls::numericFieldValueReadsLeadingNumber()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    NumericField field;
    field.setText(text);
    QCOMPARE(field.value(), value);
}

namespace {
// A number field with its spin button beside it, as a form builds them.
struct SpinnedField
{
    // Declared first because members are built in this order: the field and the button need it as
    // parent. It also deletes them, after the spy is gone.
    QWidget form;
    NumericField *field = new NumericField(&form);
    SpinButton *spin = new SpinButton(&form);
    QSignalSpy changes{field, &NumericField::change};

    SpinnedField(const QString &text, int16_t limit)
    {
        // Gives the button the size upperHalf and lowerHalf are used with, to the right of the
        // field's left edge.
        spin->setGeometry(100, 0, 21, 37);
        field->setText(text);
        ConnectSpin(spin, field, limit);
        // Drops the signal raised by filling in the start text, so only steps are counted.
        changes.clear();
    }
};
} // namespace

void TestInputControls::numericFieldKeysStepAsItsSpinButton_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("limit");
    QTest::addColumn<bool>("up");
    QTest::addColumn<QString>("expected");

    QTest::newRow("up adds one") << "30" << 999 << true << "31";
    QTest::newRow("up reaches the limit") << "998" << 999 << true << "999";
    QTest::newRow("up stops at the limit") << "999" << 999 << true << "999";
    // The limit stops a step but does not pull the number back: 1500 becomes neither 1501 nor 999.
    QTest::newRow("up leaves a number typed beyond the limit") << "1500" << 999 << true << "1500";
    // Down starts from the number as typed and not from the limit, so the result is 1499 and not
    // 998.
    QTest::newRow("down takes one from a number beyond the limit") << "1500" << 999 << false << "1499";
    QTest::newRow("down reaches 1") << "2" << 99 << false << "1";
    QTest::newRow("down stops at 1") << "1" << 99 << false << "1";
    // 0 already lies below the lowest number a step down reaches, and it is not raised to 1.
    QTest::newRow("down leaves 0") << "0" << 99 << false << "0";
    QTest::newRow("up from 0 gives 1") << "0" << 99 << true << "1";
    QTest::newRow("up from text without a number gives 1") << "abc" << 99 << true << "1";
    // 2.5 has to count as 2 here, so that one more gives 3; rounded up to 3 it would step to 4.
    QTest::newRow("up from a fraction steps its rounded number") << "2.5" << 99 << true << "3";
    QTest::newRow("up at the smaller limit stops") << "99" << 99 << true << "99";
}

void TestInputControls::numericFieldKeysStepAsItsSpinButton()
{
    QFETCH(QString, start);
    QFETCH(int, limit);
    QFETCH(bool, up);
    QFETCH(QString, expected);

    // Each way of stepping gets a fresh field with the same start text, so no step builds on
    // another. The limits in the table, 99 and 999, fit into 16 bits.
    SpinnedField clicked(start, int16_t(limit));
    QTest::mouseClick(clicked.spin, Qt::LeftButton, {},
                      up ? upperHalf(*clicked.spin) : lowerHalf(*clicked.spin));
    QCOMPARE(clicked.field->text(), expected);

    SpinnedField keyed(start, int16_t(limit));
    QTest::keyClick(keyed.field, up ? Qt::Key_Up : Qt::Key_Down);
    QCOMPARE(keyed.field->text(), expected);
    // One Change for a step, none where the text stays.
    QCOMPARE(keyed.changes.count(), clicked.changes.count());
    // Going from "abc" to "1" must also be a single change, so the text has to be replaced in one
    // go and not cleared first.
    QCOMPARE(keyed.changes.count(), expected == start ? 0 : 1);

    // The keypad's arrows step as well; with Shift or Ctrl the key is the line edit's own.
    SpinnedField keypad(start, int16_t(limit));
    QTest::keyClick(keypad.field, up ? Qt::Key_Up : Qt::Key_Down, Qt::KeypadModifier);
    QCOMPARE(keypad.field->text(), expected);
    SpinnedField shifted(start, int16_t(limit));
    QTest::keyClick(shifted.field, up ? Qt::Key_Up : Qt::Key_Down, Qt::ShiftModifier);
    // With Shift the text stays as it was, whatever the row expects of a plain arrow key.
    QCOMPARE(shifted.field->text(), start);
}

void TestInputControls::numericFieldWithoutSpinButtonPassesTheKeysOn()
{
    struct KeyCatcher : QWidget
    {
        QList<int> keys;
        // Qt hands a key event that a child ignores to its parent, so this records the keys the
        // field did not use.
        void keyPressEvent(QKeyEvent *event) override { keys.append(event->key()); }
    } form;
    auto *field = new NumericField(&form);
    field->setText(QStringLiteral("30"));
    QSignalSpy changes(field, &NumericField::change);
    QTest::keyClick(field, Qt::Key_Up);
    QTest::keyClick(field, Qt::Key_Down);
    QCOMPARE(field->text(), QStringLiteral("30"));
    QCOMPARE(changes.count(), 0);
    // Both keys arrive once each and in order; a field that swallowed them would leave the list
    // empty.
    QCOMPARE(form.keys, (QList<int>{Qt::Key_Up, Qt::Key_Down}));
}

void TestInputControls::checkBoxClicksOnlyForTheUser_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<bool>("checked");
    QTest::newRow("a mouse click toggles and clicks") << QStringLiteral("mouse") << 1 << true;
    QTest::newRow("the space bar toggles and clicks") << QStringLiteral("space") << 1 << true;
    QTest::newRow("set by the program: no click") << QStringLiteral("program") << 0 << true;
    QTest::newRow("a press dragged off the box does nothing") << QStringLiteral("dragged off") << 0 << false;
    QTest::newRow("another key does nothing") << QStringLiteral("enter") << 0 << false;
    QTest::newRow("a right click does nothing") << QStringLiteral("right") << 0 << false;
}

void TestInputControls::checkBoxClicksOnlyForTheUser()
{
    QFETCH(QString, action);
    QFETCH(int, clicks);
    QFETCH(bool, checked);
    QWidget form;
    auto *box = new Check3D(QStringLiteral("Enable sounds between stretches:"), &form);
    // Clicks without a position go to the middle of the widget, so it gets its natural size first.
    box->resize(box->sizeHint());
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    box->setFocus();
    // Starts unchecked, so a box that is checked at the end has really been switched.
    QVERIFY(!box->value());
    bool valueInClick = false;
    QSignalSpy spy(box, &Check3D::click);
    connect(box, &Check3D::click, this, [&] { valueInClick = box->value(); });

    if (action == QLatin1String("mouse")) {
        QTest::mouseClick(box, Qt::LeftButton);
    } else if (action == QLatin1String("space")) {
        QTest::keyClick(box, Qt::Key_Space);
    } else if (action == QLatin1String("program")) {
        box->setValue(true);
    } else if (action == QLatin1String("dragged off")) {
        QTest::mousePress(box, Qt::LeftButton);
        // The point lies outside the widget, up and to the left, so the press ends without a
        // click.
        QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(-20, -20));
    } else if (action == QLatin1String("enter")) {
        QTest::keyClick(box, Qt::Key_Return);
    } else {
        // Takes the "right" row, and would take any action not named above.
        QTest::mouseClick(box, Qt::RightButton);
    }
    QCOMPARE(spy.count(), clicks);
    QCOMPARE(box->value(), checked);
    // Without a click the handler never ran and valueInClick tells nothing, even in the row where
    // the program checks the box.
    if (clicks)
        QVERIFY(valueInClick); // the handler reads the new state
}

void TestInputControls::checkBoxCaptionStandsLeftOfTheBox()
{
    // Drawn on white and wider than needed: the caption starts at the left edge, the
    // box sits at the right edge, and nothing is drawn between them.
    Check3D box(QStringLiteral("Enable 5 second Warning:"));
    QPalette p = box.palette();
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::Base, Qt::white);
    box.setPalette(p);
    box.setAutoFillBackground(true);
    // The extra 100 pixels open the gap between caption and box that is examined below.
    box.resize(box.sizeHint().width() + 100, box.sizeHint().height());
    const QImage shot = box.grab().toImage();
    const int indicator = box.style()->pixelMetric(QStyle::PM_IndicatorWidth);
    // True if a column from "from" up to but not including "to" holds a pixel darker than grey
    // 250; nearly white counts as blank. An empty range is blank too.
    auto drawnIn = [&](int from, int to) {
        for (int x = from; x < to; ++x) {
            for (int y = 0; y < shot.height(); ++y) {
                if (qGray(shot.pixel(x, y)) < 250)
                    return true;
            }
        }
        return false;
    };
    const int w = shot.width();
    // The strips below take one indicator width at the left and two at the right, so they must not
    // overlap.
    QVERIFY(w > 3 * indicator);
    const int textWidth = box.fontMetrics().horizontalAdvance(box.caption());
    QVERIFY(drawnIn(0, indicator));
    // Allows 4 pixels past the text for letters that overhang, and a second indicator width at the
    // right for space around the box.
    QVERIFY(!drawnIn(textWidth + 4, w - 2 * indicator));
    QVERIFY(drawnIn(w - indicator, w));
    QCOMPARE(box.caption(), QStringLiteral("Enable 5 second Warning:"));
}

void TestInputControls::framesAreGreyPanels()
{
    QWidget form;
    auto *frame = new Frame3D(&form);
    auto *panel = new Panel3D(&form);
    auto *child = new QLineEdit(frame);
    QCOMPARE(frame->bevel(), Bevel::Sunken);
    QCOMPARE(panel->bevel(), Bevel::Raised);
    QCOMPARE(frame->frameShape(), QFrame::Panel);
    QCOMPARE(panel->frameShape(), QFrame::Panel);
    QCOMPARE(frame->palette().color(QPalette::Window), QColor(192, 192, 192));
    // Without this a child widget does not paint its own window colour, and the grey would not be
    // seen.
    QVERIFY(frame->autoFillBackground());
    panel->setBevel(Bevel::Sunken);
    QCOMPARE(panel->frameShadow(), QFrame::Sunken);
    // Hiding the frame hides what it groups.
    form.show();
    // isVisible is true only if all parents are shown as well, so the form has to be shown first.
    QVERIFY(child->isVisible());
    frame->setVisible(false);
    // The line edit was not hidden itself; it goes because its parent, the frame, did.
    QVERIFY(!child->isVisible());
}

QTEST_MAIN(TestInputControls)
#include "test_inputcontrols.moc"
