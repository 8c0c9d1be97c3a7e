/*
 * Drives the statistics window end to end on real log files: each test gets a temporary directory
 * and, in most cases, writes an answer log into it, builds a window on a fake clock and fake
 * messages, and compares labels, table, charts and exported CSV. One fixture log feeds most of the
 * tests, so its counts recur throughout as expected numbers. init() must run before a window is
 * built, because it sets the WriteDir in which the log path lies. cleanup() then checks that a
 * test left neither a visible window nor loaded options behind.
 */
#include "answerrecord.h"
#include "content/answerlog.h"
#include "content/programstate.h"
#include "controls/barchart.h"
#include "controls/frame3d.h"
#include "diskfull.h"
#include "fakes.h"
#include "files.h"
#include "forms/frmoptions.h"
#include "forms/statisticswindow.h"
#include "modal.h"
#include "shell/globals.h"
#include "shell/qpro.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

// Builds one log record as bytes. The time is stored in whole seconds since midnight, so 09:30
// becomes 34200. The log has no separators: a record is 8 bytes, and any remainder at the end
// counts as torn.
QByteArray on(const QDate &date, const QTime &time, qint16 code)
{
    return AnswerLogRecord(Date2Num(date), time.msecsSinceStartOfDay() / 1000, code);
}

// The clock, the fixture and the expected values all hang on this date. 2024 is a leap year, so
// six days back is 28 February. Changing the date means recalculating the literal dates and month
// counts below.
const QDate LogToday(2024, 3, 5);

// Breaks and other answers over a year and a half before the test's today, with gaps, one
// record out of range and a torn end.
QByteArray fixtureLog()
{
    // Ten whole records and 3 loose bytes. Five of the records are breaks (code 1) dated up to
    // today: one in 2022, three on 3 March and one on 4 March. The sixth break lies nine days
    // ahead and must not be counted.
    QByteArray log;
    log += on(QDate(2022, 11, 14), QTime(9, 30), 1);
    log += on(QDate(2023, 6, 1), QTime(15, 0), 6);
    for (int i = 0; i < 3; ++i)
        log += on(LogToday.addDays(-2), QTime(10, 0 + i), 1);
    log += on(LogToday.addDays(-2), QTime(11, 0), 3);
    log += on(LogToday.addDays(-1), QTime(14, 0), 4);
    log += on(LogToday.addDays(-1), QTime(14, 5), 1);
    log += on(LogToday.addDays(9), QTime(9, 0), 1); // after today: out of range
    log += on(LogToday, QTime(9, 45), 7);
    log += QByteArray("\x01\x02\x03", 3);
    return log;
}

QString cell(const QTableView *table, int row, int column)
{
    return table->model()->index(row, column).data().toString();
}

} // namespace

class TestStatisticsWindow : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() before and cleanup() after each data row, not just each function, so
    // every row starts with an empty directory.
    void init();
    void cleanup();

    void noLogSaysSo();
    void aLogThatGrowsIsShownAtOnce_data();
    void aLogThatGrowsIsShownAtOnce();
    void unreadableLogSaysWhy();
    void ranges_data();
    void ranges();
    void numbersOfTheRange();
    void gapsAreMarkedForScreenReaders();
    void accessibleNames();
    void accessKeysChooseTheRange();
    void saveIsWholeOrNothing();
    void saveThroughTheMenu_data();
    void saveThroughTheMenu();
    void openedFromTheOptionsDialog();
    void nothingCutOff();

private:
    // Hands out pointers to the fixture's own members, so the window works with the same fakes the
    // tests inspect. They outlive the windows, which are locals of the test functions.
    Services services()
    {
        Services s;
        s.clock = &m_clock;
        s.messages = &m_messages;
        return s;
    }
    QString logPath() const { return QDir(WriteDir).filePath(LOG_FILE); }

    std::unique_ptr<QTemporaryDir> m_dir;
    // Stands at 16:00, later than the fixture's last record of that day at 09:45, so that record
    // is not in the future.
    FakeClock m_clock{QDateTime(LogToday, QTime(16, 0))};
    FakeMessages m_messages;
};

