// Every text a person reads in the forms goes through Qt's translation, and every number
// in them is in the locale's form once a translation is installed. A translator of the
// test's own marks each text it is asked for, «like this», and writes the digits of its
// source texts as '#'; the locale is Arabic, whose digits are not ASCII. A text of a
// form that is not marked was never translated, an ASCII digit in it was not written
// by the locale, and a %1 or %n left in it lost its argument or its count.
#include "answerrecord.h"
#include "content/answerlog.h"
#include "content/programstate.h"
#include "content/stretchfile.h"
#include "controls/barchart.h"
#include "controls/check3d.h"
#include "controls/helpwindow.h"
#include "exercisefixture.h"
#include "fakes.h"
#include "forms/frmcontrol.h"
#include "forms/frmdone.h"
#include "forms/frmmainmenu.h"
#include "forms/frmoptions.h"
#include "forms/frmpreferences.h"
#include "forms/frmsplash.h"
#include "forms/statisticswindow.h"
#include "shell/desktopsettings.h"
#include "shell/globals.h"
#include "shell/qpro.h"
#include "shell/settings.h"
#include "shell/translation.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>
#include <algorithm>
#include <memory>

namespace {

// These marks must not occur in the source texts: TextFaults() pairs them up, so a stray one would
// spoil the pairing.
const QChar Open(u'«');
const QChar Close(u'»');

// Marks every text; its own digits become '#', its placeholders stay for arg() and %n.
class MarkingTranslator : public QTranslator
{
public:
    // The result stays a pattern: Qt puts the count in place of %n and %Ln after this returns, and
    // arg() fills %1 later still. "Wait %1 of 24 h" comes back as "«Wait %1 of ## h»".
    QString translate(const char *context, const char *source, const char *disambiguation,
                      int n) const override
    {
        Q_UNUSED(context);
        Q_UNUSED(disambiguation);
        // One form serves all counts, so singular and plural are not told apart here.
        Q_UNUSED(n);
        // A null string tells Qt that this translator has no text for the source, so an empty
        // source does not turn into a pair of marks with nothing between them.
        if (!source || !*source)
            return QString();
        // The placeholder alternative comes first, so the 1 of "%1" is taken together with its
        // percent sign and not turned into '#' by the lone-digit alternative.
        static const QRegularExpression token(QStringLiteral("%L?(\\d+|n)|\\d"));
        const QString text = QString::fromUtf8(source);
        QString out = Open;
        qsizetype last = 0;
        for (const QRegularExpressionMatch &m : token.globalMatch(text)) {
            // Copies the stretch between the previous match and this one; what follows the last
            // match is added in the return.
            out += text.mid(last, m.capturedStart() - last);
            out += m.captured().startsWith(u'%') ? m.captured() : QStringLiteral("#");
            last = m.capturedEnd();
        }
        return out + text.mid(last) + Close;
    }
    // With no catalogue loaded, QTranslator calls itself empty, and installing an empty translator
    // sends no LanguageChange event.
    bool isEmpty() const override { return false; }
};

// One text a person reads, and where it is.
struct Shown
{
    QString where;
    QString text;
    bool typedIn = false; // a field's value, read back as a number: plain digits
};

// Empty texts are dropped here, so callers can pass whatever a getter returns. It also means that
// a text missing from a form is no fault by itself. The object name comes first in the place, and
// theCheckFindsEachFault() relies on that.
void add(QList<Shown> &shown, const QWidget *w, const char *what, const QString &text, bool typedIn = false)
{
    if (!text.isEmpty())
        shown << Shown{w->objectName() + u'.' + QLatin1String(what), text, typedIn};
}

void addModel(QList<Shown> &shown, const QAbstractItemView *view)
{
    const QAbstractItemModel *model = view->model();
    if (!model)
        return;
    // The headers a table shows; a combo box's list has none.
    if (auto *table = qobject_cast<const QTableView *>(view); table && !table->horizontalHeader()->isHidden())
        for (int c = 0; c < model->columnCount(); ++c)
            add(shown, view, "header", model->headerData(c, Qt::Horizontal).toString());
    for (int r = 0; r < model->rowCount(); ++r) {
        for (int c = 0; c < model->columnCount(); ++c) {
            const QModelIndex i = model->index(r, c);
            // A role without data gives an empty string, which add() drops. A model that hands out
            // a bare number is caught, since QVariant writes it in ASCII digits.
            for (int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole), int(Qt::AccessibleTextRole)})
                add(shown, view, "cell", i.data(role).toString());
        }
    }
}

