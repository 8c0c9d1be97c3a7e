#!/usr/bin/env bash
# The end of a desktop session in the middle of a break: SIGTERM (log-out, shutdown),
# SIGINT (Ctrl+C) and SIGHUP (the terminal gone) each end the real program at once with
# status 0, as "Exit Kinetra" does: no temporary animation file left, the settings file as
# it was. Then the same with the break prompt open, which runs a nested event loop, and a
# temporary file of an earlier, killed run is cleared away at the next start.
# Usage: session-end.sh BUILD_DIR SOURCE_DIR
# shellcheck source=lib.sh disable=SC2154  # window ids come from e2e_wait_window
. "$(dirname "$0")/lib.sh"
e2e_begin session-end "$1" "$2"

# A background job of a shell without job control starts with SIGINT ignored, which the
# program keeps; a terminal's Ctrl+C reaches a program that has it at its default.
start_with_default_signals() {
  env --default-signal=INT,HUP "$E2E_PROG/kinetra" "$@" 2>>"$E2E_ROOT/kinetra.stderr" &
  E2E_KINETRA=$!
  e2e_track "$E2E_KINETRA"
  e2e_log "started kinetra $* (pid $E2E_KINETRA)"
}

expect_ini_unchanged() {
  cmp -s "$1" "$E2E_INI" ||
    e2e_fail "expected the settings file unchanged by the end ($2); before: $(tr '\n' ' ' <"$1"), after: $(tr '\n' ' ' <"$E2E_INI" 2>/dev/null)"
}

e2e_write_ini Interval=30 NumStretches=3 Sound=No Warning=No WarningSound=No
for signal in TERM INT HUP; do
  start_with_default_signals
  e2e_wait_window splash Kinetra "$E2E_SPLASH_SIZE" 20 "the start form"
  e2e_activate "$splash"
  e2e_key alt+s
  e2e_wait_gone "$splash" 10 "the start form to close after alt+s (\"Stretch Now\")"
  e2e_wait_window main Kinetra "$E2E_MAIN_SIZE" 10 "the main window shown normally"
  e2e_expect_area_changes "$main" "$E2E_PLAYER_AREA" 10 "the break's animation to play"
  e2e_shot "break-before-$signal"
  [ -n "$(find "$TMPDIR" -maxdepth 1 -name 'KNT*.tmp')" ] ||
    e2e_fail "expected the break's temporary animation file in TMPDIR before SIG$signal"
  cp "$E2E_INI" "$E2E_ROOT/ini-before"

  e2e_log "SIG$signal to kinetra"
  kill -s "$signal" "$E2E_KINETRA"
  e2e_wait_exit 10 "SIG$signal in the middle of a break"
  e2e_expect_no_temp_files
  expect_ini_unchanged "$E2E_ROOT/ini-before" "SIG$signal"
  [ -z "$(e2e_describe_windows | grep -v '^none$')" ] ||
    e2e_fail "expected no window of kinetra left after SIG$signal: $(e2e_describe_windows)"
done
# Each break the start form's Stretch Now began has its record (code 8), and nothing more.
e2e_expect_log 8,8,8

# The prompt: waiting in diagnostic mode, a prompt comes every few seconds.
start_with_default_signals -QWM -STARTUP
e2e_wait_window prompt "Kinetra Control" "$E2E_CONTROL_SIZE" 20 "the break prompt"
e2e_shot prompt
cp "$E2E_INI" "$E2E_ROOT/ini-before"
e2e_log "SIGTERM to kinetra"
kill -s TERM "$E2E_KINETRA"
e2e_wait_exit 10 "SIGTERM with the break prompt open"
e2e_expect_no_temp_files
expect_ini_unchanged "$E2E_ROOT/ini-before" "SIGTERM with the prompt open"
# Nobody answered the prompt: nothing more is logged.
e2e_expect_log 8,8,8

# A run killed outright leaves its file; the next start clears it, and only it.
start_with_default_signals
e2e_wait_window splash Kinetra "$E2E_SPLASH_SIZE" 20 "the start form"
e2e_activate "$splash"
e2e_key alt+s
e2e_wait_gone "$splash" 10 "the start form to close after alt+s (\"Stretch Now\")"
e2e_wait_window main Kinetra "$E2E_MAIN_SIZE" 10 "the main window shown normally"
e2e_until 10 "the break's temporary file" eval '[ -n "$(find "$TMPDIR" -maxdepth 1 -name "KNT*.tmp")" ]' ||
  e2e_fail "expected the break's temporary animation file in TMPDIR"
left=$(find "$TMPDIR" -maxdepth 1 -name 'KNT*.tmp')
kill -s KILL "$E2E_KINETRA"
wait "$E2E_KINETRA" 2>/dev/null
[ -f "$left" ] || e2e_fail "expected the killed run's file $left to be left behind"
touch "$TMPDIR/KNTnotour.tmp.txt"
ln -s "$E2E_ROOT/ini-before" "$TMPDIR/KNTlink00.tmp"
start_with_default_signals -STARTUP
e2e_wait_main_window main 20
e2e_until 10 "the earlier run's file to go" eval '[ ! -e "$left" ]' ||
  e2e_fail "expected the start-up to remove the earlier run's temporary file $left"
[ -e "$TMPDIR/KNTnotour.tmp.txt" ] || e2e_fail "expected a file of another name form to stay"
[ -L "$TMPDIR/KNTlink00.tmp" ] || e2e_fail "expected a link in the name form to stay"
kill -s TERM "$E2E_KINETRA"
e2e_wait_exit 10 "SIGTERM while waiting"
e2e_pass