void TestStatisticsWindow::init()
{
    // A locale whose formats the expectations below spell out.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    m_dir = std::make_unique<QTemporaryDir>(QDir::temp().filePath(QStringLiteral("stats-XXXXXX")));
    QVERIFY(m_dir->isValid());
    // The reset comes before ProgramDir and WriteDir are set, so it cannot undo the paths given to
    // this test.
    ResetProgramState();
    const QDir root(m_dir->path());
    QVERIFY(root.mkpath(QStringLiteral("program")) && root.mkpath(QStringLiteral("write")));
    ProgramDir = root.filePath(QStringLiteral("program"));
    WriteDir = root.filePath(QStringLiteral("write"));
    // Assigned in place: the object keeps its address while messages recorded by an earlier test
    // are dropped. Tests can therefore count from zero.
    m_messages = FakeMessages();
}

void TestStatisticsWindow::cleanup()
{
    // By now the test's local windows are destroyed, so a visible top-level widget is a dialog or
    // window that was not closed. It would disturb focus and modal handling in the next test.
    for (QWidget *w : QApplication::topLevelWidgets())
        QVERIFY2(!w->isVisible(), qPrintable(QStringLiteral("left open: ") + w->objectName()));
    QVERIFY(!OptionsLoaded);
    m_dir.reset();
}

void TestStatisticsWindow::noLogSaysSo()
{
    StatisticsWindow w(services());
    QCOMPARE(w.windowTitle(), QStringLiteral("Kinetra Statistics"));
    QCOMPARE(w.pages->currentWidget(), w.lblEmpty);
    QCOMPARE(w.lblEmpty->text(), QStringLiteral("No breaks recorded yet"));
    QVERIFY(!w.cmdSave->isEnabled());
    QVERIFY(!w.optAll->isEnabled());
    // focusWidget() of the window gives the child that will have focus once it is active, so this
    // works without showing it. With Save and the ranges disabled, Close is the sensible place to
    // start.
    QCOMPARE(w.focusWidget(), w.cmdClose);
    // Opening the statistics must only read: a missing log stays missing.
    QVERIFY(!QFile::exists(logPath()));
}

void TestStatisticsWindow::aLogThatGrowsIsShownAtOnce_data()
{
    QTest::addColumn<bool>("logBefore");
    QTest::newRow("a break recorded while the window is open comes into its column") << true;
    QTest::newRow("the first break recorded turns the empty page into the numbers") << false;
}

void TestStatisticsWindow::aLogThatGrowsIsShownAtOnce()
{
    QFETCH(bool, logBefore);
    // The 3 torn bytes are cut off so that the appended record starts on a multiple of 8. With
    // them left in, the new record would be read shifted by 3 bytes.
    if (logBefore)
        writeFile(logPath(), fixtureLog().left(fixtureLog().size() - 3));
    StatisticsWindow w(services());
    QCOMPARE(w.pages->currentIndex(), logBefore ? 1 : 0);
    const qint64 before = w.summary().totals[AnswerKind::Restored];
    const qint64 breaks = w.summary().breaks();
    // As the running program appends: the same file, one record more.
    QFile log(logPath());
    // Append mode also creates the file when it is missing, which is the case for the row without
    // a log.
    QVERIFY(log.open(QIODevice::WriteOnly | QIODevice::Append));
    QVERIFY(log.write(on(LogToday, QTime(16, 0), 9)) == 8);
    log.close();
    // The window learns of the change through the event loop, so the test has to wait here. Once
    // this total has moved, the remaining checks can compare at once.
    QTRY_COMPARE(w.summary().totals[AnswerKind::Restored], before + 1);
    // Code 9 counts as a restored break: it raises both its own total and the number of breaks.
    QCOMPARE(w.summary().breaks(), breaks + 1);
    QCOMPARE(w.pages->currentIndex(), 1);
    QVERIFY(w.cmdSave->isEnabled());
    const int last = w.tblAnswers->model()->rowCount() - 1;
    // Column 0 holds the date, so a kind sits one column to the right of its enum value. The new
    // record is dated today and therefore lands in the last row.
    QCOMPARE(cell(w.tblAnswers, last, 1 + int(AnswerKind::Restored)), QString::number(before + 1));
}

