#!/usr/bin/env bash
# Natural breaks on the X server's own idle time: with no input sent at all, the
# screen-saver extension's idle time passes the minute the settings give, and the
# schedule holds its prompts back; a mouse move brings the user back, and the wait
# starts anew without a record in the log. Diagnostic mode, so prompts come at once.
# Usage: natural-break.sh BUILD_DIR SOURCE_DIR
# shellcheck source=lib.sh disable=SC2154,SC2016  # window ids come from e2e_wait_window; eval texts expand later
. "$(dirname "$0")/lib.sh"
e2e_begin natural-break "$1" "$2"

e2e_write_ini NumStretches=1
printf '[Desktop]\nNaturalBreaks=Yes\nNaturalBreakMinutes=1\n' >>"$E2E_INI"
e2e_start -STARTUP -QWM
e2e_wait_main_window main 20
e2e_expect_minimised "$main"

# The first prompt comes while the display has been idle for less than a minute; it
# is left alone until its time-out (60 s), still with no input.
e2e_wait_window prompt "Kinetra Control" "$E2E_CONTROL_SIZE" 20 "the first break prompt"
e2e_shot first-prompt
e2e_wait_gone "$prompt" 75 "the unanswered prompt to time out"
e2e_expect_log 7

away() { grep -q 'the user is away, counted as a break' "$E2E_ROOT/kinetra.stderr"; }
e2e_until 20 "the schedule to count the user away" away ||
  e2e_fail "expected the user counted away after a minute without input; traces: $(tail -n 5 "$E2E_ROOT/kinetra.stderr")"
idle=$(grep -o 'the user is away, counted as a break; idle ms *[0-9]*' "$E2E_ROOT/kinetra.stderr" | grep -o '[0-9]*$' | head -n 1)
[ "${idle:-0}" -ge 60000 ] || e2e_fail "expected an idle time of at least 60000 ms from the X server, it said '${idle}'"
e2e_log "idle time from the X server: $idle ms"
[ -z "$(e2e_visible_window "Kinetra Control" "$E2E_CONTROL_SIZE")" ] ||
  e2e_fail "expected no prompt while the user is away"
e2e_shot away

# The user comes back: a new wait, which in diagnostic mode is due at once.
xdotool mousemove 200 200
back() { grep -q 'the user is back, a new wait' "$E2E_ROOT/kinetra.stderr"; }
e2e_until 20 "the schedule to see the user back" back || e2e_fail "expected the return seen after a mouse move"
e2e_wait_window prompt "Kinetra Control" "$E2E_CONTROL_SIZE" 20 "the prompt after the return"
# The time away is a break of its own, written at the return (code 10); no prompt record more.
e2e_expect_log 7,10
e2e_shot prompt-after-return
e2e_activate "$prompt"
e2e_key alt+b
e2e_wait_gone "$prompt" 10 "the prompt to close after \"Begin Stretch\" (alt+b)"
e2e_expect_log 7,10,1
e2e_expect_normal "$main"
e2e_exit_kinetra "$main"
e2e_pass
