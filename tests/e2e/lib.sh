# Shared functions of the end-to-end scenarios: a private X display with a window
# manager, a private copy of the program directory, and the few ways a user
# drives the program (keys, minimise, activation), with a screenshot per screen.
#
# A scenario script sources this file and calls e2e_begin NAME BUILD_DIR SOURCE_DIR
# first. Everything a run creates lives under one scratch directory; the
# screenshots end up in BUILD_DIR/e2e-screens/NAME/. The scratch directory is removed after a
# pass unless E2E_KEEP is set; after a failure it is kept and named.

# shellcheck disable=SC2034  # the sizes and areas are used by the scenarios
set -u

# Window sizes in pixels at 96 dpi (15 twips a pixel), client area.
E2E_MAIN_SIZE="533 381"
E2E_SPLASH_SIZE="600 422"
E2E_DONE_SIZE="350 174"
E2E_CONTROL_SIZE="414 194"
E2E_OPTIONS_SIZE="399 281"

E2E_PIDS=()
E2E_SHOT=0

e2e_log() { printf '[%s %s] %s\n' "$(date +%T)" "$E2E_NAME" "$*" >&2; }

# Ends the scenario with a failure message. Everything still running is cleaned up by the trap.
e2e_fail() {
  printf 'FAIL [%s]: %s\n' "$E2E_NAME" "$*" >&2
  [ -n "${DISPLAY:-}" ] && import -window root "$E2E_SCREENS/failure.png" 2>/dev/null
  local errors=${E2E_ROOT:-/nonexistent}/kinetra.stderr
  if grep -q 'ERROR: \(Address\|Leak\|UndefinedBehavior\)Sanitizer\|runtime error:' "$errors" 2>/dev/null; then
    echo "--- kinetra's sanitizer report:" >&2
    grep -m 1 -A 30 'ERROR: \(Address\|Leak\|UndefinedBehavior\)Sanitizer\|runtime error:' "$errors" >&2
  elif [ -s "$errors" ]; then
    echo "--- last lines of kinetra's standard error:" >&2
    tail -n 30 "$errors" >&2
  fi
  E2E_FAILED=1
  exit 1
}

