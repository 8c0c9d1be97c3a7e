// The number field: a line edit whose text the forms read as a number.
#pragma once

#include <QLineEdit>

class NumericField : public QLineEdit
{
    Q_OBJECT

public:
    explicit NumericField(QWidget *parent = nullptr);

    // The text read as a number (Val): "12abc" is 12, "abc" is 0.
    double value() const;

signals:
    // Whenever the text changes, typed or set by the program.
    void change();
    // The Up and Down keys, for the form to step the field as its spin button does.
    // Unconnected, the keys go on to the form.
    void spinUp();
    void spinDown();

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
