// Forms on a desktop of two screens side by side: each opens on the screen the user
// is working on, not always on the first.
#include "controls/windowroutines.h"

#include <QApplication>
#include <QCursor>
#include <QScreen>
#include <QWidget>
#include <QtTest>

// Places forms on a desktop that must have two screens, named left and right, and checks which one
// CenterForm picks. One test moves the pointer from screen to screen with no other window shown;
// the other activates a window on the right while the pointer rests on the left, so the two hints
// disagree. Both compare the result with a centre worked out from the form's frame.
class TestScreens : public QObject
{
    Q_OBJECT

private:
    // Gives null when no screen has the name, so callers verify the result before using its
    // geometry.
    static QScreen *screenNamed(const QString &name)
    {
        for (QScreen *s : QGuiApplication::screens())
            if (s->name() == name)
                return s;
        return nullptr;
    }

    // The frame is centred, not the client area. On a screen that starts at 800 and is 800 wide, a
    // frame 400 wide belongs at 800 + (800 - 400) / 2 = 1000.
    static void verifyCentredOn(const QWidget &form, const QScreen *screen)
    {
        const QRect area = screen->geometry();
        const QRect outer = form.frameGeometry();
        QCOMPARE(outer.left(), area.left() + (area.width() - outer.width()) / 2);
        QCOMPARE(outer.top(), area.top() + (area.height() - outer.height()) / 2);
    }

private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::screens().size(), 2); }

    // A window left visible by one test could be the active one in the next and decide the screen
    // there.
    void cleanup()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            QVERIFY(!w->isVisible());
    }

    void aFormOpensOnTheScreenUnderThePointer_data()
    {
        QTest::addColumn<QString>("pointer");
        QTest::newRow("pointer on the first screen") << "left";
        QTest::newRow("pointer on the second screen") << "right";
    }
    void aFormOpensOnTheScreenUnderThePointer()
    {
        QFETCH(QString, pointer);
        QScreen *screen = screenNamed(pointer);
        QVERIFY(screen);
        QCursor::setPos(screen->geometry().center());
        QCOMPARE(QGuiApplication::screenAt(QCursor::pos()), screen);
        QWidget form;
        form.resize(400, 300);
        CenterForm(&form);
        verifyCentredOn(form, screen);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(QGuiApplication::screenAt(form.frameGeometry().center()), screen);
    }

    void aFormOpensOnTheScreenOfTheActiveWindow()
    {
        QScreen *left = screenNamed(QStringLiteral("left"));
        QScreen *right = screenNamed(QStringLiteral("right"));
        QVERIFY(left && right);
        QWidget main;
        main.resize(300, 200);
        main.move(right->geometry().topLeft() + QPoint(50, 50));
        main.show();
        main.activateWindow();
        // Activation arrives through the event loop; without the wait CenterForm could run before
        // there is an active window.
        QVERIFY(QTest::qWaitForWindowActive(&main));
        // The pointer elsewhere: the window being worked in decides.
        QCursor::setPos(left->geometry().center());
        QWidget form;
        form.resize(400, 300);
        CenterForm(&form);
        verifyCentredOn(form, right);
    }
};

QTEST_MAIN(TestScreens)
#include "test_screens.moc"
