#!/usr/bin/env bash
# The statistics window: alone with --statistics --window on a log of the last weeks, its
# ranges chosen by access key, and again from the options dialog; the log stays as it was.
# Usage: statistics.sh BUILD_DIR SOURCE_DIR
# shellcheck source=lib.sh disable=SC2154  # window ids come from the wait functions
. "$(dirname "$0")/lib.sh"
e2e_begin statistics "$1" "$2"

# e2e_record DAYS_AGO SECONDS CODE: one 8-byte answer-log record, low byte first.
e2e_record() {
  local today day v
  today=$(( ($(date -u -d "$(date +%F)" +%s) - $(date -u -d 1979-12-31 +%s)) / 86400 ))
  day=$(( (today - $1) & 0xffff ))
  v=$2
  printf "$(printf '\\x%02x\\x%02x\\x%02x\\x%02x\\x%02x\\x%02x\\x%02x\\x%02x' \
    $((day & 255)) $((day >> 8)) $((v & 255)) $(((v >> 8) & 255)) $(((v >> 16) & 255)) $(((v >> 24) & 255)) \
    $(($3 & 255)) $((($3 >> 8) & 255)))"
}

{
  for ago in 0 1 2 4 5 6 9 12 13 20 27 45 80 200; do
    for n in $(seq $(( (ago * 7 + 3) % 5 + 1 ))); do
      e2e_record "$ago" $(( 8 * 3600 + n * 2400 + ago * 60 )) 1
    done
    e2e_record "$ago" $(( 15 * 3600 + ago * 30 )) $(( ago % 2 ? 3 : 4 ))
    [ $((ago % 3)) -eq 0 ] && e2e_record "$ago" $(( 17 * 3600 )) 6
    [ $((ago % 4)) -eq 1 ] && e2e_record "$ago" $(( 11 * 3600 )) 7
  done
} >"$E2E_LOG"
cp "$E2E_LOG" "$E2E_ROOT/log-before"

# e2e_wait_titled VAR TITLE SECONDS WHAT: waits for a visible window with exactly that title.
e2e_wait_titled() {
  local var=$1 end=$((SECONDS + $3)) id
  until id=$(xdotool search --onlyvisible --name "^$2\$" 2>/dev/null | head -n 1) && [ -n "$id" ]; do
    [ "$SECONDS" -lt "$end" ] || e2e_fail "expected $4 (a window titled '$2') within $3 s; visible windows: $(e2e_describe_windows)"
    kill -0 "$E2E_KINETRA" 2>/dev/null || e2e_fail "expected $4, but kinetra has ended"
    sleep 0.1
  done
  printf -v "$var" '%s' "$id"
}

e2e_start --statistics --window
e2e_wait_titled stats "Kinetra Statistics" 20 "the statistics window"
e2e_activate "$stats"
sleep 0.5 # the first paint after mapping
read -r w h <<<"$(e2e_size "$stats")"
e2e_expect_area_drawn "$stats" "0 0 $w $h" "the statistics window drawn"
e2e_shot last-30-days
for key in m:last-12-months e:everything 7:last-7-days; do
  e2e_key "alt+${key%%:*}"
  sleep 0.5 # the access key's click animation, then the paint
  e2e_shot "${key#*:}"
done
e2e_key Escape
e2e_wait_exit 10 "Escape in the statistics window"
cmp -s "$E2E_LOG" "$E2E_ROOT/log-before" || e2e_fail "expected the answer log unchanged by the statistics window"

# From the options dialog of a running Kinetra.
e2e_start
e2e_wait_window splash Kinetra "$E2E_SPLASH_SIZE" 20 "the start form"
e2e_activate "$splash"
e2e_key alt+s
e2e_wait_gone "$splash" 10 "the start form to close after alt+s (\"Stretch Now\")"
e2e_wait_window main Kinetra "$E2E_MAIN_SIZE" 10 "the main window with a session"
e2e_activate "$main"
e2e_key alt+o
e2e_wait_window options Options "$E2E_OPTIONS_SIZE" 10 "the options dialog after alt+o (\"Options\")"
e2e_shot options
e2e_key alt+i
e2e_wait_titled stats "Kinetra Statistics" 10 "the statistics window after alt+i (\"Statistics…\")"
sleep 0.5
e2e_shot from-options
e2e_key Escape
e2e_wait_gone "$stats" 10 "the statistics window to close after Escape"
e2e_visible_window Options "$E2E_OPTIONS_SIZE" >/dev/null || e2e_fail "expected the options dialog still open after the statistics window closed"
e2e_key Escape
e2e_wait_gone "$options" 10 "the options dialog to close after Escape"
e2e_exit_kinetra "$main"
# No prompt was answered: the log is as before with one record more, the start form's
# Stretch Now (code 8, its last two bytes).
before=$(stat -c %s "$E2E_ROOT/log-before")
[ "$(stat -c %s "$E2E_LOG")" -eq $((before + 8)) ] &&
  cmp -s -n "$before" "$E2E_LOG" "$E2E_ROOT/log-before" &&
  [ "$(tail -c 2 "$E2E_LOG" | od -An -tx1 | tr -d ' ')" = 0800 ] ||
  e2e_fail "expected the answer log as before and the one record of the start form's Stretch Now (code 8)"
e2e_pass
