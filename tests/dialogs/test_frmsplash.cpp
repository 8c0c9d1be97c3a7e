/*
 * Tests frmSplash from both ends: what its constructor puts on screen, and what its two buttons,
 * the keyboard and closing the window do to the choice, the settings and the files. The form and
 * its tests meet in globals such as gSettings, DataRecords, PromptChoice and IniPath, so a test
 * sets these before it constructs the form. Layout tests only construct the form and look at its
 * widgets. Behaviour tests run it with exec() while an answerModal callback plays the user, then
 * compare the globals and files once the form is destroyed.
 */
#include "content/stretchfile.h"
#include "controls/frame3d.h"
#include "controls/numericfield.h"
#include "controls/spinbutton.h"
#include "controls/twips.h"
#include "dialogtest.h"
#include "forms/frmsplash.h"
#include "shell/numbers.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>

// Qt Test pairs each slot with the _data slot of the same name and calls init and cleanup around
// every row, so no row may rely on what an earlier one left behind.
class TestFrmSplash : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_fixture.setUp(); }
    void cleanup() { m_fixture.tearDown(); }
    void pictures_data() { addPictureRows(); }
    void pictures();

    void fieldsFilledAtLoad();
    void publisherPanel_data();
    void publisherPanel();
    void publisherPictureInAnyFormat_data();
    void publisherPictureInAnyFormat();
    void spinLimits_data();
    void spinLimits();
    void fieldCheck_data();
    void fieldCheck();
    void noEditWritesNothing_data();
    void noEditWritesNothing();
    void editSavesBothFields_data();
    void editSavesBothFields();
    void failedSaveIsShownAndKeepsTheChoice();

private:
    DialogFixture m_fixture;
};

namespace {

// Pads with blanks to the fixed record length, so record("") is a record full of blanks and not an
// empty string; the panel rows use both. Text longer than RecordSize would not be cut.
QString record(const char *text)
{
    return QString::fromLatin1(text).leftJustified(RecordSize, u' ');
}

// The format is named because Qt would otherwise choose it from the file suffix, and .DAT tells it
// nothing. A failed QVERIFY here marks the test as failed but returns only from this helper; the
// caller runs on.
void writePicture(const QString &path, QColor colour)
{
    QImage image(40, 42, QImage::Format_RGB32);
    image.fill(colour);
    QVERIFY(image.save(path, "PNG"));
}

} // namespace

void TestFrmSplash::fieldsFilledAtLoad()
{
    gSettings.Interval = 45;
    gSettings.NumStretches = 2;
    frmSplash form(m_fixture.services());
    QVERIFY(SplashLoaded);
    QCOMPARE(form.txtInterval->text(), QStringLiteral("45"));
    QCOMPARE(form.txtNumStretch->text(), QStringLiteral("2"));
    // Filling the fields from the settings must not count as an edit, or merely opening the form
    // would lead to a save.
    QVERIFY(!form.OptionsChanged);
    // Focus and default are on different buttons on purpose: the focus starts on cmdStretch, while
    // Enter belongs to cmdOK. The "Enter at once" row of noEditWritesNothing depends on this pair.
    QCOMPARE(form.focusWidget(), form.cmdStretch);
    QVERIFY(form.cmdOK->isDefault());
    QVERIFY(!form.cmdStretch->isDefault());
    QCOMPARE(form.Label3->text(),
             QStringLiteral(
                 "To get the most out of each of these stretches, please read the instructions carefully "
                 "before you begin. As with all exercise programs, if you have a pre-existing medical "
                 "condition, suffer from any physical or stress-related disorders or conditions, present "
                 "or past, or are under the care of a physician or physical therapist, please check with "
                 "them before trying these stretches."));
    verifyCentred(form);
}

