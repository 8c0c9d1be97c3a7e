#include "forms/statisticswindow.h"

#include "content/answerlog.h"
#include "controls/barchart.h"
#include "controls/windowroutines.h"
#include "forms/formparts.h"
#include "shell/atomicfile.h"
#include "shell/error.h"
#include "shell/qpro.h"
#include "shell/routines.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QFileDialog>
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

namespace {

const char *const KindCaptions[AnswerKinds] = {"Begun",     "Delayed 1 min", "Delayed 5 min",
                                               "Cancelled", "No answer",     "Other"};

QString caption(AnswerKind kind)
{
    return QString::fromLatin1(KindCaptions[int(kind)]);
}

// The locale's short date without its year, for the labels under the bars.
QString dayMonthFormat(const QLocale &locale)
{
    QString format = locale.dateFormat(QLocale::ShortFormat);
    format.remove(QRegularExpression(QStringLiteral("[^dM]*y+[^dM]*")));
    return format.isEmpty() ? QStringLiteral("d/M") : format;
}

// Hours and minutes in the locale's short time form, without seconds.
QString hourText(int hour, const QLocale &locale)
{
    QString format = locale.timeFormat(QLocale::ShortFormat);
    format.remove(QRegularExpression(QStringLiteral("[:.]ss")));
    return locale.toString(QTime(hour % 24, 0), format);
}

QString bucketLabel(const AnswerBucket &b, Grouping grouping, const QLocale &locale)
{
    const QDate first = Num2Date(b.firstDay);
    if (grouping == Grouping::Month)
        return locale.standaloneMonthName(first.month(), QLocale::ShortFormat) + u' ' +
               QString::number(first.year());
    return locale.toString(first, dayMonthFormat(locale));
}

QString bucketName(const AnswerBucket &b, Grouping grouping, const QLocale &locale)
{
    const QDate first = Num2Date(b.firstDay);
    switch (grouping) {
    case Grouping::Day:
        return locale.toString(first, QLocale::ShortFormat);
    case Grouping::Week:
        return QStringLiteral("Week from %1").arg(locale.toString(first, QLocale::ShortFormat));
    case Grouping::Month:
        break;
    }
    return locale.standaloneMonthName(first.month(), QLocale::LongFormat) + u' ' +
           QString::number(first.year());
}

QList<BarChart::Series> answerSeries(const QPalette &pal)
{
    const bool dark = pal.color(QPalette::Base).lightness() < 128;
    const auto tone = [dark](QColor c) { return dark ? c.lighter(140) : c; };
    return {
        {caption(AnswerKind::Begun), pal.color(QPalette::Highlight)},
        {caption(AnswerKind::Delayed1), tone(QColor(0xe6, 0xa1, 0x00))},
        {caption(AnswerKind::Delayed5), tone(QColor(0xd9, 0x5f, 0x02))},
        {caption(AnswerKind::Cancelled), tone(QColor(0xc0, 0x39, 0x2b))},
        {caption(AnswerKind::NoAnswer), pal.color(QPalette::Dark)},
        {caption(AnswerKind::Other), tone(QColor(0x8e, 0x44, 0xad))},
    };
}

QLabel *numberLabel(QWidget *parent, const QString &name)
{
    auto *l = new QLabel(parent);
    l->setObjectName(name);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

QString plural(qint64 n, const QString &one, const QString &many, const QLocale &locale)
{
    return locale.toString(n) + u' ' + (n == 1 ? one : many);
}

} // namespace

StatisticsWindow::StatisticsWindow(const Services &services, QWidget *parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      m_services(services)
{
    setObjectName(QStringLiteral("StatisticsWindow"));
    setWindowTitle(QStringLiteral("Kinetra Statistics"));
    setWindowIcon(QIcon(LoadPicture(QStringLiteral(":/pictures/kinetra.png"))));
    setFont(FormFont("Arial", 9.75));
    QFont heading = font();
    heading.setBold(true);

    auto *rangeLabel = new QLabel(QStringLiteral("Range:"), this);
    optWeek = new QRadioButton(QStringLiteral("Last &7 days"), this);
    optMonth = new QRadioButton(QStringLiteral("Last &30 days"), this);
    optYear = new QRadioButton(QStringLiteral("Last 12 &months"), this);
    optAll = new QRadioButton(QStringLiteral("&Everything"), this);
    auto *ranges = new QButtonGroup(this);
    const std::pair<QRadioButton *, Range> choices[] = {
        {optWeek, Range::Week}, {optMonth, Range::Month}, {optYear, Range::Year}, {optAll, Range::All}};
    for (const auto &[button, value] : choices) {
        ranges->addButton(button, int(value));
        button->setObjectName(QStringLiteral("opt") +
                              QStringList{"Week", "Month", "Year", "All"}[int(value)]);
    }
    auto *rangeRow = new QHBoxLayout;
    rangeRow->addWidget(rangeLabel);
    for (const auto &choice : choices)
        rangeRow->addWidget(choice.first);
    rangeRow->addStretch(1);

    lblEmpty = new QLabel(QStringLiteral("No breaks recorded yet"), this);
    lblEmpty->setObjectName(QStringLiteral("lblEmpty"));
    lblEmpty->setAlignment(Qt::AlignCenter);
    lblEmpty->setWordWrap(true);
    QFont large = heading;
    large.setPointSizeF(font().pointSizeF() * 1.5);
    lblEmpty->setFont(large);

    auto *content = new QWidget(this);
    auto *lblChart = new QLabel(content);
    lblChart->setObjectName(QStringLiteral("lblChart"));
    lblChart->setFont(heading);
    chartAnswers = new BarChart(content);
    chartAnswers->setObjectName(QStringLiteral("chartAnswers"));
    chartAnswers->setSeries(answerSeries(palette()));
    auto *lblHours = new QLabel(QStringLiteral("Breaks begun by hour of the day"), content);
    lblHours->setFont(heading);
    chartHours = new BarChart(content);
    chartHours->setObjectName(QStringLiteral("chartHours"));
    chartHours->setSeries({{QStringLiteral("Breaks begun"), palette().color(QPalette::Highlight)}});
    chartHours->setLegendVisible(false);
    chartHours->setAccessibleName(QStringLiteral("Chart of the breaks begun by hour of the day"));
    chartHours->setMinimumHeight(fontMetrics().height() * 7);

    auto *lblNumbers = new QLabel(QStringLiteral("In this range"), content);
    lblNumbers->setFont(heading);
    lblBreaks = numberLabel(content, QStringLiteral("lblBreaks"));
    lblPrompts = numberLabel(content, QStringLiteral("lblPrompts"));
    lblShare = numberLabel(content, QStringLiteral("lblShare"));
    lblRun = numberLabel(content, QStringLiteral("lblRun"));
    lblAverage = numberLabel(content, QStringLiteral("lblAverage"));
    lblBusiest = numberLabel(content, QStringLiteral("lblBusiest"));
    lblLeftOut = numberLabel(content, QStringLiteral("lblLeftOut"));
    lblLeftOut->setWordWrap(true);

    lblTable = new QLabel(QStringLiteral("The same as a ta&ble:"), content);
    lblTable->setObjectName(QStringLiteral("lblTable"));
    lblTable->setFont(heading);
    tblAnswers = new QTableView(content);
    tblAnswers->setObjectName(QStringLiteral("tblAnswers"));
    m_model = new QStandardItemModel(this);
    tblAnswers->setModel(m_model);
    tblAnswers->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblAnswers->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblAnswers->setTabKeyNavigation(false);
    tblAnswers->verticalHeader()->hide();
    tblAnswers->verticalHeader()->setDefaultSectionSize(fontMetrics().height() * 3 / 2);
    tblAnswers->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tblAnswers->setMinimumHeight(fontMetrics().height() * 8);
    lblTable->setBuddy(tblAnswers);

    auto *left = new QVBoxLayout;
    left->addWidget(lblChart);
    left->addWidget(chartAnswers, 3);
    left->addWidget(lblHours);
    left->addWidget(chartHours, 1);
    auto *right = new QVBoxLayout;
    right->addWidget(lblNumbers);
    for (QLabel *l : {lblBreaks, lblPrompts, lblShare, lblRun, lblAverage, lblBusiest, lblLeftOut})
        right->addWidget(l);
    right->addStretch(1);
    auto *top = new QHBoxLayout;
    top->addLayout(left, 1);
    top->addSpacing(fontMetrics().height());
    top->addLayout(right);
    auto *contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->addLayout(top, 3);
    contentLayout->addWidget(lblTable);
    contentLayout->addWidget(tblAnswers, 2);

    pages = new QStackedWidget(this);
    pages->setObjectName(QStringLiteral("pages"));
    pages->addWidget(lblEmpty);
    pages->addWidget(content);

    cmdSave = new QPushButton(QStringLiteral("&Save as CSV…"), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    auto *saveMenu = new QMenu(cmdSave);
    saveMenu->setObjectName(QStringLiteral("mnuSave"));
    QAction *saveDaily = saveMenu->addAction(QStringLiteral("The &daily table…"));
    QAction *saveRecords = saveMenu->addAction(QStringLiteral("Every &record…"));
    cmdSave->setMenu(saveMenu);
    cmdSave->setAutoDefault(false);
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setAutoDefault(false);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdClose);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(rangeRow);
    layout->addWidget(pages, 1);
    layout->addLayout(buttons);

    setTabOrder(optWeek, optMonth);
    setTabOrder(optMonth, optYear);
    setTabOrder(optYear, optAll);
    setTabOrder(optAll, tblAnswers);
    setTabOrder(tblAnswers, cmdSave);
    setTabOrder(cmdSave, cmdClose);

    connect(ranges, &QButtonGroup::idClicked, this, [this](int id) { setRange(Range(id)); });
    connect(saveDaily, &QAction::triggered, this, [this] { askAndSave(CsvKind::Daily); });
    connect(saveRecords, &QAction::triggered, this, [this] { askAndSave(CsvKind::Records); });
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);

    // The log is read once; the ranges are views of it.
    const QDateTime now = m_services.clock ? m_services.clock->now() : QDateTime::currentDateTime();
    m_today = Today(now);
    m_logPath = AnswerLogPath();
    m_log = AnswerLogData::load(m_logPath, m_today);
    if (m_log.state() == AnswerLogData::State::Unreadable)
        lblEmpty->setText(m_log.error());
    const bool any = m_log.state() == AnswerLogData::State::Read;
    pages->setCurrentWidget(any ? content : static_cast<QWidget *>(lblEmpty));
    cmdSave->setEnabled(any);
    for (const auto &choice : choices)
        choice.first->setEnabled(any);
    optMonth->setChecked(true);
    setRange(Range::Month);

    // Wide enough for a month of bars with a label under every few.
    resize(sizeHint()
               .expandedTo(minimumSizeHint())
               .expandedTo(QSize(fontMetrics().height() * 64, 0))
               .boundedTo(ScreenRoom(this)));
    CenterForm(this);
    (any ? static_cast<QWidget *>(optMonth) : cmdClose)->setFocus();
}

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

void StatisticsWindow::refresh()
{
    const QLocale locale;
    const QDate today = Num2Date(m_today);
    qint64 first = m_today;
    switch (m_range) {
    case Range::Week:
        first = m_today - 6;
        break;
    case Range::Month:
        first = m_today - 29;
        break;
    case Range::Year:
        first = Date2Num(QDate(today.year(), today.month(), 1).addMonths(-11));
        break;
    case Range::All:
        if (const qint64 recorded = FirstRecordedDay(m_log); recorded > 0)
            first = recorded;
        break;
    }
    first = std::max<qint64>(first, 1);
    m_summary = Summarise(m_log, first, m_today);
    m_grouping = m_range == Range::Year ? Grouping::Month : GroupingFor(m_summary.days());
    const std::vector<AnswerBucket> buckets = Buckets(m_summary, m_grouping, locale.firstDayOfWeek());

    const QString per = m_grouping == Grouping::Day    ? QStringLiteral("day")
                        : m_grouping == Grouping::Week ? QStringLiteral("week")
                                                       : QStringLiteral("month");
    findChild<QLabel *>(QStringLiteral("lblChart"))->setText(QStringLiteral("Answers per ") + per);

    std::vector<BarChart::Bar> bars;
    bars.reserve(buckets.size());
    m_model->clear();
    QStringList headers{QStringLiteral("Date")};
    for (int k = 0; k < AnswerKinds; ++k)
        headers << caption(AnswerKind(k));
    m_model->setHorizontalHeaderLabels(headers);
    for (const AnswerBucket &b : buckets) {
        BarChart::Bar bar;
        bar.label = bucketLabel(b, m_grouping, locale);
        bar.values.assign(b.counts.n.begin(), b.counts.n.end());
        bar.gap = !b.recorded;
        const QString name = bucketName(b, m_grouping, locale);
        QList<QStandardItem *> row{new QStandardItem(name)};
        if (bar.gap) {
            bar.tip = name + QStringLiteral(": no record");
            for (int k = 0; k < AnswerKinds; ++k) {
                auto *item = new QStandardItem(QStringLiteral("–"));
                item->setData(QStringLiteral("no record"), Qt::AccessibleTextRole);
                item->setData(int(Qt::AlignRight | Qt::AlignVCenter), Qt::TextAlignmentRole);
                row << item;
            }
        } else {
            QStringList tip{name};
            for (int k = 0; k < AnswerKinds; ++k) {
                const qint64 v = b.counts.n[size_t(k)];
                auto *item = new QStandardItem(locale.toString(v));
                item->setData(int(Qt::AlignRight | Qt::AlignVCenter), Qt::TextAlignmentRole);
                row << item;
                if (v > 0)
                    tip << QStringLiteral("%1: %2").arg(caption(AnswerKind(k)), locale.toString(v));
            }
            bar.tip = tip.join(u'\n');
        }
        m_model->appendRow(row);
        bars.push_back(std::move(bar));
    }
    chartAnswers->setBars(std::move(bars));

    std::vector<BarChart::Bar> hours;
    for (int h = 0; h < 24; ++h) {
        const qint64 v = m_summary.begunByHour[size_t(h)];
        hours.push_back({QString::number(h),
                         {v},
                         false,
                         QStringLiteral("%1:00 to %2:00: %3")
                             .arg(h, 2, 10, QLatin1Char('0'))
                             .arg(h + 1, 2, 10, QLatin1Char('0'))
                             .arg(plural(v, QStringLiteral("break"), QStringLiteral("breaks"), locale))});
    }
    chartHours->setBars(std::move(hours));

    const AnswerSummary &s = m_summary;
    lblBreaks->setText(QStringLiteral("Breaks taken: %1").arg(locale.toString(s.breaks())));
    lblPrompts->setText(QStringLiteral("Prompts: %1").arg(locale.toString(s.prompts())));
    lblShare->setText(QStringLiteral("Begun at once: %1 of prompts")
                          .arg(locale.toString(qRound(s.shareBegun() * 100)) + locale.percent()));
    lblRun->setText(QStringLiteral("Longest run of days with a break: %1")
                        .arg(plural(s.longestRun(), QStringLiteral("day"), QStringLiteral("days"), locale)));
    lblAverage->setText(QStringLiteral("Average breaks on a day with any: %1")
                            .arg(locale.toString(s.averageBreaks(), 'f', 1)));
    const int hour = s.busiestHour();
    lblBusiest->setText(hour < 0 ? QStringLiteral("Most breaks begun: no break yet")
                                 : QStringLiteral("Most breaks begun: %1 to %2 (%3)")
                                       .arg(hourText(hour, locale), hourText(hour + 1, locale),
                                            locale.toString(s.begunByHour[size_t(hour)])));
    QStringList notes;
    if (s.leftOut > 0)
        notes << QStringLiteral("Left out: %1 out of range.")
                     .arg(plural(s.leftOut, QStringLiteral("record"), QStringLiteral("records"), locale));
    if (s.skippedBytes > 0)
        notes << QStringLiteral("Skipped: %1 of a torn last record.")
                     .arg(plural(s.skippedBytes, QStringLiteral("byte"), QStringLiteral("bytes"), locale));
    lblLeftOut->setText(notes.join(u' '));
    lblLeftOut->setVisible(!notes.isEmpty());

    chartAnswers->setAccessibleName(QStringLiteral("Chart of the answers per ") + per);
    chartAnswers->setAccessibleDescription(
        QStringLiteral("%1 to %2: %3, %4. The table below holds the same numbers.")
            .arg(locale.toString(Num2Date(s.firstDay), QLocale::ShortFormat),
                 locale.toString(Num2Date(s.lastDay), QLocale::ShortFormat),
                 plural(s.breaks(), QStringLiteral("break taken"), QStringLiteral("breaks taken"), locale),
                 plural(s.prompts(), QStringLiteral("prompt"), QStringLiteral("prompts"), locale)));
    tblAnswers->setAccessibleName(QStringLiteral("Answers per ") + per);
}

bool StatisticsWindow::saveCsv(CsvKind kind, const QString &path)
{
    const QByteArray bytes = kind == CsvKind::Daily
                                 ? DailyCsv(m_summary)
                                 : RecordsCsv(m_log, m_summary.firstDay, m_summary.lastDay);
    try {
        WriteFileAtomically(path, bytes, QStringLiteral("CSV file"));
        return true;
    } catch (const KinetraError &e) {
        if (m_services.messages)
            m_services.messages->show(e.text(), MessageIcon::Exclamation);
        return false;
    }
}

void StatisticsWindow::askAndSave(CsvKind kind)
{
    const QString name = QStringLiteral("kinetra-%1-%2-to-%3.csv")
                             .arg(kind == CsvKind::Daily ? QStringLiteral("days") : QStringLiteral("records"),
                                  Num2Date(m_summary.firstDay).toString(Qt::ISODate),
                                  Num2Date(m_summary.lastDay).toString(Qt::ISODate));
    const QString path =
        QFileDialog::getSaveFileName(this, QStringLiteral("Save as CSV"), QDir::home().filePath(name),
                                     QStringLiteral("CSV files (*.csv);;All files (*)"));
    if (!path.isEmpty())
        saveCsv(kind, path);
}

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
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
}
