// Twips, the window routines, the activation hook and the help window.
#include "controls/activationhook.h"
#include "controls/helpwindow.h"
#include "controls/twips.h"
#include "controls/windowroutines.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QTextBlock>
#include <QTextBrowser>
#include <QtTest>
#include <memory>

// Drives the conversion of twips, the routines that place and dress a form, the hook that turns
// application states into messages, and the help window, with real widgets and no mocks. Qt Test
// runs the slots in the order they are declared, and the hook test that needs a still inactive
// application depends on being first. The help tests share one window, reached through
// HelpWindow(), and one help file that is written anew in the current directory; cleanup closes
// that window between tests, so each starts without one.
class TestWindowRoutines : public QObject
{
    Q_OBJECT

private slots:
    // First: offscreen, the application never turns inactive again once a window was active.
    void hookFollowsTheApplicationBecomingActive();
    void cleanup();

    void twipsFollowTheLogicalDpi_data();
    void twipsFollowTheLogicalDpi();
    void centerFormPutsTheFormInTheMiddle();
    void aFreshFormShowsItsFocusFrame();
    void dialogLookOnlyChangesDialogFrames_data();
    void dialogLookOnlyChangesDialogFrames();
    void dialogLookKeepsAFormWithoutControlBoxWithout();

    void hookRaisesActivationMessages_data();
    void hookRaisesActivationMessages();

    void helpContentsShowsTheFileFromTheTop();
    void helpContentsOfAMissingFileOpensNothing_data();
    void helpContentsOfAMissingFileOpensNothing();
    void helpQuitClosesTheWindow();
    void helpLinksStayInsideTheFile();
    void helpContentsLinksReachTheirSections_data();
    void helpContentsLinksReachTheirSections();
    void helpClosesWithTheKeyboard_data();
    void helpClosesWithTheKeyboard();

private:
    QString writeHelp(const QString &html);
};

