// "Kinetra Statistics": what the answer log says about the breaks of a range of
// days, as a stacked bar chart, the numbers beside it, the hours of the day the
// breaks were begun, and a table of the same data; saved as CSV on request.
// It reads the log when it opens and again whenever the log changes, and never writes it.
#pragma once

#include "content/answerstats.h"
#include "shell/services.h"

#include <QDialog>

class BarChart;
class QFileSystemWatcher;
class QFont;
class QLabel;
class QLayout;
class QLocale;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QStandardItemModel;
class QTableView;

class StatisticsWindow : public QDialog
{
    Q_OBJECT

public:
    using Range = AnswerRange;
    enum class CsvKind
    {
        Daily,
        Records
    };

    explicit StatisticsWindow(const Services &services, QWidget *parent = nullptr);

    Range range() const { return m_range; }
    void setRange(Range range);
    const AnswerSummary &summary() const { return m_summary; }
    Grouping grouping() const { return m_grouping; }
    // Writes the daily table or the records of the range to path, whole or not at
    // all; a failure is shown as a message and gives false.
    bool saveCsv(CsvKind kind, const QString &path);

    QRadioButton *optWeek;
    QRadioButton *optMonth;
    QRadioButton *optYear;
    QRadioButton *optAll;
    QStackedWidget *pages;
    QLabel *lblEmpty;
    BarChart *chartAnswers;
    BarChart *chartHours;
    QLabel *lblBreaks;
    QLabel *lblPrompts;
    QLabel *lblShare;
    QLabel *lblRun;
    QLabel *lblAverage;
    QLabel *lblBusiest;
    QLabel *lblLeftOut;
    QLabel *lblTable;
    QTableView *tblAnswers;
    QPushButton *cmdSave;
    QPushButton *cmdClose;

private:
    QLayout *makeRangeRow();
    QWidget *makePages();
    QWidget *makeContent();
    QLayout *makeCharts(QWidget *content, const QFont &heading);
    QLayout *makeNumbers(QWidget *content, const QFont &heading);
    void makeTable(QWidget *content, const QFont &heading);
    QLayout *makeButtons();
    // Reads the log; false when there is nothing to show.
    bool readLog();
    // The empty page or the numbers, and the controls that need a log.
    void showLogState(bool any);
    void watchLog();
    // The log changed on disk: read again and shown with the range chosen.
    void reload();
    void refresh();
    void showAnswers(const std::vector<AnswerBucket> &buckets, const QLocale &locale);
    void showHours(const QLocale &locale);
    void showNumbers(const QLocale &locale);
    void askAndSave(CsvKind kind);

    Services m_services;
    AnswerLogData m_log;
    QString m_logPath;
    Range m_range = Range::Month;
    Grouping m_grouping = Grouping::Day;
    AnswerSummary m_summary;
    QStandardItemModel *m_model;
    QFileSystemWatcher *m_watcher = nullptr;
};

// Opens the statistics window, or brings it to the front when it is open already.
// Without a parent it is a window of its own that deletes itself when closed.
void ShowStatistics(const Services &services, QWidget *parent = nullptr);
