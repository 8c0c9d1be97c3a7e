// A vertical pair of arrow buttons drawn in 3-D. Pressing the upper or lower half
// raises spinUp or spinDown, and keeps raising it while held. It keeps no value.
#pragma once

#include <QColor>
#include <QTimer>
#include <QWidget>

class SpinButton : public QWidget
{
    Q_OBJECT

public:
    explicit SpinButton(QWidget *parent = nullptr);

    // Repeats a second while the button is held, after a short first delay; 0 or less: no repeat.
    void setSpinRate(int rate);
    int spinRate() const { return m_spinRate; }

    void setBevelWidth(int pixels);

    QSize sizeHint() const override;

signals:
    void spinUp();
    void spinDown();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    enum class Half
    {
        None,
        Up,
        Down
    };
    Half halfAt(const QPoint &pos) const;
    QRect halfRect(Half half) const;
    void spin();
    void release();

    QTimer m_repeat;
    Half m_pressed = Half::None;
    bool m_over = false;
    int m_spinRate = 15;
    int m_bevelWidth = 2;
};
