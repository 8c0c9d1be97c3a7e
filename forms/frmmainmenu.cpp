#include "forms/frmmainmenu.h"

#include "content/catalogue.h"
#include "controls/activationhook.h"
#include "controls/animationplayer.h"
#include "controls/frame3d.h"
#include "controls/helpwindow.h"
#include "controls/twips.h"
#include "controls/windowroutines.h"
#include "forms/formparts.h"
#include "forms/frmcontrol.h"
#include "forms/frmdone.h"
#include "forms/frmoptions.h"
#include "shell/error.h"
#include "shell/events.h"
#include "shell/globals.h"
#include "shell/qpro.h"
#include "shell/routines.h"
#include "shell/timercontrol.h"
#include "shell/translation.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace {
// The exercise's title, larger and bolder than the instructions, to be found at a glance.
QFont TitleFont()
{
    QFont f = FormFont("Arial", 10.5);
    f.setBold(true);
    return f;
}

// A line of the time left, to be read from the chair: bold and half as large again as the
// instructions' 9 points, centred, never focused.
QLabel *MakePaceLabel(QWidget *parent, const QString &name, QRect where, const QString &description)
{
    QFont font = FormFont("Arial", 13.5);
    font.setBold(true);
    QLabel *label = MakeLabel(parent, name, QString(), where, font);
    label->setAlignment(Qt::AlignCenter);
    label->setFocusPolicy(Qt::NoFocus);
    label->setAccessibleDescription(description);
    return label;
}
} // namespace

