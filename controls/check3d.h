// A check box whose caption stands before the box: to its left (to its right in a
// right-to-left form).
#pragma once

#include <QString>
#include <QWidget>

class Check3D : public QWidget
{
    Q_OBJECT

public:
    explicit Check3D(QWidget *parent = nullptr);
    explicit Check3D(const QString &caption, QWidget *parent = nullptr);

    void setCaption(const QString &caption);
    QString caption() const { return m_caption; }

    bool value() const { return m_value; }
    // Set by the program: no click.
    void setValue(bool checked);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The user toggled the box, by mouse or Space; value() is already the new state.
    void click();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void toggleByUser();

    QString m_caption;
    bool m_value = false;
    bool m_mouseDown = false;
    bool m_spaceDown = false;
};
