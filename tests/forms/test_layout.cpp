// Every form of the program, shown as it opens, against the layout check of
// tests/support/formlayout.h; CMake runs it on screens of other resolutions and sizes.
// KINETRA_LAYOUT_GRABS=DIR saves a picture of each form there, to look at by eye.
#include "answerrecord.h"
#include "app/translations.h"
#include "app/trayicon.h"
#include "content/answerlog.h"
#include "content/catalogue.h"
#include "content/programstate.h"
#include "content/stretchfile.h"
#include "controls/check3d.h"
#include "controls/frame3d.h"
#include "controls/helpwindow.h"
#include "controls/messagebox.h"
#include "cycle/sessionpace.h"
#include "fakes.h"
#include "formlayout.h"
#include "forms/frmcontrol.h"
#include "forms/frmdone.h"
#include "forms/frmmainmenu.h"
#include "forms/frmoptions.h"
#include "forms/frmpreferences.h"
#include "forms/frmsplash.h"
#include "forms/statisticswindow.h"
#include "modal.h"
#include "shell/desktopsettings.h"
#include "shell/globals.h"
#include "shell/qpro.h"
#include "shell/settings.h"
#include "shell/translation.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

// One record of the answer log: the day as a number, the seconds since midnight and the code. The
// time's milliseconds are divided down to whole seconds, so 10:00 goes in as 36000.
QByteArray answer(const QDate &date, const QTime &time, qint16 code)
{
    return AnswerLogRecord(Date2Num(date), time.msecsSinceStartOfDay() / 1000, code);
}

// A publisher line as the record file holds it: blank-padded to 64 characters.
QString record(const QString &text)
{
    return text.leftJustified(64, u' ');
}

QString faultText(const QStringList &faults)
{
    return QStringLiteral("\n  ") + faults.join(QStringLiteral("\n  "));
}

} // namespace

// Shows each form under the fake clock, desktop and messages of FakeServices, inherited so that
// the rows can set them directly. init() and cleanup() run round every data row, so what a row
// changes in the settings, the publisher lines or the idle time has to be put back there.
class TestLayout : public QObject, protected FakeServices
{
    Q_OBJECT

public:
    // The day the statistics window's log is written back from.
    TestLayout() { m_clock.set(QDateTime(QDate(2024, 3, 5), QTime(16, 0))); }

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void theCheckFindsEachFault_data();
    void theCheckFindsEachFault();
    void everyFormFits_data();
    void everyFormFits();
    void theMainWindowHoldsEveryBundledExercise();
    void theMainWindowHoldsTheTimeLeft_data();
    void theMainWindowHoldsTheTimeLeft();
    void theTrayMenuFits();

private:
    // Hides the base class's function of the same name to hand out m_idle in place of its idle
    // source. The forms get a pointer to the member, so a reason has to be set in m_idle before
    // the form is built.
    Services services()
    {
        Services s = FakeServices::services();
        s.idle = &m_idle;
        return s;
    }
    void check(QWidget &form, const QString &row);
    void grab(QWidget &form, const QString &row);

    std::unique_ptr<QTemporaryDir> m_dir;
    FakeIdleTime m_idle;
};

// A run with KINETRA_EXPECT_LANGUAGE=xx (and LANG of that language) shows every form
// in that language, as the program does: its translation installed, the direction its own.
void TestLayout::initTestCase()
{
    const QString language = qEnvironmentVariable("KINETRA_EXPECT_LANGUAGE");
    if (language.isEmpty())
        return;
    // A failure here keeps every test from running, as Qt Test calls no test function after a
    // failed initTestCase().
    QVERIFY2(InstallTranslations(QStringLiteral(KINETRA_PROGRAM_DIR)),
             qPrintable(QStringLiteral("no translation for %1 in the program directory").arg(language)));
    QCOMPARE(TranslatedLanguage(), language);
    QApplication::setLayoutDirection(TranslatedLayoutDirection());
}