void TestStatisticsWindow::unreadableLogSaysWhy()
{
    // A directory in the log's place makes opening it as a file fail for any user, which removing
    // read permission would not do for an administrator.
    QVERIFY(QDir().mkpath(logPath()));
    StatisticsWindow w(services());
    QCOMPARE(w.pages->currentWidget(), w.lblEmpty);
    QVERIFY2(w.lblEmpty->text().startsWith(QStringLiteral("Cannot read the answer log ") + logPath()),
             qPrintable(w.lblEmpty->text()));
}

void TestStatisticsWindow::ranges_data()
{
    // Enum values travel as int, which spares registering them as meta types for QFETCH.
    QTest::addColumn<int>("range");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("grouping");
    QTest::addColumn<QDate>("first");
    QTest::addColumn<int>("breaks");

    // Today counts as one of the days, so 7 days begin 6 days back. The breaks are 3 on 3 March
    // plus 1 on 4 March; the later ranges find the same 4 until the 2022 record comes in.
    QTest::newRow("the last 7 days, by day")
        << int(StatisticsWindow::Range::Week) << 7 << int(Grouping::Day) << LogToday.addDays(-6) << 4;
    QTest::newRow("the last 30 days, by day")
        << int(StatisticsWindow::Range::Month) << 30 << int(Grouping::Day) << LogToday.addDays(-29) << 4;
    // The 12 months begin on the first of a month, 1 April 2023. The record of June 2023 falls
    // inside but has code 6, which is no break, so the count stays 4.
    QTest::newRow("12 months, this one and the 11 before, by month")
        << int(StatisticsWindow::Range::Year) << 12 << int(Grouping::Month) << QDate(2023, 4, 1) << 4;
    // 14 November 2022 to 5 March 2024: November 2022 to March 2024.
    QTest::newRow("everything, from the first record on, by month")
        << int(StatisticsWindow::Range::All) << 17 << int(Grouping::Month) << QDate(2022, 11, 14) << 5;
}