// Widths are in twips. A single frame is 4335 wide; a left frame standing alone covers both frames
// and the gap of 120 between them, 2 * 4335 + 120 = 8790.
void TestFrmSplash::publisherPanel_data()
{
    QTest::addColumn<QString>("line0");
    QTest::addColumn<QString>("line5");
    QTest::addColumn<bool>("leftPicture");
    QTest::addColumn<bool>("rightPicture");
    QTest::addColumn<bool>("frLeftShown");
    QTest::addColumn<bool>("frRightShown");
    QTest::addColumn<int>("frLeftWidth");
    QTest::addColumn<bool>("imgLeftShown");
    QTest::addColumn<bool>("imgRightShown");

    QTest::newRow("no publisher text hides both frames")
        << QString() << QString() << true << true << false << false << 4335 << false << false;
    QTest::newRow("a line 0 of blanks counts as no text")
        << record("") << record("Right") << true << true << false << false << 4335 << false << false;
    QTest::newRow("left text only gives one wide frame with the left picture")
        << record("Left Press") << QString() << true << false << true << false << 2 * 4335 + 120 << true
        << false;
    // imgLeft counts as shown although it has no picture to draw; publisherPanel checks the empty
    // pixmap separately.
    QTest::newRow("left text only shows the left frame wide even without a picture")
        << record("Left Press") << record("") << false << false << true << false << 2 * 4335 + 120 << true
        << false;
    QTest::newRow("both texts and both pictures show both pictures")
        << record("Left Press") << record("Right Press") << true << true << true << true << 4335 << true
        << true;
    // With two frames the pictures come as a pair: the left one exists and is loaded, but it stays
    // hidden because its partner is missing.
    QTest::newRow("both texts without the right picture show no picture")
        << record("Left Press") << record("Right Press") << true << false << true << true << 4335 << false
        << false;
}

void TestFrmSplash::publisherPanel()
{
    QFETCH(QString, line0);
    QFETCH(QString, line5);
    QFETCH(bool, leftPicture);
    QFETCH(bool, rightPicture);
    QFETCH(bool, frLeftShown);
    QFETCH(bool, frRightShown);
    QFETCH(int, frLeftWidth);
    QFETCH(bool, imgLeftShown);
    QFETCH(bool, imgRightShown);

    DataRecords[0] = line0;
    DataRecords[1] = record("12 Main Street");
    DataRecords[5] = line5;
    DataRecords[6] = record("Box 9");
    const QDir program(ProgramDir);
    if (leftPicture)
        writePicture(program.filePath(QStringLiteral("SPLASHL.DAT")), Qt::red);
    if (rightPicture)
        writePicture(program.filePath(QStringLiteral("SPLASHR.DAT")), Qt::blue);

    frmSplash form(m_fixture.services());
    // isHidden() is used because the form is never shown: isVisible() would be false for every
    // child, whatever the form decided.
    QCOMPARE(!form.frLeft->isHidden(), frLeftShown);
    QCOMPARE(!form.frRight->isHidden(), frRightShown);
    QCOMPARE(form.frLeft->width(), Twips(frLeftWidth));
    QCOMPARE(!form.imgLeft->isHidden(), imgLeftShown);
    QCOMPARE(!form.imgRight->isHidden(), imgRightShown);
    // With no panel on screen the contents of its labels and pictures do not matter.
    if (!frLeftShown)
        return;
    QCOMPARE(form.lblAddress[0]->text(), Stripped(line0));
    QCOMPARE(form.lblAddress[1]->text(), QStringLiteral("12 Main Street"));
    // The label follows its frame: 4095 twips in a single frame, 2 * 4095 + 120 = 8310 in the wide
    // one.
    QCOMPARE(form.lblAddress[0]->width(), Twips(frLeftWidth == 4335 ? 4095 : 2 * 4095 + 120));
    // Compares with the file's presence and not with imgLeftShown, because a picture can be loaded
    // yet hidden, or its label shown yet empty.
    QCOMPARE(!form.imgLeft->pixmap().isNull(), leftPicture);
    if (frRightShown) {
        QCOMPARE(form.lblAddress[5]->text(), Stripped(line5));
        QCOMPARE(form.lblAddress[6]->text(), QStringLiteral("Box 9"));
        QCOMPARE(!form.imgRight->pixmap().isNull(), rightPicture);
    }
}

void TestFrmSplash::publisherPictureInAnyFormat_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("a PNG picture") << QByteArray("PNG");
    QTest::newRow("a BMP picture") << QByteArray("BMP");
    QTest::newRow("a JPEG picture") << QByteArray("JPEG");
}

void TestFrmSplash::publisherPictureInAnyFormat()
{
    // The pictures are read as PNG first; any other format Qt reads still shows.
    QFETCH(QByteArray, format);
    DataRecords[0] = record("Publisher");
    QImage image(40, 42, QImage::Format_RGB32);
    image.fill(Qt::red);
    // The name stays SPLASHL.DAT for each format, so only the contents can tell the reader what it
    // is.
    QVERIFY(image.save(QDir(ProgramDir).filePath(QStringLiteral("SPLASHL.DAT")), format.constData()));

    frmSplash form(m_fixture.services());
    const QImage shown = form.imgLeft->pixmap().toImage();
    QCOMPARE(shown.size(), image.size());
    // Looks at the middle of the 40 by 42 picture and allows some deviation from pure red, because
    // JPEG is lossy.
    const QColor centre = shown.pixelColor(20, 21);
    QVERIFY2(centre.red() > 230 && centre.green() < 25 && centre.blue() < 25, qPrintable(centre.name()));
}