// Order matters: the globals are reset first, then the paths are pointed at the program's files
// and a new temporary directory, and only then are the settings loaded, from the IniPath just set.
// No settings file of an earlier row is found there.
void TestLayout::init()
{
    // The forms' own pictures, compiled into the forms library.
    Q_INIT_RESOURCE(pictures);
    // Numbers and dates must come out alike on whatever machine runs the test, as their width
    // counts. A translated run keeps the locale it was started with.
    if (!Translated())
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    m_dir = std::make_unique<QTemporaryDir>(QDir::temp().filePath(QStringLiteral("layout-XXXXXX")));
    QVERIFY(m_dir->isValid());
    ResetProgramState();
    // The bundled exercises, publisher lines, pictures and help; writes go elsewhere.
    ProgramDir = QStringLiteral(KINETRA_PROGRAM_DIR);
    WriteDir = m_dir->path();
    IniPath = QDir(m_dir->path()).filePath(INI_NAME);
    LoadSettings();
    m_messages = FakeMessages();
    // New fakes for each row: a reason left in m_idle would make the later preferences rows show
    // the idle time as unavailable.
    m_idle = FakeIdleTime();
}

void TestLayout::cleanup()
{
    // A form still open fails the row that left it. That failure returns before the reset below;
    // the next init() then deletes the old directory by assigning a new one.
    for (QWidget *w : QApplication::topLevelWidgets())
        QVERIFY2(!w->isVisible(), qPrintable(QStringLiteral("left open: ") + w->objectName()));
    m_dir.reset();
}

void TestLayout::grab(QWidget &form, const QString &row)
{
    const QString dir = qEnvironmentVariable("KINETRA_LAYOUT_GRABS");
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    QString file = row;
    // Each run of other characters becomes one hyphen, so "finished notice, 1 minute to the next"
    // is saved as finished-notice-1-minute-to-the-next.png. Row names that differ only in
    // punctuation would overwrite each other's picture.
    file.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("-"));
    QVERIFY(form.grab().save(QDir(dir).filePath(file + QStringLiteral(".png"))));
}

// Shows the form, saves its picture and runs the layout check on it. A failed QVERIFY returns from
// this function only, so the caller goes on and still closes its form.
void TestLayout::check(QWidget &form, const QString &row)
{
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // A run on a screen of another resolution must really lay out at it.
    if (qEnvironmentVariableIsSet("KINETRA_EXPECT_DPI"))
        QCOMPARE(form.logicalDpiY(), qEnvironmentVariableIntValue("KINETRA_EXPECT_DPI"));
    // The expected ratio is read as an integer, so only whole ratios can be asked for: "1.5" would
    // not parse and would give 0.
    if (qEnvironmentVariableIsSet("KINETRA_EXPECT_DPR"))
        QCOMPARE(form.devicePixelRatio(), qEnvironmentVariableIntValue("KINETRA_EXPECT_DPR"));
    // The picture is taken before the verdict, so a form that fails can be looked at too.
    grab(form, row);
    const QStringList faults = LayoutFaults(form);
    QVERIFY2(faults.isEmpty(), qPrintable(faultText(faults)));
}

// Each row builds a small form with one fault, which the check must name.
void TestLayout::theCheckFindsEachFault_data()
{
    // fault chooses the branch that builds the form; named is the text the one reported fault must
    // contain. An empty named stands for a form without any fault, which guards against a check
    // that complains about everything.
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("named");
    QTest::newRow("a button too narrow for its caption") << "narrowButton"
                                                         << "narrowButton";
    QTest::newRow("a control beyond its frame's edge") << "beyondFrame"
                                                       << "beyondFrame";
    QTest::newRow("two controls partly over each other") << "overlap"
                                                         << "overlap";
    QTest::newRow("a wrapped label too short for its text") << "shortWrapped"
                                                            << "shortWrapped";
    QTest::newRow("a label too narrow for its text") << "narrowLabel"
                                                     << "narrowLabel";
    QTest::newRow("a label too low for its text") << "lowLabel"
                                                  << "lowLabel";
    QTest::newRow("a check box caption cut off") << "narrowCheck"
                                                 << "narrowCheck";
    QTest::newRow("a caption left of its box cut off") << "narrowCheck3D"
                                                       << "narrowCheck3D";
    QTest::newRow("a number field too low for its font") << "lowField"
                                                         << "lowField";
    QTest::newRow("a font fixed in pixels, small at a high resolution") << "pixelFont"
                                                                        << "pixelFont";
    QTest::newRow("a form larger than the screen") << "hugeForm"
                                                   << "beyond the screen";
    QTest::newRow("a frame holding its label, all of it fitting") << "none" << QString();
}