void addChart(QList<Shown> &shown, const BarChart *chart)
{
    for (const BarChart::Series &s : chart->series())
        add(shown, chart, "series", s.name);
    for (const BarChart::Bar &b : chart->bars()) {
        add(shown, chart, "bar label", b.label);
        add(shown, chart, "bar tip", b.tip);
    }
    // The top value is formatted by the chart's own valueText(), so the form of the axis numbers
    // is checked along with the labels.
    add(shown, chart, "axis", BarChart::valueText(chart->axisTop()));
}

// Every text the window and its children, hidden ones too, show or tell a screen reader.
QList<Shown> ShownTexts(const QWidget &window)
{
    QList<Shown> shown;
    add(shown, &window, "windowTitle", window.windowTitle());
    // findChildren() goes down through all levels but leaves out the window itself, so that is put
    // in first.
    QList<const QWidget *> widgets{&window};
    for (const QWidget *w : window.findChildren<QWidget *>())
        widgets << w;
    for (const QWidget *w : std::as_const(widgets)) {
        add(shown, w, "toolTip", w->toolTip());
        add(shown, w, "whatsThis", w->whatsThis());
        add(shown, w, "accessibleName", w->accessibleName());
        add(shown, w, "accessibleDescription", w->accessibleDescription());
        for (const QAction *a : w->actions()) {
            add(shown, w, "action", a->text());
            // An action without a tip of its own returns its text here, so one untranslated action
            // can be reported twice.
            add(shown, w, "action tip", a->toolTip());
        }
        if (auto *l = qobject_cast<const QLabel *>(w))
            add(shown, w, "text", l->text());
        if (auto *b = qobject_cast<const QAbstractButton *>(w))
            add(shown, w, "text", b->text());
        if (auto *c = qobject_cast<const Check3D *>(w))
            add(shown, w, "caption", c->caption());
        if (auto *m = qobject_cast<const QMenu *>(w))
            add(shown, w, "title", m->title());
        if (auto *e = qobject_cast<const QLineEdit *>(w)) {
            // Marked as typed in, which lifts only the digit check; letters in a field must still
            // be translated.
            add(shown, w, "text", e->text(), true);
            add(shown, w, "placeholder", e->placeholderText());
        }
        if (auto *c = qobject_cast<const QComboBox *>(w))
            for (int i = 0; i < c->count(); ++i)
                add(shown, w, "item", c->itemText(i));
        // text() returns the formatted value even when the bar does not draw it, so a bar with its
        // text turned off is passed over.
        if (auto *p = qobject_cast<const QProgressBar *>(w); p && p->isTextVisible())
            add(shown, w, "text", p->text());
        if (auto *v = qobject_cast<const QAbstractItemView *>(w))
            addModel(shown, v);
        if (auto *chart = qobject_cast<const BarChart *>(w))
            addChart(shown, chart);
    }
    return shown;
}

// What is wrong with the texts, one line each.
QStringList TextFaults(const QList<Shown> &shown)
{
    // Matches only a marked text with no marks inside, that is the innermost one, which is why it
    // has to be applied repeatedly.
    static const QRegularExpression marked(QStringLiteral("«[^«»]*»"));
    static const QRegularExpression placeholder(QStringLiteral("%L?(\\d|n)"));
    static const QRegularExpression asciiDigit(QStringLiteral("[0-9]"));
    QStringList faults;
    for (const Shown &s : shown) {
        // The program's name and its mark read the same in every language.
        if (s.text == APP_TITLE || s.text == u"TM")
            continue;
        QString rest = s.text;
        // Each pass strips the innermost marked texts, until the size no longer changes. With
        // "«Next: «Monday»»" the first pass leaves "«Next: »" and the second nothing; a single
        // pass would report "Next" as untranslated. Starting from -1 makes the first pass run even
        // for an empty rest.
        for (qsizetype before = -1; before != rest.size();) {
            before = rest.size();
            rest.remove(marked);
        }
        const QString line = s.where + QStringLiteral(": \"") + s.text + u'"';
        // Only letters count, in whatever script, so punctuation, spaces and numbers may join
        // translated texts. "«Monday» and after" leaves " and after" and is reported.
        if (std::any_of(rest.cbegin(), rest.cend(), [](QChar c) { return c.isLetter(); }))
            faults << line + QStringLiteral(" was not translated");
        // Looks at the whole text, inside the marks too, because the translator keeps placeholders
        // there. The translator's '#' does the same service for the digit check below: a digit of
        // the source text cannot set it off.
        if (s.text.contains(placeholder))
            faults << line + QStringLiteral(" keeps a placeholder");
        if (!s.typedIn && s.text.contains(asciiDigit))
            faults << line + QStringLiteral(" has a number not in the locale's digits");
    }
    return faults;
}