void TestFrmSplash::spinLimits_data()
{
    addSpinRows();
}

void TestFrmSplash::spinLimits()
{
    // The rows come from addSpinRows and the check from a template over the form type, so both
    // have to agree on the column names.
    checkSpinStep<frmSplash>(m_fixture.services());
}

void TestFrmSplash::fieldCheck_data()
{
    addFieldCheckRows();
}

void TestFrmSplash::fieldCheck()
{
    checkFieldCheck<frmSplash>(m_fixture.services());
}

void TestFrmSplash::noEditWritesNothing_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("choice");
    QTest::newRow("Wait to Stretch chooses 0") << "cmdOK" << 0;
    QTest::newRow("Stretch Now chooses 1") << "cmdStretch" << 1;
    QTest::newRow("Enter in a field presses Wait to Stretch") << "Enter" << 0;
    // The key goes to the focused button, cmdStretch, yet the default button must win and give 0.
    QTest::newRow("Enter right after opening presses Wait to Stretch") << "Enter at once" << 0;
    QTest::newRow("Esc presses Stretch Now") << "Esc" << 1;
    QTest::newRow("Alt+W presses Wait to Stretch") << "Alt+W" << 0;
    QTest::newRow("Alt+S presses Stretch Now") << "Alt+S" << 1;
    // 5 is the value the test puts into PromptChoice beforehand. Neither button produces it, so
    // finding it again proves that closing assigned nothing.
    QTest::newRow("closing the window leaves the choice as it was") << "close" << 5;
}

void TestFrmSplash::noEditWritesNothing()
{
    QFETCH(QString, how);
    QFETCH(int, choice);
    // A value the start form's own fill corrects on screen is still not written.
    gSettings.Interval = -4;
    // Copied after Interval became -4, so the comparison at the end also fails if the form writes
    // a corrected number back to gSettings.
    const SettingsRecord before = gSettings;
    PromptChoice = 5;
    {
        frmSplash form(m_fixture.services());
        // The callback has to be set up before exec(), which does not return until the form
        // closes.
        const ModalAnswer answer = answerModal<frmSplash>([how](frmSplash *shown) {
            if (how == u"cmdOK")
                QTest::mouseClick(shown->cmdOK, Qt::LeftButton);
            else if (how == u"cmdStretch")
                QTest::mouseClick(shown->cmdStretch, Qt::LeftButton);
            else if (how == u"Enter")
                QTest::keyClick(shown->txtNumStretch, Qt::Key_Return);
            else if (how == u"Enter at once")
                QTest::keyClick(shown->focusWidget(), Qt::Key_Return);
            else if (how == u"Esc")
                QTest::keyClick(shown->focusWidget(), Qt::Key_Escape);
            else if (how.startsWith(u"Alt+")) {
                // Qt triggers shortcuts only in the active window, so sending Alt keys earlier
                // could have no effect.
                QVERIFY(QTest::qWaitForWindowActive(shown));
                // The last character of the row's text is the key: "Alt+W" sends W with Alt held
                // down.
                QTest::keyClick(shown->focusWidget(), how.back().toLatin1(), Qt::AltModifier);
            } else
                shown->close();
            QTRY_VERIFY(!shown->isVisible());
        });
        form.exec();
        QVERIFY(answer.answered());
    }
    // Checked outside the block, when the form has been destroyed; SplashLoaded must be false
    // again by then.
    QCOMPARE(PromptChoice, choice);
    QVERIFY(!SplashLoaded);
    QVERIFY(gSettings == before);
    QVERIFY(!QFile::exists(IniPath));
    QVERIFY(!QFile::exists(m_fixture.recordFile()));
}

