#!/usr/bin/env bash
# Do not disturb and the prompt's first second, in diagnostic mode (a prompt at every
# tick): an xterm made fullscreen holds the due prompt back, each tick telling why; out
# of fullscreen the prompt comes. Keys pressed as it appears answer nothing.
# Usage: polite-breaks.sh BUILD_DIR SOURCE_DIR
# shellcheck source=lib.sh disable=SC2154  # window ids come from e2e_wait_window
. "$(dirname "$0")/lib.sh"
e2e_begin polite-breaks "$1" "$2"
for tool in xterm wmctrl; do
  command -v "$tool" >/dev/null || e2e_fail "$tool is not installed (scripts/install-deps.sh)"
done

typed=$E2E_ROOT/typed.txt
xterm -T Typing -geometry 60x10+40+40 -e sh -c "stty -icanon -echo; cat >'$typed'" 2>/dev/null &
e2e_track $!
e2e_until 10 "the xterm" sh -c 'xdotool search --onlyvisible --name "^Typing\$" >/dev/null 2>&1' ||
  e2e_fail "expected the xterm to appear within 10 s"
term=$(xdotool search --onlyvisible --name '^Typing$' | head -n 1)
e2e_activate "$term"
e2e_until 5 "the xterm active" e2e_is_active "$term" || e2e_fail "expected the xterm active"
wmctrl -i -r "$term" -b add,fullscreen
is_fullscreen() { xprop -id "$term" _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN; }
e2e_until 5 "the xterm fullscreen" is_fullscreen || e2e_fail "expected the xterm in the fullscreen state"

e2e_start -STARTUP -QWM
e2e_wait_main_window main 20
e2e_expect_held "fullscreen window" 3 30
e2e_expect_log ""
e2e_shot held-by-fullscreen

wmctrl -i -r "$term" -b remove,fullscreen
e2e_until 5 "the xterm out of fullscreen" eval '! is_fullscreen' || e2e_fail "expected the xterm out of fullscreen"
held=$(e2e_held_ticks "fullscreen window")
# Keys pressed as soon as the prompt shows are still for the xterm: none answers it.
e2e_until 20 "the prompt" e2e_prompt_shown || e2e_fail "expected the prompt once the xterm left fullscreen; visible windows: $(e2e_describe_windows)"
xdotool key --delay 40 Return space alt+b Return
prompt=$(e2e_visible_window "Kinetra Control" "$E2E_CONTROL_SIZE") ||
  e2e_fail "expected the prompt still open after keys in its first second"
[ "$(e2e_held_ticks "fullscreen window")" -le $((held + 1)) ] || e2e_fail "expected the wait to end with the fullscreen window"
e2e_shot prompt
sleep 1.2 # the prompt takes keys once its first second is over
e2e_key alt+5
e2e_wait_gone "$prompt" 10 "the prompt to close after \"Delay for 5 Minutes\" (alt+5)"
# One answer only: the keys of the first second answered nothing.
e2e_expect_log 4
e2e_pass