e2e_cleanup() {
  local status=$? pid
  # A command substitution forked just as a child ended can run this trap too;
  # only the scenario's own shell cleans up.
  [ "$BASHPID" = "$$" ] || exit "$status"
  for ((i = ${#E2E_PIDS[@]} - 1; i >= 0; i--)); do
    pid=${E2E_PIDS[i]}
    if kill -0 "$pid" 2>/dev/null; then
      kill "$pid" 2>/dev/null
      for _ in $(seq 30); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
      kill -9 "$pid" 2>/dev/null
    fi
    wait "$pid" 2>/dev/null
  done
  [ -n "${E2E_RUNTIME:-}" ] && rm -rf "$E2E_RUNTIME"
  # The screenshots of this run replace those of the previous run as a whole.
  if [ -d "${E2E_SCREENS:-}" ]; then
    local dest=$E2E_BUILD/e2e-screens/$E2E_NAME
    mkdir -p "$E2E_BUILD/e2e-screens"
    rm -rf "$dest.old.$$"
    [ -e "$dest" ] && mv "$dest" "$dest.old.$$"
    mv "$E2E_SCREENS" "$dest" && rm -rf "$dest.old.$$"
  fi
  if [ "$status" -eq 0 ] && [ -z "${E2E_FAILED:-}" ] && [ -z "${E2E_KEEP:-}" ]; then
    rm -rf "$E2E_ROOT"
  else
    echo "Scratch directory kept for inspection: $E2E_ROOT" >&2
  fi
  exit "$status"
}

# Remembers a process of ours for the cleanup.
e2e_track() { E2E_PIDS+=("$1"); }

# e2e_begin NAME BUILD_DIR SOURCE_DIR: scratch directories, program copy, display, window manager.
e2e_begin() {
  E2E_NAME=$1
  E2E_BUILD=$(cd "$2" && pwd)
  E2E_SOURCE=$(cd "$3" && pwd)
  local tool
  for tool in Xvfb jwm xdotool xprop xwininfo xmessage import convert compare od; do
    command -v "$tool" >/dev/null || { E2E_FAILED=1; echo "FAIL [$E2E_NAME]: $tool is not installed (scripts/install-deps.sh)" >&2; exit 1; }
  done
  mkdir -p "$E2E_BUILD/e2e-run"
  E2E_ROOT=$(mktemp -d "$E2E_BUILD/e2e-run/$E2E_NAME.XXXXXX")
  E2E_SCREENS=$E2E_ROOT/screens
  E2E_PROG=$E2E_ROOT/program
  trap e2e_cleanup EXIT
  trap 'exit 130' INT TERM HUP
  mkdir -p "$E2E_SCREENS" "$E2E_PROG" "$E2E_ROOT/home" "$E2E_ROOT/config" "$E2E_ROOT/data" \
    "$E2E_ROOT/tmp"
  # The single-instance socket's path must stay short, however deep the build tree.
  E2E_RUNTIME=$(mktemp -d /tmp/kinetra-e2e.XXXXXX)
  export HOME=$E2E_ROOT/home XDG_CONFIG_HOME=$E2E_ROOT/config XDG_DATA_HOME=$E2E_ROOT/data
  export XDG_RUNTIME_DIR=$E2E_RUNTIME TMPDIR=$E2E_ROOT/tmp DBUS_SESSION_BUS_ADDRESS=disabled:
  unset QT_QPA_PLATFORM WAYLAND_DISPLAY XAUTHORITY SESSION_MANAGER
  export QT_QPA_PLATFORM=xcb
  # In a sanitizer build: libxkbcommon-x11 (under Qt's xcb platform) copies atom names with
  # strndup from buffers that are not NUL-terminated, which is valid but trips the strict check.
  [ -n "${ASAN_OPTIONS:-}" ] && export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"
  E2E_INI=$XDG_CONFIG_HOME/Kinetra.INI
  E2E_LOG=$E2E_PROG/KINETRA.STT

  # The program directory: the program, its helper library and the content files.
  [ -x "$E2E_BUILD/kinetra" ] || e2e_fail "no program at $E2E_BUILD/kinetra (build first)"
  cp "$E2E_BUILD/kinetra" "$E2E_BUILD/libkinetra.so" "$E2E_PROG/"
  cp "$E2E_BUILD"/KINTRA[0-9][0-9].DAT "$E2E_BUILD/KINETRA.DAT" "$E2E_BUILD/KINETRA.HLP" "$E2E_PROG/"
  local extra
  for extra in "$E2E_BUILD"/SPLASH?.DAT; do [ -e "$extra" ] && cp "$extra" "$E2E_PROG/"; done
  # The help in the shipped languages that have their own (KINETRA_xx.HLP).
  for extra in "$E2E_BUILD"/KINETRA_*.HLP; do [ -e "$extra" ] && cp "$extra" "$E2E_PROG/"; done
  # The shipped languages' translations (translations/kinetra_xx.qm), when there are any.
  if compgen -G "$E2E_BUILD/translations/kinetra_*.qm" >/dev/null; then
    mkdir -p "$E2E_PROG/translations"
    cp "$E2E_BUILD"/translations/kinetra_*.qm "$E2E_PROG/translations/"
  fi

  # A display of our own: Xvfb picks a free number and writes it to the pipe.
  local fifo=$E2E_ROOT/displayfd
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp -noreset 3>"$fifo" \
    >"$E2E_ROOT/xvfb.log" 2>&1 &
  e2e_track $!
  local number
  read -r -t 20 number <"$fifo" || e2e_fail "Xvfb did not report a display number (see $E2E_ROOT/xvfb.log)"
  export DISPLAY=:$number
  e2e_log "display $DISPLAY, scratch $E2E_ROOT"

  printf '<?xml version="1.0"?>\n<JWM><FocusModel>click</FocusModel></JWM>\n' >"$HOME/.jwmrc"
  jwm -f "$HOME/.jwmrc" >"$E2E_ROOT/jwm.log" 2>&1 &
  e2e_track $!
  e2e_until 10 "the window manager to run" e2e_wm_running
}

e2e_wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# e2e_until SECONDS WHAT COMMAND...: polls COMMAND every 0.1 s until it succeeds.
e2e_until() {
  local seconds=$1 what=$2
  shift 2
  local end=$((SECONDS + seconds))
  while ! "$@"; do
    [ "$SECONDS" -lt "$end" ] || { E2E_UNTIL_TIMED_OUT=$what; return 1; }
    sleep 0.1
  done
}

# A due prompt held back, in diagnostic mode (a prompt at every tick): e2e_held_ticks REASON
# counts the ticks that traced the wait for REASON; e2e_expect_held REASON COUNT SECONDS
# waits for COUNT of them, with no prompt shown. e2e_prompt_shown: the prompt is on screen.
e2e_held_ticks() { grep -c "tmrpop: break waits: $1" "$E2E_ROOT/kinetra.stderr" 2>/dev/null; }
e2e_held_at_least() { [ "$(e2e_held_ticks "$1")" -ge "$2" ]; }
e2e_expect_held() {
  e2e_until "$3" "$2 held ticks" e2e_held_at_least "$1" "$2" ||
    e2e_fail "expected the due prompt held back ($1) at $2 ticks; standard error: $(tail -5 "$E2E_ROOT/kinetra.stderr")"
  [ -z "$(e2e_visible_window "Kinetra Control" "$E2E_CONTROL_SIZE")" ] ||
    e2e_fail "expected no prompt while it is held back ($1), it is shown"
}
e2e_prompt_shown() { e2e_visible_window "Kinetra Control" "$E2E_CONTROL_SIZE" >/dev/null; }

# e2e_start ARGS...: starts the copied program with ARGS, standard error into kinetra.stderr.
e2e_start() {
  "$E2E_PROG/kinetra" "$@" 2>>"$E2E_ROOT/kinetra.stderr" &
  E2E_KINETRA=$!
  e2e_track "$E2E_KINETRA"
  e2e_log "started kinetra $* (pid $E2E_KINETRA)"
}

# Writes a settings file before the program starts: e2e_write_ini KEY=VALUE...
e2e_write_ini() {
  { echo "[Setup]"; printf '%s\n' "$@"; } >"$E2E_INI"
}

# e2e_ini_value KEY: the value of KEY in section Setup of the settings file.
e2e_ini_value() {
  [ -f "$E2E_INI" ] || return 0
  awk -v key="$1" '
    /^\[/ { insetup = ($0 ~ /^\[Setup\][[:space:]]*$/) ; next }
    insetup { line = $0; sub(/\r$/, "", line); n = index(line, "=")
              if (n > 0 && substr(line, 1, n - 1) == key) { print substr(line, n + 1); exit } }' "$E2E_INI"
}

e2e_expect_ini() {
  local got
  got=$(e2e_ini_value "$1")
  [ "$got" = "$2" ] || e2e_fail "expected $1=$2 in [Setup] of $E2E_INI, found '${got}'; the file holds: $(tr '\n' ' ' <"$E2E_INI" 2>/dev/null)"
}

# Window geometry: prints "WIDTH HEIGHT" of a window's client area.
e2e_size() { xwininfo -id "$1" 2>/dev/null | awk '/^  Width:/ { w = $2 } /^  Height:/ { h = $2 } END { if (w) print w, h }'; }

# True when SIZE (WIDTH HEIGHT) is within 2 pixels of EXPECTED.
e2e_size_matches() {
  local w h ew eh
  read -r w h <<<"$1"
  read -r ew eh <<<"$2"
  [ -n "${w:-}" ] && [ $((w - ew)) -le 2 ] && [ $((ew - w)) -le 2 ] && [ $((h - eh)) -le 2 ] && [ $((eh - h)) -le 2 ]
}

# e2e_visible_window TITLE SIZE: prints the id of the visible window with exactly that title and size.
e2e_visible_window() {
  local id
  for id in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
    if e2e_size_matches "$(e2e_size "$id")" "$2"; then
      echo "$id"
      return 0
    fi
  done
  return 1
}

# e2e_wait_window VAR TITLE SIZE SECONDS WHAT: waits until the window is visible, stores its id in VAR.
e2e_wait_window() {
  local var=$1 title=$2 size=$3 seconds=$4 what=$5 end=$((SECONDS + $4)) id
  while ! id=$(e2e_visible_window "$title" "$size"); do
    if [ "$SECONDS" -ge "$end" ]; then
      e2e_fail "expected $what (a window titled '$title', ${size/ /x} pixels) within $seconds s; visible windows: $(e2e_describe_windows)"
    fi
    kill -0 "$E2E_KINETRA" 2>/dev/null || e2e_fail "expected $what, but kinetra has ended"
    sleep 0.1
  done
  printf -v "$var" '%s' "$id"
  # The break prompt takes no keys for its first second: they were meant for another window.
  if [ "$title" = "Kinetra Control" ]; then sleep 1.2; fi
}

# e2e_wait_gone ID SECONDS WHAT: waits until a window is no longer visible.
e2e_wait_gone() {
  e2e_until "$2" "$3" e2e_not_viewable "$1" || e2e_fail "expected $3 within $2 s; visible windows: $(e2e_describe_windows)"
}

e2e_not_viewable() { ! xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }

# Lists the visible top-level windows as title (width x height) for failure messages.
e2e_describe_windows() {
  local id out=""
  for id in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
    out+="'$(xdotool getwindowname "$id" 2>/dev/null)' ($(e2e_size "$id" | tr ' ' x)); "
  done
  echo "${out:-none}"
}

# e2e_frame_offset ID: how far the centre of a window's outer frame (its client area and the
# window manager's _NET_FRAME_EXTENTS) lies from the centre of the screen, "DX DY" in half pixels.
e2e_frame_offset() {
  local x y w h left right top bottom sw sh
  read -r x y w h < <(xwininfo -id "$1" 2>/dev/null | awk '/Absolute upper-left X/ { x = $4 }
    /Absolute upper-left Y/ { y = $4 } /^  Width:/ { w = $2 } /^  Height:/ { h = $2 } END { print x, y, w, h }')
  read -r left right top bottom < <(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ,)
  read -r sw sh < <(xwininfo -root | awk '/^  Width:/ { w = $2 } /^  Height:/ { h = $2 } END { print w, h }')
  [ -n "${bottom:-}" ] && [ -n "${h:-}" ] || return 1
  echo $((2 * (x - left) + left + w + right - sw)) $((2 * (y - top) + top + h + bottom - sh))
}

# True when the outer frame of a window is centred on the screen within a pixel and a half.
e2e_is_centred() {
  local dx dy
  read -r dx dy <<<"$(e2e_frame_offset "$1")"
  [ -n "${dy:-}" ] && [ "${dx#-}" -le 3 ] && [ "${dy#-}" -le 3 ]
}

# e2e_expect_centred ID WHAT: the window manager may place the frame a moment after the map.
e2e_expect_centred() {
  e2e_until 5 "$2 centred" e2e_is_centred "$1" ||
    e2e_fail "expected $2 centred on the screen, frame included; its frame's centre is off by (x y, in half pixels): $(e2e_frame_offset "$1" || echo "unknown, no _NET_FRAME_EXTENTS")"
}

# The window manager's view of a window: minimised when WM_STATE is Iconic.
e2e_is_minimised() { xprop -id "$1" WM_STATE 2>/dev/null | grep -q 'window state: Iconic'; }
e2e_is_normal() {
  xprop -id "$1" WM_STATE 2>/dev/null | grep -q 'window state: Normal' &&
    ! xprop -id "$1" _NET_WM_STATE 2>/dev/null | grep -q '_NET_WM_STATE_HIDDEN'
}

e2e_expect_minimised() {
  e2e_until "${2:-10}" "minimised" e2e_is_minimised "$1" ||
    e2e_fail "expected the main window minimised (WM_STATE Iconic), saw: $(xprop -id "$1" WM_STATE _NET_WM_STATE 2>&1 | tr '\n' ' ')"
}
e2e_expect_normal() {
  e2e_until "${2:-10}" "normal" e2e_is_normal "$1" ||
    e2e_fail "expected the main window shown normally, saw: $(xprop -id "$1" WM_STATE _NET_WM_STATE 2>&1 | tr '\n' ' ')"
}

# The main window while minimised is not visible: find it among all windows by title, size and WM_STATE.
e2e_find_main_window() {
  local id
  # Waiting minimised without a tray icon, the title also tells the next break.
  for id in $(xdotool search --name '^Kinetra( .+)?$' 2>/dev/null); do
    xprop -id "$id" WM_STATE 2>/dev/null | grep -q 'window state' || continue
    # The client size of an unmapped window is still its own.
    if e2e_size_matches "$(e2e_size "$id")" "$E2E_MAIN_SIZE"; then
      echo "$id"
      return 0
    fi
  done
  return 1
}

# e2e_expect_title ID PATTERN WHAT: the window's title matches the extended regular expression
# within 5 s (the program sets it once it has taken the window's new state).
e2e_expect_title() {
  local title end=$((SECONDS + 5))
  until title=$(xdotool getwindowname "$1" 2>/dev/null) && [[ $title =~ $2 ]]; do
    [ "$SECONDS" -lt "$end" ] || e2e_fail "expected $3, a title matching '$2'; it is '$title'"
    sleep 0.1
  done
}

e2e_wait_main_window() {
  local var=$1 seconds=$2 end=$(($2 + SECONDS)) id
  while ! id=$(e2e_find_main_window); do
    [ "$SECONDS" -lt "$end" ] || e2e_fail "expected the main window 'Kinetra' ($E2E_MAIN_SIZE) within $seconds s; visible windows: $(e2e_describe_windows)"
    kill -0 "$E2E_KINETRA" 2>/dev/null || e2e_fail "expected the main window, but kinetra has ended"
    sleep 0.1
  done
  printf -v "$var" '%s' "$id"
}

# e2e_own_window [OTHER_ID...]: prints the id of a visible, managed top-level window of
# kinetra's own other than the OTHER_IDs, whatever its title and size (in another language
# both may differ).
e2e_own_window() {
  local id
  for id in $(xdotool search --onlyvisible --pid "$E2E_KINETRA" 2>/dev/null); do
    [[ " $* " == *" $id "* ]] && continue
    xprop -id "$id" WM_STATE 2>/dev/null | grep -q 'window state: Normal' || continue
    echo "$id"
    return 0
  done
  return 1
}

# e2e_wait_own_window VAR SECONDS WHAT [OTHER_ID...]: waits for such a window, stores its id in VAR.
e2e_wait_own_window() {
  local var=$1 seconds=$2 what=$3 end=$(($2 + SECONDS)) id
  shift 3
  while ! id=$(e2e_own_window "$@"); do
    [ "$SECONDS" -lt "$end" ] || e2e_fail "expected $what within $seconds s; visible windows: $(e2e_describe_windows)"
    kill -0 "$E2E_KINETRA" 2>/dev/null || e2e_fail "expected $what, but kinetra has ended"
    sleep 0.1
  done
  printf -v "$var" '%s' "$id"
}

# Keys go to the window that has the focus, as a user's would.
e2e_activate() { xdotool windowactivate --sync "$1" >/dev/null 2>&1 || xdotool windowactivate "$1" >/dev/null 2>&1; }
e2e_key() {
  e2e_log "key $*"
  xdotool key --clearmodifiers --delay 60 "$@"
}
e2e_type() {
  e2e_log "type '$1'"
  xdotool type --clearmodifiers --delay 60 "$1"
}

e2e_active_window() { xdotool getactivewindow 2>/dev/null; }

# e2e_focus_in ID: true when ID (or a window inside it) holds the input focus.
e2e_focus_in() {
  local focus
  focus=$(xdotool getwindowfocus -f 2>/dev/null) || return 1
  [ "$focus" = "$1" ]
}

# e2e_shot NAME: saves the whole screen as NN-NAME.png.
e2e_shot() {
  E2E_SHOT=$((E2E_SHOT + 1))
  local file
  printf -v file '%s/%02d-%s.png' "$E2E_SCREENS" "$E2E_SHOT" "$1"
  import -window root "$file" 2>/dev/null || e2e_fail "could not take the screenshot $file"
  e2e_log "screenshot $(basename "$file")"
}

# e2e_grab_area WINDOW X Y W H FILE: saves a part of a window's client area.
e2e_grab_area() {
  import -window "$1" "$E2E_ROOT/window.png" 2>/dev/null || e2e_fail "could not grab window $1"
  convert "$E2E_ROOT/window.png" -crop "$4x$5+$2+$3" +repage "$6" || e2e_fail "could not crop an area of window $1"
}

# e2e_pixels_differ A B: true when two pictures of the same size differ in at least one pixel.
e2e_pixels_differ() {
  local count
  count=$(compare -metric AE "$1" "$2" null: 2>&1)
  count=${count%% *}
  [ "${count%.*}" != 0 ] 2>/dev/null
}

# e2e_wait_exit SECONDS WHAT: waits until kinetra ends; fails when it does not or ends with a non-zero status.
e2e_wait_exit() {
  local end=$((SECONDS + $1)) start
  start=$(date +%s%N)
  while kill -0 "$E2E_KINETRA" 2>/dev/null; do
    [ "$SECONDS" -lt "$end" ] || e2e_fail "expected kinetra to end after $2 within $1 s; it is still running"
    sleep 0.05
  done
  E2E_EXIT_MS=$((($(date +%s%N) - start) / 1000000))
  local status=0
  wait "$E2E_KINETRA" || status=$?
  [ "$status" -eq 0 ] || e2e_fail "expected kinetra to end with status 0 after $2, it ended with $status"
  e2e_log "kinetra ended with status 0, $E2E_EXIT_MS ms after $2"
}

# e2e_exit_kinetra MAIN: "Exit Kinetra" (alt+x) on the main window, as a user quits; waits for the end.
e2e_exit_kinetra() {
  e2e_activate "$1"
  e2e_key alt+x
  e2e_wait_exit 10 "\"Exit Kinetra\" (alt+x)"
}

# e2e_expect_prompt_exit MS WHAT: after e2e_wait_exit, fails when the program took longer
# than MS milliseconds to end once its last window had gone.
e2e_expect_prompt_exit() {
  [ "${E2E_EXIT_MS:-0}" -le "$1" ] ||
    e2e_fail "expected kinetra to end within $1 ms after $2, it took $E2E_EXIT_MS ms"
}

e2e_expect_no_temp_files() {
  local left
  left=$(find "$TMPDIR" -maxdepth 1 -name 'KNT*.tmp' 2>/dev/null)
  [ -z "$left" ] || e2e_fail "expected no temporary animation file left in TMPDIR, found: $left"
}

# e2e_log_codes: the answer codes of the answer log, one a line (offset 6 of each 8-byte record).
e2e_log_codes() {
  [ -f "$E2E_LOG" ] || return 0
  local size records i
  size=$(stat -c %s "$E2E_LOG")
  records=$((size / 8))
  for ((i = 0; i < records; i++)); do
    od -An -t d2 -j $((i * 8 + 6)) -N 2 "$E2E_LOG" | tr -d ' '
  done
}

# e2e_expect_log CODES: the log holds exactly these answer codes (comma-separated). The answer
# is written just after the prompt's window goes, so a moment is allowed for it to arrive.
e2e_expect_log() {
  local size want=$1 got end=$((SECONDS + 5))
  while got=$(e2e_log_codes | paste -sd, -) && [ "$got" != "$want" ] && [ "$SECONDS" -lt "$end" ]; do
    sleep 0.1
  done
  size=$(stat -c %s "$E2E_LOG" 2>/dev/null || echo 0)
  [ $((size % 8)) -eq 0 ] || e2e_fail "expected the answer log to hold whole 8-byte records, it has $size bytes"
  [ "$got" = "$want" ] || e2e_fail "expected the answer codes [$want] in $E2E_LOG, found [$got] ($size bytes)"
}

e2e_pass() { e2e_log "PASS"; }

# Areas of the main window's client area, in pixels: the animation inside its panel, the title line.
E2E_PLAYER_AREA="274 18 240 240"
E2E_TITLE_AREA="8 80 253 17"

# e2e_expect_area_changes WINDOW AREA SECONDS WHAT: grabs AREA once, then again until it
# differs from the first grab; fails when it stays the same for SECONDS.
e2e_expect_area_changes() {
  local window=$1 area=$2 seconds=$3 what=$4 x y w h
  read -r x y w h <<<"$area"
  local first=$E2E_ROOT/area-first.png now=$E2E_ROOT/area-now.png end=$((SECONDS + seconds))
  e2e_grab_area "$window" "$x" "$y" "$w" "$h" "$first"
  while :; do
    e2e_grab_area "$window" "$x" "$y" "$w" "$h" "$now"
    e2e_pixels_differ "$first" "$now" && return 0
    [ "$SECONDS" -lt "$end" ] || e2e_fail "expected $what (the area $w x $h at $x,$y of the main window to change) within $seconds s; it stayed the same"
    sleep 0.5
  done
}

# e2e_snapshot_area WINDOW AREA FILE and e2e_area_differs_from WINDOW AREA FILE: compare later.
e2e_snapshot_area() {
  local x y w h
  read -r x y w h <<<"$2"
  e2e_grab_area "$1" "$x" "$y" "$w" "$h" "$3"
}
e2e_area_differs_from() {
  local x y w h
  read -r x y w h <<<"$2"
  e2e_grab_area "$1" "$x" "$y" "$w" "$h" "$E2E_ROOT/area-now.png"
  e2e_pixels_differ "$3" "$E2E_ROOT/area-now.png"
}

# e2e_start_work_window: a small window of the test's own that stands for the user's work;
# it is activated and its id stored in E2E_WORK.
e2e_start_work_window() {
  xmessage -title Work -geometry +40+40 "The user's work" 2>/dev/null &
  e2e_track $!
  local end=$((SECONDS + 10))
  until E2E_WORK=$(xdotool search --onlyvisible --name '^Work$' 2>/dev/null | head -n 1) && [ -n "$E2E_WORK" ]; do
    [ "$SECONDS" -lt "$end" ] || e2e_fail "expected the test's own window 'Work' (xmessage) to appear within 10 s"
    sleep 0.1
  done
  e2e_activate "$E2E_WORK"
  e2e_until 5 "Work active" e2e_is_active "$E2E_WORK" ||
    e2e_fail "expected the test's own window 'Work' to become active, the active window is $(e2e_active_window)"
}

e2e_is_active() { [ "$(e2e_active_window)" = "$1" ]; }

# e2e_expect_area_drawn WINDOW AREA WHAT: fails when AREA of the window is one flat colour.
e2e_expect_area_drawn() {
  local x y w h colours
  read -r x y w h <<<"$2"
  e2e_grab_area "$1" "$x" "$y" "$w" "$h" "$E2E_ROOT/area-drawn.png"
  colours=$(convert "$E2E_ROOT/area-drawn.png" -format %k info: 2>/dev/null)
  [ "${colours:-1}" -gt 1 ] || e2e_fail "expected $3 (the area $w x $h at $x,$y), it is one flat colour"
}

# The banner picture of the break prompt.
E2E_BANNER_AREA="32 0 355 74"

# e2e_run_second_copy ARGS...: starts another copy of the program and waits for it to end;
# fails when it keeps running or ends with a non-zero status.
e2e_run_second_copy() {
  "$E2E_PROG/kinetra" "$@" 2>>"$E2E_ROOT/second.stderr" &
  local pid=$! end=$((SECONDS + 15)) status=0
  e2e_track "$pid"
  e2e_log "started a second kinetra $* (pid $pid)"
  while kill -0 "$pid" 2>/dev/null; do
    [ "$SECONDS" -lt "$end" ] || e2e_fail "expected the second copy to end at once, it is still running after 15 s; visible windows: $(e2e_describe_windows)"
    sleep 0.1
  done
  wait "$pid" || status=$?
  [ "$status" -eq 0 ] || e2e_fail "expected the second copy to end with status 0, it ended with $status: $(cat "$E2E_ROOT/second.stderr")"
  e2e_log "the second copy ended with status 0"
}

# While a session runs, the program keeps at most one temporary animation file.
e2e_expect_at_most_one_temp_file() {
  local count
  count=$(find "$TMPDIR" -maxdepth 1 -name 'KNT*.tmp' | wc -l)
  [ "$count" -le 1 ] || e2e_fail "expected at most one temporary animation file $1, found $count: $(ls "$TMPDIR")"
}

# e2e_use_package DEB: the installed program instead of the copied build: the package
# unpacked into a scratch root (dpkg -x), its programs run from there. Call after
# e2e_begin. The answer log is then the per-user data directory's, and the root's
# listing is kept in E2E_PACKAGE_LISTING to show later that nothing wrote into it.
e2e_use_package() {
  [ -f "$1" ] || e2e_fail "no package at $1 (the test package_build makes it)"
  E2E_PACKAGE_ROOT=$E2E_ROOT/root
  dpkg-deb -x "$1" "$E2E_PACKAGE_ROOT" || e2e_fail "dpkg-deb could not unpack $1"
  rm -rf "$E2E_PROG"
  E2E_PROG=$E2E_PACKAGE_ROOT/usr/bin
  E2E_LOG=$XDG_DATA_HOME/kinetra/KINETRA.STT
  E2E_PACKAGE_LISTING=$E2E_ROOT/package-listing
  e2e_tree_listing "$E2E_PACKAGE_ROOT" >"$E2E_PACKAGE_LISTING"
}

# e2e_tree_listing DIR: every file and directory below DIR with its size and modification time.
e2e_tree_listing() { (cd "$1" && find . -printf '%p %y %s %T@\n' | LC_ALL=C sort); }
