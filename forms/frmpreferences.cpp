/*
 * Builds the preferences dialog in code and lets the user edit the values held in gDesktop. The
 * constructor copies them into the controls; shown gathers the controls into a fresh
 * DesktopSettings, and OK saves that only when it differs from gDesktop, so no record of edits is
 * kept. The minute fields pass through the same clamp when the user leaves them and when OK
 * gathers them, so the number displayed is the one stored. Cancel closes without gathering
 * anything.
 */
#include "forms/frmpreferences.h"

#include "controls/numericfield.h"
#include "controls/spinbutton.h"
#include "controls/twips.h"
#include "controls/windowroutines.h"
#include "forms/fieldrules.h"
#include "forms/formparts.h"
#include "shell/desktopsettings.h"
#include "shell/error.h"
#include "shell/globals.h"
#include "shell/translation.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

namespace {
QCheckBox *check(QWidget *parent, const QString &name, const QString &caption, QRect where)
{
    auto *c = new QCheckBox(caption, parent);
    c->setObjectName(name);
    c->setGeometry(where);
    c->setFont(FormFont("Arial", 9.75));
    return c;
}

// The field must exist before its caption, since it becomes the label's buddy: Alt with the
// underlined letter of the caption then moves the focus to the field.
QLabel *caption(QWidget *parent, const QString &name, const QString &text, QRect where, QWidget *buddy)
{
    QLabel *l = MakeLabel(parent, name, text, where, FormFont("Arial", 9.75));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setBuddy(buddy);
    return l;
}

// Keeps the minutes between 1 and DesktopMinutesLimit, so a 0 in the field counts as 1. The
// explicit int16_t gives std::clamp one type for all its arguments; with the plain literal 1, an
// int, it could not be deduced.
int16_t minutesOf(const NumericField &field)
{
    return std::clamp<int16_t>(FieldNumber(field), 1, DesktopMinutesLimit);
}

// The notice's choices; a value of the settings file not among them is added in its place,
// so that OK keeps it.
void fillNoticeChoices(QComboBox &box, int16_t seconds)
{
    // In seconds, with 0 for no notice. A stored 20 makes the list 0, 10, 20, 30, 60 and the box
    // opens at index 2; a stored 30 adds nothing.
    QList<int16_t> choices{0, 10, 30, 60};
    if (!choices.contains(seconds)) {
        choices << seconds;
        std::sort(choices.begin(), choices.end());
    }
    // The context is spelled out because tr() of the class is not at hand in a free function. With
    // a translation, %Ln selects the plural form for the number; without one, Qt would just insert
    // the number and give "1 seconds", so the English singular is chosen by hand. The number
    // itself is kept as item data, which makes reading it back independent of the language.
    for (const int16_t choice : std::as_const(choices))
        box.addItem(choice == 0
                        ? QCoreApplication::translate("frmPreferences", "Off", "no notice before a break")
                    : Translated() ? QCoreApplication::translate("frmPreferences", "%Ln seconds",
                                                                 "notice before a break", choice)
                    : choice == 1  ? QStringLiteral("1 second")
                                   : QStringLiteral("%1 seconds").arg(choice),
                    int(choice));
    // An item is found in every case, as seconds was either among the choices or has been added.
    // The search uses int because the data was stored as int.
    box.setCurrentIndex(box.findData(int(seconds)));
}

// A field left shows the minutes OK would store.
void showMinutes(NumericField &field)
{
    // Setting a QLineEdit's text moves the cursor and drops the undo history even when the text is
    // the same, so a field that is already right is left alone.
    const QString minutes = QString::number(minutesOf(field));
    if (field.text() != minutes)
        field.setText(minutes);
}
} // namespace