// An empty string means that the field is not touched, and it then keeps its starting value, 30
// minutes or 3 stretches.
void TestFrmSplash::editSavesBothFields_data()
{
    QTest::addColumn<QString>("interval");
    QTest::addColumn<QString>("stretches");
    QTest::addColumn<bool>("stretchNow");
    QTest::addColumn<int>("storedInterval");
    QTest::addColumn<int>("storedStretches");

    QTest::newRow("45 minutes then Wait to Stretch saves both fields") << "45"
                                                                       << "" << false << 45 << 3;
    QTest::newRow("2 stretches then Stretch Now saves both fields") << ""
                                                                    << "2" << true << 30 << 2;
    QTest::newRow("12abc is read as 12") << "12abc"
                                         << "" << false << 12 << 3;
    QTest::newRow("no number at all is read as 0") << ""
                                                   << "abc" << false << 30 << 0;
    // Rounding goes to the even neighbour, so 2.5 becomes 2 and not 3.
    QTest::newRow("a half is stored as the even neighbour") << "2.5"
                                                            << "" << false << 2 << 3;
    QTest::newRow("minutes beyond 16 bits are stored as 32767") << "70000"
                                                                << "" << false << 32767 << 3;
    QTest::newRow("stretches beyond 16 bits are stored as 32767") << ""
                                                                  << "1e9" << true << 30 << 32767;
    // Typing is what counts as an edit, not a different value: 30 over 30 still writes both files.
    QTest::newRow("an edit back to the same number still saves") << "30"
                                                                 << "" << false << 30 << 3;
}

void TestFrmSplash::editSavesBothFields()
{
    QFETCH(QString, interval);
    QFETCH(QString, stretches);
    QFETCH(bool, stretchNow);
    QFETCH(int, storedInterval);
    QFETCH(int, storedStretches);
    PromptChoice = 0;
    {
        frmSplash form(m_fixture.services());
        const ModalAnswer answer = answerModal<frmSplash>([&](frmSplash *shown) {
            // Only the fields named by the row are retyped, yet both are expected in the files:
            // one edit saves the pair.
            if (!interval.isEmpty())
                retype(shown->txtInterval, interval);
            if (!stretches.isEmpty())
                retype(shown->txtNumStretch, stretches);
            QTest::mouseClick(stretchNow ? shown->cmdStretch : shown->cmdOK, Qt::LeftButton);
        });
        form.exec();
        QVERIFY(answer.answered());
    }
    QCOMPARE(PromptChoice, stretchNow ? 1 : 0);
    QCOMPARE(gSettings.Interval, storedInterval);
    QCOMPARE(gSettings.NumStretches, storedStretches);
    // Reads the file as well as gSettings, since a value could reach memory without being written.
    QCOMPARE(DialogFixture::iniValue(QStringLiteral("Interval")), QString::number(storedInterval));
    QCOMPARE(DialogFixture::iniValue(QStringLiteral("NumStretches")), QString::number(storedStretches));
    QVERIFY(QFile::exists(m_fixture.recordFile()));
}

void TestFrmSplash::failedSaveIsShownAndKeepsTheChoice()
{
    // The settings file's directory is a plain file: nothing can be written there.
    const QString blocker = QDir(WriteDir).filePath(QStringLiteral("not-a-directory"));
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // The path runs through a plain file, so creating the settings file fails whatever the user's
    // permissions are.
    IniPath = blocker + QStringLiteral("/") + INI_NAME;
    PromptChoice = 0;
    {
        frmSplash form(m_fixture.services());
        const ModalAnswer answer = answerModal<frmSplash>([](frmSplash *shown) {
            retype(shown->txtInterval, QStringLiteral("20"));
            shown->cmdStretch->click();
        });
        form.exec();
        QVERIFY(answer.answered());
    }
    // Exactly one message, naming the path that could not be written. The failure must neither
    // hold the form open nor undo the choice, and the new interval stays in force in memory.
    QCOMPARE(m_fixture.messages.shown.size(), 1);
    const QString message = m_fixture.messages.shown[0].text;
    QCOMPARE(m_fixture.messages.shown[0].icon, MessageIcon::Exclamation);
    QVERIFY2(message.contains(blocker), qPrintable(message));
    QCOMPARE(PromptChoice, 1);
    QCOMPARE(gSettings.Interval, 20);
    QVERIFY(!SplashLoaded);
}

void TestFrmSplash::pictures()
{
    QFETCH(bool, present);
    // The pictures are switched on before the form is constructed and off again only after it is
    // destroyed.
    if (present)
        usePictures(true);
    PromptChoice = 0;
    {
        frmSplash form(m_fixture.services());
        const ModalAnswer answer = answerModal<frmSplash>([present](frmSplash *shown) {
            QCOMPARE(shown->Image1->pixmap().isNull(), !present);
            shown->cmdStretch->click();
        });
        form.exec();
        QVERIFY(answer.answered());
    }
    if (present)
        usePictures(false);
    QCOMPARE(PromptChoice, 1);
}

// The class is declared in this source file, so the moc output has to be included here for its
// slots to be found.
QTEST_MAIN(TestFrmSplash)
#include "test_frmsplash.moc"
