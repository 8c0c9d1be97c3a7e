/*
 * Reads its text as a number on demand and turns the plain Up and Down keys into signals, leaving
 * the stepping to whoever connects to them.
 */
#include "controls/numericfield.h"

#include "shell/numbers.h"

#include <QKeyEvent>
#include <QMetaMethod>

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

void NumericField::keyPressEvent(QKeyEvent *event)
{
    // Arrows on the number pad carry KeypadModifier, so it is masked out; with Shift, Ctrl or Alt
    // the key goes to the line edit.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && event->key() == Qt::Key_Up &&
        isSignalConnected(QMetaMethod::fromSignal(&NumericField::spinUp))) {
        emit spinUp();
        return;
    }
    if (plain && event->key() == Qt::Key_Down &&
        isSignalConnected(QMetaMethod::fromSignal(&NumericField::spinDown))) {
        emit spinDown();
        return;
    }
    QLineEdit::keyPressEvent(event);
}
