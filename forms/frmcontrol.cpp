#include "forms/frmcontrol.h"

#include "controls/twips.h"
#include "controls/windowroutines.h"
#include "forms/formparts.h"
#include "shell/globals.h"
#include "shell/routines.h"
#include "shell/timercontrol.h"
#include "shell/translation.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {

struct ButtonPlace
{
    int index;
    const char *caption;
    int left;
    int top;
};

// In tab order: the first has the focus when the prompt opens.
constexpr ButtonPlace Buttons[] = {
    {1, QT_TRANSLATE_NOOP("frmControl", "&Begin Stretch"), 300, 1140},
    {6, QT_TRANSLATE_NOOP("frmControl", "&Cancel this Stretch"), 300, 2040},
    {3, QT_TRANSLATE_NOOP("frmControl", "Delay for &1 Minute"), 3180, 1140},
    {4, QT_TRANSLATE_NOOP("frmControl", "Delay for &5 Minutes"), 3180, 2040},
};

// The banner's words, which the English picture has drawn in.
constexpr const char *BannerTitle = QT_TRANSLATE_NOOP("frmControl", "Time to stretch");
constexpr const char *BannerLine = QT_TRANSLATE_NOOP("frmControl", "A few easy minutes for your body");

// Writes `text` centred in `box`, in `font` made smaller until the text fits the box.
void drawFitted(QPainter &p, const QRectF &box, QFont font, const QString &text)
{
    while (font.pixelSize() > 8 && QFontMetricsF(font).horizontalAdvance(text) > box.width())
        font.setPixelSize(font.pixelSize() - 1);
    p.setFont(font);
    p.drawText(box, Qt::AlignCenter | Qt::TextSingleLine, text);
}

// The banner in the translation's words: the English ones, between the two figures, are
// painted over in the banner's grey.
QPixmap translatedBanner()
{
    QImage image = LoadPicture(QStringLiteral(":/pictures/banner.png")).toImage();
    QPainter p(&image);
    p.fillRect(QRectF(62, 0, 231, image.height()), image.pixelColor(62, 0));
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont title(QStringLiteral("Liberation Serif"));
    title.setPixelSize(30);
    title.setBold(true);
    p.setPen(QColor(38, 104, 160).darker(130)); // the figure's near side, as in the picture
    drawFitted(p, QRectF(66, 6, 223, 38), title, frmControl::tr(BannerTitle));
    QFont line(QStringLiteral("Liberation Sans"));
    line.setPixelSize(13);
    p.setPen(QColor(60, 66, 74));
    drawFitted(p, QRectF(66, 44, 223, 22), line, frmControl::tr(BannerLine));
    p.end();
    return QPixmap::fromImage(image);
}

} // namespace

frmControl::frmControl(IDesktop &desktop, const IClock &clock, QWidget *parent, const IIdleTime *idle)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      m_desktop(desktop), m_clock(clock), m_idle(idle)
{
    setObjectName(QStringLiteral("frmControl"));
    setWindowTitle(tr("Kinetra Control"));
    setWindowIcon(QIcon(LoadPicture(QStringLiteral(":/pictures/kinetra.png"))));
    SetBorderStyle(this, BorderStyle::FixedDouble);
    setFixedSize(Twips(6210), Twips(2910));
    PaintFormGrey(this);
    installEventFilter(this);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(TwipsRect(480, 0, 5325, 1110));
    Image1->setScaledContents(true);
    Image1->setPixmap(Translated() ? translatedBanner()
                                   : LoadPicture(QStringLiteral(":/pictures/banner.png")));

    QFont buttonFont(QStringLiteral("Arial"));
    buttonFont.setPointSizeF(12);
    QPushButton *previous = nullptr;
    for (const ButtonPlace &place : Buttons) {
        auto *b = new QPushButton(tr(place.caption), this);
        b->setObjectName(QStringLiteral("cmdDelay_%1").arg(place.index));
        b->setGeometry(TwipsRect(place.left, place.top, 2712, 732));
        b->setFont(buttonFont);
        // No default button: Enter is handled in the filter and presses the focused one.
        b->setAutoDefault(false);
        b->setDefault(false);
        b->installEventFilter(this);
        const int16_t choice = static_cast<int16_t>(place.index);
        connect(b, &QPushButton::clicked, this, [this, choice] { Finish(choice); });
        if (previous)
            setTabOrder(previous, b);
        previous = b;
        cmdDelay[place.index] = b;
    }
    cmdDelay[1]->setFocus();

    tmrUnload = new TimerControl(this);
    connect(tmrUnload, &TimerControl::tick, this, [this] {
        tmrUnload->setEnabled(false);
        Finish(Answer::NoAnswer);
    });

    // Load
    m_loaded = true;
    ControlLoaded = true;
    tmrUnload->setInterval(UnloadIntervalMs);
    tmrUnload->setEnabled(true);
    ArrangeForLanguage(this);
    CenterForm(this);
}

