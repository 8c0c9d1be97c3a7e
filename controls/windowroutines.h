// The window routines every form shares: its border, centring, the dialog look.
#pragma once

#include "shell/services.h"

class QWidget;

// A form's border, as the form declares it before its load handler calls DialogLook.
enum class BorderStyle
{
    None = 0,
    FixedSingle = 1,
    Sizable = 2,
    FixedDouble = 3, // the fixed dialog frame
};
void SetBorderStyle(QWidget *form, BorderStyle style);
BorderStyle GetBorderStyle(const QWidget *form); // Sizable when never set

// Moves the form, size unchanged, to the middle of its screen, the window manager's
// frame included: a form not yet shown is placed again once its frame is known.
// Every form's load calls it, so it also has the form show its keyboard focus from the start.
void CenterForm(QWidget *form);

// The room, without the window manager's frame, that the screen CenterForm puts the form
// on leaves for it: a sizable window is never opened larger (a 1024 x 768 screen).
QSize ScreenRoom(const QWidget *form);

// For a form with the fixed dialog frame only: background in the palette's button
// colour, a fixed-size dialog frame without minimise and maximise buttons (a form
// that set Qt::CustomizeWindowHint keeps its own choice of system menu and close
// button). Call in the load handler, after the form has its size and before it is
// shown. Any other form is left untouched.
void DialogLook(QWidget *form);

// The 3-D dialog library these stood for has no counterpart here: the Fusion style
// already draws every control in 3-D, so there is nothing to register.
void Attach3D(WindowHandle window);
void Detach3D(WindowHandle window);
