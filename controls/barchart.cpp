/*
 * Draws stacked bars with a value axis, labels and a legend, and shows tips for them. The setters
 * store the data and ask for a repaint; nothing derived from it is cached. Painting and the search
 * for the bar under the mouse both take their geometry from layout(), which works it out anew from
 * the font, the widget's size and the tallest bar, so tips match what is drawn. The legend is
 * wrapped twice, once to measure its height and once to draw it, and the two must follow the same
 * rule.
 */
#include "controls/barchart.h"

#include "shell/translation.h"

#include <QEvent>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <cmath>

namespace {

// A step of 1, 2 or 5 times a power of ten that takes the axis to at least top in about four steps.
qint64 roundStep(qint64 top)
{
    // For a top of 130 the step 1 fails with 4, 8 and 20, then 10 gives 40, 80 and 200, so the
    // result is 50. Tops up to 4 give 1.
    qint64 step = 1;
    for (;;) {
        for (qint64 m : {1, 2, 5}) {
            if (step * m * 4 >= top)
                return step * m;
        }
        step *= 10;
    }
}

int swatchSize(const QFontMetrics &fm)
{
    return fm.height() * 3 / 4;
}

} // namespace

BarChart::BarChart(QWidget *parent) : QWidget(parent)
{
    // This promises Qt that every pixel gets painted; paintEvent() keeps it by filling the whole
    // rectangle first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void BarChart::setSeries(const QList<Series> &series)
{
    m_series = series;
    // The names decide how many rows the legend takes, and so the size hints. Bars have no part in
    // the hints, so setBars() only repaints.
    updateGeometry();
    update();
}

void BarChart::setBars(std::vector<Bar> bars)
{
    m_bars = std::move(bars);
    update();
}

void BarChart::setLegendVisible(bool visible)
{
    m_legend = visible;
    updateGeometry();
    update();
}

qint64 BarChart::tallest() const
{
    qint64 most = 0;
    for (const Bar &b : m_bars) {
        qint64 sum = 0;
        // Negative values count as 0, as they do when drawn: 3, -2 and 4 make a bar of 7.
        for (qint64 v : b.values)
            sum += std::max<qint64>(v, 0);
        most = std::max(most, sum);
    }
    return most;
}

qint64 BarChart::axisTop() const
{
    // The lower limit of 1 keeps the axis from ending at 0, by which the drawing would divide. A
    // tallest bar of 130 has the step 50 and rounds up to 3 steps, 150.
    const qint64 step = roundStep(std::max<qint64>(tallest(), 1));
    return std::max<qint64>((tallest() + step - 1) / step, 1) * step;
}

int BarChart::legendHeight(int width) const
{
    if (!m_legend || m_series.isEmpty())
        return 0;
    const QFontMetrics fm = fontMetrics();
    const int gap = fm.height();
    int rows = 1;
    int x = 0;
    for (const Series &s : m_series) {
        const int w = swatchSize(fm) + fm.height() / 3 + fm.horizontalAdvance(s.name);
        // The x > 0 test lets an entry wider than the row stay on it, without an empty row before
        // it.
        if (x > 0 && x + w > width) {
            ++rows;
            x = 0;
        }
        x += w + gap;
    }
    // Half a line is added as room around the rows.
    return rows * fm.height() + fm.height() / 2;
}

BarChart::Layout BarChart::layout() const
{
    const QFontMetrics fm = fontMetrics();
    Layout l;
    l.top = axisTop();
    l.step = roundStep(std::max<qint64>(tallest(), 1));
    const int pad = fm.height() / 2;
    const int valueWidth = fm.horizontalAdvance(QString::number(l.top));
    const int left = valueWidth + pad * 2;
    // The legend wraps to the width right of the axis values, so the left margin must be known
    // first; its height in turn is taken off the plot's.
    const int legend = legendHeight(width() - left - pad);
    const int bottom = fm.height() + pad + legend;
    // At least one pixel each way, so that the width of a bar's place never becomes 0 in a very
    // small widget.
    l.plot = QRect(left, pad + fm.height() / 2, std::max(width() - left - pad, 1),
                   std::max(height() - bottom - pad - fm.height() / 2, 1));
    l.legendTop = height() - legend;
    return l;
}

QString BarChart::valueText(qint64 value)
{
    return ShownNumber(value);
}

int BarChart::barAt(QPoint point) const
{
    if (m_bars.empty())
        return -1;
    const Layout l = layout();
    if (point.x() < l.plot.left() || point.x() > l.plot.right() || point.y() > l.plot.bottom())
        return -1;
    // The whole place of a bar counts, with the space beside it and above it. In a 600-pixel plot
    // with 12 bars a place is 50 wide, so 130 pixels from the left is bar 2.
    const double band = double(l.plot.width()) / double(m_bars.size());
    const int i = int((point.x() - l.plot.left()) / band);
    return i >= 0 && i < int(m_bars.size()) ? i : -1;
}

QSize BarChart::minimumSizeHint() const
{
    // The final width is not known here, so the legend is measured for a fixed one of 20 line
    // heights.
    const QFontMetrics fm = fontMetrics();
    return QSize(fm.horizontalAdvance(QLatin1Char('0')) * 40,
                 fm.height() * 8 + legendHeight(fm.height() * 20));
}

QSize BarChart::sizeHint() const
{
    const QFontMetrics fm = fontMetrics();
    return QSize(fm.horizontalAdvance(QLatin1Char('0')) * 70,
                 fm.height() * 14 + legendHeight(fm.height() * 35));
}

void BarChart::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QPalette pal = palette();
    p.fillRect(rect(), pal.color(QPalette::Base));
    const QFontMetrics fm = fontMetrics();
    const Layout l = layout();
    const QColor text = pal.color(QPalette::Text);
    QColor grid = pal.color(QPalette::Mid);

    // The value axis: a line at every step, its value at the left.
    for (qint64 v = 0; v <= l.top; v += l.step) {
        // Widget y grows downwards: with a top of 150 and a plot 300 high, the value 50 lies 100
        // pixels above the bottom. The top is a multiple of the step, so the last line falls on
        // it.
        const int y = l.plot.bottom() - int(std::lround(double(v) / double(l.top) * l.plot.height()));
        p.setPen(v == 0 ? text : grid);
        p.drawLine(l.plot.left(), y, l.plot.right(), y);
        p.setPen(text);
        const QString value = valueText(v);
        p.drawText(QRect(0, y - fm.height() / 2, l.plot.left() - fm.height() / 2, fm.height()),
                   Qt::AlignRight | Qt::AlignVCenter, value);
    }

    if (!m_bars.empty()) {
        const double band = double(l.plot.width()) / double(m_bars.size());
        const double barWidth = std::max(1.0, band * 0.7);
        // Labels under as many bars as they fit, evenly spaced.
        int widest = 1;
        for (const Bar &b : m_bars)
            widest = std::max(widest, fm.horizontalAdvance(b.label));
        const int labelGap = fm.height() / 2;
        // With the widest label 40, a gap of 8 and places of 20 pixels, 48 / 20 rounds up to 3:
        // bars 0, 3, 6 and so on get a label.
        const int every = std::max(1, int(std::ceil((widest + labelGap) / band)));
        for (size_t i = 0; i < m_bars.size(); ++i) {
            const Bar &b = m_bars[i];
            const double x = l.plot.left() + band * double(i) + (band - barWidth) / 2;
            if (!b.gap) {
                qint64 below = 0;
                // Stops at the shorter of values and series, since the colour comes from the
                // series.
                for (int s = 0; s < int(b.values.size()) && s < m_series.size(); ++s) {
                    const qint64 v = std::max<qint64>(b.values[size_t(s)], 0);
                    if (v == 0)
                        continue;
                    const double y0 = l.plot.bottom() - double(below) / double(l.top) * l.plot.height();
                    const double y1 = l.plot.bottom() - double(below + v) / double(l.top) * l.plot.height();
                    p.fillRect(QRectF(x, y1, barWidth, y0 - y1), m_series[s].colour);
                    // The running sum is the foot of the next part, so the parts touch without
                    // overlapping.
                    below += v;
                }
            }
            // A gap still gets its label when its turn comes, which keeps the spacing even.
            if (i % size_t(every) == 0) {
                p.setPen(text);
                const int centre = int(l.plot.left() + band * (double(i) + 0.5));
                p.drawText(QRect(centre - widest, l.plot.bottom() + fm.height() / 4, widest * 2, fm.height()),
                           Qt::AlignHCenter | Qt::AlignTop, b.label);
            }
        }
    }

    if (m_legend && !m_series.isEmpty()) {
        int x = l.plot.left();
        int y = l.legendTop;
        const int sw = swatchSize(fm);
        for (const Series &s : m_series) {
            const int w = sw + fm.height() / 3 + fm.horizontalAdvance(s.name);
            // The same wrapping as in legendHeight(), measured from the plot's left edge. A change
            // to the widths or gaps here must be made there too, or the rows no longer fit the
            // room reserved.
            if (x > l.plot.left() && x + w > l.plot.right()) {
                x = l.plot.left();
                y += fm.height();
            }
            const QRect swatch(x, y + (fm.height() - sw) / 2, sw, sw);
            p.fillRect(swatch, s.colour);
            p.setPen(text);
            // drawRect() outlines one pixel beyond the given size, so the rectangle is shrunk to
            // keep the frame on the swatch.
            p.drawRect(swatch.adjusted(0, 0, -1, -1));
            p.drawText(QRect(x + sw + fm.height() / 3, y, w, fm.height()), Qt::AlignLeft | Qt::AlignVCenter,
                       s.name);
            x += w + fm.height();
        }
    }
}

bool BarChart::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const int i = barAt(help->pos());
        if (i >= 0 && !m_bars[size_t(i)].tip.isEmpty())
            QToolTip::showText(help->globalPos(), m_bars[size_t(i)].tip, this);
        else
            QToolTip::hideText();
        // Handled even without a tip, so that neither the widget's own tool tip nor a parent's
        // appears instead.
        return true;
    }
    return QWidget::event(event);
}
