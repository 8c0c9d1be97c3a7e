#!/usr/bin/env bash
# "Options" in a session: a changed interval and OK saves it; a change and Cancel does not.
# Usage: options.sh BUILD_DIR SOURCE_DIR
# shellcheck source=lib.sh disable=SC2154,SC2016  # window ids come from e2e_wait_window; eval texts expand later
. "$(dirname "$0")/lib.sh"
e2e_begin options "$1" "$2"

e2e_start
e2e_wait_window splash Kinetra "$E2E_SPLASH_SIZE" 20 "the start form"
e2e_activate "$splash"
e2e_key alt+s
e2e_wait_gone "$splash" 10 "the start form to close after alt+s (\"Stretch Now\")"
e2e_wait_window main Kinetra "$E2E_MAIN_SIZE" 10 "the main window with a session"
e2e_shot session
e2e_activate "$main"

e2e_key alt+o
e2e_wait_window options Options "$E2E_OPTIONS_SIZE" 10 "the options dialog after alt+o (\"Options\")"
e2e_shot options
# The focus opens on the minutes between breaks.
e2e_key ctrl+a
e2e_type 20
e2e_shot options-changed
e2e_key Return
e2e_wait_gone "$options" 10 "the options dialog to close after Return (OK)"
e2e_expect_ini Interval 20
# A stretch that ends meanwhile saves CurrentStretch; everything else must stay.
before=$(grep -v '^CurrentStretch=' "$E2E_INI")
e2e_expect_area_changes "$main" "$E2E_PLAYER_AREA" 10 "the animation to play again after the options dialog"

e2e_activate "$main"
e2e_key alt+o
e2e_wait_window options Options "$E2E_OPTIONS_SIZE" 10 "the options dialog again"
e2e_key ctrl+a
e2e_type 55
e2e_key Tab ctrl+a
e2e_type 7
e2e_shot options-cancelled
e2e_key Escape
e2e_wait_gone "$options" 10 "the options dialog to close after Escape (Cancel)"
[ "$(grep -v '^CurrentStretch=' "$E2E_INI")" = "$before" ] ||
  e2e_fail "expected the settings file unchanged after Cancel; before: $(echo "$before" | tr '\n' ' ') after: $(tr '\n' ' ' <"$E2E_INI")"
e2e_expect_ini Interval 20

e2e_exit_kinetra "$main"
e2e_expect_ini Interval 20
e2e_expect_no_temp_files
e2e_pass