void TestLayout::theCheckFindsEachFault()
{
    QFETCH(QString, fault);
    QFETCH(QString, named);
    QDialog form;
    form.setObjectName(QStringLiteral("fixture"));
    form.setFont(QApplication::font());
    // All sizes are taken from the font, so the faults scale with the resolution. With a line of
    // 16 px and an M of 12 px, wide is 240 and the form is 480 by 320.
    const QFontMetrics fm = form.fontMetrics();
    const int line = fm.height();
    const int wide = fm.horizontalAdvance(QStringLiteral("M")) * 20;
    form.resize(wide * 2, line * 20);

    // What every row has: a frame with a label well inside it, and a button that fits.
    auto *frame = new Frame3D(&form);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setGeometry(line, line, wide, line * 8);
    auto *inside = new QLabel(QStringLiteral("Fits"), frame);
    inside->setObjectName(QStringLiteral("inside"));
    inside->setGeometry(line, line, wide / 2, line * 2);
    auto *ok = new QPushButton(QStringLiteral("&OK"), &form);
    ok->setObjectName(QStringLiteral("ok"));
    ok->setGeometry(wide + line * 2, line, ok->sizeHint().width(), ok->sizeHint().height());

    const QString caption = QStringLiteral("A caption of some length");
    const int captionWide = fm.horizontalAdvance(caption);
    // The frame ends nine lines down and this place starts at ten, so a control put here cannot
    // touch the frame: with 16 px lines, 144 against 160.
    const QRect below(line, line * 10, wide, line * 3);
    if (fault == u"narrowButton") {
        auto *b = new QPushButton(QStringLiteral("&") + caption, &form);
        b->setGeometry(below.x(), below.y(), captionWide, ok->height());
        b->setObjectName(fault);
    } else if (fault == u"beyondFrame") {
        auto *l = new QLabel(QStringLiteral("x"), frame);
        // Starts one line before the frame's right edge and is two lines wide, so it sticks out by
        // one: with wide 240 and 16 px lines it spans 224 to 256.
        l->setGeometry(wide - line, line * 4, line * 2, line * 2);
        l->setObjectName(fault);
    } else if (fault == u"overlap") {
        auto *l = new QLabel(QStringLiteral("x"), &form);
        // A sibling of the frame, laid half across its right edge. With wide 240 and 16 px lines
        // it spans 240 to 272, the frame ends at 256 and the OK button starts at 272, so only one
        // pair overlaps.
        l->setGeometry(wide, line * 2, line * 2, line * 2);
        l->setObjectName(fault);
    } else if (fault == u"shortWrapped") {
        auto *l = new QLabel(QString(caption + u' ').repeated(6), &form);
        l->setWordWrap(true);
        l->setGeometry(below.x(), below.y(), captionWide * 2, line * 2);
        l->setObjectName(fault);
    } else if (fault == u"narrowLabel") {
        auto *l = new QLabel(caption, &form);
        l->setGeometry(below.x(), below.y(), captionWide - 4, line * 2);
        l->setObjectName(fault);
    } else if (fault == u"lowLabel") {
        auto *l = new QLabel(QStringLiteral("Tall glyphs: Ég"), &form);
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        l->setGeometry(below.x(), below.y(), wide, line / 2);
        l->setObjectName(fault);
    } else if (fault == u"narrowCheck") {
        auto *c = new QCheckBox(caption, &form);
        c->setGeometry(below.x(), below.y(), captionWide, c->sizeHint().height());
        c->setObjectName(fault);
    } else if (fault == u"narrowCheck3D") {
        auto *c = new Check3D(caption, &form);
        c->setGeometry(below.x(), below.y(), captionWide, c->sizeHint().height());
        c->setObjectName(fault);
    } else if (fault == u"lowField") {
        auto *e = new QLineEdit(QStringLiteral("30"), &form);
        e->setGeometry(below.x(), below.y(), wide / 2, line / 2);
        e->setObjectName(fault);
    } else if (fault == u"pixelFont") {
        auto *l = new QLabel(QStringLiteral("Small"), &form);
        // Half the default text size, but at least 1, as a font's pixel size must be above zero:
        // 16 gives 8. The label has two lines of room, so the font is what gets faulted.
        QFont f = form.font();
        // Pixels stay pixels while the text around grows with the resolution.
        f.setPixelSize(std::max(1, DefaultTextPixels() / 2));
        l->setFont(f);
        l->setGeometry(below.x(), below.y(), wide, line * 2);
        l->setObjectName(fault);
    } else if (fault == u"hugeForm") {
        form.resize(form.screen()->availableGeometry().size() + QSize(line, line));
    }
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QStringList faults = LayoutFaults(form);
    form.close();
    if (named.isEmpty()) {
        QVERIFY2(faults.isEmpty(), qPrintable(faultText(faults)));
        return;
    }
    // Exactly one: the frame, its label and the OK button must not be reported, nor the faulty
    // control twice.
    QCOMPARE(faults.size(), 1);
    QVERIFY2(faults.first().contains(named), qPrintable(faults.first()));
}