QString faultText(const QStringList &faults)
{
    return QStringLiteral("\n  ") + faults.join(QStringLiteral("\n  "));
}

// The time is stored as whole seconds since midnight: 09:01 becomes 32460.
QByteArray answer(const QDate &date, const QTime &time, qint16 code)
{
    return AnswerLogRecord(Date2Num(date), time.msecsSinceStartOfDay() / 1000, code);
}

// The fake clock is set to this day and the log is built around it, so the ranges and month names
// expected below do not depend on the day the test runs.
const QDate Today(2024, 3, 5);

// Answers of every kind over seven months, one after today (left out) and a torn end.
QByteArray answerLog()
{
    QByteArray log;
    // Days 210, 207 and so on down to 0 make 71 days, from 8 August 2023 to today, with ten
    // answers each: 710 records. Code 1 falls at 09:01 and code 10 at 18:01.
    for (int day = 210; day >= 0; day -= 3)
        for (qint16 code = 1; code <= 10; ++code)
            log += answer(Today.addDays(-day), QTime(8 + code, 1), code);
    log += answer(Today.addDays(9), QTime(9, 0), 1);
    return log + QByteArray("\x01\x02\x03", 3);
}

} // namespace

// init() and cleanup() run around every data row, not just every test function, so each row starts
// with a new program directory, new fakes and the marking translator installed. The clock,
// messages and desktop used here come from FakeServices.
class TestMarked : public QObject, protected FakeServices
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void theCheckFindsEachFault_data();
    void theCheckFindsEachFault();
    void everyTextOfAFormIsTranslated_data();
    void everyTextOfAFormIsTranslated();
    void englishKeepsItsNumbers();
    void theBannerSpeaksTheLanguage();

private:
    void translate(bool on);
    // Hides the base's services() to add the idle source. The result points at m_idle, so a change
    // made to m_idle afterwards is seen through it.
    Services services()
    {
        Services s = FakeServices::services();
        s.idle = &m_idle;
        return s;
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    // Set exactly while the translator is installed; translate() reads its state from this. Qt
    // keeps only a plain pointer, so the object has to live as long as it is installed.
    std::unique_ptr<MarkingTranslator> m_translator;
    FakeIdleTime m_idle;
};

void TestMarked::init()
{
    // Registers the pictures by hand, as Qt requires when a resource sits in a static library,
    // where the linker may drop its own registration.
    Q_INIT_RESOURCE(pictures);
    m_dir = std::make_unique<QTemporaryDir>(QDir::temp().filePath(QStringLiteral("marked-XXXXXX")));
    QVERIFY(m_dir->isValid());
    // Comes before LoadSettings(), so that the settings are loaded with the new directory in
    // place.
    UseFreshProgramDir(m_dir->path());
    LoadSettings();
    m_clock.set(QDateTime(Today, QTime(16, 0)));
    // Replaces the fakes outright, so that what one row sets, such as the idle reason for the
    // preferences, does not reach the next.
    m_messages = FakeMessages();
    m_idle = FakeIdleTime();
    // The country matters: Egypt writes 7 as ٧, while some other Arabic locales use ASCII digits.
    // A QLocale made without arguments takes the default of that moment, so this has to precede
    // the forms.
    QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
    // The digit check means something only where the locale's digits are not ASCII.
    QVERIFY(QLocale().toString(7) != u"7");
    translate(true);
}

void TestMarked::cleanup()
{
    translate(false);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    // Each test closes its forms itself; a window still visible here would carry over into the
    // next row.
    for (QWidget *w : QApplication::topLevelWidgets())
        QVERIFY2(!w->isVisible(), qPrintable(QStringLiteral("left open: ") + w->objectName()));
    m_dir.reset();
}

