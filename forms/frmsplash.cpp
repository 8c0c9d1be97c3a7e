/*
 * Builds the start dialog, fills it from gSettings and turns the way it is left into a dialog
 * result. The two buttons, and Esc through one of them, put their choice in PromptChoice and then
 * call done(); closing the window calls done() without touching PromptChoice. done() runs Unload()
 * first, which copies edited numbers back to gSettings and saves them, and the destructor calls it
 * again for a form that never got to done(). m_loaded keeps this to one pass, and OptionsChanged
 * decides whether anything is written.
 */
#include "forms/frmsplash.h"

#include "content/stretchfile.h"
#include "controls/frame3d.h"
#include "controls/numericfield.h"
#include "controls/spinbutton.h"
#include "controls/twips.h"
#include "controls/windowroutines.h"
#include "forms/fieldrules.h"
#include "forms/formparts.h"
#include "shell/error.h"
#include "shell/globals.h"
#include "shell/qpro.h"
#include "shell/settings.h"
#include "shell/translation.h"

#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QPushButton>

namespace {

// The caution every user reads before the first break.
const char *const Instructions = QT_TRANSLATE_NOOP(
    "frmSplash",
    "To get the most out of each of these stretches, please read the instructions carefully before you "
    "begin. As with all exercise programs, if you have a pre-existing medical condition, suffer from any "
    "physical or stress-related disorders or conditions, present or past, or are under the care of a "
    "physician or physical therapist, please check with them before trying these stretches.");

constexpr int PanelWidth = 4335;
constexpr int AddressWidth = 4095;
// Shared by both panels: label i takes entry i % 5, so labels 2 and 7 both stand at 720.
constexpr int AddressTops[5] = {180, 420, 720, 1020, 1260};

SpinButton *spin(QWidget *parent, const QString &name, QRect where)
{
    SpinButton *s = MakeSpin(parent, name, where, 15);
    s->setBevelWidth(2);
    return s;
}

} // namespace