void TestLayout::everyFormFits_data()
{
    // The first word chooses the form, the rest a variation of what it shows: "done 999" and "done
    // 1" both open frmDone, with another interval. A new word needs its branch in everyFormFits(),
    // which fails the row otherwise.
    QTest::addColumn<QString>("form");
    QTest::newRow("start form with the bundled publisher lines") << "splash";
    QTest::newRow("start form with both publisher panels") << "splash both";
    QTest::newRow("start form without publisher lines") << "splash bare";
    QTest::newRow("break prompt") << "control";
    QTest::newRow("finished notice, 999 minutes to the next") << "done 999";
    QTest::newRow("finished notice, 1 minute to the next") << "done 1";
    QTest::newRow("options") << "options";
    QTest::newRow("preferences") << "preferences";
    QTest::newRow("preferences, the idle time unavailable") << "preferences unavailable";
    QTest::newRow("preferences, the longest notice the settings file may give")
        << "preferences longest notice";
    QTest::newRow("main window") << "main";
    QTest::newRow("statistics without a log") << "statistics empty";
    QTest::newRow("statistics of a month of answers") << "statistics";
    QTest::newRow("help window") << "help";
    QTest::newRow("message box") << "message";
}

void TestLayout::everyFormFits()
{
    QFETCH(QString, form);
    const QString row = QString::fromLatin1(QTest::currentDataTag());
    // The largest numbers the fields take, as wide as the fields get.
    gSettings.Interval = form == u"done 1" ? 1 : 999;
    gSettings.NumStretches = 99;
    if (form == u"splash both") {
        // Two groups of five lines: in each the first three are of one kind and the last two of
        // the smaller one, so 0 to 2 and 5 to 7 against 3, 4, 8 and 9.
        for (int i = 0; i < 10; ++i)
            DataRecords[i] = record(i % 5 < 3 ? QStringLiteral("Publisher Line %1 of Some Length").arg(i)
                                              : QStringLiteral("A smaller line %1 of some length").arg(i));
    } else if (form == u"splash bare") {
        DataRecords.fill(QString());
    }
    if (form == u"preferences unavailable")
        m_idle.reason = QStringLiteral("the desktop does not tell the idle time");
    if (form == u"preferences longest notice")
        gDesktop.NoticeBeforeBreakSeconds = NoticeSecondsLimit;
    if (form == u"statistics") {
        QFile log(QDir(WriteDir).filePath(LOG_FILE));
        QVERIFY(log.open(QIODevice::WriteOnly));
        const QDate today = m_clock.peek().date();
        // Thirty days back from the clock's 5 March 2024 reach 5 February. Each day gets six
        // records, 180 in all, at the hour 9 plus the code, so the two of code 1 both fall at
        // 10:00.
        for (int day = 0; day < 30; ++day)
            for (qint16 code : {1, 1, 3, 4, 6, 7})
                log.write(answer(today.addDays(-day), QTime(9 + code, 0), code));
    }

    // Each form is built only now, after the settings, records and files it reads are in place,
    // and each branch closes or hides its form again, as cleanup() fails a row that leaves one
    // visible.
    if (form.startsWith(u"splash")) {
        frmSplash f(services());
        check(f, row);
        f.done(QDialog::Accepted);
    } else if (form == u"control") {
        frmControl f(m_desktop, m_clock);
        check(f, row);
        f.done(Answer::NoAnswer);
    } else if (form.startsWith(u"done")) {
        frmDone f;
        check(f, row);
        f.done(QDialog::Accepted);
    } else if (form == u"options") {
        frmOptions f(services());
        check(f, row);
        f.done(QDialog::Rejected);
    } else if (form.startsWith(u"preferences")) {
        frmPreferences f(services());
        check(f, row);
        // The layout check does not read a combo box: its widest choice must show whole.
        const QComboBox *notice = f.cboNoticeBeforeBreak;
        QVERIFY2(notice->sizeHint().width() <= notice->width() &&
                     notice->sizeHint().height() <= notice->height(),
                 qPrintable(QStringLiteral("the notice's choices need %1x%2 px, have %3x%4")
                                .arg(notice->sizeHint().width())
                                .arg(notice->sizeHint().height())
                                .arg(notice->width())
                                .arg(notice->height())));
        // No empty band at the bottom: the margin below the lowest row is the one above the first.
        int top = f.height();
        int bottom = 0;
        for (const QWidget *child : f.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            // A hidden child takes no room the user sees; counting it could mask an empty band at
            // the bottom.
            if (!child->isVisibleTo(&f))
                continue;
            top = std::min(top, child->geometry().top());
            // QRect's bottom() is the last row inside, one less than top plus height, hence the 1:
            // a control at 10 and 20 px high ends at 30.
            bottom = std::max(bottom, child->geometry().bottom() + 1);
        }
        // One pixel of difference is allowed. With a top margin of 10 and a form 300 px high, a
        // lowest row ending at 289 passes with 11 and one ending at 288 fails with 12.
        QVERIFY2(f.height() - bottom <= top + 1,
                 qPrintable(QStringLiteral("%1 px below the lowest row, %2 px above the first")
                                .arg(f.height() - bottom)
                                .arg(top)));
        f.done(QDialog::Rejected);
    } else if (form == u"main") {
        LoadStretchList();
        frmMainMenu f(services());
        check(f, row);
        f.hide();
    } else if (form.startsWith(u"statistics")) {
        StatisticsWindow f(services());
        check(f, row);
        f.close();
    } else if (form == u"help") {
        QVERIFY(WinHelp(nullptr, TranslatedFile(QDir(ProgramDir).filePath(QStringLiteral("KINETRA.HLP"))),
                        HELP_CONTENTS, 0));
        // A QPointer turns null when its window is destroyed, which the wait below looks for: the
        // deletion may come only from the event loop after HELP_QUIT.
        QPointer<QWidget> help = HelpWindow();
        QVERIFY(help);
        check(*help, row);
        WinHelp(nullptr, QString(), HELP_QUIT, 0);
        QTRY_VERIFY(!help);
    } else if (form == u"message") {
        // Set up before the box is shown, because the callback must act while show() is still
        // running. It closes the box even when check() fails, and answered() tells afterwards that
        // it ran at all.
        const ModalAnswer shown = answerModal(ModalTarget::ofClass<QMessageBox>(), [this, row](QWidget *box) {
            check(*box, row);
            box->close();
        });
        MessageBox().show(
            QStringLiteral("Could not write the settings file %1: No space left on device").arg(IniPath),
            MessageIcon::Exclamation);
        QVERIFY(shown.answered());
    } else {
        QFAIL("no such form");
    }
}

