// What the dialog tests share: fresh directories and globals for each test
// function, messages recorded instead of shown, and the field rules that the
// start form and the options dialog must both follow.
#pragma once

#include "content/programstate.h"
#include "controls/numericfield.h"
#include "controls/spinbutton.h"
#include "controls/windowroutines.h"
#include "fakes.h"
#include "modal.h"
#include "shell/globals.h"
#include "shell/inifile.h"
#include "shell/numbers.h"
#include "shell/settings.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

class DialogFixture
{
public:
    void setUp()
    {
        m_dir = std::make_unique<QTemporaryDir>(QDir::temp().filePath(QStringLiteral("dialog-XXXXXX")));
        QVERIFY(m_dir->isValid());
        const QDir root(m_dir->path());
        for (const char *sub : {"program", "write", "config"})
            QVERIFY(root.mkpath(QString::fromLatin1(sub)));
        ResetProgramState();
        ProgramDir = root.filePath(QStringLiteral("program"));
        WriteDir = root.filePath(QStringLiteral("write"));
        IniPath = root.filePath(QStringLiteral("config/") + INI_NAME);
        messages = FakeMessages();
    }

    void tearDown()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            QVERIFY2(!w->isVisible(), qPrintable(QStringLiteral("left open: ") + w->objectName()));
        QVERIFY(!ControlLoaded);
        QVERIFY(!DoneLoaded);
        QVERIFY(!OptionsLoaded);
        QVERIFY(!SplashLoaded);
        m_dir.reset();
    }

    // The forms of these tests reach no service but the messages.
    Services services()
    {
        Services s;
        s.messages = &messages;
        return s;
    }

    FakeMessages messages;

    QString recordFile() const { return QDir(WriteDir).filePath(RECORD_FILE); }

    // The value of a key of section "Setup" as the file holds it; empty when missing.
    static QString iniValue(const QString &key)
    {
        return IniFile::load(IniPath).value(QStringLiteral("Setup"), key).value_or(QString());
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

// The program's pictures, compiled into the forms library, registered or not: each
// form shows them when they are there and opens without them.
inline void usePictures(bool present)
{
    if (present)
        Q_INIT_RESOURCE(pictures);
    else
        Q_CLEANUP_RESOURCE(pictures);
}

inline void addPictureRows()
{
    QTest::addColumn<bool>("present");
    QTest::newRow("the program's picture is shown") << true;
    QTest::newRow("a missing picture leaves an empty image") << false;
}

// CenterForm at load, before the window has a frame: the form's middle is the screen's.
inline void verifyCentred(const QWidget &form)
{
    const QPoint offset = form.geometry().center() - form.screen()->geometry().center();
    QVERIFY2(offset.manhattanLength() <= 2,
             qPrintable(QStringLiteral("off by %1,%2").arg(offset.x()).arg(offset.y())));
}

// Rows shared by both forms with number fields: a spin press on one field.
inline void addSpinRows()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("start");
    QTest::addColumn<bool>("up");
    QTest::addColumn<QString>("expected");

    QTest::newRow("minutes spin up from 30 to 31") << "Interval"
                                                   << "30" << true << "31";
    QTest::newRow("minutes spin up from 998 reaches 999") << "Interval"
                                                          << "998" << true << "999";
    QTest::newRow("minutes spin up from 999 does nothing") << "Interval"
                                                           << "999" << true << "999";
    QTest::newRow("minutes typed beyond 999 do not spin up") << "Interval"
                                                             << "1500" << true << "1500";
    QTest::newRow("minutes typed beyond 999 spin down by one") << "Interval"
                                                               << "1500" << false << "1499";
    QTest::newRow("minutes spin down from 2 reaches 1") << "Interval"
                                                        << "2" << false << "1";
    QTest::newRow("minutes spin down from 1 does nothing") << "Interval"
                                                           << "1" << false << "1";
    QTest::newRow("minutes spin down from 0 does nothing") << "Interval"
                                                           << "0" << false << "0";
    QTest::newRow("minutes spin up from 0 gives 1") << "Interval"
                                                    << "0" << true << "1";
    QTest::newRow("stretches spin up from 98 reaches 99") << "NumStretch"
                                                          << "98" << true << "99";
    QTest::newRow("stretches spin up from 99 does nothing") << "NumStretch"
                                                            << "99" << true << "99";
    QTest::newRow("stretches spin down from 1 does nothing") << "NumStretch"
                                                             << "1" << false << "1";
    QTest::newRow("a leading number is spun and the rest dropped") << "Interval"
                                                                   << "12abc" << true << "13";
    QTest::newRow("no number at all spins up from 0") << "NumStretch"
                                                      << "abc" << true << "1";
    QTest::newRow("a half rounds to the even neighbour before the step") << "Interval"
                                                                         << "2.5" << true << "3";
    QTest::newRow("a number beyond 16 bits spins down from 32767") << "Interval"
                                                                   << "99999" << false << "32766";
}

// Rows shared by both forms: what the field shows after the user typed into it.
inline void addFieldCheckRows()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");

    QTest::newRow("a negative number of minutes becomes 1") << "Interval"
                                                            << "-5"
                                                            << "1";
    QTest::newRow("a negative number of stretches becomes 1") << "NumStretch"
                                                              << "-3"
                                                              << "1";
    QTest::newRow("a negative fraction becomes 1") << "Interval"
                                                   << "-0.4"
                                                   << "1";
    QTest::newRow("zero stays") << "Interval"
                                << "0"
                                << "0";
    QTest::newRow("text after the number stays as typed") << "NumStretch"
                                                          << "12abc"
                                                          << "12abc";
}

// Types into a number field as a user does: select all, delete, type.
inline void retype(NumericField *field, const QString &text)
{
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
}

template <class Form> NumericField *fieldNamed(Form &form, const QString &field)
{
    return field == u"Interval" ? form.txtInterval : form.txtNumStretch;
}

// The rows of addSpinRows(), on either form: a click on the spin button's arrow.
template <class Form> void checkSpinStep(const Services &services)
{
    QFETCH(QString, field);
    QFETCH(QString, start);
    QFETCH(bool, up);
    QFETCH(QString, expected);
    Form form(services);
    NumericField *txt = fieldNamed(form, field);
    SpinButton *spin = field == u"Interval" ? form.spinInterval : form.spinNumStretch;
    txt->setText(start);
    const QPoint arrow(spin->width() / 2, up ? spin->height() / 4 : spin->height() * 3 / 4);
    QTest::mouseClick(spin, Qt::LeftButton, {}, arrow);
    QCOMPARE(txt->text(), expected);
    form.done(QDialog::Rejected);
}

// The rows of addFieldCheckRows(), on either form: what is shown, then stored by OK.
template <class Form> void checkFieldCheck(const Services &services)
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    PromptChoice = 0;
    {
        Form form(services);
        const ModalAnswer answer = answerModal<Form>([&](Form *shownForm) {
            retype(fieldNamed(*shownForm, field), typed);
            QCOMPARE(fieldNamed(*shownForm, field)->text(), shown);
            QVERIFY(shownForm->OptionsChanged);
            shownForm->cmdOK->click();
        });
        form.exec();
        QVERIFY(answer.answered());
    }
    const int16_t stored = static_cast<int16_t>(Val(shown));
    QCOMPARE(field == u"Interval" ? gSettings.Interval : gSettings.NumStretches, stored);
    QCOMPARE(DialogFixture::iniValue(field == u"Interval" ? QStringLiteral("Interval")
                                                          : QStringLiteral("NumStretches")),
             QString::number(stored));
}