void TestStatisticsWindow::ranges()
{
    QFETCH(int, range);
    QFETCH(int, rows);
    QFETCH(int, grouping);
    QFETCH(QDate, first);
    QFETCH(int, breaks);
    writeFile(logPath(), fixtureLog());
    StatisticsWindow w(services());
    QCOMPARE(w.pages->currentWidget() == w.lblEmpty, false);
    QCOMPARE(w.range(), StatisticsWindow::Range::Month);
    QVERIFY(w.optMonth->isChecked());
    w.setRange(StatisticsWindow::Range(range));
    QCOMPARE(int(w.grouping()), grouping);
    QCOMPARE(w.summary().firstDay, Date2Num(first));
    QCOMPARE(w.summary().lastDay, Date2Num(LogToday));
    QCOMPARE(w.summary().breaks(), qint64(breaks));
    // Only the record after today counts as left out. Older records outside the chosen range do
    // not, so the number is the same for all four ranges.
    QCOMPARE(w.summary().leftOut, qint64(1));
    QCOMPARE(w.summary().skippedBytes, qint64(3));

    const QAbstractItemModel *model = w.tblAnswers->model();
    QCOMPARE(model->rowCount(), rows);
    QCOMPARE(model->columnCount(), 11);
    QStringList headers;
    for (int c = 0; c < 11; ++c)
        headers << model->headerData(c, Qt::Horizontal).toString();
    QCOMPARE(headers, (QStringList{"Date", "Begun", "Delayed 1 min", "Delayed 5 min", "Cancelled",
                                   "No answer", "Other", "Stretch Now", "Restored", "Away", "Woken"}));
    QCOMPARE(int(w.chartAnswers->bars().size()), rows);
    QCOMPARE(w.chartAnswers->series().size(), 10);
    QCOMPARE(int(w.chartHours->bars().size()), 24);
    // Every count of the chart is the table's.
    qint64 tableBegun = 0;
    for (int r = 0; r < rows; ++r) {
        const BarChart::Bar &bar = w.chartAnswers->bars()[size_t(r)];
        for (int k = 0; k < 10; ++k) {
            const QString text = cell(w.tblAnswers, r, k + 1);
            // A period without records shows a dash rather than zeros, which keeps "nothing
            // recorded" apart from "recorded, but none of this kind".
            QCOMPARE(text, bar.gap ? QStringLiteral("–") : QLocale().toString(bar.values[size_t(k)]));
        }
        tableBegun += bar.gap ? 0 : bar.values[0];
    }
    // Adding up the Begun column ties the rows to the summary. It matches the break count because
    // the fixture has no restored breaks.
    QCOMPARE(tableBegun, qint64(breaks));

    // The last row is today's (or this month's): one no-answer.
    QCOMPARE(cell(w.tblAnswers, rows - 1, 5), QStringLiteral("1"));
    if (grouping == int(Grouping::Day)) {
        QCOMPARE(cell(w.tblAnswers, rows - 1, 0), QLocale().toString(LogToday, QLocale::ShortFormat));
        // By day, the third row from the end is 3 March with three breaks and one delay of 1
        // minute, and the second from the end is 4 March with one delay of 5 minutes.
        QCOMPARE(cell(w.tblAnswers, rows - 3, 1), QStringLiteral("3"));
        QCOMPARE(cell(w.tblAnswers, rows - 3, 2), QStringLiteral("1"));
        QCOMPARE(cell(w.tblAnswers, rows - 2, 3), QStringLiteral("1"));
    } else {
        QCOMPARE(cell(w.tblAnswers, rows - 1, 0),
                 QLocale().standaloneMonthName(3, QLocale::LongFormat) + QStringLiteral(" 2024"));
        // By month, the days of March merge into one row: 3 + 1 = 4 breaks.
        QCOMPARE(cell(w.tblAnswers, rows - 1, 1), QStringLiteral("4"));
    }
}

void TestStatisticsWindow::numbersOfTheRange()
{
    writeFile(logPath(), fixtureLog());
    StatisticsWindow w(services());
    w.setRange(StatisticsWindow::Range::Week);
    const QLocale l;
    QCOMPARE(w.lblBreaks->text(), QStringLiteral("Breaks taken: 4"));
    // Seven records lie in the week: 3 begun and 1 delayed on 3 March, 1 delayed and 1 begun on 4
    // March, 1 unanswered on 5 March.
    QCOMPARE(w.lblPrompts->text(), QStringLiteral("Prompts: 7"));
    // 4 of 7 prompts is 57.14 percent, shown as 57. The percent sign comes from the locale, as in
    // the window.
    QCOMPARE(w.lblShare->text(),
             QStringLiteral("Begun at once: %1 of prompts").arg(l.toString(57) + l.percent()));
    QCOMPARE(w.lblRun->text(), QStringLiteral("Longest run of days with a break: 2 days"));
    // The average divides by days that have a break, not by the days of the range: 4 breaks on 2
    // days give 2.0, where 7 days would give 0.6.
    QCOMPARE(w.lblAverage->text(),
             QStringLiteral("Average breaks on a day with any: %1").arg(l.toString(2.0, 'f', 1)));
    QCOMPARE(w.lblBusiest->text(), QStringLiteral("Most breaks begun: %1 to %2 (3)")
                                       .arg(l.toString(QTime(10, 0), QStringLiteral("HH:mm")),
                                            l.toString(QTime(11, 0), QStringLiteral("HH:mm"))));
    QCOMPARE(w.lblLeftOut->text(),
             QStringLiteral("Left out: 1 record out of range. Skipped: 3 bytes of a torn last record."));
    // The index of a bar is the hour of the day. The breaks of 10:00, 10:01 and 10:02 share bar
    // 10, and the one of 14:05 is in bar 14.
    QCOMPARE(w.chartHours->bars()[10].values[0], qint64(3));
    QCOMPARE(w.chartHours->bars()[14].values[0], qint64(1));
    QVERIFY(!w.lblLeftOut->isHidden());
}

