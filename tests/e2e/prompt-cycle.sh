#!/usr/bin/env bash
# The break cycle in diagnostic mode (a prompt every 4 s, stretches of 5 s): started
# minimised, the prompt comes by itself; a one-minute delay is logged with code 3; the
# next prompt begins a break of one stretch, which ends with "Finished!", minimises the
# window and gives the activation back to the window the user was working in.
# Usage: prompt-cycle.sh BUILD_DIR SOURCE_DIR
# shellcheck source=lib.sh disable=SC2154,SC2016  # window ids come from e2e_wait_window; eval texts expand later
. "$(dirname "$0")/lib.sh"
e2e_begin prompt-cycle "$1" "$2"

e2e_write_ini NumStretches=1
e2e_start_work_window
e2e_start -STARTUP -QWM
e2e_wait_main_window main 20
e2e_expect_minimised "$main"
[ -z "$(e2e_visible_window Kinetra "$E2E_SPLASH_SIZE")" ] || e2e_fail "expected no start form with -STARTUP, it is shown"
e2e_shot minimised

e2e_wait_window prompt "Kinetra Control" "$E2E_CONTROL_SIZE" 20 "the break prompt to appear by itself"
e2e_until 5 "the prompt active" e2e_is_active "$prompt" ||
  e2e_fail "expected the break prompt to come to the front and be active, the active window is $(e2e_active_window)"
e2e_expect_area_drawn "$prompt" "$E2E_BANNER_AREA" "the prompt's banner picture"
e2e_shot prompt
e2e_key alt+1
e2e_wait_gone "$prompt" 10 "the prompt to close after \"Delay for 1 Minute\" (alt+1)"
e2e_expect_log 3
e2e_expect_minimised "$main"

# In diagnostic mode the prompt comes again on the next tick.
e2e_until 5 "Work active again" e2e_is_active "$E2E_WORK" ||
  e2e_fail "expected the user's window active again after the delay, the active window is $(e2e_active_window)"
e2e_wait_window prompt "Kinetra Control" "$E2E_CONTROL_SIZE" 20 "the break prompt to come again"
e2e_shot prompt-again
e2e_until 5 "the prompt active" e2e_is_active "$prompt" ||
  e2e_fail "expected the break prompt active, the active window is $(e2e_active_window)"
# Enter chooses the focused button, "Begin Stretch".
e2e_key Return
e2e_wait_gone "$prompt" 10 "the prompt to close after Return (\"Begin Stretch\")"
e2e_expect_log 3,1
e2e_expect_normal "$main"
e2e_expect_area_changes "$main" "$E2E_PLAYER_AREA" 10 "the break's animation to play"
e2e_shot session

# One stretch of 5 s (plus the wait for the loop's end point: the animation plays its whole
# routine once, up to the 60 s of a showing time), then the notice.
e2e_wait_window notice Kinetra "$E2E_DONE_SIZE" 75 "the \"Finished!\" notice after the one stretch of the break"
e2e_shot finished
e2e_wait_gone "$notice" 10 "the \"Finished!\" notice to close by itself"
e2e_expect_minimised "$main"
e2e_until 3 "Work active after the break" e2e_is_active "$E2E_WORK" ||
  e2e_fail "expected the user's window 'Work' ($E2E_WORK) active again after the break, the active window is $(e2e_active_window)"
e2e_shot after-break

# The next prompt: begin, then leave the program from the session.
e2e_wait_window prompt "Kinetra Control" "$E2E_CONTROL_SIZE" 20 "the next break prompt"
e2e_key alt+b
e2e_wait_gone "$prompt" 10 "the prompt to close after \"Begin Stretch\" (alt+b)"
e2e_expect_normal "$main"
e2e_exit_kinetra "$main"
e2e_expect_log 3,1,1
e2e_expect_no_temp_files
e2e_pass
