/*
 * A check box painted through the current style, with its box on the far side of the caption.
 * Mouse and space bar each set a "down" flag that draws the box sunken; the release clears it and
 * goes through toggleByUser(), which flips the value and emits click(). Setting the value from
 * code repaints without a signal, so a receiver of click() may call setValue() without setting off
 * another.
 */
#include "controls/check3d.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

Check3D::Check3D(QWidget *parent) : Check3D(QString(), parent) {}

Check3D::Check3D(const QString &caption, QWidget *parent) : QWidget(parent), m_caption(caption)
{
    setFocusPolicy(Qt::StrongFocus);
    // Makes Qt repaint when the mouse enters or leaves, so the style can show its hover look.
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void Check3D::setCaption(const QString &caption)
{
    m_caption = caption;
    updateGeometry();
    update();
}

void Check3D::setValue(bool checked)
{
    if (checked == m_value)
        return;
    m_value = checked;
    update();
}

namespace {

// The box after its caption: at the right, as a right-to-left check box draws it; in a
// right-to-left form, where a caption runs leftwards, at the left.
QStyleOptionButton option(const QWidget *w, const QString &caption, bool checked, bool sunken)
{
    QStyleOptionButton opt;
    opt.initFrom(w);
    // Must follow initFrom(), which sets the widget's own direction.
    opt.direction = w->layoutDirection() == Qt::RightToLeft ? Qt::LeftToRight : Qt::RightToLeft;
    opt.text = caption;
    opt.state |= checked ? QStyle::State_On : QStyle::State_Off;
    if (sunken)
        opt.state |= QStyle::State_Sunken;
    return opt;
}

} // namespace

QSize Check3D::sizeHint() const
{
    const QStyleOptionButton opt = option(this, m_caption, m_value, false);
    // With the mnemonic flag the "&" of a shortcut letter is not measured as a character.
    const QSize text = fontMetrics().size(Qt::TextShowMnemonic, m_caption);
    return style()->sizeFromContents(QStyle::CT_CheckBox, &opt, text, this);
}

QSize Check3D::minimumSizeHint() const
{
    return sizeHint();
}

void Check3D::paintEvent(QPaintEvent *)
{
    // The box at the right edge, the caption left-aligned in the room before it, so
    // that the boxes of a column of these line up whatever their captions (mirrored in a
    // right-to-left form).
    QStylePainter p(this);
    QStyleOptionButton opt = option(this, m_caption, m_value, m_mouseDown || m_spaceDown);
    const QRect indicator = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opt, this);
    const int gap = style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &opt, this);
    // The style places the indicator within the full rectangle, so that is asked first; a copy is
    // then narrowed to the box for drawing.
    QStyleOptionButton box = opt;
    box.rect = indicator;
    p.drawPrimitive(QStyle::PE_IndicatorCheckBox, box);

    const bool mirrored = layoutDirection() == Qt::RightToLeft;
    // With the box starting at 184 and a spacing of 6 the caption gets 178 pixels. In a widget too
    // narrow for both, the width stops at 0.
    const QRect text = mirrored ? QRect(indicator.right() + 1 + gap, 0,
                                        qMax(0, width() - indicator.right() - 1 - gap), height())
                                : QRect(0, 0, qMax(0, indicator.left() - gap), height());
    // The side is already chosen for the direction; AlignAbsolute keeps Qt from swapping left and
    // right once more.
    const int flags = (mirrored ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute | Qt::AlignVCenter |
                      Qt::TextShowMnemonic;
    p.drawItemText(text, flags, palette(), isEnabled(), m_caption, QPalette::WindowText);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // The focus frame surrounds the caption as drawn, not the whole room, with one pixel more
        // at each side.
        focus.rect =
            style()->itemTextRect(fontMetrics(), text, flags, isEnabled(), m_caption).adjusted(-1, 0, 1, 0);
        p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

void Check3D::focusOutEvent(QFocusEvent *event)
{
    // Losing the focus with the space bar held gives up the press: the box rises and the value
    // stays.
    m_spaceDown = false;
    update();
    QWidget::focusOutEvent(event);
}

void Check3D::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    m_mouseDown = true;
    update();
}

void Check3D::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_mouseDown) {
        event->ignore();
        return;
    }
    // Cleared before the toggle, so receivers of click() find the box already released.
    m_mouseDown = false;
    update();
    // Qt sends the release here even when the mouse was dragged off; letting go outside cancels
    // the click.
    if (rect().contains(event->position().toPoint()))
        toggleByUser();
}

void Check3D::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        // Repeats from a held key are swallowed, so holding the space bar counts as one press.
        if (!event->isAutoRepeat()) {
            m_spaceDown = true;
            update();
        }
        return;
    }
    QWidget::keyPressEvent(event);
}

void Check3D::keyReleaseEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
        // A release without a press seen here, such as one begun in another widget, changes
        // nothing.
        if (m_spaceDown) {
            m_spaceDown = false;
            toggleByUser();
        }
        return;
    }
    QWidget::keyReleaseEvent(event);
}

void Check3D::toggleByUser()
{
    // Changed before the signal, so a receiver reads the new value.
    m_value = !m_value;
    update();
    emit click();
}