frmMainMenu::frmMainMenu(const Services &services, QWidget *parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_services(services)
{
    setObjectName(QStringLiteral("frmMainMenu"));
    setWindowTitle(APP_TITLE);
    SetBorderStyle(this, BorderStyle::FixedSingle);
    PaintFormGrey(this);
    setWindowIcon(QIcon(LoadPicture(QStringLiteral(":/pictures/kinetra.png"))));

    Frame3D1 = new Frame3D(this);
    Frame3D1->setObjectName(QStringLiteral("Frame3D1"));
    Frame3D1->setGeometry(TwipsRect(120, 120, 3792, 972));
    lblStretch = MakeLabel(Frame3D1, QStringLiteral("lblStretch"), APP_TITLE, TwipsRect(900, 180, 2052, 348),
                           FormFont("Times New Roman", 18));
    lblStretch->setAlignment(Qt::AlignCenter);
    Label1 = MakeLabel(Frame3D1, QStringLiteral("Label1"), QStringLiteral("TM"),
                       TwipsRect(2940, 180, 375, 255), FormFont("MS Serif", 6.75));

    lblTitle = MakeLabel(this, QStringLiteral("lblTitle"),
                         tr("Title", "placeholder of the exercise's title before a break"),
                         TwipsRect(120, 1200, 3792, 252), TitleFont());
    lblTitle->setAlignment(Qt::AlignCenter);
    lblTitle->setAutoFillBackground(true);

    Frame3D2 = new Frame3D(this);
    Frame3D2->setObjectName(QStringLiteral("Frame3D2"));
    Frame3D2->setGeometry(TwipsRect(120, 1440, 3792, 1932));
    lblInfo = MakeLabel(Frame3D2, QStringLiteral("lblInfo"), QString(), TwipsRect(120, 180, 3552, 1632),
                        FormFont("Arial", 9));
    lblInfo->setWordWrap(true);
    lblInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Panel3D1 = new Panel3D(this);
    Panel3D1->setObjectName(QStringLiteral("Panel3D1"));
    Panel3D1->setGeometry(TwipsRect(4020, 180, 3828, 3828));
    fliAni = new AnimationPlayer(Panel3D1);
    fliAni->setObjectName(QStringLiteral("fliAni"));
    fliAni->setGeometry(TwipsRect(80, 80, 3642, 3642));

    cmdDone =
        MakeButton(this, QStringLiteral("cmdDone"), tr("End this &Session"), TwipsRect(120, 3540, 2115, 495));
    cmdQuit =
        MakeButton(this, QStringLiteral("cmdQuit"), tr("E&xit Kinetra"), TwipsRect(120, 4140, 2115, 495));
    cmdOptions =
        MakeButton(this, QStringLiteral("cmdOptions"), tr("&Options"), TwipsRect(2340, 3540, 1575, 495));
    cmdHelp = MakeButton(this, QStringLiteral("cmdHelp"), tr("&Help"), TwipsRect(2340, 4140, 1575, 495));
    cmdPrev = MakeButton(this, QStringLiteral("cmdPrev"), tr("<< &Previous Stretch"),
                         TwipsRect(4080, 4140, 1875, 495));
    cmdNext =
        MakeButton(this, QStringLiteral("cmdNext"), tr("&Next Stretch >>"), TwipsRect(6000, 4140, 1875, 495));
    cmdDone->setDefault(true);
    QWidget::setTabOrder(cmdDone, cmdQuit);
    QWidget::setTabOrder(cmdQuit, cmdOptions);
    QWidget::setTabOrder(cmdOptions, cmdHelp);
    QWidget::setTabOrder(cmdHelp, cmdPrev);
    QWidget::setTabOrder(cmdPrev, cmdNext);

    // Below the buttons, so that it takes no place of theirs: the exercise's time left and
    // its bar under the figure, the whole break's beside them. None of them takes the focus.
    timeLeftLabel = MakePaceLabel(this, QStringLiteral("timeLeftLabel"), TwipsRect(4080, 4740, 3795, 360),
                                  tr("The exercise of this break and the time left in it"));
    timeLeftBar = new QProgressBar(this);
    timeLeftBar->setObjectName(QStringLiteral("timeLeftBar"));
    timeLeftBar->setGeometry(TwipsRect(4080, 5145, 3795, 330));
    timeLeftBar->setRange(0, 100);
    timeLeftBar->setValue(0);
    timeLeftBar->setTextVisible(false);
    timeLeftBar->setFocusPolicy(Qt::NoFocus);
    timeLeftBar->setAccessibleName(tr("Time gone in this exercise"));
    breakLeftLabel = MakePaceLabel(this, QStringLiteral("breakLeftLabel"), TwipsRect(120, 4740, 3795, 735),
                                   tr("The time left in this exercise and the exercises still to come"));
    // Two lines' room: a translation's longer words may take the second.
    if (Translated())
        breakLeftLabel->setWordWrap(true);

    cycle = new BreakCycle(*this, *this, m_services, this);
    session = cycle->session;
    tmrNext = session->tmrNext;
    schedule = cycle->schedule;
    tmrPop = schedule->tmrPop;
    MsgBlaster1 = new ActivationHook(this);
    MsgBlaster1->setObjectName(QStringLiteral("MsgBlaster1"));

    connect(cmdNext, &QPushButton::clicked, this, [this] { Guarded([this] { Step(+1, cmdNext); }); });
    connect(cmdPrev, &QPushButton::clicked, this, [this] { Guarded([this] { Step(-1, cmdPrev); }); });
    connect(cmdDone, &QPushButton::clicked, this, [this] { setWindowState(Qt::WindowMinimized); });
    connect(cmdQuit, &QPushButton::clicked, this, [this] { close(); });
    connect(cmdOptions, &QPushButton::clicked, this, [this] { Guarded([this] { cycle->Options(); }); });
    connect(cmdHelp, &QPushButton::clicked, this, [this] { Guarded([this] { cycle->Help(); }); });
    connect(tmrNext, &TimerControl::tick, this, [this] { Guarded([this] { cycle->PacingTick(); }); });
    connect(session, &BreakSession::paceChanged, this, &frmMainMenu::showPace);
    showPace();
    connect(MsgBlaster1, &ActivationHook::message, this, [this](int message, int wParam) {
        Guarded([this, message, wParam] { ActivationChange(message, wParam); });
    });
    connect(fliAni, &AnimationPlayer::gotFocus, this, [this] {
        // The animation area never keeps the focus.
        if (cmdDone->isVisible())
            cmdDone->setFocus();
    });

    // Load
    setFixedSize(Twips(7995), Twips(5712));
    // In another language the window is fitted to it as it is first shown (it is not the
    // first window the user sees, so its fonts wait till then, as in English): event().
    if (!Translated())
        placeMark();
    CenterForm(this);
    MsgBlaster1->setTargetWindow(this);
    MsgBlaster1->setWatchedMessage(0, ActivationHook::WM_ACTIVATEAPP);
}

frmMainMenu::~frmMainMenu() = default;

void frmMainMenu::placeMark()
{
    // The mark stands by the end of the centred word, wherever the word's font ends it
    // (its box was drawn for a longer name): one pixel of air, the box's size and top kept.
    // The name is written left to right in every language, so the mark follows it there.
    const QRect word = lblStretch->geometry();
    const int wordRight =
        word.x() + (word.width() + lblStretch->fontMetrics().horizontalAdvance(lblStretch->text())) / 2;
    Label1->move(wordRight + 1, Label1->y());
}

bool frmMainMenu::event(QEvent *event)
{
    const bool handled = QDialog::event(event);
    // Polished as it is about to be shown for the first time, before it is placed; shown
    // minimised, it waits to be restored (a waiting program loads no font for it).
    if (event->type() == QEvent::Polish && !(windowState() & Qt::WindowMinimized))
        arrangeForLanguage();
    return handled;
}

void frmMainMenu::arrangeForLanguage()
{
    if (!Translated() || m_arranged)
        return;
    m_arranged = true;
    // The exercises' titles are their translations, which the title's band must hold as it
    // holds the English ones: one line each, whose script may reach higher or lower than
    // the English. (The instructions' frame holds every translation of a shipped language
    // as drawn; the layout check sees to that.)
    const QString title = lblTitle->text();
    for (int i = 1; i <= MaxStretches; ++i) {
        lblTitle->setText(ShownTitle(i));
        FitToCaption(lblTitle);
    }
    lblTitle->setText(title);
    ArrangeForLanguage(this);
    placeMark();
    // Placed again for the size it has now.
    CenterForm(this);
}

void frmMainMenu::Guarded(const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const std::exception &e) {
        m_services.messages->show(QString::fromStdString(e.what()), MessageIcon::Exclamation);
    }
}