// Runs after each test, also after one that failed halfway with the help window open. The check is
// retried while events are processed, which gives a deferred deletion time to happen; any other
// top-level widget a test leaves behind fails here too.
void TestWindowRoutines::cleanup()
{
    WinHelp(nullptr, QString(), HELP_QUIT, 0);
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

// A twip is 1/1440 of an inch, so at 96 dpi the rows give 1440 * 96 / 1440 = 96 pixels, 7995 / 15
// = 533 pixels and 15 / 15 = 1 pixel.
void TestWindowRoutines::twipsFollowTheLogicalDpi_data()
{
    QTest::addColumn<double>("twips");
    QTest::addColumn<double>("inches");
    QTest::newRow("one inch") << 1440.0 << 1.0;
    QTest::newRow("the main window's width") << 7995.0 << 7995.0 / 1440;
    QTest::newRow("one pixel at 96 dpi") << 15.0 << 15.0 / 1440;
    QTest::newRow("nothing") << 0.0 << 0.0;
}

// The expected pixels come from the primary screen's own dpi, so the test is not tied to 96.
void TestWindowRoutines::twipsFollowTheLogicalDpi()
{
    QFETCH(double, twips);
    QFETCH(double, inches);
    const double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInch();
    QCOMPARE(Twips(twips), qRound(inches * dpi));
    const int t = int(twips);
    // TwipsRect must convert its four numbers one by one, in the order left, top, width, height.
    // With t = 7995 at 96 dpi that is 8, 533, 533 and 96.
    QCOMPARE(TwipsRect(120, t, t, 1440), QRect(Twips(120), Twips(t), Twips(t), qRound(dpi)));
}

// The form gets its size first because the centre depends on it, and CenterForm must leave that
// size alone. The halves use integer division, as the expected values do, so an odd remainder does
// not cause a mismatch of one pixel.
void TestWindowRoutines::centerFormPutsTheFormInTheMiddle()
{
    QWidget form;
    form.resize(Twips(7995), Twips(5712));
    CenterForm(&form);
    const QRect screen = form.screen()->geometry();
    QCOMPARE(form.size(), QSize(Twips(7995), Twips(5712)));
    QCOMPARE(form.frameGeometry().left(),
             screen.left() + (screen.width() - form.frameGeometry().width()) / 2);
    QCOMPARE(form.frameGeometry().top(),
             screen.top() + (screen.height() - form.frameGeometry().height()) / 2);
}

void TestWindowRoutines::aFreshFormShowsItsFocusFrame()
{
    // The forms' style; a widget does not own the style it is given.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    // Declared after the style and therefore destroyed before it, so the form does not outlive the
    // style it points to.
    QDialog form;
    form.setStyle(fusion.get());
    form.resize(300, 100);
    auto *first = new QPushButton(QStringLiteral("First"), &form);
    first->setGeometry(10, 10, 120, 30);
    auto *second = new QPushButton(QStringLiteral("Second"), &form);
    second->setGeometry(150, 10, 120, 30);
    // Not the dialog's default button, whose outline looks like the focus frame.
    first->setAutoDefault(false);
    second->setAutoDefault(false);
    // A form's load: its controls, the focus on one of them, then the window routines.
    second->setFocus();
    CenterForm(&form);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTRY_VERIFY(second->hasFocus());

    // initFrom takes the focus state from the button but the keyboard cue from its window's
    // WA_KeyboardFocusChange attribute. Both are needed: focus alone does not tell the style that
    // the keyboard was used.
    QStyleOptionButton option;
    option.initFrom(second);
    QVERIFY(option.state.testFlag(QStyle::State_HasFocus));
    QVERIFY(option.state.testFlag(QStyle::State_KeyboardFocusChange));
    // What the style draws: the button as shown differs from the same focused button
    // without the keyboard cue, which is how it looked before a Tab.
    const QImage shown = second->grab().toImage();
    // Clearing the attribute on the form takes away only the cue. The button keeps its focus, so a
    // difference between the two images comes from the focus frame.
    form.setAttribute(Qt::WA_KeyboardFocusChange, false);
    QVERIFY(second->hasFocus());
    QVERIFY(second->grab().toImage() != shown);

    // Shown again (a form restored, a dialog opened a second time), the focus shows again.
    form.hide();
    // The attribute is still cleared from the step above, so finding the cue again proves that
    // showing the form sets it, not just the first call of CenterForm.
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    option.initFrom(second);
    QVERIFY(option.state.testFlag(QStyle::State_KeyboardFocusChange));
}

void TestWindowRoutines::dialogLookOnlyChangesDialogFrames_data()
{
    QTest::addColumn<BorderStyle>("border");
    QTest::addColumn<bool>("changed");
    QTest::newRow("the fixed dialog frame gets the dialog look") << BorderStyle::FixedDouble << true;
    QTest::newRow("a sizable frame is left alone") << BorderStyle::Sizable << false;
    QTest::newRow("a fixed single frame is left alone") << BorderStyle::FixedSingle << false;
    QTest::newRow("a form without a frame is left alone") << BorderStyle::None << false;
}

// Takes one form per border style through DialogLook. A fixed dialog frame must take its window
// colour from the button colour, lose the minimize and maximize buttons and be pinned to its
// current size; other frames must come out as they went in.
void TestWindowRoutines::dialogLookOnlyChangesDialogFrames()
{
    QFETCH(BorderStyle, border);
    QFETCH(bool, changed);
    QDialog form;
    SetBorderStyle(&form, border);
    QCOMPARE(GetBorderStyle(&form), border);
    form.resize(Twips(5985), Twips(2985));
    QPalette grey = form.palette();
    // The two colours differ on purpose: with equal ones, a copy from Button to Window could not
    // be told from no change.
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    grey.setColor(QPalette::Button, QColor(200, 210, 220));
    form.setPalette(grey);
    // Read after SetBorderStyle, so the comparison covers what DialogLook does and not what the
    // border style did.
    const Qt::WindowFlags before = form.windowFlags();

    DialogLook(&form);

    const Qt::WindowFlags after = form.windowFlags();
    if (!changed) {
        QCOMPARE(after, before);
        QCOMPARE(form.palette().color(QPalette::Window), QColor(192, 192, 192));
        QVERIFY(form.minimumSize() != form.maximumSize());
        return;
    }
    QCOMPARE(form.palette().color(QPalette::Window), QColor(200, 210, 220));
    QCOMPARE(form.windowType(), Qt::Dialog);
    QVERIFY(after & Qt::CustomizeWindowHint);
    QVERIFY(after & Qt::WindowTitleHint);
    QVERIFY(!(after & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(after & Qt::WindowMaximizeButtonHint));
    QCOMPARE(form.minimumSize(), QSize(Twips(5985), Twips(2985)));
    QCOMPARE(form.maximumSize(), form.minimumSize());
}

// The flags leave out the system menu and the close button, and DialogLook must not bring them
// back while it changes the frame. Changing window flags hides a visible widget in Qt, so a form
// that was open has to be shown again.
void TestWindowRoutines::dialogLookKeepsAFormWithoutControlBoxWithout()
{
    QDialog form;
    SetBorderStyle(&form, BorderStyle::FixedDouble);
    form.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    form.show();
    DialogLook(&form);
    QVERIFY(form.isVisible()); // shown again after the frame changed
    QVERIFY(!(form.windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!(form.windowFlags() & Qt::WindowSystemMenuHint));
}

// Each row lists the states fed to the hook and the wParam values expected back, 1 for active and
// 0 for not active. Only a change between the two counts: Active, Inactive, Hidden gives 1, 0 and
// then nothing, because Hidden is inactive as well.
void TestWindowRoutines::hookRaisesActivationMessages_data()
{
    using States = QList<Qt::ApplicationState>;
    using Messages = QList<int>; // wParam of each 0x1C message, in order
    QTest::addColumn<States>("states");
    QTest::addColumn<bool>("watched");
    QTest::addColumn<bool>("target");
    QTest::addColumn<Messages>("messages");
    QTest::newRow("becoming active then inactive")
        << States{Qt::ApplicationActive, Qt::ApplicationInactive} << true << true << Messages{1, 0};
    QTest::newRow("inactive then hidden is one deactivation")
        << States{Qt::ApplicationActive, Qt::ApplicationInactive, Qt::ApplicationHidden} << true << true
        << Messages{1, 0};
    QTest::newRow("suspended counts as inactive")
        << States{Qt::ApplicationActive, Qt::ApplicationSuspended, Qt::ApplicationActive} << true << true
        << Messages{1, 0, 1};
    QTest::newRow("a message that is not watched is not raised")
        << States{Qt::ApplicationActive, Qt::ApplicationInactive} << false << true << Messages{};
    QTest::newRow("nothing without a target window")
        << States{Qt::ApplicationActive, Qt::ApplicationInactive} << true << false << Messages{};
}

void TestWindowRoutines::hookRaisesActivationMessages()
{
    using States = QList<Qt::ApplicationState>;
    using Messages = QList<int>;
    QFETCH(States, states);
    QFETCH(bool, watched);
    QFETCH(bool, target);
    QFETCH(Messages, messages);
    QWidget window;
    ActivationHook hook;
    // An earlier test may have left the application active. Starting from inactive makes the first
    // Active in a row a real change, and it is sent before the spy exists, so it adds nothing to
    // the result.
    hook.applicationStateChanged(Qt::ApplicationInactive); // a known start
    if (target)
        hook.setTargetWindow(&window);
    if (watched)
        hook.setWatchedMessage(0, ActivationHook::WM_ACTIVATEAPP);
    // A slot that was not set reads as 0.
    QCOMPARE(hook.watchedMessage(0), watched ? 0x1C : 0);
    QSignalSpy spy(&hook, &ActivationHook::message);
    for (Qt::ApplicationState state : states)
        hook.applicationStateChanged(state);
    Messages seen;
    // The signal carries the message number first and wParam second; the number is checked on
    // each, and the wParam values are collected in order for one comparison.
    for (const QList<QVariant> &args : spy) {
        QCOMPARE(args.at(0).toInt(), 0x1C);
        seen << args.at(1).toInt();
    }
    QCOMPARE(seen, messages);
}

// The target is never shown; a different window is activated. The message therefore has to come
// from the state of the application, not from the target's own activation.
void TestWindowRoutines::hookFollowsTheApplicationBecomingActive()
{
    // Through Qt's own path: offscreen, the application's state follows its focus
    // window, so activating a window makes the program active. Offscreen never takes
    // the activation away again (no window manager), so the way back is driven
    // through applicationStateChanged in hookRaisesActivationMessages.
    QCOMPARE(QGuiApplication::applicationState(), Qt::ApplicationInactive);
    QWidget target;
    ActivationHook hook;
    hook.setTargetWindow(&target);
    hook.setWatchedMessage(0, 0x1C);
    QSignalSpy spy(&hook, &ActivationHook::message);
    auto *window = new QWidget;
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTRY_COMPARE(spy.count(), 1);
    QCOMPARE(spy.last(), (QList<QVariant>{0x1C, 1}));
    delete window;
}

// Replaces the file a previous test wrote. The QFile closes when the function returns, so the text
// is on disk before the caller hands the path to WinHelp. If the file cannot be opened the result
// is a null string, a path WinHelp is expected to refuse.
QString TestWindowRoutines::writeHelp(const QString &html)
{
    QString path = QDir::current().filePath(QStringLiteral("KINETRA.HLP"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    f.write(html.toUtf8());
    return path;
}

namespace {

// Null when no help window is open, and also when it is not a QTextBrowser.
QTextBrowser *helpBrowser()
{
    return qobject_cast<QTextBrowser *>(HelpWindow());
}

// The 200 numbered lines, 0 to 199, make the text taller than the window so that scrolling can be
// observed. Of the four links, only #end points into the text itself; the other three lead out of
// it.
QString longHelp()
{
    QString html =
        QStringLiteral("<html><body><h1>Kinetra Help</h1><p>Contents</p>"
                       "<p><a href=\"#end\">To the end</a> <a href=\"https://example.org/\">Web</a>"
                       " <a href=\"other.html\">Other</a> <a href=\"file:///bin/sh\">Run</a></p>");
    for (int i = 0; i < 200; ++i)
        html += QStringLiteral("<p>Line %1 of the help text.</p>").arg(i);
    html += QStringLiteral("<p><a name=\"end\"></a>The end.</p></body></html>");
    return html;
}

} // namespace

void TestWindowRoutines::helpContentsShowsTheFileFromTheTop()
{
    QWidget owner;
    const QString path = writeHelp(longHelp());
    // The main window passes the path followed by one NUL character.
    QVERIFY(WinHelp(&owner, path + QChar(0), HELP_CONTENTS, 0));
    QTextBrowser *help = helpBrowser();
    QVERIFY(help);
    QVERIFY(help->isVisible());
    QVERIFY(help->isWindow());
    QCOMPARE(help->windowTitle(), QStringLiteral("Kinetra Help"));
    QVERIFY(help->toPlainText().startsWith(QStringLiteral("Kinetra Help")));
    QVERIFY(help->toPlainText().contains(QStringLiteral("Line 199 of the help text.")));

    // Scrolled to the end first; otherwise a value of 0 after the second call would prove nothing.
    help->verticalScrollBar()->setValue(help->verticalScrollBar()->maximum());
    // Asked again: the same one window, back at the top.
    QVERIFY(WinHelp(&owner, path, HELP_CONTENTS, 0));
    QCOMPARE(helpBrowser(), help);
    QCOMPARE(help->verticalScrollBar()->value(), 0);
    // Comparing the pointers would miss a second browser left open next to the first, so the
    // visible ones are counted.
    int helpWindows = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        helpWindows += qobject_cast<QTextBrowser *>(w) && w->isVisible() ? 1 : 0;
    QCOMPARE(helpWindows, 1);
}

// The directory row covers a path that exists but cannot be read as a file, which a mere check for
// existence would let through.
void TestWindowRoutines::helpContentsOfAMissingFileOpensNothing_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("no file at that path") << QDir::current().filePath(QStringLiteral("MISSING.HLP"));
    QTest::newRow("an empty path") << QString();
    QTest::newRow("a directory") << QDir::currentPath();
}

// A refused request must return false and also leave no window behind, not even an empty one.
void TestWindowRoutines::helpContentsOfAMissingFileOpensNothing()
{
    QFETCH(QString, path);
    QWidget owner;
    QVERIFY(!WinHelp(&owner, path, HELP_CONTENTS, 0));
    QVERIFY(!HelpWindow());
    QVERIFY(!WinHelp(&owner, path, 1, 0)); // a command the engine does not offer
}

// The QPointer turns null when the window is deleted, so the test can tell deletion from mere
// hiding. After HELP_QUIT the deletion may come later and is waited for; after the owner is
// deleted it is checked at once, because the help window has to go within the owner's destructor.
void TestWindowRoutines::helpQuitClosesTheWindow()
{
    QWidget owner;
    QVERIFY(WinHelp(&owner, writeHelp(longHelp()), HELP_CONTENTS, 0));
    QPointer<QWidget> help = HelpWindow();
    QVERIFY(help);
    QVERIFY(WinHelp(&owner, QString(), HELP_QUIT, 0));
    QTRY_VERIFY(!help);
    QVERIFY(!HelpWindow());
    QVERIFY(WinHelp(&owner, QString(), HELP_QUIT, 0)); // nothing open: nothing to do
    // The help window goes with its owner.
    auto *second = new QWidget;
    QVERIFY(WinHelp(second, writeHelp(longHelp()), HELP_CONTENTS, 0));
    help = HelpWindow();
    delete second;
    QVERIFY(!help);
}

// Emits anchorClicked directly, so the links are tried without having to be in view. A link that
// leads out must change neither the text nor source(), which would be set if the browser had
// navigated by itself.
void TestWindowRoutines::helpLinksStayInsideTheFile()
{
    QWidget owner;
    QVERIFY(WinHelp(&owner, writeHelp(longHelp()), HELP_CONTENTS, 0));
    QTextBrowser *help = helpBrowser();
    const QString text = help->toPlainText();
    for (const char *link : {"https://example.org/", "other.html", "file:///bin/sh"}) {
        emit help->anchorClicked(QUrl(QString::fromLatin1(link)));
        QCOMPARE(help->toPlainText(), text);
        QVERIFY(help->source().isEmpty());
    }
    emit help->anchorClicked(QUrl(QStringLiteral("#end")));
    QVERIFY(help->verticalScrollBar()->value() > 0); // an anchor of the file itself
    QCOMPARE(help->toPlainText(), text);
}

namespace {
// The block of the help text that reads the given text, or an invalid block.
QTextBlock blockWithText(const QTextDocument *document, const QString &text, const QTextBlock &from = {})
{
    // The search starts after the given block, so passing in the first hit finds the second one.
    // The whole trimmed block has to match; a paragraph that merely mentions the title does not.
    for (QTextBlock b = from.isValid() ? from.next() : document->begin(); b.isValid(); b = b.next())
        if (b.text().trimmed() == text)
            return b;
    return {};
}

// Where a block of the help text is in its viewport, in viewport coordinates.
QRect blockInViewport(const QTextBrowser *help, const QTextBlock &block)
{
    // The layout gives document coordinates, and subtracting the scroll positions turns them into
    // viewport ones. A block at 900 with the vertical bar at 850 is 50 pixels below the top.
    const QRectF r = help->document()->documentLayout()->blockBoundingRect(block);
    return r.toRect().translated(-help->horizontalScrollBar()->value(), -help->verticalScrollBar()->value());
}
} // namespace

// Each title must stand in the help file as a block of its own twice, first in the contents and
// later as a heading. A section renamed there has to be renamed here as well.
void TestWindowRoutines::helpContentsLinksReachTheirSections_data()
{
    QTest::addColumn<QString>("section");
    for (const char *title : {"The start form", "The break prompt", "A break", "Options",
                              "The exercises and your safety", "Where settings and the log are kept",
                              "Starting Kinetra with switches", "Adding an exercise of your own"})
        QTest::newRow(title) << QString::fromLatin1(title);
}

// Works on the program's own help file, found through the source directory compiled in, and not on
// the generated one. It finds the two blocks for a title, scrolls the first into view, clicks it
// and checks where the second ends up.
void TestWindowRoutines::helpContentsLinksReachTheirSections()
{
    QFETCH(QString, section);
    QWidget owner;
    QVERIFY(WinHelp(&owner, QStringLiteral(KINETRA_SOURCE_DIR "/data/help/KINETRA.html"), HELP_CONTENTS, 0));
    QTextBrowser *help = helpBrowser();
    QVERIFY(QTest::qWaitForWindowExposed(help));

    // The contents line, a link, and the section's heading further down.
    const QTextBlock entry = blockWithText(help->document(), section);
    QVERIFY2(entry.isValid(), "the contents list names the section");
    const QTextBlock heading = blockWithText(help->document(), section, entry);
    QVERIFY2(heading.isValid(), "the section has a heading after the contents");
    QVERIFY2(entry.begin().fragment().charFormat().isAnchor(), "the contents line is a link");

    // The contents line at the top of the window, the heading out of view below it.
    help->verticalScrollBar()->setValue(
        qRound(help->document()->documentLayout()->blockBoundingRect(entry).top()));
    QVERIFY(help->viewport()->rect().contains(blockInViewport(help, entry).center()));
    const int before = help->verticalScrollBar()->value();

    // A click on the link, as the user makes it, brings the heading to the top.
    QTextCursor onLink(entry);
    onLink.movePosition(QTextCursor::NextCharacter);
    const QPoint where = help->cursorRect(onLink).center();
    QTest::mouseClick(help->viewport(), Qt::LeftButton, {}, where);
    QTRY_VERIFY(help->verticalScrollBar()->value() > before);
    // Measured only now, because the scroll position it depends on has just changed. One line
    // height of the window's font is allowed as tolerance below the top.
    const QRect headingNow = blockInViewport(help, heading);
    QVERIFY(help->viewport()->rect().contains(headingNow.topLeft()));
    // At the top, unless the end of the text keeps it lower.
    if (help->verticalScrollBar()->value() < help->verticalScrollBar()->maximum())
        QVERIFY(headingNow.top() <= help->fontMetrics().height());
    QVERIFY(help->source().isEmpty());
}

void TestWindowRoutines::helpClosesWithTheKeyboard_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Esc") << int(Qt::Key_Escape) << int(Qt::NoModifier);
    QTest::newRow("Ctrl+W") << int(Qt::Key_W) << int(Qt::ControlModifier);
}

// Key presses need an active window, hence the wait. W without Ctrl is sent first, to show that
// the Ctrl+W row depends on the modifier.
void TestWindowRoutines::helpClosesWithTheKeyboard()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QWidget owner;
    QVERIFY(WinHelp(&owner, writeHelp(longHelp()), HELP_CONTENTS, 0));
    QPointer<QWidget> help = HelpWindow();
    QVERIFY(QTest::qWaitForWindowActive(help));
    // Another key leaves it open.
    QTest::keyClick(help, Qt::Key_W);
    QVERIFY(help && help->isVisible());
    QTest::keyClick(help, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // The window must be deleted, not just hidden, and HelpWindow() must then report none instead
    // of a stale pointer.
    QTRY_VERIFY(!help);
    QVERIFY(!HelpWindow());
}

// QTEST_MAIN supplies the QApplication that the widgets need. The moc file is included below
// because a class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestWindowRoutines)
#include "test_windowroutines.moc"