void TestStatisticsWindow::gapsAreMarkedForScreenReaders()
{
    writeFile(logPath(), fixtureLog());
    StatisticsWindow w(services());
    w.setRange(StatisticsWindow::Range::Week);
    // 28 February … 2 March have no record; 3, 4 and 5 March have.
    for (int r = 0; r < 7; ++r) {
        const bool gap = r < 4;
        QCOMPARE(w.chartAnswers->bars()[size_t(r)].gap, gap);
        const QModelIndex index = w.tblAnswers->model()->index(r, 1);
        // A dash says little when read aloud, so gap cells carry words in the accessible text.
        // Other cells leave that role empty, and the displayed number is what remains to be read.
        QCOMPARE(index.data(Qt::AccessibleTextRole).toString(),
                 gap ? QStringLiteral("no record") : QString());
    }
    QVERIFY(w.chartAnswers->bars()[0].tip.endsWith(QStringLiteral(": no record")));
    QVERIFY(w.chartAnswers->bars()[4].tip.contains(QStringLiteral("Begun: 3")));
}

void TestStatisticsWindow::accessibleNames()
{
    writeFile(logPath(), fixtureLog());
    StatisticsWindow w(services());
    QCOMPARE(w.chartAnswers->accessibleName(), QStringLiteral("Chart of the answers per day"));
    QCOMPARE(w.tblAnswers->accessibleName(), QStringLiteral("Answers per day"));
    QVERIFY2(w.chartAnswers->accessibleDescription().contains(QStringLiteral("4 breaks taken, 7 prompts")),
             qPrintable(w.chartAnswers->accessibleDescription()));
    QVERIFY(!w.chartHours->accessibleName().isEmpty());
    // The names follow the grouping, so changing the range has to renew them. Year is the first
    // step from days to months.
    w.setRange(StatisticsWindow::Range::Year);
    QCOMPARE(w.chartAnswers->accessibleName(), QStringLiteral("Chart of the answers per month"));
    QCOMPARE(w.tblAnswers->accessibleName(), QStringLiteral("Answers per month"));
    QCOMPARE(w.lblTable->buddy(), w.tblAnswers);
}

void TestStatisticsWindow::accessKeysChooseTheRange()
{
    writeFile(logPath(), fixtureLog());
    StatisticsWindow w(services());
    w.show();
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QCOMPARE(QApplication::focusWidget(), w.optMonth);
    // The order matters: starting from Month, each key leads to a range other than the current
    // one. A key that did nothing would therefore be noticed, and the last one returns to Month.
    const std::pair<Qt::Key, StatisticsWindow::Range> keys[] = {{Qt::Key_M, StatisticsWindow::Range::Year},
                                                                {Qt::Key_7, StatisticsWindow::Range::Week},
                                                                {Qt::Key_E, StatisticsWindow::Range::All},
                                                                {Qt::Key_3, StatisticsWindow::Range::Month}};
    for (const auto &[key, range] : keys) {
        QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
        // An access key clicks the button after a short animation.
        QTRY_COMPARE(w.range(), range);
    }
    // Tab: the ranges, the table, Save, Close.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.tblAnswers);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.cmdSave);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.cmdClose);
    // The label above acts through its buddy: its access key moves focus from Close back to the
    // table.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_B, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), w.tblAnswers);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!w.isVisible());
}

