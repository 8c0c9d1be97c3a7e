// Changing a window's state in a test as the window manager would: the change now,
// and the platform's own report of it let in before the next step.
#pragma once

#include <QCoreApplication>
#include <QWidget>

inline void SetWindowState(QWidget *window, Qt::WindowState state)
{
    window->setWindowState(state);
    QCoreApplication::processEvents();
}

// A session as the break schedule starts one: the waiting window restored.
inline void MinimiseThenRestore(QWidget *window)
{
    SetWindowState(window, Qt::WindowMinimized);
    SetWindowState(window, Qt::WindowNoState);
}