frmSplash::frmSplash(const Services &services, QWidget *parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      m_services(services)
{
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(APP_TITLE);
    SetBorderStyle(this, BorderStyle::FixedDouble);
    setFixedSize(Twips(9000), Twips(6330));
    PaintFormGrey(this);

    Frame3D1 = new Frame3D(this);
    Frame3D1->setObjectName(QStringLiteral("Frame3D1"));
    Frame3D1->setGeometry(TwipsRect(120, 60, 8775, 3795));
    lblStretch = MakeLabel(Frame3D1, QStringLiteral("lblStretch"), APP_TITLE, TwipsRect(2520, 120, 3405, 615),
                           FormFont("Times New Roman", 30));
    lblStretch->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Label1 = MakeLabel(Frame3D1, QStringLiteral("Label1"), QStringLiteral("TM"),
                       TwipsRect(5940, 180, 375, 255), FormFont("Times New Roman", 9.75));
    Image1 = MakePicture(Frame3D1, QStringLiteral("Image1"), TwipsRect(6120, 240, 750, 795));
    Image1->setPixmap(LoadPicture(QStringLiteral(":/pictures/splash.png")));
    // The picture's box overlaps the mark's; the mark stays readable.
    Label1->raise();
    Label3 = MakeLabel(Frame3D1, QStringLiteral("Label3"), tr(Instructions), TwipsRect(120, 1320, 8535, 1035),
                       FormFont("Arial", 9.75));
    Label3->setWordWrap(true);
    Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    const QFont labelFont = FormFont("Arial", 12);
    // The indexes do not follow the reading order: 0 and 2 stand before and after the interval
    // field, 1 is the caption of the stretches field.
    Label4[0] = MakeLabel(
        Frame3D1, QStringLiteral("Label4_0"),
        tr("Next Break will occur in", "the start of a sentence ended by a number field and \"minutes.\""),
        TwipsRect(1860, 2640, 2505, 255), labelFont);
    txtInterval = MakeField(Frame3D1, QStringLiteral("txtInterval"), TwipsRect(4410, 2580, 612, 432));
    spinInterval = spin(Frame3D1, QStringLiteral("spinInterval"), TwipsRect(5100, 2460, 315, 555));
    Label4[2] =
        MakeLabel(Frame3D1, QStringLiteral("Label4_2"),
                  tr("minutes.", "after the number field of \"Next Break will occur in\"; any number"),
                  TwipsRect(5490, 2640, 945, 255), labelFont);
    Label4[1] = MakeLabel(Frame3D1, QStringLiteral("Label4_1"), tr("Number of stretches per break:"),
                          TwipsRect(1860, 3225, 3315, 285), labelFont);
    txtNumStretch = MakeField(Frame3D1, QStringLiteral("txtNumStretch"), TwipsRect(5220, 3180, 612, 432));
    spinNumStretch = spin(Frame3D1, QStringLiteral("spinNumStretch"), TwipsRect(5940, 3060, 315, 555));

    frLeft = new Frame3D(this);
    frLeft->setObjectName(QStringLiteral("frLeft"));
    frLeft->setGeometry(TwipsRect(120, 3900, PanelWidth, 1635));
    frRight = new Frame3D(this);
    frRight->setObjectName(QStringLiteral("frRight"));
    frRight->setGeometry(TwipsRect(4560, 3900, PanelWidth, 1635));
    // Under the address lines, which are transparent.
    imgLeft = MakePicture(frLeft, QStringLiteral("imgLeft"), TwipsRect(180, 420, 840, 870));
    imgRight = MakePicture(frRight, QStringLiteral("imgRight"), TwipsRect(3360, 420, 840, 870));
    imgLeft->hide();
    imgRight->hide();
    for (int i = 0; i < 10; ++i) {
        QWidget *frame = i < 5 ? frLeft : frRight;
        const int line = i % 5;
        lblAddress[i] = MakeLabel(frame, QStringLiteral("lblAddress_%1").arg(i), QString(),
                                  TwipsRect(120, AddressTops[line], AddressWidth, line < 3 ? 285 : 240),
                                  FormFont("Arial", line < 3 ? 12 : 9.75));
        lblAddress[i]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }

    cmdStretch = MakeNonDefaultButton(this, QStringLiteral("cmdStretch"), tr("&Stretch Now"),
                                      TwipsRect(4560, 5700, 1635, 495));
    cmdOK = MakeNonDefaultButton(this, QStringLiteral("cmdOK"), tr("&Wait to Stretch"),
                                 TwipsRect(2820, 5700, 1635, 495));
    // Enter is meant for waiting, while Esc goes to cmdStretch through reject().
    cmdOK->setDefault(true);
    setTabOrder(cmdStretch, txtInterval);
    setTabOrder(txtInterval, txtNumStretch);
    setTabOrder(txtNumStretch, cmdOK);
    cmdStretch->setFocus();

    // In both handlers PromptChoice is set before done(), so the answer is in place by the time
    // the dialog has ended.
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        PromptChoice = StartChoice::Wait;
        done(QDialog::Accepted);
    });
    connect(cmdStretch, &QPushButton::clicked, this, [this] {
        PromptChoice = StartChoice::BeginNow;
        done(QDialog::Accepted);
    });
    ConnectSpin(spinInterval, txtInterval, IntervalSpinLimit);
    ConnectSpin(spinNumStretch, txtNumStretch, NumStretchSpinLimit);
    connect(txtInterval, &NumericField::change, this, [this] { fieldChanged(txtInterval); });
    connect(txtNumStretch, &NumericField::change, this, [this] { fieldChanged(txtNumStretch); });

    // Load
    m_loaded = true;
    // SplashLoaded is the global counterpart of m_loaded; Unload() clears the two together.
    SplashLoaded = true;
    CenterForm(this);
    if (!DebugMode)
        DialogLook(this);
    txtInterval->setText(QString::number(gSettings.Interval));
    txtNumStretch->setText(QString::number(gSettings.NumStretches));
    // The change handlers are already connected when the texts are set above, so the flag is
    // cleared after them. Otherwise filling the form could count as an edit and cause a save on
    // leaving.
    OptionsChanged = false;
    arrangePublisherPanel();
    // In another language the captions may need more room, and the form, grown, centres again.
    if (Translated()) {
        ArrangeForLanguage(this);
        CenterForm(this);
    }
}

