/*
 * Turns a held left button into a run of spinUp or spinDown signals. A press fixes the half in
 * m_pressed, spins once and starts the timer; each timeout spins again while m_over says that the
 * pointer is still on that half. Every way of ending the press goes through release(), which
 * clears timer and state together.
 */
#include "controls/spinbutton.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <qdrawutil.h>

namespace {

// Repeating starts after this pause, like a held key.
constexpr int FirstRepeatDelayMs = 400;

const QColor FillColor(0xC0, 0xC0, 0xC0);
const QColor LightColor(0xFF, 0xFF, 0xFF);
const QColor ShadeColor(0x80, 0x80, 0x80);
const QColor ArrowColor(0x00, 0x00, 0x00);
const QColor BorderColor(0x00, 0x00, 0x00);

} // namespace

SpinButton::SpinButton(QWidget *parent) : QWidget(parent)
{
    // A click leaves the keyboard focus where it was, for instance in the field being stepped.
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover, false);
    m_repeat.setSingleShot(false);
    connect(&m_repeat, &QTimer::timeout, this, [this] {
        // A handler that opened a modal window (a message about the field) takes the
        // mouse away: the release may never reach us, so stop here.
        const QWidget *modal = QApplication::activeModalWidget();
        if (!(QGuiApplication::mouseButtons() & Qt::LeftButton) || (modal && modal != window())) {
            release();
            return;
        }
        // The first timeout comes after FirstRepeatDelayMs, later ones at the spin rate: 15 gives
        // 1000 / 15 = 66 ms. Rates above 1000 would divide to 0, a timer that fires without pause,
        // hence the minimum of 1.
        if (m_spinRate > 0)
            m_repeat.setInterval(qMax(1, 1000 / m_spinRate));
        if (m_over)
            spin();
    });
}

void SpinButton::setSpinRate(int rate)
{
    // During a press a new positive rate takes effect at the next timeout. Raising it from 0
    // starts nothing until the next press, as only a press starts the timer.
    m_spinRate = rate;
    if (m_spinRate <= 0)
        m_repeat.stop();
}

void SpinButton::setBevelWidth(int pixels)
{
    m_bevelWidth = qMax(1, pixels);
    update();
}

QSize SpinButton::sizeHint() const
{
    return QSize(20, 36);
}

QRect SpinButton::halfRect(Half half) const
{
    const QRect inner = rect().adjusted(1, 1, -1, -1); // inside the border line
    const int upHeight = inner.height() / 2;
    if (half == Half::Up)
        return QRect(inner.left(), inner.top(), inner.width(), upHeight);
    // The lower half takes the odd pixel: a height of 37 leaves 35 inside the border, 17 for Up
    // and 18 for Down.
    return QRect(inner.left(), inner.top() + upHeight, inner.width(), inner.height() - upHeight);
}

SpinButton::Half SpinButton::halfAt(const QPoint &pos) const
{
    if (!rect().contains(pos))
        return Half::None;
    // The border counts as part of the half beside it. The split agrees with halfRect(): at height
    // 36 both put row 17 in Up and row 18 in Down.
    return pos.y() < rect().height() / 2 ? Half::Up : Half::Down;
}

void SpinButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(BorderColor);
    p.setBrush(Qt::NoBrush);
    p.drawRect(rect().adjusted(0, 0, -1, -1));

    for (Half half : {Half::Up, Half::Down}) {
        const QRect r = halfRect(half);
        const bool down = m_pressed == half && m_over;
        QPalette pal = palette();
        pal.setColor(QPalette::Light, LightColor);
        pal.setColor(QPalette::Dark, ShadeColor);
        const QBrush fill(FillColor);
        qDrawShadePanel(&p, r, pal, down, m_bevelWidth, &fill);

        // A filled triangle, pointing up or down, nudged by one pixel while pressed.
        const int w =
            qMax(3, qMin(r.width() - 2 * m_bevelWidth - 2, 2 * (r.height() - 2 * m_bevelWidth)) | 1);
        // The | 1 above makes the width odd, so that the tip lies on the centre column. At 20 x 36
        // a half is 18 x 17: min(12, 26) | 1 = 13 wide and 7 high.
        const int h = (w + 1) / 2;
        QPoint c = r.center() + (down ? QPoint(1, 1) : QPoint(0, 0));
        const int top = c.y() - h / 2;
        QPolygon arrow;
        if (half == Half::Up)
            arrow << QPoint(c.x(), top) << QPoint(c.x() - w / 2, top + h - 1)
                  << QPoint(c.x() + w / 2, top + h - 1);
        else
            arrow << QPoint(c.x() - w / 2, top) << QPoint(c.x() + w / 2, top) << QPoint(c.x(), top + h - 1);
        const QColor arrowColor = isEnabled() ? ArrowColor : ShadeColor;
        p.setPen(arrowColor);
        p.setBrush(arrowColor);
        p.drawPolygon(arrow);
    }
}

void SpinButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || m_pressed != Half::None) {
        event->ignore();
        return;
    }
    m_pressed = halfAt(event->position().toPoint());
    if (m_pressed == Half::None)
        return;
    m_over = true;
    update();
    // The timer starts before the first spin: if a handler disables or hides the button, release()
    // can then stop it. Started afterwards, it would tick on with no half pressed.
    if (m_spinRate > 0)
        m_repeat.start(FirstRepeatDelayMs);
    spin();
}

void SpinButton::mouseMoveEvent(QMouseEvent *event)
{
    if (m_pressed == Half::None)
        return;
    // Held but moved off the arrow: pause the repeat until the pointer comes back.
    const bool over = halfAt(event->position().toPoint()) == m_pressed;
    if (over != m_over) {
        m_over = over;
        update();
    }
}

void SpinButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        release();
}

void SpinButton::changeEvent(QEvent *event)
{
    // A disabled widget gets no mouse release, so the press ends here.
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        release();
    QWidget::changeEvent(event);
}

void SpinButton::hideEvent(QHideEvent *event)
{
    release();
    QWidget::hideEvent(event);
}

void SpinButton::release()
{
    // Harmless when nothing is pressed, so callers need not check first.
    m_repeat.stop();
    m_pressed = Half::None;
    m_over = false;
    update();
}

void SpinButton::spin()
{
    if (m_pressed == Half::Up)
        emit spinUp();
    else if (m_pressed == Half::Down)
        emit spinDown();
}
