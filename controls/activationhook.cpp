#include "controls/activationhook.h"

#include <QGuiApplication>

ActivationHook::ActivationHook(QObject *parent) : QObject(parent)
{
    m_active = QGuiApplication::applicationState() == Qt::ApplicationActive;
    connect(qApp, &QGuiApplication::applicationStateChanged, this, &ActivationHook::applicationStateChanged);
}

void ActivationHook::setTargetWindow(QWidget *window)
{
    m_target = window;
}

void ActivationHook::setWatchedMessage(int index, int message)
{
    if (index < 0)
        return;
    if (index >= m_watched.size())
        m_watched.resize(index + 1);
    m_watched[index] = message;
}

int ActivationHook::watchedMessage(int index) const
{
    return index >= 0 && index < m_watched.size() ? m_watched[index] : 0;
}

bool ActivationHook::watches(int message) const
{
    return message != 0 && m_watched.contains(message);
}

void ActivationHook::applicationStateChanged(Qt::ApplicationState state)
{
    // Inactive, hidden and suspended are all "not active": only the change between
    // active and not active is a message, as the platform sent it once per change.
    const bool active = state == Qt::ApplicationActive;
    if (active == m_active)
        return;
    m_active = active;
    if (m_target && watches(WM_ACTIVATEAPP))
        emit message(WM_ACTIVATEAPP, active ? 1 : 0);
}