void TestStatisticsWindow::saveIsWholeOrNothing()
{
    writeFile(logPath(), fixtureLog());
    const QByteArray log = readFile(logPath());
    StatisticsWindow w(services());
    const QString target = QDir(m_dir->path()).filePath(QStringLiteral("out/days.csv"));
    QVERIFY(QDir().mkpath(QFileInfo(target).path()));
    writeFile(target, "what was there");
    {
        // The full disk is simulated only inside this block. Its end restores normal writing, so
        // the second save to the same target can succeed.
        DiskFull full(16);
        QVERIFY(full.active());
        QVERIFY(!w.saveCsv(StatisticsWindow::CsvKind::Daily, target));
    }
    QCOMPARE(readFile(target), QByteArray("what was there"));
    // The only file left must be the old one: a failed save may not leave a partial or temporary
    // file beside it.
    QCOMPARE(QDir(QFileInfo(target).path()).entryList(QDir::Files), QStringList{"days.csv"});
    QCOMPARE(m_messages.shown.size(), 1);
    QVERIFY2(m_messages.shown[0].text.contains(target), qPrintable(m_messages.shown[0].text));

    QVERIFY(w.saveCsv(StatisticsWindow::CsvKind::Daily, target));
    QCOMPARE(readFile(target), DailyCsv(w.summary()));
    // The log must be byte for byte as before, through the failed and the successful save alike.
    QCOMPARE(readFile(logPath()), log);
}

void TestStatisticsWindow::saveThroughTheMenu_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<QByteArray>("expected");
    // Days without records are written as zeros here, unlike the dashes of the table. The record
    // after today and the torn bytes do not appear in either export.
    QTest::newRow("the daily table of the last 7 days")
        << 0
        << QByteArray(
               "date,begun,delayed_1,delayed_5,cancelled,no_answer,other,stretch_now,restored,away,woken\r\n"
               "2024-02-28,0,0,0,0,0,0,0,0,0,0\r\n2024-02-29,0,0,0,0,0,0,0,0,0,0\r\n"
               "2024-03-01,0,0,0,0,0,0,0,0,0,0\r\n2024-03-02,0,0,0,0,0,0,0,0,0,0\r\n"
               "2024-03-03,3,1,0,0,0,0,0,0,0,0\r\n2024-03-04,1,0,1,0,0,0,0,0,0,0\r\n"
               "2024-03-05,0,0,0,0,1,0,0,0,0,0\r\n");
    QTest::newRow("the records of the last 7 days")
        << 1
        << QByteArray(
               "date,time,code,answer\r\n2024-03-03,10:00:00,1,begun\r\n2024-03-03,10:01:00,1,begun\r\n"
               "2024-03-03,10:02:00,1,begun\r\n2024-03-03,11:00:00,3,delayed_1\r\n"
               "2024-03-04,14:00:00,4,delayed_5\r\n2024-03-04,14:05:00,1,begun\r\n"
               "2024-03-05,09:45:00,7,no_answer\r\n");
}