// The main window with the title and instructions of each bundled exercise in its labels.
void TestLayout::theMainWindowHoldsEveryBundledExercise()
{
    // With an empty list the loop below would check nothing and the test would pass.
    QVERIFY(LoadStretchList() > 0);
    frmMainMenu f(services());
    check(f, QStringLiteral("main window"));
    QStringList faults;
    for (int i = 1; i <= MaxStretches; ++i) {
        if (CSNULL(Stretches[size_t(i)].FileName))
            continue;
        // As a break shows them: in the user's language.
        f.setTitle(ShownTitle(i));
        f.setInfo(ShownInstructions(i));
        if (i == 1)
            grab(f, QStringLiteral("main window with exercise 1"));
        for (const QString &fault : LayoutFaults(f))
            faults << QStringLiteral("exercise %1: %2").arg(i).arg(fault);
    }
    f.hide();
    QVERIFY2(faults.isEmpty(), qPrintable(faultText(faults)));
}

// The countdown below the buttons during a break of the bundled exercises, and with the
// widest texts its pace can give.
void TestLayout::theMainWindowHoldsTheTimeLeft_data()
{
    // A number of 0 keeps the texts of the session just begun. Above 0 the labels get the texts of
    // a made-up pace, that number out of count, with show and later in seconds: 99.0 * 3600 is 99
    // hours.
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("show");
    QTest::addColumn<double>("later");
    QTest::newRow("a break of the bundled exercises as it begins") << 0 << 3 << 0.0 << 0.0;
    QTest::newRow("the 99th of 99, every time as long as it is shown")
        << 99 << 99 << 99.0 * 3600 << 99.0 * 3600;
}

