#!/usr/bin/env bash
# A start by hand: the start form takes 45 minutes and 2 stretches, "Wait to Stretch"
# leaves the main window minimised and the settings saved; the user restores it (a session),
# minimises it through the window manager, restores it again and quits.
# Usage: start-wait.sh BUILD_DIR SOURCE_DIR
# shellcheck source=lib.sh disable=SC2154,SC2016  # window ids come from e2e_wait_window; eval texts expand later
. "$(dirname "$0")/lib.sh"
e2e_begin start-wait "$1" "$2"

e2e_start
e2e_wait_window splash Kinetra "$E2E_SPLASH_SIZE" 20 "the start form"
e2e_shot start-form
e2e_activate "$splash"

# The focus opens on "Stretch Now"; Tab reaches the minutes, then the stretches.
e2e_key Tab ctrl+a
e2e_type 45
e2e_key Tab ctrl+a
e2e_type 2
e2e_shot start-form-filled
e2e_key Return
e2e_wait_gone "$splash" 10 "the start form to close after Return (\"Wait to Stretch\")"

e2e_wait_main_window main 10
e2e_expect_minimised "$main"
# No tray on this desktop: the minimised window's title tells the next break.
e2e_expect_title "$main" '^Kinetra – next stretch at [0-9]{2}:[0-9]{2}$' "the next break in the minimised window's title"
e2e_shot minimised
e2e_expect_ini Interval 45
e2e_expect_ini NumStretches 2

# Restoring the window starts a session; the window manager's minimise ends it.
e2e_activate "$main"
e2e_expect_normal "$main"
e2e_expect_title "$main" '^Kinetra$' "the window's own caption once restored"
e2e_expect_area_changes "$main" "$E2E_PLAYER_AREA" 10 "a session's animation after restoring the window"
e2e_expect_centred "$main" "the main window, first shown minimised,"
e2e_shot restored
xdotool windowminimize --sync "$main" || e2e_fail "the window manager could not minimise the main window"
e2e_expect_minimised "$main"
e2e_shot minimised-by-user

# Restored again, then "Exit Kinetra".
e2e_activate "$main"
e2e_expect_normal "$main"
e2e_exit_kinetra "$main"
e2e_expect_no_temp_files
e2e_expect_ini Interval 45
e2e_pass
