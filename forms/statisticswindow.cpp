/*
 * Shows the answers recorded in the answer log as two bar charts, a column of numbers and a table,
 * and saves them as CSV. readLog() loads the log into m_log; setRange() picks a range and calls
 * refresh(), which condenses those days into m_summary and refills the display from it. The file
 * watcher leads to reload(), which takes the same path when the log has changed. The controls have
 * to exist before readLog() and setRange() run, because both write into them. ShowStatistics() is
 * the way in and keeps to one visible window.
 */
#include "forms/statisticswindow.h"

#include "content/answerlog.h"
#include "controls/barchart.h"
#include "controls/windowroutines.h"
#include "forms/formparts.h"
#include "shell/atomicfile.h"
#include "shell/error.h"
#include "shell/qpro.h"
#include "shell/routines.h"
#include "shell/translation.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>

namespace {

// The kinds of answer, as the legend, the table's columns and the bars' tips name them.
struct Translatable
{
    const char *source;
    const char *disambiguation;
};
// Indexed by the integer value of AnswerKind, so the entries must stay in the order of the enum.
// The macro only marks the texts for translation; caption() looks the translation up at the moment
// it is needed.
const Translatable KindCaptions[AnswerKinds] = {
    QT_TRANSLATE_NOOP3("StatisticsWindow", "Begun", "answer kind"),
    QT_TRANSLATE_NOOP3("StatisticsWindow", "Delayed 1 min", "answer kind"),
    QT_TRANSLATE_NOOP3("StatisticsWindow", "Delayed 5 min", "answer kind"),
    QT_TRANSLATE_NOOP3("StatisticsWindow", "Cancelled", "answer kind"),
    QT_TRANSLATE_NOOP3("StatisticsWindow", "No answer", "answer kind"),
    QT_TRANSLATE_NOOP3("StatisticsWindow", "Other", "answer kind"),
    QT_TRANSLATE_NOOP3("StatisticsWindow", "Stretch Now", "answer kind"),
    QT_TRANSLATE_NOOP3("StatisticsWindow", "Restored", "answer kind"),
    QT_TRANSLATE_NOOP3("StatisticsWindow", "Away", "answer kind"),
    QT_TRANSLATE_NOOP3("StatisticsWindow", "Woken", "answer kind"),
};

QString caption(AnswerKind kind)
{
    const Translatable &t = KindCaptions[int(kind)];
    return QCoreApplication::translate("StatisticsWindow", t.source, t.disambiguation);
}

// A count as tr's %Ln takes it.
int trCount(qint64 n)
{
    // A plain cast could wrap a huge count to a wrong or negative number. Clamped, anything above
    // 2147483647 is passed as 2147483647.
    return int(std::clamp<qint64>(n, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// A month and its year: "March 2024" in English, the language's own order otherwise.
QString monthAndYear(const QString &month, const QDate &date, const QLocale &locale)
{
    if (!Translated())
        return month + u' ' + QString::number(date.year());
    return QCoreApplication::translate("StatisticsWindow", "%1 %2", "month name, year")
        .arg(month, locale.toString(date, QStringLiteral("yyyy")));
}

// The locale's short date without its year, for the labels under the bars.
QString dayMonthFormat(const QLocale &locale)
{
    QString format = locale.dateFormat(QLocale::ShortFormat);
    // Takes out the year along with the separators around it, up to the nearest d or M:
    // "dd/MM/yyyy" becomes "dd/MM" and "yyyy-MM-dd" becomes "MM-dd". Should nothing be left, "d/M"
    // stands in.
    format.remove(QRegularExpression(QStringLiteral("[^dM]*y+[^dM]*")));
    return format.isEmpty() ? QStringLiteral("d/M") : format;
}

// Hours and minutes in the locale's short time form, without seconds.
QString hourText(int hour, const QLocale &locale)
{
    QString format = locale.timeFormat(QLocale::ShortFormat);
    // "HH:mm:ss" becomes "HH:mm"; a format without seconds passes unchanged.
    format.remove(QRegularExpression(QStringLiteral("[:.]ss")));
    // Callers pass the hour after the last one as 24, which is no valid QTime, so the remainder
    // turns it into 0, midnight.
    return locale.toString(QTime(hour % 24, 0), format);
}

// The short text under a bar. A day and a week both show their first day without the year; a month
// shows its short name with the year. The standalone form of the name is for languages that
// inflect a month inside a full date.
QString bucketLabel(const AnswerBucket &b, Grouping grouping, const QLocale &locale)
{
    const QDate first = Num2Date(b.firstDay);
    if (grouping == Grouping::Month)
        return monthAndYear(locale.standaloneMonthName(first.month(), QLocale::ShortFormat), first, locale);
    return locale.toString(first, dayMonthFormat(locale));
}

// The longer name of the same bucket, used in the table's first column and in the bar's tip, where
// there is room for the year and for "Week from".
QString bucketName(const AnswerBucket &b, Grouping grouping, const QLocale &locale)
{
    const QDate first = Num2Date(b.firstDay);
    switch (grouping) {
    case Grouping::Day:
        return locale.toString(first, QLocale::ShortFormat);
    case Grouping::Week:
        return QCoreApplication::translate("StatisticsWindow", "Week from %1")
            .arg(locale.toString(first, QLocale::ShortFormat));
    case Grouping::Month:
        // Months leave the switch for the return below it, which also gives the function a value
        // on every path.
        break;
    }
    return monthAndYear(locale.standaloneMonthName(first.month(), QLocale::LongFormat), first, locale);
}

// The series must keep the order of KindCaptions: showAnswers() hands over each bar's values as
// the bare counts.n array, so only the position ties a number to its caption and colour.
QList<BarChart::Series> answerSeries(const QPalette &pal)
{
    // A Base colour with lightness below 128 of 255 is taken for a dark theme. The fixed colours
    // are then made 40 percent brighter to stand out; those taken from the palette follow the
    // theme by themselves.
    const bool dark = pal.color(QPalette::Base).lightness() < 128;
    const auto tone = [dark](QColor c) { return dark ? c.lighter(140) : c; };
    return {
        {caption(AnswerKind::Begun), pal.color(QPalette::Highlight)},
        {caption(AnswerKind::Delayed1), tone(QColor(0xe6, 0xa1, 0x00))},
        {caption(AnswerKind::Delayed5), tone(QColor(0xd9, 0x5f, 0x02))},
        {caption(AnswerKind::Cancelled), tone(QColor(0xc0, 0x39, 0x2b))},
        {caption(AnswerKind::NoAnswer), pal.color(QPalette::Dark)},
        {caption(AnswerKind::Other), tone(QColor(0x8e, 0x44, 0xad))},
        {caption(AnswerKind::StretchNow), tone(QColor(0x1e, 0x88, 0x4c))},
        {caption(AnswerKind::Restored), tone(QColor(0x16, 0xa0, 0x85))},
        {caption(AnswerKind::Away), tone(QColor(0x29, 0x80, 0xb9))},
        {caption(AnswerKind::Woken), tone(QColor(0x5d, 0x6d, 0x7e))},
    };
}

// The text can be selected with the mouse, so a number can be copied out of the window.
QLabel *numberLabel(QWidget *parent, const QString &name)
{
    auto *l = new QLabel(parent);
    l->setObjectName(name);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

// English names the count with its own two words; a translation has one text with the
// plural forms of its language.
QString plural(qint64 n, const QString &one, const QString &many, const char *translatable,
               const QLocale &locale)
{
    // With a translation in use, one and many are ignored and the %Ln text picks its plural form
    // from the count. In English 1 gives "1 day", and 0 or 2 give "0 days" and "2 days".
    if (Translated())
        return QCoreApplication::translate("StatisticsWindow", translatable, nullptr, trCount(n));
    return locale.toString(n) + u' ' + (n == 1 ? one : many);
}

QFont boldFont(QFont font)
{
    font.setBold(true);
    return font;
}

QLabel *headingLabel(const QString &text, QWidget *parent, const QFont &heading)
{
    auto *l = new QLabel(text, parent);
    l->setFont(heading);
    return l;
}

// A bucket's counts for its row of the table; a bucket without a record has a
// dash in each, which a screen reader reads as "no record", not a row of zeros.
QList<QStandardItem *> countItems(const AnswerBucket &b, const QLocale &locale)
{
    QList<QStandardItem *> items;
    for (int k = 0; k < AnswerKinds; ++k) {
        auto *item =
            new QStandardItem(b.recorded ? locale.toString(b.counts.n[size_t(k)]) : QStringLiteral("–"));
        if (!b.recorded)
            item->setData(QCoreApplication::translate("StatisticsWindow", "no record",
                                                      "a cell of the table, read by a screen reader"),
                          Qt::AccessibleTextRole);
        // The flags are cast to int because an item's data is a QVariant, and the view reads the
        // alignment from it as a number.
        item->setData(int(Qt::AlignRight | Qt::AlignVCenter), Qt::TextAlignmentRole);
        items << item;
    }
    return items;
}

// The tip of a bucket's bar: its name, and the answers it has.
QString bucketTip(const AnswerBucket &b, const QString &name, const QLocale &locale)
{
    if (!b.recorded)
        return QCoreApplication::translate("StatisticsWindow", "%1: no record",
                                           "a bar's tip: the day, week or month")
            .arg(name);
    // The name comes first, then a line for each kind with a count above zero. A bucket that has a
    // record but no answers gets the name alone.
    QStringList tip{name};
    for (int k = 0; k < AnswerKinds; ++k)
        if (const qint64 v = b.counts.n[size_t(k)]; v > 0)
            tip << QCoreApplication::translate("StatisticsWindow", "%1: %2",
                                               "a bar's tip: answer kind, count")
                       .arg(caption(AnswerKind(k)), locale.toString(v));
    return tip.join(u'\n');
}

} // namespace

// Builds the controls, reads the log, fills the display and only then starts watching for changes,
// so reload() cannot meet a half-built window.
StatisticsWindow::StatisticsWindow(const Services &services, QWidget *parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      m_services(services)
{
    setObjectName(QStringLiteral("StatisticsWindow"));
    setWindowTitle(tr("Kinetra Statistics"));
    setWindowIcon(QIcon(LoadPicture(QStringLiteral(":/pictures/kinetra.png"))));
    // Set before any control is made: makePages() and makeContent() derive the heading fonts from
    // it, and several heights are multiples of its line height.
    setFont(FormFont("Arial", 9.75));

    QLayout *rangeRow = makeRangeRow();
    QWidget *shown = makePages();
    QLayout *buttons = makeButtons();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(rangeRow);
    layout->addWidget(shown, 1);
    layout->addLayout(buttons);

    setTabOrder(optWeek, optMonth);
    setTabOrder(optMonth, optYear);
    setTabOrder(optYear, optAll);
    setTabOrder(optAll, tblAnswers);
    setTabOrder(tblAnswers, cmdSave);
    setTabOrder(cmdSave, cmdClose);

    const bool any = readLog();
    showLogState(any);
    optMonth->setChecked(true);
    // This first fill runs even when no log could be read, so m_summary and m_grouping are set
    // from the start.
    setRange(Range::Month);
    // A break begun while the window is open shows at once: the log, or its directory
    // until the log is there, tells of each change.
    m_watcher = new QFileSystemWatcher(this);
    // Needs m_logPath, which readLog() has set above.
    watchLog();
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, &StatisticsWindow::reload);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &StatisticsWindow::reload);

    // Wide enough for a month of bars with a label under every few.
    resize(sizeHint()
               .expandedTo(minimumSizeHint())
               .expandedTo(QSize(fontMetrics().height() * 64, 0))
               .boundedTo(ScreenRoom(this)));
    CenterForm(this);
    (any ? static_cast<QWidget *>(optMonth) : cmdClose)->setFocus();
}

QLayout *StatisticsWindow::makeRangeRow()
{
    auto *rangeLabel = new QLabel(tr("Range:"), this);
    optWeek = new QRadioButton(tr("Last &7 days"), this);
    optMonth = new QRadioButton(tr("Last &30 days"), this);
    optYear = new QRadioButton(tr("Last 12 &months"), this);
    optAll = new QRadioButton(tr("&Everything"), this);
    auto *ranges = new QButtonGroup(this);
    const std::pair<QRadioButton *, Range> choices[] = {
        {optWeek, Range::Week}, {optMonth, Range::Month}, {optYear, Range::Year}, {optAll, Range::All}};
    auto *row = new QHBoxLayout;
    row->addWidget(rangeLabel);
    for (const auto &[button, value] : choices) {
        ranges->addButton(button, int(value));
        // The button's id, the Range value and the position in this list are one and the same
        // number, so Range has to count from 0 in the order week, month, year, everything.
        button->setObjectName(QStringLiteral("opt") +
                              QStringList{"Week", "Month", "Year", "All"}[int(value)]);
        row->addWidget(button);
    }
    row->addStretch(1);
    // idClicked comes from clicks and not from setChecked(), so setRange() can tick a button
    // without calling itself again.
    connect(ranges, &QButtonGroup::idClicked, this, [this](int id) { setRange(Range(id)); });
    return row;
}

// lblEmpty first, then the charts, the numbers and the table.
QWidget *StatisticsWindow::makePages()
{
    lblEmpty = new QLabel(tr("No breaks recorded yet"), this);
    lblEmpty->setObjectName(QStringLiteral("lblEmpty"));
    lblEmpty->setAlignment(Qt::AlignCenter);
    lblEmpty->setWordWrap(true);
    QFont large = boldFont(font());
    large.setPointSizeF(font().pointSizeF() * 1.5);
    lblEmpty->setFont(large);

    QWidget *content = makeContent();
    pages = new QStackedWidget(this);
    pages->setObjectName(QStringLiteral("pages"));
    // The order gives the page numbers showLogState() uses: 0 for the message, 1 for the content.
    pages->addWidget(lblEmpty);
    pages->addWidget(content);
    return pages;
}

// The charts, the numbers beside them and the table below.
QWidget *StatisticsWindow::makeContent()
{
    const QFont heading = boldFont(font());
    auto *content = new QWidget(this);
    QLayout *charts = makeCharts(content, heading);
    QLayout *numbers = makeNumbers(content, heading);
    // Returns no layout, unlike the two calls before it: it leaves lblTable and tblAnswers in
    // their members, and they are added to the layout below.
    makeTable(content, heading);
    auto *top = new QHBoxLayout;
    top->addLayout(charts, 1);
    top->addSpacing(fontMetrics().height());
    top->addLayout(numbers);
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(top, 3);
    layout->addWidget(lblTable);
    layout->addWidget(tblAnswers, 2);
    return content;
}

QLayout *StatisticsWindow::makeCharts(QWidget *content, const QFont &heading)
{
    // Has no member of its own and no text yet: refresh() finds it by its object name and writes
    // "Answers per day", week or month into it. Renaming it here means changing the name there.
    auto *lblChart = headingLabel(QString(), content, heading);
    lblChart->setObjectName(QStringLiteral("lblChart"));
    chartAnswers = new BarChart(content);
    chartAnswers->setObjectName(QStringLiteral("chartAnswers"));
    chartAnswers->setSeries(answerSeries(palette()));
    auto *lblHours = headingLabel(tr("Breaks begun by hour of the day"), content, heading);
    chartHours = new BarChart(content);
    chartHours->setObjectName(QStringLiteral("chartHours"));
    chartHours->setSeries({{tr("Breaks begun"), palette().color(QPalette::Highlight)}});
    // With a single series a legend would only repeat the heading above the chart.
    chartHours->setLegendVisible(false);
    chartHours->setAccessibleName(tr("Chart of the breaks begun by hour of the day"));
    chartHours->setMinimumHeight(fontMetrics().height() * 7);
    auto *column = new QVBoxLayout;
    column->addWidget(lblChart);
    column->addWidget(chartAnswers, 3);
    column->addWidget(lblHours);
    column->addWidget(chartHours, 1);
    return column;
}

QLayout *StatisticsWindow::makeNumbers(QWidget *content, const QFont &heading)
{
    auto *lblNumbers = headingLabel(tr("In this range"), content, heading);
    lblBreaks = numberLabel(content, QStringLiteral("lblBreaks"));
    lblPrompts = numberLabel(content, QStringLiteral("lblPrompts"));
    lblShare = numberLabel(content, QStringLiteral("lblShare"));
    lblRun = numberLabel(content, QStringLiteral("lblRun"));
    lblAverage = numberLabel(content, QStringLiteral("lblAverage"));
    lblBusiest = numberLabel(content, QStringLiteral("lblBusiest"));
    lblLeftOut = numberLabel(content, QStringLiteral("lblLeftOut"));
    // Can hold two sentences, so it wraps instead of widening the whole column.
    lblLeftOut->setWordWrap(true);
    auto *column = new QVBoxLayout;
    column->addWidget(lblNumbers);
    for (QLabel *l : {lblBreaks, lblPrompts, lblShare, lblRun, lblAverage, lblBusiest, lblLeftOut})
        column->addWidget(l);
    column->addStretch(1);
    return column;
}

void StatisticsWindow::makeTable(QWidget *content, const QFont &heading)
{
    lblTable = headingLabel(tr("The same as a ta&ble:"), content, heading);
    lblTable->setObjectName(QStringLiteral("lblTable"));
    tblAnswers = new QTableView(content);
    tblAnswers->setObjectName(QStringLiteral("tblAnswers"));
    // A view does not own its model, so the window is made the parent and deletes it.
    m_model = new QStandardItemModel(this);
    tblAnswers->setModel(m_model);
    tblAnswers->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblAnswers->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Tab leaves the table for the next control instead of going from cell to cell; without this
    // the tab order set in the constructor would be held up in the table.
    tblAnswers->setTabKeyNavigation(false);
    tblAnswers->verticalHeader()->hide();
    // One and a half line heights: a font 16 pixels high gives rows of 24.
    tblAnswers->verticalHeader()->setDefaultSectionSize(fontMetrics().height() * 3 / 2);
    tblAnswers->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tblAnswers->setMinimumHeight(fontMetrics().height() * 8);
    // The mnemonic in the label's text puts the focus in the table, which has no caption of its
    // own.
    lblTable->setBuddy(tblAnswers);
}

QLayout *StatisticsWindow::makeButtons()
{
    cmdSave = new QPushButton(tr("&Save as CSV…"), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    auto *saveMenu = new QMenu(cmdSave);
    saveMenu->setObjectName(QStringLiteral("mnuSave"));
    QAction *saveDaily = saveMenu->addAction(tr("The &daily table…"));
    QAction *saveRecords = saveMenu->addAction(tr("Every &record…"));
    // With a menu set, pressing the button opens the menu, so the two actions carry the saving and
    // the button's own click is not connected.
    cmdSave->setMenu(saveMenu);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter pressed
    // elsewhere in the window could trigger one. This is turned off for both buttons.
    cmdSave->setAutoDefault(false);
    cmdClose = new QPushButton(tr("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setAutoDefault(false);
    connect(saveDaily, &QAction::triggered, this, [this] { askAndSave(CsvKind::Daily); });
    connect(saveRecords, &QAction::triggered, this, [this] { askAndSave(CsvKind::Records); });
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(cmdSave);
    row->addWidget(cmdClose);
    return row;
}

// The log is read once; the ranges are views of it.
bool StatisticsWindow::readLog()
{
    // The clock service gives the time when there is one, the system clock otherwise. Its day is
    // passed to load() as today.
    const QDateTime now = m_services.clock ? m_services.clock->now() : QDateTime::currentDateTime();
    m_logPath = AnswerLogPath();
    m_log = AnswerLogData::load(m_logPath, Today(now));
    // The reason replaces the "No breaks recorded yet" text on the message page. Only the state
    // Read makes the function return true; with any other state that page is shown.
    if (m_log.state() == AnswerLogData::State::Unreadable)
        lblEmpty->setText(m_log.error());
    return m_log.state() == AnswerLogData::State::Read;
}

// Without a log that was read there is nothing to choose or to save, so the range buttons and the
// save button go grey together with the change of page.
void StatisticsWindow::showLogState(bool any)
{
    pages->setCurrentIndex(any ? 1 : 0);
    cmdSave->setEnabled(any);
    for (QRadioButton *button : {optWeek, optMonth, optYear, optAll})
        button->setEnabled(any);
}

// Can be called again and again: a path is added only if it exists and is not watched yet.
// reload() relies on this, because QFileSystemWatcher drops a file that was removed or renamed and
// its successor has to be added anew.
void StatisticsWindow::watchLog()
{
    const QString dir = QFileInfo(m_logPath).absolutePath();
    if (QFileInfo::exists(dir) && !m_watcher->directories().contains(dir))
        m_watcher->addPath(dir);
    // A log replaced or created anew is a new file to watch.
    if (QFileInfo::exists(m_logPath) && !m_watcher->files().contains(m_logPath))
        m_watcher->addPath(m_logPath);
}

void StatisticsWindow::reload()
{
    // Taken before readLog() replaces m_log. Records count 8 each and skipped bytes 1: 10 records
    // with 3 skipped bytes give 83, and once the torn record is complete, 11 records give 88, so
    // that shows as a change too.
    const qint64 before = m_log.recordCount() * 8 + m_log.skippedBytes();
    const AnswerLogData::State state = m_log.state();
    const bool any = readLog();
    // Done before the early return below, as a log replaced by one of the same size still needs
    // its watch renewed.
    watchLog();
    // The log only grows: another file of its directory changing leaves the window as it is.
    if (m_log.state() == state && m_log.recordCount() * 8 + m_log.skippedBytes() == before)
        return;
    showLogState(any);
    refresh();
}

// Called by the constructor as well as by a click, so it ticks the matching button itself. The
// chosen range stays in m_range, from which reload() refreshes later.
void StatisticsWindow::setRange(Range range)
{
    m_range = range;
    QRadioButton *button = range == Range::Week    ? optWeek
                           : range == Range::Month ? optMonth
                           : range == Range::Year  ? optYear
                                                   : optAll;
    button->setChecked(true);
    refresh();
}

// Redoes the whole display from m_log and m_range without reading the file. m_summary and
// m_grouping have to be set first, because the show functions and the CSV export take their data
// from these members.
void StatisticsWindow::refresh()
{
    // The range also decides the grouping, that is, whether a bar stands for a day, a week or a
    // month.
    const RangeDays days = DaysOfRange(m_range, m_log);
    m_summary = Summarise(m_log, days.firstDay, days.lastDay);
    m_grouping = days.grouping;

    const QLocale locale;
    const bool daily = m_grouping == Grouping::Day;
    const bool weekly = m_grouping == Grouping::Week;
    const QString perBucket = daily    ? tr("Answers per day")
                              : weekly ? tr("Answers per week")
                                       : tr("Answers per month");
    findChild<QLabel *>(QStringLiteral("lblChart"))->setText(perBucket);
    // Weeks begin on the locale's first day, so the same log can fall into different weekly bars
    // under another locale.
    showAnswers(Buckets(m_summary, m_grouping, locale.firstDayOfWeek()), locale);
    showHours(locale);
    showNumbers(locale);

    const AnswerSummary &s = m_summary;
    chartAnswers->setAccessibleName(daily    ? tr("Chart of the answers per day")
                                    : weekly ? tr("Chart of the answers per week")
                                             : tr("Chart of the answers per month"));
    // Puts the chart into words for a screen reader, which cannot read the bars, and points to the
    // table for the details.
    chartAnswers->setAccessibleDescription(
        tr("%1 to %2: %3, %4. The table below holds the same numbers.",
           "first day, last day, breaks, prompts")
            .arg(locale.toString(Num2Date(s.firstDay), QLocale::ShortFormat),
                 locale.toString(Num2Date(s.lastDay), QLocale::ShortFormat),
                 plural(s.breaks(), QStringLiteral("break taken"), QStringLiteral("breaks taken"),
                        QT_TRANSLATE_N_NOOP("StatisticsWindow", "%Ln breaks taken"), locale),
                 plural(s.prompts(), QStringLiteral("prompt"), QStringLiteral("prompts"),
                        QT_TRANSLATE_N_NOOP("StatisticsWindow", "%Ln prompts"), locale)));
    tblAnswers->setAccessibleName(perBucket);
}

// The chart of the answers and the table: a bar and a row for each bucket.
void StatisticsWindow::showAnswers(const std::vector<AnswerBucket> &buckets, const QLocale &locale)
{
    std::vector<BarChart::Bar> bars;
    bars.reserve(buckets.size());
    // clear() removes the headers along with the rows, so both are set again on each refresh.
    m_model->clear();
    QStringList headers{tr("Date", "the first column of the table")};
    for (int k = 0; k < AnswerKinds; ++k)
        headers << caption(AnswerKind(k));
    m_model->setHorizontalHeaderLabels(headers);
    for (const AnswerBucket &b : buckets) {
        const QString name = bucketName(b, m_grouping, locale);
        // The table row and the bar come from the same bucket in the same pass, which keeps the
        // chart and the table in step.
        m_model->appendRow(QList<QStandardItem *>{new QStandardItem(name)} + countItems(b, locale));
        // The values follow the order of answerSeries(). The flag after them marks a bucket
        // without a record, the case the table shows as dashes, so that it differs from a recorded
        // bucket with zero answers.
        bars.push_back({bucketLabel(b, m_grouping, locale),
                        {b.counts.n.begin(), b.counts.n.end()},
                        !b.recorded,
                        bucketTip(b, name, locale)});
    }
    chartAnswers->setBars(std::move(bars));
}

void StatisticsWindow::showHours(const QLocale &locale)
{
    std::vector<BarChart::Bar> hours;
    // Every hour gets a bar, also one without breaks, so that the axis always covers the whole
    // day. In English hour 9 with 3 breaks has the tip "09:00 to 10:00: 3 breaks" and the last
    // hour ends at "24:00"; in a translation hourText() turns that 24 into midnight.
    for (int h = 0; h < 24; ++h) {
        const qint64 v = m_summary.begunByHour[size_t(h)];
        const QString breaks = plural(v, QStringLiteral("break"), QStringLiteral("breaks"),
                                      QT_TRANSLATE_N_NOOP("StatisticsWindow", "%Ln breaks"), locale);
        // English keeps its 24-hour "09:00" whatever the locale; a translation has the locale's time.
        hours.push_back({ShownNumber(h),
                         {v},
                         false,
                         Translated() ? tr("%1 to %2: %3", "a bar's tip: hour, next hour, breaks")
                                            .arg(hourText(h, locale), hourText(h + 1, locale), breaks)
                                      : QStringLiteral("%1:00 to %2:00: %3")
                                            .arg(h, 2, 10, QLatin1Char('0'))
                                            .arg(h + 1, 2, 10, QLatin1Char('0'))
                                            .arg(breaks)});
    }
    chartHours->setBars(std::move(hours));
}

void StatisticsWindow::showNumbers(const QLocale &locale)
{
    const AnswerSummary &s = m_summary;
    lblBreaks->setText(tr("Breaks taken: %1").arg(locale.toString(s.breaks())));
    lblPrompts->setText(tr("Prompts: %1").arg(locale.toString(s.prompts())));
    // The share is a fraction, rounded to a whole percentage: 0.666 shows as 67. The percent sign
    // is the locale's own.
    lblShare->setText(tr("Begun at once: %1 of prompts", "a percentage")
                          .arg(locale.toString(qRound(s.shareBegun() * 100)) + locale.percent()));
    lblRun->setText(tr("Longest run of days with a break: %1")
                        .arg(plural(s.longestRun(), QStringLiteral("day"), QStringLiteral("days"),
                                    QT_TRANSLATE_N_NOOP("StatisticsWindow", "%Ln days"), locale)));
    lblAverage->setText(
        tr("Average breaks on a day with any: %1").arg(locale.toString(s.averageBreaks(), 'f', 1)));
    // A negative hour means that no break was begun. It is tested before begunByHour is indexed,
    // since as a size_t it would point far outside the array.
    const int hour = s.busiestHour();
    lblBusiest->setText(hour < 0 ? tr("Most breaks begun: no break yet")
                                 : tr("Most breaks begun: %1 to %2 (%3)", "hour, next hour, breaks")
                                       .arg(hourText(hour, locale), hourText(hour + 1, locale),
                                            locale.toString(s.begunByHour[size_t(hour)])));
    // Collects what the other numbers do not include. With neither records left out nor bytes
    // skipped the label is hidden, and with both the two sentences share it.
    QStringList notes;
    if (s.leftOut > 0)
        notes << tr("Left out: %1 out of range.")
                     .arg(plural(s.leftOut, QStringLiteral("record"), QStringLiteral("records"),
                                 QT_TRANSLATE_N_NOOP("StatisticsWindow", "%Ln records"), locale));
    if (s.skippedBytes > 0)
        notes << tr("Skipped: %1 of a torn last record.")
                     .arg(plural(s.skippedBytes, QStringLiteral("byte"), QStringLiteral("bytes"),
                                 QT_TRANSLATE_N_NOOP("StatisticsWindow", "%Ln bytes"), locale));
    lblLeftOut->setText(notes.join(u' '));
    lblLeftOut->setVisible(!notes.isEmpty());
    for (QLabel *l : {lblBreaks, lblPrompts, lblShare, lblRun, lblAverage, lblBusiest})
        HoldInk(l);
}

// Both kinds cover the days on display: the daily table comes from m_summary, the records from
// m_log between the summary's first and last day. The grouping of the bars is not passed on to
// either.
bool StatisticsWindow::saveCsv(CsvKind kind, const QString &path)
{
    const QByteArray bytes = kind == CsvKind::Daily
                                 ? DailyCsv(m_summary)
                                 : RecordsCsv(m_log, m_summary.firstDay, m_summary.lastDay);
    // A failed write arrives as an exception. It is shown if there is a message service; without
    // one, the false result is the only sign.
    try {
        WriteFileAtomically(path, bytes, tr("CSV file", "named in \"Could not write the CSV file <path>\""));
        return true;
    } catch (const KinetraError &e) {
        if (m_services.messages)
            m_services.messages->show(e.text(), MessageIcon::Exclamation);
        return false;
    }
}

void StatisticsWindow::askAndSave(CsvKind kind)
{
    // The suggested name carries the kind and the first and last day of the range. ISO dates
    // contain no slashes, which a locale's own format might bring into the file name.
    const QString name = QStringLiteral("kinetra-%1-%2-to-%3.csv")
                             .arg(kind == CsvKind::Daily ? QStringLiteral("days") : QStringLiteral("records"),
                                  Num2Date(m_summary.firstDay).toString(Qt::ISODate),
                                  Num2Date(m_summary.lastDay).toString(Qt::ISODate));
    const QString path = QFileDialog::getSaveFileName(this, tr("Save as CSV"), QDir::home().filePath(name),
                                                      tr("CSV files (*.csv);;All files (*)"));
    // An empty path means that the file dialog was cancelled, and nothing is written.
    if (!path.isEmpty())
        saveCsv(kind, path);
}

// Looks for a visible statistics window among the application's top-level widgets and brings that
// one forward; only without one is a new window made. A hidden one, such as a window just closed
// and waiting to be deleted, is passed over.
void ShowStatistics(const Services &services, QWidget *parent)
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *open = qobject_cast<StatisticsWindow *>(w); open && open->isVisible()) {
            open->raise();
            open->activateWindow();
            return;
        }
    }
    auto *window = new StatisticsWindow(services, parent);
    // The window deletes itself when closed; no pointer to it is kept here, which is why the
    // search above goes through the widgets.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
}
