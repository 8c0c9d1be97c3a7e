#include "controls/numericfield.h"

#include "shell/numbers.h"

NumericField::NumericField(QWidget *parent) : QLineEdit(parent)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(12);
    setFont(f);
    connect(this, &QLineEdit::textChanged, this, &NumericField::change);
}

double NumericField::value() const
{
    return Val(text());
}
