/*
 * Opens the options and preferences dialogs modally, each under a hold on the cycle's break
 * prompt; options asked for while the cycle is not waiting minimised go to the cycle's own Options
 * instead.
 */
#include "app/windowcommands.h"
#include <QCoreApplication>

#include "cycle/breakcycle.h"
#include "forms/frmoptions.h"
#include "forms/frmpreferences.h"

namespace {
void ExecHoldingPrompt(BreakCycle &cycle, QDialog &dialog, const QString &name)
{
    // No prompt over the dialog: the schedule holds off until it is closed.
    const BreakSchedule::PromptHold hold = cycle.HoldPrompt(name);
    // Blocks until the dialog closes. The hold is a local object, so it must stay in this scope to
    // outlast the call.
    dialog.exec();
}
} // namespace

void OpenOptions(BreakCycle &cycle, const Services &services)
{
    if (!cycle.waitingMinimised()) {
        cycle.Options();
        return;
    }
    frmOptions dialog(services);
    ExecHoldingPrompt(
        cycle, dialog,
        QCoreApplication::translate("WindowCommands", "Options",
                                    "the window named in \"Break due: waiting until you close Options\""));
}

void OpenPreferences(BreakCycle &cycle, const Services &services)
{
    frmPreferences dialog(services);
    ExecHoldingPrompt(cycle, dialog,
                      QCoreApplication::translate(
                          "WindowCommands", "Preferences",
                          "the window named in \"Break due: waiting until you close Preferences\""));
}