void TestLayout::theMainWindowHoldsTheTimeLeft()
{
    QFETCH(int, number);
    QFETCH(int, count);
    QFETCH(double, show);
    QFETCH(double, later);
    const QString row = QString::fromLatin1(QTest::currentDataTag());
    QVERIFY(LoadStretchList() > 0);
    gSettings.NumStretches = int16_t(count);
    frmMainMenu f(services());
    f.show();
    QVERIFY(f.StartSession());
    QVERIFY(!f.timeLeftLabel->text().isEmpty());
    QVERIFY(!f.breakLeftLabel->text().isEmpty());
    if (number > 0) {
        const SessionPace pace = MakeSessionPace(number, count, 0, show, later);
        f.timeLeftLabel->setText(pace.text());
        f.breakLeftLabel->setText(pace.breakText());
    }
    check(f, QStringLiteral("main window, ") + row);
    // Read from the chair: no smaller than the instructions, the bar as tall as a line of them.
    for (const QLabel *label : {f.timeLeftLabel, f.breakLeftLabel})
        QVERIFY2(QFontInfo(label->font()).pixelSize() >= QFontInfo(f.lblInfo->font()).pixelSize(),
                 qPrintable(label->objectName()));
    QVERIFY(f.timeLeftBar->height() >= f.lblInfo->fontMetrics().height());
    // The unload lets go of the exercise's temporary animation file.
    f.close();
}

void TestLayout::theTrayMenuFits()
{
    LoadStretchList();
    // Declared before the tray icon, which is built on the window's cycle, and so destroyed after
    // it.
    frmMainMenu main(services());
    TrayIcon tray(*main.cycle, services());
    tray.refresh();
    // The menu has not been shown yet, so its style and size are brought up to date by hand before
    // it is measured.
    tray.menu()->ensurePolished();
    tray.menu()->adjustSize();
    const QStringList faults = MenuLayoutFaults(*tray.menu(), *QGuiApplication::primaryScreen());
    QVERIFY2(faults.isEmpty(), qPrintable(faultText(faults)));
    // Popped up where a panel would, it stays on the screen.
    tray.menu()->popup(QGuiApplication::primaryScreen()->availableGeometry().bottomRight());
    QVERIFY(QTest::qWaitForWindowExposed(tray.menu()));
    grab(*tray.menu(), QStringLiteral("tray menu"));
    QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(tray.menu()->geometry()));
    tray.menu()->hide();
}

QTEST_MAIN(TestLayout)
#include "test_layout.moc"
