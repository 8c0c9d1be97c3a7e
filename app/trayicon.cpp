#include "app/trayicon.h"

#include "cycle/breakcycle.h"
#include "forms/formparts.h"
#include "forms/frmoptions.h"
#include "forms/frmpreferences.h"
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
    actExit = m_menu.addAction(QStringLiteral("E&xit Kinetra"));
    // The same exit as the main window's button: the animation file goes with it.
    connect(actExit, &QAction::triggered, this, [this] {
        if (nothingOpen())
            m_cycle.Exit();
    });
    m_allowed.emplace_back(actExit, [] { return nothingOpen(); });

    actStretchNow = addCommand(
        QStringLiteral("&Stretch Now"), [this] { stretchNow(); },
        [this] { return waiting() && nothingOpen(); });
    actOptions = addCommand(
        QStringLiteral("&Options\u2026"), [this] { options(); }, [] { return nothingOpen(); });
    actPreferences = addCommand(
        QStringLiteral("P&references\u2026"), [this] { preferences(); }, [] { return nothingOpen(); });
    actStatistics = addCommand(
        QStringLiteral("S&tatistics\u2026"), [this] { ShowStatistics(m_services); },
        [] { return QApplication::activeModalWidget() == nullptr; });
    actHelp = addCommand(
        QStringLiteral("&Help"), [this] { m_cycle.Help(); },
        [] { return QApplication::activeModalWidget() == nullptr; });
    // Chosen, it has already changed its check mark to the state wanted.
    actStartAtLogin = addCommand(
        QStringLiteral("Start at &Log-in"), [this] { setStartAtLogin(actStartAtLogin->isChecked()); },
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
    // The prompt may be open over a window restored behind it.
    if (ControlLoaded || m_cycle.state() == BreakCycle::State::Prompt)
        return QStringLiteral("Kinetra: time to stretch");
    if (!waiting()) {
        const int number = m_cycle.session->stretchNumber();
        if (number == 0)
            return DoneLoaded ? QStringLiteral("Kinetra: Finished!") : APP_TITLE;
        return QStringLiteral("Stretch %1 of %2: %3")
            .arg(number)
            .arg(std::max<int>(gSettings.NumStretches, 1))
            .arg(m_cycle.session->stretchTitle());
    }
    if (m_cycle.schedule->minutesToBreak() <= 0)
        return QStringLiteral("No breaks: the interval is 0");
    if (const QString reason = m_cycle.schedule->waitReason(); !reason.isEmpty())
        return QStringLiteral("Break waits: ") + reason;
    // The wait that follows is a new one: the note says why.
    const QString away =
        m_cycle.schedule->countedAway() ? QStringLiteral("Away: counted as a break\n") : QString();
    const QDateTime due = m_cycle.nextBreakDue();
    if (!due.isValid())
        return APP_TITLE;
    const QDateTime now = m_services.clock->now();
    const qint64 seconds = now.secsTo(due);
    QString format = QLocale().timeFormat(QLocale::ShortFormat);
    if (format.contains(u's'))
        format = QStringLiteral("HH:mm");
    // In the zone of the clock the user reads.
    const QString at = QLocale().toString(due.toTimeZone(now.timeZone()).time(), format);
    if (seconds < 60)
        return away + QStringLiteral("Next stretch in less than a minute (at %1)").arg(at);
    const qint64 minutes = (seconds + 59) / 60;
    return away + QStringLiteral("Next stretch in %1 minute%2 (at %3)")
                      .arg(minutes)
                      .arg(minutes == 1 ? QString() : QStringLiteral("s"))
                      .arg(at);
}

void TrayIcon::refresh()
{
    const QString tip = toolTipText();
    // Only a change goes out: a panel is told of every new tool tip.
    if (m_icon.toolTip() != tip)
        m_icon.setToolTip(tip);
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

void TrayIcon::stretchNow()
{
    m_cycle.StretchNow();
}

void TrayIcon::options()
{
    // Read once the dialog is open, from inside its modal loop.
    QTimer::singleShot(0, this, &TrayIcon::refresh);
    if (!waiting()) {
        // During a session, as the window's own button: paused while the dialog is open.
        m_cycle.Options();
        return;
    }
    frmOptions dialog(m_services);
    execHoldingPrompt(dialog);
}

void TrayIcon::preferences()
{
    QTimer::singleShot(0, this, &TrayIcon::refresh);
    frmPreferences dialog(m_services);
    execHoldingPrompt(dialog);
}

void TrayIcon::execHoldingPrompt(QDialog &dialog)
{
    // No prompt over the dialog: the schedule holds off until it is closed.
    const BreakSchedule::PromptHold hold = m_cycle.HoldPrompt();
    dialog.exec();
}

void TrayIcon::setStartAtLogin(bool on)
{
    // The installed program or a build tree alike: this very program file.
    SetAutostart(on, QCoreApplication::applicationFilePath());
}
