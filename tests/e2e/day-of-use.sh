#!/usr/bin/env bash
# A day of use in diagnostic mode (prompts every 4 s, stretches of 5 s), started by hand:
# start form, wait, a prompt delayed by a minute, a prompt begun, a whole break with Next,
# Previous and a change of options, "Finished!", minimised, then a second copy brings the
# first back with a session, and the user quits. Afterwards the settings file, the answer
# log, the temporary directory and the process list are checked.
# Usage: day-of-use.sh BUILD_DIR SOURCE_DIR
# shellcheck source=lib.sh disable=SC2154,SC2016  # window ids come from e2e_wait_window; eval texts expand later
. "$(dirname "$0")/lib.sh"
e2e_begin day-of-use "$1" "$2"

e2e_start -QWM
e2e_wait_window splash Kinetra "$E2E_SPLASH_SIZE" 20 "the start form"
e2e_expect_centred "$splash" "the start form"
e2e_shot start-form
e2e_activate "$splash"
e2e_key Tab ctrl+a
e2e_type 45
e2e_key Tab ctrl+a
e2e_type 2
e2e_key Return
e2e_wait_gone "$splash" 10 "the start form to close after Return (\"Wait to Stretch\")"
e2e_wait_main_window main 10
e2e_expect_minimised "$main"
e2e_expect_ini Interval 45
e2e_expect_ini NumStretches 2
e2e_shot waiting

e2e_wait_window prompt "Kinetra Control" "$E2E_CONTROL_SIZE" 20 "the break prompt"
e2e_until 5 "the prompt active" e2e_is_active "$prompt" ||
  e2e_fail "expected the break prompt active, the active window is $(e2e_active_window)"
e2e_expect_centred "$prompt" "the break prompt"
e2e_shot prompt
e2e_key alt+1
e2e_wait_gone "$prompt" 10 "the prompt to close after \"Delay for 1 Minute\" (alt+1)"
e2e_expect_log 3
e2e_expect_minimised "$main"

e2e_wait_window prompt "Kinetra Control" "$E2E_CONTROL_SIZE" 20 "the break prompt again"
e2e_until 5 "the prompt active" e2e_is_active "$prompt" ||
  e2e_fail "expected the break prompt active, the active window is $(e2e_active_window)"
e2e_shot prompt-again
e2e_key alt+b
e2e_wait_gone "$prompt" 10 "the prompt to close after \"Begin Stretch\" (alt+b)"
e2e_expect_log 3,1
e2e_expect_normal "$main"
e2e_expect_area_changes "$main" "$E2E_PLAYER_AREA" 10 "the break's animation to play"
e2e_shot break
first=$(e2e_ini_value CurrentStretch)

# Each step starts the stretch's timing over, so the break lasts while the user acts.
e2e_activate "$main"
e2e_key alt+n
e2e_until 10 "CurrentStretch to change" eval '[ "$(e2e_ini_value CurrentStretch)" != "$first" ]' ||
  e2e_fail "expected CurrentStretch to change from $first after \"Next Stretch >>\" (alt+n)"
e2e_shot next-stretch
e2e_key alt+p
e2e_until 10 "CurrentStretch to go back" eval '[ "$(e2e_ini_value CurrentStretch)" = "$first" ]' ||
  e2e_fail "expected CurrentStretch back at $first after \"<< Previous Stretch\" (alt+p), it is $(e2e_ini_value CurrentStretch)"
e2e_shot previous-stretch

e2e_key alt+o
e2e_wait_window options Options "$E2E_OPTIONS_SIZE" 10 "the options dialog after alt+o"
e2e_expect_centred "$options" "the options dialog"
e2e_key ctrl+a
e2e_type 20
# Minutes, stretches, then the sound between stretches, which the space bar switches off.
e2e_key Tab Tab space
e2e_shot options
e2e_key Return
e2e_wait_gone "$options" 10 "the options dialog to close after Return (OK)"
e2e_expect_ini Interval 20
e2e_expect_ini Sound No

# Next and Previous counted two stretches of the two; the current one's time ends the break,
# at its loop's end point (up to the 60 s of a showing time).
e2e_wait_window notice Kinetra "$E2E_DONE_SIZE" 80 "the \"Finished!\" notice at the end of the break"
e2e_expect_centred "$notice" "the \"Finished!\" notice"
e2e_shot finished
e2e_wait_gone "$notice" 10 "the \"Finished!\" notice to close by itself"
e2e_expect_minimised "$main"
e2e_expect_log 3,1
e2e_shot minimised-again

# Before the next prompt (4 s in diagnostic mode), another copy is started.
e2e_run_second_copy
[ -z "$(e2e_visible_window "Kinetra Control" "$E2E_CONTROL_SIZE")" ] ||
  e2e_fail "expected the second copy to bring the main window back before the next prompt, but a prompt is open"
e2e_expect_normal "$main"
e2e_expect_area_changes "$main" "$E2E_PLAYER_AREA" 10 "a session brought back by the second copy"
e2e_shot brought-back
e2e_exit_kinetra "$main"

# What a day leaves behind.
keys=$(awk '/^\[/ { s = ($0 ~ /^\[Setup\]/); next } s && /=/ { sub(/=.*/, ""); print }' "$E2E_INI" | sort | paste -sd' ' -)
[ "$keys" = "CurrentStretch Interval NumStretches Sound Warning WarningSound" ] ||
  e2e_fail "expected exactly the six keys of [Setup] in the settings file, found: $keys"
[ "$(grep -c '^\[' "$E2E_INI")" -eq 1 ] || e2e_fail "expected one section in the settings file: $(tr '\n' ' ' <"$E2E_INI")"
e2e_expect_ini Interval 20
e2e_expect_ini NumStretches 2
e2e_expect_ini Sound No
e2e_expect_ini Warning No
e2e_expect_ini WarningSound Yes
current=$(e2e_ini_value CurrentStretch)
if ! [[ "$current" =~ ^[0-9]+$ ]] || [ "$current" -lt 1 ] || [ "$current" -gt 20 ]; then
  e2e_fail "expected CurrentStretch to be an exercise number from 1 to 20, found '$current'"
fi
# The session the second copy brought back began by restoring the window: code 9.
e2e_expect_log 3,1,9
e2e_expect_no_temp_files
kill -0 "$E2E_KINETRA" 2>/dev/null && e2e_fail "expected the program to have ended"
e2e_pass
