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
};