void TestStatisticsWindow::saveThroughTheMenu()
{
    QFETCH(int, action);
    QFETCH(QByteArray, expected);
    writeFile(logPath(), fixtureLog());
    StatisticsWindow w(services());
    w.setRange(StatisticsWindow::Range::Week);
    const QString target = QDir(m_dir->path()).filePath(QStringLiteral("export.csv"));
    // The answer has to be prepared before the action is triggered, because the modal dialog
    // blocks inside trigger() until it is closed.
    const ModalAnswer answer = answerModal<QFileDialog>([&target](QFileDialog *dialog) {
        // This is the object name of the line edit in Qt's own file dialog. A native dialog has no
        // such widget, and the check below would fail.
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        name->setText(target);
        // accept() is protected in QFileDialog, so it is called by name through the meta-object.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    QMenu *menu = w.cmdSave->menu();
    QVERIFY(menu);
    QCOMPARE(menu->actions().size(), 2);
    menu->actions()[action]->trigger();
    QVERIFY(answer.answered());
    QCOMPARE(QString::fromLatin1(readFile(target)), QString::fromLatin1(expected));
    QVERIFY(m_messages.shown.isEmpty());
}

void TestStatisticsWindow::openedFromTheOptionsDialog()
{
    writeFile(logPath(), fixtureLog());
    frmOptions form(services());
    // The ampersand marks the letter i as the access key.
    QCOMPARE(form.cmdStatistics->text(), QStringLiteral("Stat&istics…"));
    QCOMPARE(form.cmdOK->nextInFocusChain(), form.cmdStatistics);
    // Below every control the dialog had.
    for (QWidget *above : {static_cast<QWidget *>(form.Frame3D1), static_cast<QWidget *>(form.cmdOK)})
        QVERIFY(form.cmdStatistics->geometry().top() > above->geometry().bottom());
    QVERIFY(form.rect().contains(form.cmdStatistics->geometry()));
    // Recorded inside the callback and checked after the click, since the window exists only while
    // the click is being handled. The 4 breaks show that it read the log in its opening range of
    // 30 days.
    bool shownOverOptions = false;
    const ModalAnswer answer = answerModal<StatisticsWindow>([&](StatisticsWindow *shown) {
        shownOverOptions = shown->parentWidget() == &form && shown->summary().breaks() == 4;
        shown->cmdClose->click();
    });
    form.cmdStatistics->click();
    QVERIFY(answer.answered());
    QVERIFY(shownOverOptions);
    // Looking at the statistics must not count as changing an option.
    QVERIFY(!form.OptionsChanged);
    // Ends the dialog so that cleanup() finds the options no longer loaded.
    form.done(QDialog::Rejected);
}

void TestStatisticsWindow::nothingCutOff()
{
    writeFile(logPath(), fixtureLog());
    StatisticsWindow w(services());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The run on a screen of another resolution must really draw at it.
    if (qEnvironmentVariableIsSet("KINETRA_EXPECT_DPI"))
        QCOMPARE(w.logicalDpiY(), qEnvironmentVariableIntValue("KINETRA_EXPECT_DPI"));
    for (QWidget *c : w.findChildren<QWidget *>()) {
        // Skips what is hidden within the window, such as the page of the stack that is not
        // current: its layout need not have given it a final size.
        if (!c->isVisibleTo(&w))
            continue;
        const bool text = qobject_cast<QLabel *>(c) || qobject_cast<QAbstractButton *>(c);
        // A label with word wrap may be narrower than its size hint and use more lines, so
        // comparing the two would report false cuts.
        if (!text || (qobject_cast<QLabel *>(c) && static_cast<QLabel *>(c)->wordWrap()))
            continue;
        QVERIFY2(c->width() >= c->sizeHint().width() && c->height() >= c->sizeHint().height(),
                 qPrintable(QStringLiteral("%1 '%2' is %3x%4, needs %5x%6")
                                .arg(c->objectName(), c->property("text").toString())
                                .arg(c->width())
                                .arg(c->height())
                                .arg(c->sizeHint().width())
                                .arg(c->sizeHint().height())));
    }
    QVERIFY(w.chartAnswers->width() >= w.chartAnswers->minimumSizeHint().width());
    w.close();

    // The options dialog is measured as well, because its button has to fit the text between the
    // controls around it.
    frmOptions form(services());
    QVERIFY(form.cmdStatistics->width() >= form.cmdStatistics->sizeHint().width());
    form.done(QDialog::Rejected);
}

QTEST_MAIN(TestStatisticsWindow)
#include "test_statisticswindow.moc"
