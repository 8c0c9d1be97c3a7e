#!/usr/bin/env bash
# The X server goes away in the middle of a break (the display's session ended without
# a signal to the program): the program ends promptly instead of hanging or spinning,
# and leaves no temporary animation file and the settings file as it was.
# Usage: x-server-gone.sh BUILD_DIR SOURCE_DIR
# shellcheck source=lib.sh disable=SC2154  # window ids come from e2e_wait_window
. "$(dirname "$0")/lib.sh"
e2e_begin x-server-gone "$1" "$2"

e2e_write_ini Interval=30 NumStretches=3 Sound=No Warning=No WarningSound=No
e2e_start
e2e_wait_window splash Kinetra "$E2E_SPLASH_SIZE" 20 "the start form"
e2e_activate "$splash"
e2e_key alt+s
e2e_wait_gone "$splash" 10 "the start form to close after alt+s (\"Stretch Now\")"
e2e_wait_window main Kinetra "$E2E_MAIN_SIZE" 10 "the main window shown normally"
e2e_expect_area_changes "$main" "$E2E_PLAYER_AREA" 10 "the break's animation to play"
e2e_shot break
[ -n "$(find "$TMPDIR" -maxdepth 1 -name 'KNT*.tmp')" ] ||
  e2e_fail "expected the break's temporary animation file in TMPDIR"
cp "$E2E_INI" "$E2E_ROOT/ini-before"

# The display is the first process e2e_begin started.
xvfb=${E2E_PIDS[0]}
e2e_log "ending the X server (pid $xvfb)"
kill -s KILL "$xvfb"
wait "$xvfb" 2>/dev/null
unset DISPLAY
end=$((SECONDS + 10))
while kill -0 "$E2E_KINETRA" 2>/dev/null; do
  [ "$SECONDS" -lt "$end" ] || e2e_fail "expected kinetra to end within 10 s of the X server going away; it is still running ($(ps -o stat=,pcpu= -p "$E2E_KINETRA"))"
  sleep 0.1
done
status=0
wait "$E2E_KINETRA" || status=$?
e2e_log "kinetra ended with status $status"
# Qt's X11 platform ends the process itself when its connection breaks (status 1); a
# crash or an abort would be a signal's status.
[ "$status" -lt 128 ] || e2e_fail "expected kinetra to exit, it was ended by signal $((status - 128))"
grep -q 'X11 connection broke' "$E2E_ROOT/kinetra.stderr" ||
  e2e_fail "expected Qt's report of the broken X connection on standard error"
e2e_expect_no_temp_files
cmp -s "$E2E_ROOT/ini-before" "$E2E_INI" ||
  e2e_fail "expected the settings file unchanged; before: $(tr '\n' ' ' <"$E2E_ROOT/ini-before"), after: $(tr '\n' ' ' <"$E2E_INI")"
e2e_pass
