#!/usr/bin/env bash
# The main window restored by the user while the break prompt is open (diagnostic mode:
# a prompt every 4 s, stretches of 5 s): the prompt stays in front and its answer
# decides. A delay puts the window back to waiting minimised; "Begin Stretch" plays the
# break, which paces, ends with "Finished!" and minimises the window.
# Usage: prompt-restore.sh BUILD_DIR SOURCE_DIR
# shellcheck source=lib.sh disable=SC2154,SC2016  # window ids come from e2e_wait_window; eval texts expand later
. "$(dirname "$0")/lib.sh"
e2e_begin prompt-restore "$1" "$2"

e2e_write_ini NumStretches=1
e2e_start_work_window
e2e_start -STARTUP -QWM
e2e_wait_main_window main 20
e2e_expect_minimised "$main"

# Restored from the taskbar (an activation of the minimised window) with the prompt open.
e2e_wait_window prompt "Kinetra Control" "$E2E_CONTROL_SIZE" 20 "the break prompt to appear by itself"
e2e_activate "$main"
e2e_expect_normal "$main"
e2e_until 5 "the prompt active" e2e_is_active "$prompt" ||
  e2e_fail "expected the prompt to stay in front and active after the restore, the active window is $(e2e_active_window)"
e2e_shot restored-under-prompt
e2e_key alt+1
e2e_wait_gone "$prompt" 10 "the prompt to close after \"Delay for 1 Minute\" (alt+1)"
e2e_expect_log 3
e2e_expect_minimised "$main"
e2e_shot delayed

# A second copy with the prompt open: the prompt comes to the front, and Begin starts the break.
e2e_wait_window prompt "Kinetra Control" "$E2E_CONTROL_SIZE" 20 "the break prompt to come again"
e2e_activate "$E2E_WORK"
e2e_run_second_copy
e2e_until 5 "the prompt active" e2e_is_active "$prompt" ||
  e2e_fail "expected the prompt in front and active after the second copy, the active window is $(e2e_active_window)"
e2e_activate "$main"
e2e_expect_normal "$main"
e2e_until 5 "the prompt active" e2e_is_active "$prompt" ||
  e2e_fail "expected the prompt to stay in front and active after the restore, the active window is $(e2e_active_window)"
e2e_key alt+b
e2e_wait_gone "$prompt" 10 "the prompt to close after \"Begin Stretch\" (alt+b)"
e2e_expect_log 3,1
e2e_expect_normal "$main"
e2e_expect_area_changes "$main" "$E2E_PLAYER_AREA" 10 "the break's animation to play"
e2e_shot session

# The break paces: one stretch of 5 s and the wait for its loop's end point (up to the 60 s
# of a showing time), then the notice, and the window waits minimised.
e2e_wait_window notice Kinetra "$E2E_DONE_SIZE" 75 "the \"Finished!\" notice after the one stretch of the break"
e2e_shot finished
e2e_wait_gone "$notice" 10 "the \"Finished!\" notice to close by itself"
e2e_expect_minimised "$main"
e2e_shot waiting-again

e2e_wait_window prompt "Kinetra Control" "$E2E_CONTROL_SIZE" 20 "the next break prompt"
e2e_key alt+c
e2e_wait_gone "$prompt" 10 "the prompt to close after \"Cancel this Stretch\" (alt+c)"
e2e_expect_log 3,1,6
e2e_expect_minimised "$main"
e2e_activate "$main"
e2e_expect_normal "$main"
e2e_exit_kinetra "$main"
e2e_expect_no_temp_files
e2e_pass
