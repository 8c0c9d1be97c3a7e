// The number fields of the start form and the options dialog: the spin step of
// their spin buttons, the check on every change, and the value a form stores.
#pragma once

#include <cstdint>

class NumericField;
class SpinButton;

constexpr int16_t IntervalSpinLimit = 999;
constexpr int16_t NumStretchSpinLimit = 99;

enum class SpinDirection
{
    Up,
    Down
};

// The field's number as a settings field holds it: rounded (a half to the even
// neighbour) and clamped to -32768..32767, since typing can go beyond 16 bits.
int16_t FieldNumber(const NumericField &field);

// Up adds one while the number is below the limit, down takes one away while it
// is above 1; otherwise the text is left as it is.
void SpinStep(NumericField &field, int16_t limit, SpinDirection direction);

// A negative number is replaced by "1"; zero is accepted.
void FieldCheck(NumericField &field);

// The spin button beside a field steps it, up to the limit, and so do the Up and Down keys in the field.
void ConnectSpin(SpinButton *spin, NumericField *field, int16_t limit);
