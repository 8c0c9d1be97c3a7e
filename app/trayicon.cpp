#include "app/trayicon.h"

#include "app/windowcommands.h"

#include "cycle/breakcycle.h"
#include "forms/formparts.h"
#include "forms/statisticswindow.h"
#include "shell/autostart.h"
#include "shell/globals.h"
#include "shell/settings.h"
#include "shell/timercontrol.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QLocale>
#include <QTimeZone>
#include <QTimer>
#include <algorithm>

TrayIcon::TrayIcon(BreakCycle &cycle, const Services &services, QObject *parent)
    : QObject(parent), m_cycle(cycle), m_services(services)
{
    const QIcon figure(LoadPicture(QStringLiteral(":/pictures/kinetra.png")));
    m_icon.setIcon(QIcon::fromTheme(QStringLiteral("kinetra"), figure));

    m_endSeparator = m_menu.addSeparator();
    //: A command of the status icon's menu
    actExit = m_menu.addAction(tr("E&xit Kinetra"));
    // The same exit as the main window's button: the animation file goes with it.
    connect(actExit, &QAction::triggered, this, [this] {
        if (nothingOpen())
            m_cycle.Exit();
    });
    m_allowed.emplace_back(actExit, [] { return nothingOpen(); });

    //: A command of the status icon's menu
    actStretchNow = addCommand(
        tr("&Stretch Now"), [this] { stretchNow(); }, [this] { return waiting() && nothingOpen(); });
    // Pausing: a submenu while breaks run, "Resume Breaks" in its place while paused.
    const auto pauseAllowed = [] { return nothingOpen(); };
    //: A command of the status icon's menu
    m_pauseMenu.setTitle(tr("&Pause Breaks"));
    actPause = m_pauseMenu.menuAction();
    m_menu.insertAction(m_endSeparator, actPause);
    m_allowed.emplace_back(actPause, pauseAllowed);
    const auto pauseFor = [this, pauseAllowed](const QString &text, qint64 seconds) {
        QAction *action = m_pauseMenu.addAction(text);
        connect(action, &QAction::triggered, this, [this, pauseAllowed, seconds] {
            if (pauseAllowed())
                guarded([this, seconds] { tell(m_cycle.PauseFor(seconds)); });
        });
        return action;
    };
    //: A command of the Pause Breaks submenu of the status icon's menu
    actPause30 = pauseFor(tr("For &30 Minutes"), 30 * 60);
    //: A command of the Pause Breaks submenu of the status icon's menu
    actPause60 = pauseFor(tr("For &1 Hour"), 60 * 60);
    //: A command of the Pause Breaks submenu of the status icon's menu
    actPause120 = pauseFor(tr("For &2 Hours"), 2 * 60 * 60);
    //: A command of the Pause Breaks submenu of the status icon's menu
    actPauseTomorrow = m_pauseMenu.addAction(tr("Until &Tomorrow"));
    connect(actPauseTomorrow, &QAction::triggered, this, [this, pauseAllowed] {
        if (pauseAllowed())
            guarded([this] { tell(m_cycle.PauseUntilTomorrow()); });
    });
    //: A command of the Pause Breaks submenu of the status icon's menu
    actPauseUntilResumed = pauseFor(tr("Until I &Resume"), 0);
    //: A command of the status icon's menu
    actResume = addCommand(
        tr("&Resume Breaks"), [this] { tell(m_cycle.ResumeBreaks()); }, pauseAllowed);
    //: A command of the status icon's menu
    actSkip = addCommand(
        tr("S&kip the Next Break"), [this] { tell(m_cycle.SkipNextBreak()); },
        [this] { return waiting() && !m_cycle.paused() && gSettings.Interval > 0 && nothingOpen(); });
    //: A command of the status icon's menu
    actOptions = addCommand(
        tr("&Options…"), [this] { options(); }, [] { return nothingOpen(); });
    //: A command of the status icon's menu
    actPreferences = addCommand(
        tr("P&references…"), [this] { preferences(); }, [] { return nothingOpen(); });
    //: A command of the status icon's menu
    actStatistics = addCommand(
        tr("S&tatistics…"), [this] { ShowStatistics(m_services); },
        [] { return QApplication::activeModalWidget() == nullptr; });
    //: A command of the status icon's menu
    actHelp = addCommand(
        tr("&Help"), [this] { m_cycle.Help(); }, [] { return QApplication::activeModalWidget() == nullptr; });
    // Chosen, it has already changed its check mark to the state wanted.
    //: A command of the status icon's menu
    actStartAtLogin = addCommand(
        tr("Start at &Log-in"), [this] { setStartAtLogin(actStartAtLogin->isChecked()); },
        [] { return true; });
    actStartAtLogin->setCheckable(true);

    m_icon.setContextMenu(&m_menu);
    connect(&m_menu, &QMenu::aboutToShow, this, [this] {
        refresh();
        showStartAtLogin();
    });
    // A click on the icon opens the menu; a break begins only from the menu.
    connect(&m_icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger)
            m_menu.popup(QCursor::pos());
    });

    // Queued: a form of the break cycle marks itself loaded only once it is shown,
    // so the states are read from inside its modal loop.
    connect(&m_cycle, &BreakCycle::stateChanged, this, &TrayIcon::refresh, Qt::QueuedConnection);
    connect(m_cycle.schedule, &BreakSchedule::waitReasonChanged, this, &TrayIcon::refresh,
            Qt::QueuedConnection);
    // The minutes left move on with the schedule's own ticks; the icon adds no timer.
    connect(m_cycle.schedule->tmrPop, &TimerControl::tick, this, &TrayIcon::refresh);
    refresh();
    showStartAtLogin();
}

