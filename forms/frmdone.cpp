/*
 * Builds the notice that ends a break and closes it by button, key or timer. The constructor
 * places the controls, sets the global DoneLoaded, starts the timer and only then fits and centres
 * the form. The button, Esc and the timer all end in done(), where Unload() stops the timer and
 * clears the flag before the dialog finishes.
 */
#include "forms/frmdone.h"

#include "controls/frame3d.h"
#include "controls/twips.h"
#include "controls/windowroutines.h"
#include "forms/formparts.h"
#include "shell/globals.h"
#include "shell/numbers.h"
#include "shell/settings.h"
#include "shell/timercontrol.h"
#include "shell/translation.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

namespace {

// Always the configured interval, never a delay chosen at the prompt.
QString nextStretchText(int16_t interval)
{
    // The translation picks its plural form from the count passed last, so no suffix is added
    // here.
    if (Translated())
        return QCoreApplication::translate("frmDone", "Next stretch in %Ln minutes.", nullptr, interval);
    // Only 1 is singular: 0 gives "minutes" too.
    const QString suffix = interval != 1 ? QStringLiteral("s") : QString();
    return QStringLiteral("Next stretch in") + SignedText(interval) + QStringLiteral(" minute") + suffix +
           QStringLiteral(".");
}

} // namespace

frmDone::frmDone(QWidget *parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmDone"));
    setWindowTitle(APP_TITLE);
    SetBorderStyle(this, BorderStyle::FixedDouble);
    setFixedSize(Twips(5250), Twips(2610));
    PaintFormGrey(this);

    Frame3D1 = new Frame3D(this);
    Frame3D1->setObjectName(QStringLiteral("Frame3D1"));
    Frame3D1->setGeometry(TwipsRect(120, 120, 4992, 1692));

    Image1 = MakePicture(Frame3D1, QStringLiteral("Image1"), TwipsRect(180, 300, 480, 804),
                         QStringLiteral(":/pictures/done.png"));

    const QFont big = FormFont("Times New Roman", 18);
    lblDone =
        MakeLabel(Frame3D1, QStringLiteral("lblDone"), tr("Finished!"), TwipsRect(840, 300, 1692, 348), big);
    lblNext = MakeLabel(Frame3D1, QStringLiteral("lblNext"), QStringLiteral("Next stretch in 30 minutes."),
                        TwipsRect(840, 720, 4092, 852), big);
    lblNext->setWordWrap(true);
    lblNext->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    cmdOK = MakeButton(this, QStringLiteral("cmdOK"), tr("OK"), TwipsRect(2040, 1980, 1365, 495));
    cmdOK->setDefault(true);
    // Esc reaches reject(), which closes the notice like OK.
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    cmdOK->setFocus();

    tmrDone = new TimerControl(this);
    connect(tmrDone, &TimerControl::tick, this, [this] {
        tmrDone->setEnabled(false);
        accept();
    });

    // Load
    m_loaded = true;
    DoneLoaded = true;
    tmrDone->setInterval(DoneIntervalMs);
    tmrDone->setEnabled(true);
    if (!DebugMode)
        DialogLook(this);
    // Set before the fitting, which measures the text the label holds at that moment; a wrapped
    // label grows only taller. Centring follows, as the form may have grown.
    lblNext->setText(nextStretchText(gSettings.Interval));
    ArrangeForLanguage(this);
    CenterForm(this);
}

frmDone::~frmDone()
{
    // Covers a notice destroyed without done(); after done() it does nothing.
    Unload();
}

void frmDone::done(int result)
{
    Unload();
    QDialog::done(result);
}

void frmDone::Unload()
{
    // Without this check the destructor's call after done() would clear DoneLoaded even if another
    // notice had set it since.
    if (!m_loaded)
        return;
    m_loaded = false;
    tmrDone->setEnabled(false);
    DoneLoaded = false;
}
