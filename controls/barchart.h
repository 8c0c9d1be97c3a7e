// A stacked bar chart drawn with QPainter in the widget's palette: a value axis
// with round steps, a label under every bar that has room, a legend, and a tip
// for the bar under the mouse. A bar marked as a gap draws nothing in its place.
#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>
#include <vector>

class BarChart : public QWidget
{
    Q_OBJECT

public:
    struct Series
    {
        QString name;
        QColor colour;
    };
    struct Bar
    {
        QString label;              // under the bar
        std::vector<qint64> values; // one for each series, stacked from the axis up
        bool gap = false;           // nothing to show: its place stays empty
        QString tip;                // shown when the mouse rests on the bar
    };

    explicit BarChart(QWidget *parent = nullptr);

    void setSeries(const QList<Series> &series);
    void setBars(std::vector<Bar> bars);
    void setLegendVisible(bool visible);

    const QList<Series> &series() const { return m_series; }
    const std::vector<Bar> &bars() const { return m_bars; }
    // The value the axis reaches: a round number at or above the tallest bar.
    qint64 axisTop() const;
    // The bar at a point of the widget, -1 for none.
    int barAt(QPoint point) const;
    // A value as the axis writes it: plain digits in English, the locale's digits and
    // grouping once a translation is installed.
    static QString valueText(qint64 value);

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;

private:
    struct Layout
    {
        QRect plot;
        int legendTop = 0;
        qint64 top = 1;
        qint64 step = 1;
    };
    Layout layout() const;
    int legendHeight(int width) const;
    qint64 tallest() const;

    QList<Series> m_series;
    std::vector<Bar> m_bars;
    bool m_legend = true;
};