frmSplash::~frmSplash()
{
    Unload();
}

// DataRecords 0 to 4 are the left panel's lines and 5 to 9 the right's. Record 0 decides whether
// there is a panel at all, and record 5 whether there are two or one wide one, so a text in
// records 6 to 9 shows only if record 5 has one too.
void frmSplash::arrangePublisherPanel()
{
    if (CSNULL(DataRecords[0])) {
        frLeft->hide();
        frRight->hide();
        return;
    }
    const QDir dir(ProgramDir);
    const QString left = dir.filePath(QStringLiteral("SPLASHL.DAT"));
    const QString right = dir.filePath(QStringLiteral("SPLASHR.DAT"));
    if (Exist(left))
        imgLeft->setPixmap(LoadPicture(left));
    // With two panels the pictures appear as a pair, and the right-hand file decides for both. A
    // left-hand picture on its own is shown only in the one-panel layout at the end.
    if (Exist(right)) {
        imgRight->setPixmap(LoadPicture(right));
        imgLeft->show();
        imgRight->show();
    }
    for (int i = 0; i < 5; ++i)
        lblAddress[i]->setText(Stripped(DataRecords[i]));
    if (!CSNULL(DataRecords[5])) {
        for (int i = 5; i < 10; ++i)
            lblAddress[i]->setText(Stripped(DataRecords[i]));
        return;
    }
    // No right-hand text: the left panel covers both places.
    frRight->hide();
    // 2 * 4335 + 120 is 8790 twips. Starting at 120 the panel ends at 8910, just beyond the hidden
    // right panel's edge at 8895 and inside the form's 9000. The labels grow to 8310 in the same
    // way, and their centred text moves to the middle of the wide panel.
    frLeft->resize(Twips(2 * PanelWidth + 120), frLeft->height());
    imgLeft->show();
    for (int i = 0; i < 5; ++i)
        lblAddress[i]->resize(Twips(2 * AddressWidth + 120), lblAddress[i]->height());
}

void frmSplash::bringToFront()
{
    raise();
    activateWindow();
    // A window manager may refuse an application its own activation request; the
    // desktop service asks as the user would.
    if (m_services.desktop)
        m_services.desktop->activate(winId());
}

// Runs on each change of either field: FieldCheck sees the field first, then the form is marked so
// that Unload() stores both numbers.
void frmSplash::fieldChanged(NumericField *field)
{
    FieldCheck(*field);
    OptionsChanged = true;
}

// Clicks the button instead of calling the base class, so Esc sets PromptChoice to BeginNow and
// ends the dialog as Accepted, just as the mouse would.
void frmSplash::reject()
{
    cmdStretch->click();
}

// The base class is left out on purpose: QDialog's closeEvent calls reject(), which here would
// mean stretching now. The result is Rejected and PromptChoice keeps the value it had.
void frmSplash::closeEvent(QCloseEvent *event)
{
    done(QDialog::Rejected);
    event->accept();
}

// The settings are stored before the base class ends the dialog, so whoever waits for the result
// already finds the new numbers in gSettings.
void frmSplash::done(int result)
{
    Unload();
    QDialog::done(result);
}

// Called from done() and again from the destructor; m_loaded is cleared before the work, so the
// second call returns at once.
void frmSplash::Unload()
{
    if (!m_loaded)
        return;
    m_loaded = false;
    SplashLoaded = false;
    if (!OptionsChanged)
        return;
    // gSettings takes the numbers before the save is tried. If SaveSettings throws, the user gets
    // the message and the new numbers still hold in memory.
    gSettings.Interval = FieldNumber(*txtInterval);
    gSettings.NumStretches = FieldNumber(*txtNumStretch);
    try {
        SaveSettings(gSettings);
    } catch (const KinetraError &e) {
        m_services.messages->show(e.text(), MessageIcon::Exclamation);
    }
}
