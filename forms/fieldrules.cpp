#include "fieldrules.h"

#include "numbers.h"
#include "numericfield.h"

int16_t FieldNumber(const NumericField &field)
{
    return ClampToInt16(field.value());
}

void SpinStep(NumericField &field, int16_t limit, SpinDirection direction)
{
    const int16_t v = FieldNumber(field);
    if (direction == SpinDirection::Up) {
        if (v < limit)
            field.setText(QString::number(v + 1));
    } else if (v > 1) {
        field.setText(QString::number(v - 1));
    }
}

void FieldCheck(NumericField &field)
{
    if (field.value() < 0)
        field.setText(QStringLiteral("1"));
}
