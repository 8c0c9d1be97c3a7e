/*
 * Builds the options dialog in code, fills it from gSettings and the autostart entry, and writes
 * both back when OK is pressed. The constructor makes the controls first, then the tab order and
 * the signals, and loads the values last. From then on edits are noted in OptionsChanged, which OK
 * reads to decide whether to save; the log-in box is compared with its initial state instead. OK
 * and Cancel both end in done, which clears the global OptionsLoaded before the dialog closes.
 */
#include "forms/frmoptions.h"

#include "controls/check3d.h"
#include "controls/frame3d.h"
#include "controls/numericfield.h"
#include "controls/spinbutton.h"
#include "controls/twips.h"
#include "controls/windowroutines.h"
#include "forms/fieldrules.h"
#include "forms/formparts.h"
#include "forms/frmpreferences.h"
#include "forms/statisticswindow.h"
#include "shell/autostart.h"
#include "shell/error.h"
#include "shell/globals.h"
#include "shell/settings.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

namespace {

// The caption of a number field, right-aligned against it.
QLabel *caption(QWidget *parent, const QString &name, const QString &text, QRect where)
{
    QLabel *l = MakeLabel(parent, name, text, where, FormFont("Arial", 9.75));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

Check3D *check(QWidget *parent, const QString &name, const QString &caption, QRect where)
{
    auto *c = new Check3D(caption, parent);
    c->setObjectName(name);
    c->setGeometry(where);
    c->setFont(FormFont("Arial", 9.75));
    return c;
}

// The way back from the != 0 tests that fill the boxes: whatever non-zero value was stored, a
// ticked box is written as FlagTrue.
Flag toFlag(bool value)
{
    return value ? FlagTrue : FlagFalse;
}

} // namespace

frmOptions::frmOptions(const Services &services, QWidget *parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      m_services(services)
{
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(tr("Options"));
    setWindowIcon(QIcon(LoadPicture(QStringLiteral(":/pictures/kinetra.png"))));
    SetBorderStyle(this, BorderStyle::FixedDouble);
    setFixedSize(Twips(5985), Twips(4215));
    PaintFormGrey(this);

    Frame3D1 = new Frame3D(this);
    Frame3D1->setObjectName(QStringLiteral("Frame3D1"));
    Frame3D1->setGeometry(TwipsRect(120, 120, 4215, 2715));
    // Children of the frame are placed relative to it: txtInterval at 3000 twips here stands at
    // 120 + 3000 = 3120 in the dialog.
    Label1 = caption(Frame3D1, QStringLiteral("Label1"), tr("Minutes between breaks:"),
                     TwipsRect(120, 600, 2835, 225));
    txtInterval = MakeField(Frame3D1, QStringLiteral("txtInterval"), TwipsRect(3000, 480, 612, 432));
    spinInterval = MakeSpin(Frame3D1, QStringLiteral("spinInterval"), TwipsRect(3720, 420, 285, 495), 20);
    Label2 = caption(Frame3D1, QStringLiteral("Label2"), tr("Number of stretches per break:"),
                     TwipsRect(180, 1200, 2775, 225));
    txtNumStretch = MakeField(Frame3D1, QStringLiteral("txtNumStretch"), TwipsRect(3000, 1080, 612, 432));
    spinNumStretch =
        MakeSpin(Frame3D1, QStringLiteral("spinNumStretch"), TwipsRect(3720, 1020, 285, 495), 15);
    chkSound = check(Frame3D1, QStringLiteral("chkSound"), tr("Enable sounds between stretches:"),
                     TwipsRect(180, 1620, 3435, 315));
    chkWarning = check(Frame3D1, QStringLiteral("chkWarning"), tr("Enable 5 second Warning:"),
                       TwipsRect(180, 2220, 3435, 315));
    // Being hidden, it has no click handler either. It takes its value at load and hands it back
    // in OK, so both places must change if it is removed.
    chkWarning->hide();
    chkWarningSound = check(Frame3D1, QStringLiteral("chkWarningSound"),
                            tr("Enable sound when time to stretch:"), TwipsRect(180, 1920, 3435, 315));

    cmdCancel = MakeNonDefaultButton(this, QStringLiteral("cmdCancel"), tr("Cancel"),
                                     TwipsRect(4500, 240, 1365, 495));
    cmdOK = MakeNonDefaultButton(this, QStringLiteral("cmdOK"), tr("OK"), TwipsRect(4500, 2340, 1365, 495));
    cmdOK->setDefault(true);
    // A row below the settings; its left part is free for further check boxes.
    cmdStatistics = MakeNonDefaultButton(this, QStringLiteral("cmdStatistics"), tr("Stat&istics…"),
                                         TwipsRect(4500, 2955, 1365, 495));
    // In the left part of the Statistics row, below the frame.
    cmdPreferences = MakeNonDefaultButton(this, QStringLiteral("cmdPreferences"), tr("P&references…"),
                                          TwipsRect(180, 2955, 1365, 495));

    // Below everything else, in a row of its own, so that everything above keeps its place.
    chkStartAtLogin = new QCheckBox(tr("Start Kinetra when I &log in"), this);
    chkStartAtLogin->setObjectName(QStringLiteral("chkStartAtLogin"));
    chkStartAtLogin->setGeometry(TwipsRect(180, 3660, 4155, 315));
    chkStartAtLogin->setFont(FormFont("Arial", 9.75));

    Image1 = MakePicture(this, QStringLiteral("Image1"), TwipsRect(4980, 1320, 480, 480),
                         QStringLiteral(":/pictures/options.png"));

    // Each call puts the second control right after the first, so the pairs must form an unbroken
    // chain. Tab passes over chkWarning while it is hidden.
    setTabOrder(txtInterval, txtNumStretch);
    setTabOrder(txtNumStretch, chkSound);
    setTabOrder(chkSound, chkWarning);
    setTabOrder(chkWarning, chkWarningSound);
    setTabOrder(chkWarningSound, cmdCancel);
    setTabOrder(cmdCancel, cmdOK);
    // The controls of before keep their order; the new button comes after them in its row.
    setTabOrder(cmdOK, cmdStatistics);
    setTabOrder(cmdStatistics, cmdPreferences);
    setTabOrder(cmdPreferences, chkStartAtLogin);
    txtInterval->setFocus();

    connect(cmdOK, &QPushButton::clicked, this, &frmOptions::OK);
    // Esc and Cancel: nothing is stored.
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    // exec blocks until the window is closed, so a window on the stack lives long enough. Edits
    // made here stay pending meanwhile.
    connect(cmdStatistics, &QPushButton::clicked, this, [this] {
        StatisticsWindow statistics(m_services, this);
        statistics.exec();
    });
    connect(cmdPreferences, &QPushButton::clicked, this, [this] {
        frmPreferences preferences(m_services, this);
        preferences.exec();
    });
    // chkStartAtLogin has no such handler: OK judges it by comparison, so ticking it alone does
    // not rewrite the settings.
    connect(chkSound, &Check3D::click, this, [this] { OptionsChanged = true; });
    connect(chkWarningSound, &Check3D::click, this, [this] { OptionsChanged = true; });
    ConnectSpin(spinInterval, txtInterval, IntervalSpinLimit);
    ConnectSpin(spinNumStretch, txtNumStretch, NumStretchSpinLimit);
    connect(txtInterval, &NumericField::change, this, [this] { fieldChanged(txtInterval); });
    connect(txtNumStretch, &NumericField::change, this, [this] { fieldChanged(txtNumStretch); });

    // Load
    m_loaded = true;
    OptionsLoaded = true;
    ArrangeForLanguage(this);
    CenterForm(this);
    if (!DebugMode)
        DialogLook(this);
    txtInterval->setText(QString::number(gSettings.Interval));
    txtNumStretch->setText(QString::number(gSettings.NumStretches));
    chkSound->setValue(gSettings.Sound != 0);
    chkWarning->setValue(gSettings.Warning != 0);
    chkWarningSound->setValue(gSettings.WarningSound != 0);
    // The entry file is the state: one deleted by hand shows as off.
    m_startAtLoginShown = AutostartEnabled();
    chkStartAtLogin->setChecked(m_startAtLoginShown);
    // Must come after the loading, because the change handlers are already connected: a signal
    // raised by setText or setValue above would otherwise count as an edit, and a plain OK would
    // save.
    OptionsChanged = false;
}

// Covers a dialog destroyed without passing through done. After done, Unload finds m_loaded false
// and does nothing.
frmOptions::~frmOptions()
{
    Unload();
}

// Shared by both number fields. It marks an edit without comparing values, so changing 20 to 25
// and back to 20 still makes OK save.
void frmOptions::fieldChanged(NumericField *field)
{
    FieldCheck(*field);
    OptionsChanged = true;
}

// Two independent stores, each with its own error handling: when saving the settings throws a
// KinetraError, the message is shown, the autostart change is still tried and the dialog is
// accepted all the same.
void frmOptions::OK()
{
    if (OptionsChanged) {
        // The values go into gSettings before the save, so the running program has them even when
        // SaveSettings throws.
        gSettings.Interval = FieldNumber(*txtInterval);
        gSettings.NumStretches = FieldNumber(*txtNumStretch);
        gSettings.Sound = toFlag(chkSound->value());
        gSettings.Warning = toFlag(chkWarning->value());
        gSettings.WarningSound = toFlag(chkWarningSound->value());
        try {
            SaveSettings(gSettings);
        } catch (const KinetraError &e) {
            m_services.messages->show(e.text(), MessageIcon::Exclamation);
        }
    }
    // Only a change by the user touches the entry, so a file deleted by hand stays away.
    if (chkStartAtLogin->isChecked() != m_startAtLoginShown) {
        try {
            // Reached only when the box differs from what was shown: ticked after being shown off
            // gives true != false, while ticking and unticking again makes no call. The entry is
            // given the path of the running program.
            SetAutostart(chkStartAtLogin->isChecked(), QCoreApplication::applicationFilePath());
        } catch (const KinetraError &e) {
            m_services.messages->show(e.text(), MessageIcon::Exclamation);
        }
    }
    accept();
}

// QDialog's accept and reject both call done, so this one override catches OK, Cancel and Esc.
// Unload goes first because QDialog::done ends exec and emits finished, and code that runs then
// should find OptionsLoaded already false.
void frmOptions::done(int result)
{
    Unload();
    QDialog::done(result);
}

// Takes effect once per dialog. The guard matters because OptionsLoaded is global: without it,
// destroying a dialog that was closed earlier would clear the flag for another one opened since.
void frmOptions::Unload()
{
    if (!m_loaded)
        return;
    m_loaded = false;
    OptionsLoaded = false;
}
