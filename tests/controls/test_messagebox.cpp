// The message box the program shows: the program's title as caption, the icon
// asked for, the text, and OK to close it.
#include "controls/messagebox.h"
#include "modal.h"
#include "shell/globals.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

// Opens the real message box and checks it while it is up. A test prepares its answer with
// answerModal before it calls show, because the answer has to be in place when the box appears.
// The answer either records what the box displays and clicks OK, or is a ready-made press of OK.
// After show returns, the test confirms that the answer was used and that no modal widget is left
// active.
class TestMessageBox : public QObject
{
    Q_OBJECT

private slots:
    void showsTheTextUnderTheProgramsTitle_data()
    {
        QTest::addColumn<int>("icon");
        QTest::addColumn<int>("shownIcon");
        QTest::newRow("stop is the critical icon") << int(MessageIcon::Stop) << int(QMessageBox::Critical);
        QTest::newRow("exclamation is the warning icon")
            << int(MessageIcon::Exclamation) << int(QMessageBox::Warning);
        QTest::newRow("information is the information icon")
            << int(MessageIcon::Information) << int(QMessageBox::Information);
    }
    void showsTheTextUnderTheProgramsTitle()
    {
        QFETCH(int, icon);
        QFETCH(int, shownIcon);
        const QString text = QStringLiteral("There are no stretches on the disk.");
        MessageBox messages;
        QString title;
        QString shownText;
        // NoIcon is in none of the data rows, so a handler that never filled this in cannot pass
        // the icon comparison.
        QMessageBox::Icon seenIcon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
        // The handler only records and clicks. A failing QCOMPARE returns from the function it
        // stands in, so inside this lambda it would skip the click and leave the box open.
        const ModalAnswer answer = answerModal<QMessageBox>([&](QMessageBox *box) {
            title = box->windowTitle();
            shownText = box->text();
            seenIcon = box->icon();
            buttons = box->standardButtons();
            box->button(QMessageBox::Ok)->click();
        });
        messages.show(text, MessageIcon(icon));
        QVERIFY(answer.answered());
        QCOMPARE(title, APP_TITLE);
        QCOMPARE(title, QStringLiteral("Kinetra"));
        QCOMPARE(shownText, text);
        QCOMPARE(int(seenIcon), shownIcon);
        QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QVERIFY(!QApplication::activeModalWidget());
    }

    void okClosesIt()
    {
        MessageBox messages;
        const ModalAnswer answer =
            answerModal(ModalTarget::ofClass<QMessageBox>(), ModalAction::press(QMessageBox::Ok));
        messages.show(QStringLiteral("Couldn't locate the help file."), MessageIcon::Exclamation);
        QVERIFY(answer.answered());
        QVERIFY(!QApplication::activeModalWidget());
    }
};

QTEST_MAIN(TestMessageBox)
#include "test_messagebox.moc"
