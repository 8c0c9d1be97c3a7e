#!/usr/bin/env bash
# No swallowed keystrokes, in diagnostic mode (a prompt at every tick): while the user
# types into an xterm the due prompt waits for a pause in input, so that every key
# reaches the xterm; after the pause it comes. Needs the desktop's idle time (Xvfb's
# screen-saver extension).
# Usage: typing-prompt.sh BUILD_DIR SOURCE_DIR
# shellcheck source=lib.sh disable=SC2154  # window ids come from e2e_wait_window
. "$(dirname "$0")/lib.sh"
e2e_begin typing-prompt "$1" "$2"
command -v xterm >/dev/null || e2e_fail "xterm is not installed (scripts/install-deps.sh)"

typed=$E2E_ROOT/typed.txt
: >"$typed"
xterm -T Typing -geometry 60x10+40+40 -e sh -c "stty -icanon -echo; cat >'$typed'" 2>/dev/null &
e2e_track $!
e2e_until 10 "the xterm" sh -c 'xdotool search --onlyvisible --name "^Typing\$" >/dev/null 2>&1' ||
  e2e_fail "expected the xterm to appear within 10 s"
term=$(xdotool search --onlyvisible --name '^Typing$' | head -n 1)
e2e_activate "$term"
e2e_until 5 "the xterm active" e2e_is_active "$term" || e2e_fail "expected the xterm active"

e2e_start -STARTUP -QWM
e2e_wait_main_window main 20
e2e_until 10 "the main window minimised" e2e_is_minimised "$main" || e2e_fail "expected kinetra minimised"
# The minimise leaves the input focus to the window manager: the user clicks back into the xterm.
e2e_activate "$term"
e2e_until 5 "the xterm active" e2e_is_active "$term" || e2e_fail "expected the xterm active again"
# About 15 s of typing, a key every 150 ms, Enter among them: longer than two ticks.
text="the quick brown fox jumps over the lazy dog and then types on and on without a pause at all"
e2e_log "typing into the xterm"
xdotool type --delay 150 "$text"
xdotool key Return
e2e_log "typing ended"
[ -z "$(e2e_visible_window "Kinetra Control" "$E2E_CONTROL_SIZE")" ] ||
  e2e_fail "expected no prompt while the user typed, it is shown"
grep -q 'tmrpop: typing, prompt waits' "$E2E_ROOT/kinetra.stderr" ||
  e2e_fail "expected the due prompt to wait for the typing; standard error: $(tail -5 "$E2E_ROOT/kinetra.stderr")"
e2e_wait_window prompt "Kinetra Control" "$E2E_CONTROL_SIZE" 20 "the prompt after the pause in typing"
got=$(cat "$typed")
[ "$got" = "$text" ] || e2e_fail "expected every key typed to reach the xterm: '$text', it has '$got'"
e2e_key alt+5
e2e_wait_gone "$prompt" 10 "the prompt to close after \"Delay for 5 Minutes\" (alt+5)"
e2e_expect_log 4
e2e_pass