// Can be called repeatedly with the same value: a second call neither installs nor removes
// anything. The translator is removed before it is destroyed. SetTranslated() is called in either
// case, so that the program's own switch agrees with what Qt has installed.
void TestMarked::translate(bool on)
{
    if (on && !m_translator) {
        m_translator = std::make_unique<MarkingTranslator>();
        QCoreApplication::installTranslator(m_translator.get());
    } else if (!on && m_translator) {
        QCoreApplication::removeTranslator(m_translator.get());
        m_translator.reset();
    }
    SetTranslated(on);
}

// Each row is a window with one text that a form must not show; the check names it.
void TestMarked::theCheckFindsEachFault_data()
{
    // This value both picks the fault and becomes the object name of the label that carries it.
    // The second column is a part of the expected message; empty means that no fault may be found.
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("named");
    QTest::newRow("a caption never translated") << "caption"
                                                << "was not translated";
    QTest::newRow("a tool tip never translated") << "tip"
                                                 << "was not translated";
    QTest::newRow("English around a translated text") << "around"
                                                      << "was not translated";
    QTest::newRow("a count that lost its %n") << "count"
                                              << "keeps a placeholder";
    QTest::newRow("a number in ASCII digits") << "number"
                                              << "not in the locale's digits";
    QTest::newRow("translated texts with the locale's numbers") << "none" << QString();
}

void TestMarked::theCheckFindsEachFault()
{
    QFETCH(QString, fault);
    QFETCH(QString, named);
    QWidget window;
    window.setObjectName(QStringLiteral("window"));
    window.setWindowTitle(QCoreApplication::translate("Test", "A title"));
    // This label and the field below are right in every row: the 12 is in the locale's digits, and
    // the field's "30" is allowed as a typed value. If either were reported, the count of faults
    // would be off.
    auto *label = new QLabel(
        QCoreApplication::translate("Test", "Breaks taken: %1").arg(QLocale().toString(12)), &window);
    label->setObjectName(QStringLiteral("label"));
    auto *field = new QLineEdit(QStringLiteral("30"), &window);
    field->setObjectName(QStringLiteral("field"));
    auto *odd = new QLabel(&window);
    odd->setObjectName(fault);
    // Each branch breaks one rule only. "%Ln minutes" without a count keeps its placeholder, while
    // the last branch passes 5 and gets "«٥ minutes»". arg(7) writes an ASCII 7, since %1 without
    // the L ignores the locale.
    if (fault == u"caption")
        odd->setText(QStringLiteral("Stretch"));
    else if (fault == u"tip")
        odd->setToolTip(QStringLiteral("Stretch now"));
    else if (fault == u"around")
        odd->setText(QCoreApplication::translate("Test", "Monday") + QStringLiteral(" and after"));
    else if (fault == u"count")
        odd->setText(QCoreApplication::translate("Test", "%Ln minutes"));
    else if (fault == u"number")
        odd->setText(QCoreApplication::translate("Test", "Prompts: %1").arg(7));
    else
        odd->setText(QCoreApplication::translate("Test", "%Ln minutes", nullptr, 5));
    const QStringList faults = TextFaults(ShownTexts(window));
    if (named.isEmpty()) {
        QVERIFY2(faults.isEmpty(), qPrintable(faultText(faults)));
        return;
    }
    // Exactly one fault, so that a wrong report about the title, the label or the field fails the
    // row as well. The dot after the name ties the fault to the odd label.
    QCOMPARE(faults.size(), 1);
    QVERIFY2(faults.first().startsWith(fault + u'.') && faults.first().contains(named),
             qPrintable(faults.first()));
}

void TestMarked::everyTextOfAFormIsTranslated_data()
{
    // The first word of the value picks the branch in the test, and the rest picks the state the
    // form is put in.
    QTest::addColumn<QString>("form");
    QTest::newRow("start form") << "splash";
    QTest::newRow("break prompt") << "control";
    QTest::newRow("finished notice, 7 minutes to the next") << "done 7";
    QTest::newRow("finished notice, 1 minute to the next") << "done 1";
    QTest::newRow("options") << "options";
    QTest::newRow("preferences, without an idle source") << "preferences";
    QTest::newRow("preferences, the idle time unavailable, a notice of 45 s") << "preferences unavailable";
    QTest::newRow("main window") << "main";
    QTest::newRow("main window in a break") << "main break";
    QTest::newRow("statistics without a log") << "statistics empty";
    QTest::newRow("statistics of 30 days, by day") << "statistics month";
    QTest::newRow("statistics of everything, by week") << "statistics all";
    QTest::newRow("statistics of 12 months, by month") << "statistics year";
    QTest::newRow("help window") << "help";
}

