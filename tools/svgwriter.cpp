/*
 * Turns QPainter drawing into the text of an SVG document. PaintSvg opens a painter on an
 * SvgDevice, whose SvgEngine remembers the current pen, brush and transform and appends one path
 * element to its body for each visible shape. Once the painter has ended, PaintSvg wraps the body
 * in the svg root element. Elements stay in drawing order, so later shapes cover earlier ones, as
 * they do on screen.
 */
#include "tools/svgwriter.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>

namespace {
// Keeps at most three decimals and trims the rest: 12.500 becomes 12.5 and 40.000 becomes 40.
// Testing for the point stops the loop there, so the zero of 40 survives. A tiny negative such as
// -0.0001 ends up as -0 and is written as 0.
QByteArray number(double value)
{
    QByteArray text = QByteArray::number(value, 'f', 3);
    while (text.contains('.') && (text.endsWith('0') || text.endsWith('.')))
        text.chop(1);
    return text == "-0" ? QByteArray("0") : text;
}

QByteArray colour(const QColor &c)
{
    // HexRgb drops the alpha, which shape() writes as a separate opacity attribute.
    return c.name(QColor::HexRgb).toLatin1();
}

// The base class breaks lines, rectangles and ellipses down into drawPath and drawPolygon calls,
// so these two overrides cover them.
class SvgEngine : public QPaintEngine
{
public:
    SvgEngine() : QPaintEngine(AllFeatures) {}

    // Must return true, or the painter would not become active.
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }

    void updateState(const QPaintEngineState &state) override
    {
        // Only the parts flagged as changed are copied; the others keep their values from earlier
        // calls.
        if (state.state() & DirtyPen)
            m_pen = state.pen();
        if (state.state() & DirtyBrush)
            m_brush = state.brush();
        if (state.state() & DirtyTransform)
            m_transform = state.transform();
    }

    void drawPath(const QPainterPath &path) override
    {
        QByteArray d;
        for (int i = 0; i < path.elementCount(); ++i) {
            const QPainterPath::Element e = path.elementAt(i);
            if (e.isMoveTo()) {
                d += 'M' + point(e.x, e.y);
            } else if (e.isLineTo()) {
                d += 'L' + point(e.x, e.y);
            } else if (e.isCurveTo() && i + 2 < path.elementCount()) {
                // Qt stores a cubic curve as three elements in a row: first control point, second
                // control point, end point. All three are used here, so the index skips the two
                // extra ones.
                const QPainterPath::Element c2 = path.elementAt(i + 1);
                const QPainterPath::Element end = path.elementAt(i + 2);
                d += 'C' + point(e.x, e.y) + ' ' + point(c2.x, c2.y) + ' ' + point(end.x, end.y);
                i += 2;
            }
        }
        shape(d, path.fillRule() == Qt::OddEvenFill, true);
    }

    void drawPolygon(const QPointF *points, int count, PolygonDrawMode mode) override
    {
        // Protects the read of points[0] below.
        if (count < 1)
            return;
        QByteArray d = 'M' + point(points[0].x(), points[0].y());
        for (int i = 1; i < count; ++i)
            d += 'L' + point(points[i].x(), points[i].y());
        // A polyline stays open and unfilled; the other modes are closed. The polygon (0,0),
        // (10,0), (10,5) gives M0,0L10,0L10,5Z.
        if (mode != PolylineMode)
            d += 'Z';
        shape(d, mode == OddEvenMode, mode != PolylineMode);
    }

    // Pure virtual in the base class, so it needs a body; pixmaps add nothing to the output.
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}

    QByteArray body;

private:
    static QByteArray point(double x, double y) { return number(x) + ',' + number(y); }

    void shape(const QByteArray &d, bool oddEven, bool fillable)
    {
        const bool fill = fillable && m_brush.style() == Qt::SolidPattern && m_brush.color().alpha() > 0;
        const bool stroke = m_pen.style() != Qt::NoPen && m_pen.color().alpha() > 0;
        // A shape with neither fill nor stroke would be invisible, so it is left out.
        if (d.isEmpty() || (!fill && !stroke))
            return;
        QByteArray element = "  <path d=\"" + d + '"';
        if (!m_transform.isIdentity()) {
            const QTransform &t = m_transform;
            // SVG takes the six values in this same order. Coordinates stay untransformed in the
            // path data, so the stroke width scales along with the shape.
            element += " transform=\"matrix(" + number(t.m11()) + ' ' + number(t.m12()) + ' ' +
                       number(t.m21()) + ' ' + number(t.m22()) + ' ' + number(t.dx()) + ' ' + number(t.dy()) +
                       ")\"";
        }
        if (fill) {
            element += " fill=\"" + colour(m_brush.color()) + '"';
            // Written only when needed: an alpha of 128 gives 0.502.
            if (m_brush.color().alpha() < 255)
                element += " fill-opacity=\"" + number(m_brush.color().alphaF()) + '"';
            if (oddEven)
                element += " fill-rule=\"evenodd\"";
        } else {
            // Needed because SVG fills a path with black when no fill is given.
            element += " fill=\"none\"";
        }
        if (stroke) {
            static const char *const caps[] = {"butt", "square", "round"};
            static const char *const joins[] = {"miter", "bevel", "round"};
            const int cap = m_pen.capStyle() == Qt::RoundCap ? 2 : m_pen.capStyle() == Qt::SquareCap ? 1 : 0;
            const int join = m_pen.joinStyle() == Qt::RoundJoin   ? 2
                             : m_pen.joinStyle() == Qt::BevelJoin ? 1
                                                                  : 0;
            // A pen of width 0 still draws a thin line in Qt but nothing in SVG, so it becomes 1.
            element += " stroke=\"" + colour(m_pen.color()) + "\" stroke-width=\"" +
                       number(m_pen.widthF() > 0 ? m_pen.widthF() : 1) + "\" stroke-linecap=\"" + caps[cap] +
                       "\" stroke-linejoin=\"" + joins[join] + '"';
            if (m_pen.color().alpha() < 255)
                element += " stroke-opacity=\"" + number(m_pen.color().alphaF()) + '"';
        }
        body += element + "/>\n";
    }

    QPen m_pen;
    QBrush m_brush;
    QTransform m_transform;
};

class SvgDevice : public QPaintDevice
{
public:
    explicit SvgDevice(QSize size) : m_size(size) {}
    QPaintEngine *paintEngine() const override { return &m_engine; }
    QByteArray body() const { return m_engine.body; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        case PdmWidthMM:
            // Whole-number form of width * 25.4 / 96, rounded down: 128 units give 33 mm.
            return m_size.width() * 254 / 960;
        case PdmHeightMM:
            return m_size.height() * 254 / 960;
        }
        return 0;
    }

private:
    QSize m_size;
    // Mutable because paintEngine() is const but has to return a pointer through which the painter
    // changes the engine.
    mutable SvgEngine m_engine;
};
} // namespace

QByteArray PaintSvg(QSize size, const std::function<void(QPainter &)> &paint)
{
    SvgDevice device(size);
    {
        // The inner block ends the painter before the body is read and before the device goes
        // away.
        QPainter painter(&device);
        paint(painter);
    }
    const QByteArray w = QByteArray::number(size.width()), h = QByteArray::number(size.height());
    // The viewBox repeats the size, so one painter unit is one SVG unit and viewers can scale the
    // drawing freely.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
           w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w + ' ' + h + "\">\n" + device.body() + "</svg>\n";
}
