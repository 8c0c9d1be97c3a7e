/*
 * Keeps typed and spun numbers within bounds by reading a field's value and writing back text only
 * when it must change.
 */
#include "forms/fieldrules.h"

#include "controls/numericfield.h"
#include "controls/spinbutton.h"
#include "shell/numbers.h"

int16_t FieldNumber(const NumericField &field)
{
    return ClampToInt16(field.value());
}

void SpinStep(NumericField &field, int16_t limit, SpinDirection direction)
{
    // Steps from the clamped number: 40000 reads as 32767, so Up leaves it and Down writes 32766.
    // From 0, Up gives 1 and Down does nothing.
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
    // Tests the unrounded value, so -0.4 is replaced too, though FieldNumber would round it to 0.
    if (field.value() < 0)
        field.setText(QStringLiteral("1"));
}

void ConnectSpin(SpinButton *spin, NumericField *field, int16_t limit)
{
    const auto up = [field, limit] { SpinStep(*field, limit, SpinDirection::Up); };
    const auto down = [field, limit] { SpinStep(*field, limit, SpinDirection::Down); };
    // The field is the context object of all four connections, so they end with it and the
    // captured pointer is not used after its destruction.
    QObject::connect(spin, &SpinButton::spinUp, field, up);
    QObject::connect(spin, &SpinButton::spinDown, field, down);
    QObject::connect(field, &NumericField::spinUp, field, up);
    QObject::connect(field, &NumericField::spinDown, field, down);
}
