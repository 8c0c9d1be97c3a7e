/*
 * Each function makes one processEvents pass, so other handlers can run nested inside the caller.
 */
#include "shell/events.h"

#include <QCoreApplication>
#include <QEventLoop>

void DoEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void WaitForEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}