void TestMarked::everyTextOfAFormIsTranslated()
{
    QFETCH(QString, form);
    // Set before the form is made, because frmDone takes no arguments that could carry the
    // interval.
    gSettings.Interval = form == u"done 1" ? 1 : 7;
    QList<Shown> shown;
    // Holds what TextFaults() cannot see. It judges only texts that exist, so a notice without its
    // number, or a break that shows no exercise, would otherwise pass.
    QStringList extra;
    if (form == u"splash") {
        frmSplash f(services());
        // The form need not be shown for its texts to be read. They are copied out before it is
        // closed, as in the other branches.
        shown = ShownTexts(f);
        f.done(QDialog::Accepted);
    } else if (form == u"control") {
        frmControl f(m_desktop, m_clock);
        shown = ShownTexts(f);
        f.done(Answer::NoAnswer);
    } else if (form.startsWith(u"done")) {
        frmDone f;
        shown = ShownTexts(f);
        // The count reached the text, in the locale's digits.
        const QString next = f.findChild<QLabel *>(QStringLiteral("lblNext"))->text();
        if (!next.contains(QLocale().toString(gSettings.Interval)))
            extra << QStringLiteral("lblNext: \"%1\" does not hold the interval").arg(next);
        f.done(QDialog::Accepted);
    } else if (form == u"options") {
        frmOptions f(services());
        shown = ShownTexts(f);
        f.done(QDialog::Rejected);
    } else if (form.startsWith(u"preferences")) {
        Services s = services();
        if (form == u"preferences") {
            s.idle = nullptr;
        } else {
            // This reason is unmarked English on purpose. If the form shows it, it passes only as
            // the argument of a translated text, where the marks around it cover it.
            m_idle.reason = QStringLiteral("the desktop does not tell the idle time");
            gDesktop.NoticeBeforeBreakSeconds = 45;
        }
        frmPreferences f(s);
        shown = ShownTexts(f);
        f.done(QDialog::Rejected);
    } else if (form.startsWith(u"main")) {
        // The exercise files have to exist before LoadStretchList() looks for them, and the list
        // has to be loaded before the main window is made.
        for (int i = 1; i <= 3; ++i)
            QVERIFY(!WriteExercise(ProgramDir, i).isEmpty());
        QVERIFY(LoadStretchList() > 0);
        frmMainMenu f(services());
        if (form == u"main break") {
            f.show();
            QVERIFY(f.StartSession());
            // The exercise's title and instructions and the countdown are translated where shown too.
            if (f.timeLeftBar->accessibleDescription().isEmpty() || f.timeLeftLabel->text().isEmpty() ||
                f.lblInfo->text().isEmpty())
                extra << QStringLiteral("no exercise and no time left shown in a break");
        }
        shown = ShownTexts(f);
        f.close();
    } else if (form.startsWith(u"statistics")) {
        if (form != u"statistics empty") {
            // The file object ends with this block, which closes the log and writes it out before
            // the window is made.
            QFile log(QDir(WriteDir).filePath(LOG_FILE));
            QVERIFY(log.open(QIODevice::WriteOnly));
            log.write(answerLog());
        }
        StatisticsWindow f(services());
        // The month row sets no range, so it also checks that the window opens with grouping by
        // day.
        if (form == u"statistics all")
            f.setRange(StatisticsWindow::Range::All);
        else if (form == u"statistics year")
            f.setRange(StatisticsWindow::Range::Year);
        const Grouping expected = form == u"statistics all"    ? Grouping::Week
                                  : form == u"statistics year" ? Grouping::Month
                                                               : Grouping::Day;
        if (form != u"statistics empty") {
            QCOMPARE(f.grouping(), expected);
            // The window is never shown, so isVisible() would be false whatever the label's state;
            // isHidden() tells whether the label itself was hidden. The log's future answer and
            // torn end give it something to report.
            QVERIFY(!f.lblLeftOut->isHidden());
        }
        shown = ShownTexts(f);
        f.close();
    } else if (form == u"help") {
        const QString file = QDir(ProgramDir).filePath(QStringLiteral("KINETRA.HLP"));
        QFile help(file);
        QVERIFY(help.open(QIODevice::WriteOnly));
        help.write("<html><body><h1>Help</h1></body></html>");
        // Closed first, so that the page is on disk when WinHelp() opens it.
        help.close();
        QVERIFY(WinHelp(nullptr, file, HELP_CONTENTS, 0));
        QPointer<QWidget> window = HelpWindow();
        QVERIFY(window);
        shown = ShownTexts(*window);
        WinHelp(nullptr, QString(), HELP_QUIT, 0);
        // Deferred deletions wait for an event loop, and none runs here, so they are carried out
        // by hand. The QPointer then turns null, which shows that quitting help destroyed the
        // window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!window);
    } else {
        QFAIL("no such form");
    }
    // A form from which nothing was collected would have no faults and pass unnoticed.
    QVERIFY(!shown.isEmpty());
    const QStringList faults = extra + TextFaults(shown);
    QVERIFY2(faults.isEmpty(), qPrintable(faultText(faults)));
}

