#include "app/startupforms.h"

#include "content/animation.h"
#include "forms/frmmainmenu.h"
#include "forms/frmsplash.h"
#include "shell/globals.h"
#include "shell/qpro.h"
#include "shell/settings.h"
#include "shell/timercontrol.h"

#include <QCoreApplication>

StartupForms::StartupForms(const Services &services) : m_services(services) {}

StartupForms::~StartupForms() = default;

void StartupForms::loadMainWindow()
{
    m_main = std::make_unique<frmMainMenu>(m_services);
    QObject::connect(m_main.get(), &frmMainMenu::Unloaded, qApp, &QCoreApplication::quit,
                     Qt::QueuedConnection);
}

int16_t StartupForms::showStartForm()
{
    PromptChoice = 0;
    {
        frmSplash splash(m_services);
        splash.exec();
    }
    return PromptChoice;
}

bool StartupForms::beginNow()
{
    m_main->show();
    const QString file = NextStretch(+1);
    if (CSNULL(file)) {
        m_main->close();
        return false;
    }
    StretchesShown = 0;
    ShowStretch(*m_main, *m_services.clock, gSettings.CurrentStretch, file);
    m_main->tmrNext->setEnabled(true);
    return true;
}

void StartupForms::waitMinimised()
{
    m_main->setWindowState(Qt::WindowMinimized);
    m_main->show();
    m_main->tmrNext->setEnabled(true);
}

void StartupForms::activationRequested()
{
    if (m_main)
        m_main->SecondCopyStarted();
}