frmPreferences::frmPreferences(const Services &services, QWidget *parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      m_services(services)
{
    setObjectName(QStringLiteral("frmPreferences"));
    setWindowTitle(tr("Preferences"));
    SetBorderStyle(this, BorderStyle::FixedDouble);
    setFixedSize(Twips(7200), Twips(3555));
    PaintFormGrey(this);

    chkNaturalBreaks =
        check(this, QStringLiteral("chkNaturalBreaks"), tr("&Count time away from the computer as a break"),
              TwipsRect(180, 180, 5100, 315));
    lblIdleUnavailable = MakeLabel(this, QStringLiteral("lblIdleUnavailable"), QString(),
                                   TwipsRect(480, 480, 4800, 255), FormFont("Arial", 8.25));
    lblIdleUnavailable->setWordWrap(true);
    txtNaturalBreakMinutes =
        MakeField(this, QStringLiteral("txtNaturalBreakMinutes"), TwipsRect(3840, 780, 612, 432));
    spinNaturalBreakMinutes =
        MakeSpin(this, QStringLiteral("spinNaturalBreakMinutes"), TwipsRect(4560, 720, 285, 495), 20);
    lblNaturalBreakMinutes =
        caption(this, QStringLiteral("lblNaturalBreakMinutes"), tr("Minutes &away that count:"),
                TwipsRect(480, 885, 3255, 225), txtNaturalBreakMinutes);

    chkDoNotDisturb = check(this, QStringLiteral("chkDoNotDisturb"),
                            tr("&Hold the prompt back while I am busy"), TwipsRect(180, 1440, 5100, 315));
    txtDoNotDisturbMaxMinutes =
        MakeField(this, QStringLiteral("txtDoNotDisturbMaxMinutes"), TwipsRect(3840, 1860, 612, 432));
    spinDoNotDisturbMaxMinutes =
        MakeSpin(this, QStringLiteral("spinDoNotDisturbMaxMinutes"), TwipsRect(4560, 1800, 285, 495), 20);
    lblDoNotDisturbMaxMinutes =
        caption(this, QStringLiteral("lblDoNotDisturbMaxMinutes"), tr("For at &most (minutes):"),
                TwipsRect(480, 1965, 3255, 225), txtDoNotDisturbMaxMinutes);

    chkNoPromptAtWake =
        check(this, QStringLiteral("chkNoPromptAtWake"),
              tr("&No prompt at wake-up: a suspend counts as a break"), TwipsRect(180, 2520, 5100, 315));
    cboNoticeBeforeBreak = new QComboBox(this);
    cboNoticeBeforeBreak->setObjectName(QStringLiteral("cboNoticeBeforeBreak"));
    cboNoticeBeforeBreak->setGeometry(TwipsRect(3840, 3000, 1710, 375));
    cboNoticeBeforeBreak->setFont(FormFont("Arial", 9.75));
    lblNoticeBeforeBreak =
        caption(this, QStringLiteral("lblNoticeBeforeBreak"), tr("Notice &before a break:"),
                TwipsRect(180, 3075, 3555, 225), cboNoticeBeforeBreak);

    cmdOK = MakeNonDefaultButton(this, QStringLiteral("cmdOK"), tr("OK"), TwipsRect(5640, 180, 1365, 495));
    cmdOK->setDefault(true);
    cmdCancel = MakeNonDefaultButton(this, QStringLiteral("cmdCancel"), tr("Cancel"),
                                     TwipsRect(5640, 780, 1365, 495));

    // Without these calls Tab would follow the order of creation. The chain starts at the box that
    // gets the focus at the end of the constructor; a control put into it needs a link before and
    // after.
    setTabOrder(chkNaturalBreaks, txtNaturalBreakMinutes);
    setTabOrder(txtNaturalBreakMinutes, chkDoNotDisturb);
    setTabOrder(chkDoNotDisturb, txtDoNotDisturbMaxMinutes);
    setTabOrder(txtDoNotDisturbMaxMinutes, chkNoPromptAtWake);
    setTabOrder(chkNoPromptAtWake, cboNoticeBeforeBreak);
    setTabOrder(cboNoticeBeforeBreak, cmdOK);
    setTabOrder(cmdOK, cmdCancel);

    connect(cmdOK, &QPushButton::clicked, this, &frmPreferences::OK);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    ConnectSpin(spinNaturalBreakMinutes, txtNaturalBreakMinutes, DesktopMinutesLimit);
    ConnectSpin(spinDoNotDisturbMaxMinutes, txtDoNotDisturbMaxMinutes, DesktopMinutesLimit);
    // FieldCheck runs on each change, but the clamp waits until the field is left or Enter is
    // pressed, so a number half typed or just emptied is not replaced under the user's hands. The
    // lambdas copy the pointer, as the loop variable is gone by the time they run.
    for (NumericField *field : {txtNaturalBreakMinutes, txtDoNotDisturbMaxMinutes}) {
        connect(field, &NumericField::change, this, [field] { FieldCheck(*field); });
        connect(field, &QLineEdit::editingFinished, this, [field] { showMinutes(*field); });
    }

    // The reason stands beside the box, which the user may still tick: the setting
    // takes effect wherever the desktop can tell.
    const QString reason = !m_services.idle ? tr("no idle source") : m_services.idle->unavailableReason();
    // A missing idle service and one that gives a reason are treated alike. An empty reason means
    // the time away can be told, and the label then stays empty and hidden.
    lblIdleUnavailable->setText(
        reason.isEmpty() ? QString()
                         : tr("Unavailable here: %1", "why the time away cannot be told").arg(reason));
    lblIdleUnavailable->setVisible(!reason.isEmpty());

    chkNaturalBreaks->setChecked(gDesktop.NaturalBreaks);
    txtNaturalBreakMinutes->setText(QString::number(gDesktop.NaturalBreakMinutes));
    chkDoNotDisturb->setChecked(gDesktop.DoNotDisturb);
    txtDoNotDisturbMaxMinutes->setText(QString::number(gDesktop.DoNotDisturbMaxMinutes));
    chkNoPromptAtWake->setChecked(gDesktop.NoPromptAtWake);
    fillNoticeChoices(*cboNoticeBeforeBreak, gDesktop.NoticeBeforeBreakSeconds);

    // Comes after the captions and the notice choices have their texts, so the arranging sees the
    // contents the user will see.
    ArrangeForLanguage(this);
    CenterForm(this);
    if (!DebugMode)
        DialogLook(this);
    chkNaturalBreaks->setFocus();
}

// Reads the controls without changing them or gDesktop. A setting added to DesktopSettings must be
// copied here too, or OK would save it at its default.
DesktopSettings frmPreferences::shown() const
{
    DesktopSettings s;
    s.NaturalBreaks = chkNaturalBreaks->isChecked();
    // Clamped here as well, since the field may not have been left yet. A stored 0 thus comes back
    // as 1 and differs from gDesktop, so OK saves even if the user touched nothing.
    s.NaturalBreakMinutes = minutesOf(*txtNaturalBreakMinutes);
    s.DoNotDisturb = chkDoNotDisturb->isChecked();
    s.DoNotDisturbMaxMinutes = minutesOf(*txtDoNotDisturbMaxMinutes);
    s.NoPromptAtWake = chkNoPromptAtWake->isChecked();
    // The data was made from int16_t values, so the narrowing loses nothing.
    s.NoticeBeforeBreakSeconds = static_cast<int16_t>(cboNoticeBeforeBreak->currentData().toInt());
    return s;
}

// A failed save is reported if there is a message service, and the dialog closes either way; the
// user has to open it again to retry.
void frmPreferences::OK()
{
    const DesktopSettings settings = shown();
    if (!(settings == gDesktop)) {
        try {
            SaveDesktopSettings(settings);
        } catch (const KinetraError &e) {
            if (m_services.messages)
                m_services.messages->show(e.text(), MessageIcon::Exclamation);
        }
    }
    accept();
}