void frmMainMenu::showPace()
{
    const SessionPace &pace = session->pace();
    const QString text = pace.text();
    timeLeftLabel->setText(text);
    timeLeftLabel->setAccessibleName(text.isEmpty() ? tr("No exercise on show") : text);
    timeLeftBar->setValue(qRound(pace.fraction * 100));
    const QString breakText = pace.breakText();
    breakLeftLabel->setText(breakText);
    breakLeftLabel->setAccessibleName(breakText.isEmpty() ? tr("No break on show") : breakText);
    timeLeftBar->setAccessibleDescription(text.isEmpty() ? QString()
                                          : Translated() ? tr("%Ln seconds left", nullptr, pace.secondsLeft)
                                          : pace.secondsLeft == 1
                                              ? QStringLiteral("1 second left")
                                              : QStringLiteral("%1 seconds left").arg(pace.secondsLeft));
}

int frmMainMenu::WindowStateCode() const
{
    const Qt::WindowStates s = windowState();
    if (s & Qt::WindowMinimized)
        return 1;
    if (s & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return 2;
    return 0;
}

WindowHandle frmMainMenu::handle() const
{
    return static_cast<WindowHandle>(const_cast<frmMainMenu *>(this)->winId());
}

void frmMainMenu::setPlaying(bool playing)
{
    fliAni->setPlaying(playing);
}

void frmMainMenu::setAnimationFile(const QString &path)
{
    fliAni->setAnimationFile(path);
}

void frmMainMenu::setPlaybackParameter(int playback)
{
    fliAni->setPlaybackParameter(playback);
}

void frmMainMenu::setTitle(const QString &title)
{
    lblTitle->setText(title);
}

void frmMainMenu::setInfo(const QString &instructions)
{
    lblInfo->setText(instructions);
}

void frmMainMenu::takeFocus()
{
    setFocus(Qt::OtherFocusReason);
}

void frmMainMenu::setBusy(bool busy)
{
    if (busy)
        QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    else
        QApplication::restoreOverrideCursor();
}

void frmMainMenu::showPrompt()
{
    frmControl prompt(*m_services.desktop, *m_services.clock, this, m_services.idle);
    connect(&prompt, &frmControl::activated, cycle, &BreakCycle::PromptActivated);
    m_prompt = &prompt;
    prompt.exec();
}

void frmMainMenu::promptToFront()
{
    if (m_prompt)
        m_prompt->Activate();
}

void frmMainMenu::showNormalAndActivate()
{
    showNormal();
    raise();
    activateWindow();
    m_services.desktop->activate(handle());
}

int frmMainMenu::playProgress() const
{
    return fliAni->playProgress();
}

void frmMainMenu::waitForEvents()
{
    WaitForEvents();
}

void frmMainMenu::setStepButtonsEnabled(bool enabled)
{
    cmdNext->setEnabled(enabled);
    cmdPrev->setEnabled(enabled);
}

bool frmMainMenu::nextButtonEnabled() const
{
    return cmdNext->isEnabled();
}

void frmMainMenu::showFinishedNotice()
{
    frmDone notice(this);
    notice.exec();
}

void frmMainMenu::minimise()
{
    setWindowState(Qt::WindowMinimized);
}

void frmMainMenu::showMinimised()
{
    setWindowState(Qt::WindowMinimized);
    show();
}

void frmMainMenu::Step(int16_t direction, QPushButton *clicked)
{
    session->Step(direction);
    if (clicked->isVisible())
        clicked->setFocus();
}

void frmMainMenu::showOptions()
{
    frmOptions options(m_services, this);
    options.exec();
}

void frmMainMenu::showHelp()
{
    const QString path = TranslatedFile(QDir(ProgramDir).filePath(QStringLiteral("KINETRA.HLP")));
    if (!Exist(path)) {
        PlaySystemSound(*m_services.sound, QStringLiteral("SystemHand"));
        m_services.messages->show(tr("Couldn't locate the help file."), MessageIcon::Exclamation);
        return;
    }
    if (WinHelp(this, path + QChar(0), HELP_CONTENTS, 0))
        HelpOpened = true;
}

void frmMainMenu::ActivationChange(int message, int wParam)
{
    if (m_unloaded)
        return;
    if (message != ActivationHook::WM_ACTIVATEAPP)
        return;
    cycle->ActivationChanged(wParam != 0);
}

void frmMainMenu::SecondCopyStarted()
{
    if (m_unloaded)
        return;
    if (cycle->state() == BreakCycle::State::Prompt) {
        promptToFront();
        return;
    }
    if (WindowStateCode() == 1)
        setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
    m_services.desktop->activate(handle());
}

void frmMainMenu::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        if (!(windowState() & Qt::WindowMinimized))
            arrangeForLanguage();
        const int state = WindowStateCode();
        if (!m_unloaded)
            Guarded([this, state] { cycle->WindowStateChanged(state); });
    } else if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        if (cmdNext->isEnabled() && cmdNext->isVisible())
            cmdNext->setFocus();
    }
}

void frmMainMenu::focusInEvent(QFocusEvent *event)
{
    Trace(QStringLiteral("form_gotfocus"));
    QDialog::focusInEvent(event);
}

void frmMainMenu::focusOutEvent(QFocusEvent *event)
{
    Trace(QStringLiteral("form_lostfocus"));
    QDialog::focusOutEvent(event);
}

void frmMainMenu::reject()
{
    // Esc is the cancel button, "E&xit Kinetra".
    close();
}

void frmMainMenu::closeEvent(QCloseEvent *event)
{
    Unload();
    // Not the dialog's own handler, which would call reject() once more.
    QWidget::closeEvent(event); // NOLINT(bugprone-parent-virtual-call)
}

void frmMainMenu::Unload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    if (!DebugMode)
        Detach3D(handle());
    if (HelpOpened)
        WinHelp(this, QString(), HELP_QUIT, 0);
    cycle->Unload();
    emit Unloaded();
}