TrayIcon::~TrayIcon() = default;

QAction *TrayIcon::addCommand(const QString &text, const std::function<void()> &run,
                              const std::function<bool()> &allowed)
{
    auto *action = new QAction(text, &m_menu);
    m_menu.insertAction(m_endSeparator, action);
    m_allowed.emplace_back(action, allowed);
    connect(action, &QAction::triggered, this, [this, run, allowed] {
        // A panel may show a menu older than the forms now open.
        if (allowed())
            guarded(run);
    });
    return action;
}

void TrayIcon::show()
{
    m_icon.show();
}

bool TrayIcon::nothingOpen()
{
    return !AnyCycleFormLoaded() && QApplication::activeModalWidget() == nullptr;
}

bool TrayIcon::waiting() const
{
    return m_cycle.waitingMinimised();
}

QString TrayIcon::toolTipText() const
{
    return m_cycle.statusText();
}

void TrayIcon::refresh()
{
    const QString tip = toolTipText();
    // Only a change goes out: a panel is told of every new tool tip.
    if (m_icon.toolTip() != tip)
        m_icon.setToolTip(tip);
    const bool paused = m_cycle.paused();
    if (actPause->isVisible() == paused)
        actPause->setVisible(!paused);
    if (actResume->isVisible() != paused)
        actResume->setVisible(paused);
    for (const auto &[action, allowed] : m_allowed) {
        const bool enabled = allowed();
        if (action->isEnabled() != enabled)
            action->setEnabled(enabled);
    }
}

void TrayIcon::showStartAtLogin()
{
    // Read when the menu opens: the entry file is the state, whoever changed it.
    const bool on = AutostartEnabled();
    if (actStartAtLogin->isChecked() != on)
        actStartAtLogin->setChecked(on);
}

void TrayIcon::guarded(const std::function<void()> &run)
{
    try {
        run();
    } catch (const std::exception &e) {
        m_services.messages->show(QString::fromStdString(e.what()), MessageIcon::Exclamation);
    }
    refresh();
    // The options dialog may have changed it too.
    showStartAtLogin();
}

void TrayIcon::tell(const QString &whyNot)
{
    // The menu offers only what the cycle can do; a panel's menu may be older than that.
    if (!whyNot.isEmpty())
        m_services.messages->show(whyNot, MessageIcon::Information);
}

void TrayIcon::stretchNow()
{
    m_cycle.StretchNow();
}

void TrayIcon::options()
{
    // Read once the dialog is open, from inside its modal loop.
    QTimer::singleShot(0, this, &TrayIcon::refresh);
    OpenOptions(m_cycle, m_services);
}

void TrayIcon::preferences()
{
    QTimer::singleShot(0, this, &TrayIcon::refresh);
    OpenPreferences(m_cycle, m_services);
}

void TrayIcon::setStartAtLogin(bool on)
{
    // The installed program or a build tree alike: this very program file.
    SetAutostart(on, QCoreApplication::applicationFilePath());
}