frmControl::~frmControl()
{
    Unload();
}

void frmControl::Activate()
{
    // An answered prompt stays closed, whatever the window system reports after it.
    if (!m_loaded)
        return;
    emit activated();
    showNormal();
    raise();
    activateWindow();
    const WindowHandle me = winId();
    Trace(QStringLiteral("control form_activate: setting active window to me - "), static_cast<qint64>(me));
    // The result of the activation is the window that was active before it.
    const WindowHandle before = m_desktop.activeWindow();
    m_desktop.activate(me);
    Trace(QStringLiteral("control form_activate: rv = "), static_cast<qint64>(before));
}

void frmControl::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Activate();
}

bool frmControl::takesKeys() const
{
    if (m_shownAtMs < 0)
        return false;
    const qint64 now = m_clock.monotonicMs();
    if (now - m_shownAtMs < KeyGraceMs)
        return false;
    return !m_typingAtOpen || m_pauseSeen || now - m_lastKeyMs >= TypingPauseMs;
}

void frmControl::showEvent(QShowEvent *event)
{
    if (m_shownAtMs < 0) {
        m_shownAtMs = m_lastKeyMs = m_clock.monotonicMs();
        const qint64 idle = m_idle ? m_idle->idleMilliseconds() : -1;
        m_typingAtOpen = idle >= 0 && idle < TypingPauseMs;
    }
    QDialog::showEvent(event);
    Activate();
}

bool frmControl::eventFilter(QObject *watched, QEvent *event)
{
    // An access key reaches its button as a shortcut, before any key press.
    if (event->type() == QEvent::Shortcut && !takesKeys())
        return true;
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return QDialog::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    const bool press = event->type() == QEvent::KeyPress;
    // A key a button ignores travels on to the form: trace it where it arrived first.
    QWidget *target = focusWidget() ? focusWidget() : this;
    if (press && watched == target)
        Trace(QStringLiteral("keycode = "), key->key());
    if (!takesKeys()) {
        // Typing on into the prompt: the pause it waits for starts again.
        if (press && m_typingAtOpen)
            m_lastKeyMs = m_clock.monotonicMs();
        return true;
    }
    m_pauseSeen = m_typingAtOpen;
    // The space bar would press the focused button; someone typing elsewhere when the
    // prompt pushes itself to the front must not answer it by accident.
    if (key->key() == Qt::Key_Space)
        return true;
    // No cancel button: Esc does nothing.
    if (key->key() == Qt::Key_Escape)
        return true;
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        auto *b = qobject_cast<QPushButton *>(watched == this ? focusWidget() : watched);
        if (b && press && !key->isAutoRepeat())
            b->click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frmControl::Finish(int16_t choice)
{
    if (!m_loaded)
        return;
    if (PrevActiveWindow != 0)
        m_desktop.bringToTop(PrevActiveWindow);
    done(choice);
}

void frmControl::done(int result)
{
    // Closed through the window manager, the dialog is rejected: that is Answer::Closed.
    if (m_loaded)
        PromptChoice = static_cast<int16_t>(result);
    Unload();
    QDialog::done(result);
}

void frmControl::Unload()
{
    if (!m_loaded)
        return;
    m_loaded = false;
    tmrUnload->setEnabled(false);
    ControlLoaded = false;
}
