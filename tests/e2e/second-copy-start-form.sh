#!/usr/bin/env bash
# A second copy started while the start form waits behind the user's window ends at
# once and brings the start form to the front with the focus; the start form then
# works as usual.
# Usage: second-copy-start-form.sh BUILD_DIR SOURCE_DIR
# shellcheck source=lib.sh disable=SC2154,SC2016  # window ids come from e2e_wait_window; eval texts expand later
. "$(dirname "$0")/lib.sh"
e2e_begin second-copy-start-form "$1" "$2"

e2e_start
e2e_wait_window splash Kinetra "$E2E_SPLASH_SIZE" 20 "the start form"
# The user goes on working: their window takes the focus over the start form.
e2e_start_work_window
e2e_shot work-over-start-form

e2e_run_second_copy
e2e_until 5 "the start form active" e2e_is_active "$splash" ||
  e2e_fail "expected the start form to come to the front and be active after the second copy, the active window is $(e2e_active_window) (Work is $E2E_WORK)"
e2e_until 5 "the focus in the start form" e2e_focus_in "$splash" ||
  e2e_fail "expected the keyboard focus in the start form, it is in $(xdotool getwindowfocus -f 2>/dev/null)"
[ -z "$(e2e_visible_window Kinetra "$E2E_MAIN_SIZE")" ] || e2e_fail "expected no main window yet, one is shown"
e2e_shot start-form-in-front

# Keys reach the start form: Return is "Wait to Stretch".
e2e_key Return
e2e_wait_gone "$splash" 10 "the start form to close after Return (\"Wait to Stretch\")"
e2e_wait_main_window main 10
e2e_expect_minimised "$main"
e2e_shot waiting

e2e_activate "$main"
e2e_expect_normal "$main"
e2e_exit_kinetra "$main"
e2e_expect_no_temp_files
e2e_pass