// In English the statistics window writes its hours, years and axis as before, whatever
// the locale: plain digits and a 24-hour clock; only its counts follow the locale.
void TestMarked::englishKeepsItsNumbers()
{
    // Only the translator goes; the locale stays the Arabic one from init(). Plain digits below
    // therefore cannot come from an English locale.
    translate(false);
    QFile log(QDir(WriteDir).filePath(LOG_FILE));
    QVERIFY(log.open(QIODevice::WriteOnly));
    log.write(answerLog());
    log.close();
    StatisticsWindow w(services());
    w.setRange(StatisticsWindow::Range::Year);
    // The Arabic default, used to build the parts that do follow the locale: the count and the
    // month names.
    const QLocale l;
    // The bars stand by hour, so index 9 is 09:00 to 10:00, where the answers with code 1 fall at
    // 09:01.
    const BarChart::Bar &nine = w.chartHours->bars()[9];
    QCOMPARE(nine.label, QStringLiteral("9"));
    QCOMPARE(nine.tip, QStringLiteral("09:00 to 10:00: %1 breaks").arg(l.toString(nine.values[0])));
    QCOMPARE(w.chartAnswers->bars().back().label,
             l.standaloneMonthName(3, QLocale::ShortFormat) + QStringLiteral(" 2024"));
    // Twelve months ending in March 2024 begin with April 2023. The log starts only in August
    // 2023, so the first row also shows that months without answers are listed.
    QCOMPARE(w.tblAnswers->model()->index(0, 0).data().toString(),
             l.standaloneMonthName(4, QLocale::LongFormat) + QStringLiteral(" 2023"));
    QCOMPARE(BarChart::valueText(12000), QStringLiteral("12000"));
    w.close();
}

// The prompt's banner has its English words drawn into the picture: in English it is the
// picture as it is; in a translation the words' band between the figures is written anew
// (the marking translator's words), the figures kept.
void TestMarked::theBannerSpeaksTheLanguage()
{
    const QImage english =
        QImage(QStringLiteral(":/pictures/banner.png")).convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!english.isNull());
    // Covers x 66 to 288 and y 6 to 65. The strips compared below, x 0 to 59 and 295 to 354, lie
    // outside it on both sides.
    const QRect band(66, 6, 223, 60);
    for (const bool on : {false, true}) {
        // Switched before the form is made, so that each form is built in the language under test.
        translate(on);
        frmControl f(m_desktop, m_clock);
        // Both pictures are brought to one pixel format, so that the comparison is not upset by
        // the format a pixmap uses.
        const QImage shown = f.Image1->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(shown.size(), english.size());
        QCOMPARE(shown == english, !on);
        if (on) {
            QCOMPARE(shown.copy(0, 0, 60, 74), english.copy(0, 0, 60, 74));
            QCOMPARE(shown.copy(295, 0, 60, 74), english.copy(295, 0, 60, 74));
            // Words, not an empty band: more than the banner's grey in it.
            const QImage words = shown.copy(band);
            // Taken from the shown picture just outside the band, above and to the left of it, so
            // the colour need not be written into the test.
            const QRgb grey = shown.pixel(62, 0);
            bool written = false;
            // Stops at the first pixel that differs from the background.
            for (int y = 0; y < words.height() && !written; ++y)
                for (int x = 0; x < words.width() && !written; ++x)
                    written = words.pixel(x, y) != grey;
            QVERIFY(written);
        }
        f.done(Answer::NoAnswer);
    }
}

QTEST_MAIN(TestMarked)
#include "test_marked.moc"
