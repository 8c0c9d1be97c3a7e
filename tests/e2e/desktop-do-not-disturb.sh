#!/usr/bin/env bash
# The desktop's own do-not-disturb, in diagnostic mode (a prompt at every tick): a
# notification service on a private session bus says Inhibited, and the due prompt is
# held back, each tick telling why; the question goes to the bus from a thread of the
# program's own, begun a tick ahead. Do-not-disturb switched off, the prompt comes; the
# program then ends cleanly on SIGTERM, its questions' thread with it.
# Usage: desktop-do-not-disturb.sh BUILD_DIR SOURCE_DIR NOTIFYSERVICE
# shellcheck source=lib.sh disable=SC2154  # window ids come from e2e_wait_window
. "$(dirname "$0")/lib.sh"
e2e_begin desktop-do-not-disturb "$1" "$2"
service=$3
command -v dbus-daemon >/dev/null || e2e_fail "dbus-daemon is not installed (scripts/install-deps.sh)"
[ -x "$service" ] || e2e_fail "no notification service at $service (build first)"

# The session bus of this run.
busdir=$E2E_RUNTIME/bus
mkdir -p "$busdir"
coproc BUS { exec dbus-daemon --session --nofork --print-address=1 --address="unix:dir=$busdir" 2>"$E2E_ROOT/bus.log"; }
e2e_track "$BUS_PID"
read -r -t 20 address <&"${BUS[0]}" || e2e_fail "dbus-daemon did not report its address"
export DBUS_SESSION_BUS_ADDRESS=$address
e2e_log "session bus $address"

inhibited=$E2E_ROOT/inhibited
touch "$inhibited"
"$service" "$inhibited" >"$E2E_ROOT/service.out" 2>&1 &
e2e_track $!
e2e_until 10 "the notification service" grep -q '^ready$' "$E2E_ROOT/service.out" ||
  e2e_fail "expected the notification service on the bus; it wrote: $(cat "$E2E_ROOT/service.out")"

e2e_start -STARTUP -QWM
e2e_wait_main_window main 20
e2e_expect_held "do not disturb" 3 40
e2e_expect_log ""
e2e_shot held-by-do-not-disturb

rm "$inhibited"
held=$(e2e_held_ticks "do not disturb")
e2e_until 20 "the prompt" e2e_prompt_shown ||
  e2e_fail "expected the prompt once do-not-disturb was off; visible windows: $(e2e_describe_windows)"
# The answer begun at the tick before may still say busy: one more held tick at most.
[ "$(e2e_held_ticks "do not disturb")" -le $((held + 1)) ] || e2e_fail "expected the wait to end with do-not-disturb"
prompt=$(e2e_visible_window "Kinetra Control" "$E2E_CONTROL_SIZE")
e2e_shot prompt
sleep 1.2 # the prompt takes keys once its first second is over
e2e_key alt+5
e2e_wait_gone "$prompt" 10 "the prompt to close after \"Delay for 5 Minutes\" (alt+5)"
e2e_expect_log 4

e2e_log "SIGTERM to kinetra"
kill -s TERM "$E2E_KINETRA"
e2e_wait_exit 10 "SIGTERM while waiting"
e2e_pass
