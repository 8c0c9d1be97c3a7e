#!/usr/bin/env bash
# Kinetra's benchmarks, run by hand (never a test): Kinetra against a minimal Qt Widgets
# program, and against Workrave and RSIBreak with --peers, side by side on one virtual
# X display with the jwm window manager. Prints a table with the goals.
#
# Usage: bench/run.sh [--build DIR] [--peers] [--wait-seconds N] [--runs N]
#                     [--play-seconds N] [--keep]
#   --build DIR        build tree with kinetra and the bench programs (default: build)
#   --peers            install (apt-get) and measure Workrave and RSIBreak as well
#   --wait-seconds N   length of the waiting measurement (default 600)
#   --runs N           start-ups measured per program, the median is shown (default 7)
#   --play-seconds N   length of the CPU measurement while a break plays (default 20)
#   --keep             keep the scratch directory (logs, settings, screenshots)
#   BENCH_LANGUAGE=xx  the language of the start-up row in another language (default de)
#
# What is measured, and how:
# - start-up: from just before exec to the MapNotify of the program's first window (a
#   window whose _NET_WM_PID is the program's); an X event, no polling. One warm-up run
#   per program is not counted. Each run has fresh HOME and XDG directories. Beside it,
#   Kinetra in English (LANG=en_US.UTF-8) and in BENCH_LANGUAGE from one copy of the program
#   directory that holds that language's kinetra_xx.qm (shipped, else the build's draft);
#   the two also wait beside the others, for their memory.
# - waiting: all programs run at the same time, each in its own HOME and XDG directories,
#   Kinetra minimised by -STARTUP. Kinetra runs twice: on the shared session bus, where
#   no tray host is, and as "kinetra-tray" on a second bus where the tests' own
#   StatusNotifierWatcher (snwatcher) stands for a panel, so that its status icon is shown. After a settling time the script reads /proc twice,
#   --wait-seconds apart: CPU time is utime+stime of /proc/PID/stat (clock ticks); the
#   wake-ups are the context switches (voluntary_ctxt_switches + nonvoluntary_ctxt_switches)
#   of every thread in /proc/PID/task/*/status, thread by thread (a thread that ends in
#   between is not counted, one that begins counts whole). Memory is Rss and Pss of /proc/PID/smaps_rollup at the end. A second
#   Kinetra waits beside them with every desktop source on ([Desktop] NaturalBreaks,
#   DoNotDisturb and NoPromptAtWake), on a session bus of its own so that the first Kinetra
#   is the one that owns the D-Bus name: its wake-ups against the minimal program's.
# - the D-Bus interface while waiting: the first Kinetra's wake-ups (it owns org.kinetra.Kinetra
#   on the shared bus, nothing paused; checked after the measurement) against the minimal
#   program's. Then, the measurement over, `kinetra --status` against it, wall time from
#   before its exec to its end, --runs times after one warm-up, the median: through the bus,
#   and through the single-instance socket (DBUS_SESSION_BUS_ADDRESS=disabled:). Beside it
#   the minimal program's start-up to its first window.
# - a break: Kinetra started by hand, Escape on the start form ("Stretch Now"). The time
#   to the first frame runs from the moment the key press reaches the start form (seen
#   by the probe's own X connection) until the player area of the main window shows the
#   animation's first frame (the probe compares the window's pixels with it, every ~1 ms
#   plus one GetImage round trip; the mean poll period is printed as the resolution).
#   Then memory, and CPU over --play-seconds while the animation plays (checked to be
#   moving before and after). With the bundled first exercise, with bench/moving-12fps.txt
#   (drawn by kinetra-pack, a new frame every 8 hundredths of a second), and with a
#   generated 240 x 240 animation of whole new frames at exactly 12 frames a second.
# Reading /proc does not wake the processes measured.
set -u

bench_dir=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$bench_dir/.." && pwd)
build_dir=$source_dir/build
peers=0
wait_seconds=600
runs=7
play_seconds=20
settle_seconds=15

while [ $# -gt 0 ]; do
  case $1 in
    --build) build_dir=$2; shift 2 ;;
    --peers) peers=1; shift ;;
    --wait-seconds) wait_seconds=$2; shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    --play-seconds) play_seconds=$2; shift 2 ;;
    --keep) export E2E_KEEP=1; shift ;;
    -h | --help) sed -n '2,/^set -u/p' "$0" | sed '$d; s/^# \{0,1\}//'; exit 0 ;;
    *) echo "bench/run.sh: unknown option $1 (see --help)" >&2; exit 2 ;;
  esac
done
for n in "$wait_seconds" "$runs" "$play_seconds"; do
  [[ $n =~ ^[1-9][0-9]*$ ]] || { echo "bench/run.sh: expected a positive whole number, got '$n'" >&2; exit 2; }
done
[ -d "$build_dir" ] || { echo "bench/run.sh: no build tree at $build_dir (cmake -S . -B $build_dir first)" >&2; exit 2; }
build_dir=$(cd "$build_dir" && pwd)

echo "Building kinetra, its content and the bench programs in $build_dir" >&2
cmake --build "$build_dir" -j8 --target kinetra kinetra_data kinetra-pack kinetra-bench-minimal \
  kinetra-bench-probe snwatcher >"$build_dir/bench-build.log" 2>&1 ||
  { echo "bench/run.sh: the build failed, see $build_dir/bench-build.log" >&2; exit 2; }
probe=$build_dir/bench/kinetra-bench-probe
minimal=$build_dir/bench/kinetra-bench-minimal
watcher=$build_dir/tests/bin/snwatcher

if [ "$peers" = 1 ]; then
  missing=()
  for p in workrave rsibreak; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    echo "Installing ${missing[*]}" >&2
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y "${missing[@]}" </dev/null >"$build_dir/bench-peers.log" 2>&1 ||
      { echo "bench/run.sh: apt-get install ${missing[*]} failed, see $build_dir/bench-peers.log" >&2; exit 2; }
  fi
fi

# shellcheck source-path=SCRIPTDIR source=../tests/e2e/lib.sh
. "$source_dir/tests/e2e/lib.sh"
e2e_begin bench "$build_dir" "$source_dir"
# Bash 5.2 runs the EXIT trap in a command substitution that forks just after a child
# ended; only the script itself may clean up.
# shellcheck disable=SC2154  # bench_status is set inside the trap
trap 'bench_status=$?; if [ "$BASHPID" = "$$" ]; then (exit "$bench_status"); e2e_cleanup; fi' EXIT
command -v dbus-daemon >/dev/null || e2e_fail "dbus-daemon is not installed"
CLK_TCK=$(getconf CLK_TCK)

# One private session bus for every program measured: the peers need one, and all
# programs then run under the same conditions.
dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$E2E_ROOT/bus-address" \
  >"$E2E_ROOT/dbus.log" 2>&1 &
e2e_track $!
e2e_until 10 "the session bus" test -s "$E2E_ROOT/bus-address" || e2e_fail "dbus-daemon did not start"
export DBUS_SESSION_BUS_ADDRESS
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$E2E_ROOT/bus-address")

# A bus for the Kinetra with every source on, so that it does not take the D-Bus name.
dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$E2E_ROOT/polite-bus-address" \
  >"$E2E_ROOT/polite-dbus.log" 2>&1 &
e2e_track $!
e2e_until 10 "the third session bus" test -s "$E2E_ROOT/polite-bus-address" || e2e_fail "the third dbus-daemon did not start"
polite_bus=$(head -n 1 "$E2E_ROOT/polite-bus-address")

# A second bus with a tray host on it: the tests' StatusNotifierWatcher.
dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$E2E_ROOT/tray-bus-address" \
  >"$E2E_ROOT/tray-dbus.log" 2>&1 &
e2e_track $!
e2e_until 10 "the tray's session bus" test -s "$E2E_ROOT/tray-bus-address" || e2e_fail "the second dbus-daemon did not start"
tray_bus=$(head -n 1 "$E2E_ROOT/tray-bus-address")
DBUS_SESSION_BUS_ADDRESS=$tray_bus "$watcher" >"$E2E_ROOT/snwatcher.log" 2>&1 &
e2e_track $!
e2e_until 10 "the tray host" grep -q '^ready' "$E2E_ROOT/snwatcher.log" || e2e_fail "snwatcher did not start (see $E2E_ROOT/snwatcher.log)"

# The programs measured: name and command line (Kinetra from its program-directory copy).
names=(kinetra kinetra-tray minimal)
declare -A command=([kinetra]="$E2E_PROG/kinetra" [kinetra-tray]="$E2E_PROG/kinetra" [minimal]="$minimal")
declare -A waiting_args=([kinetra]="-STARTUP" [kinetra-tray]="-STARTUP" [minimal]="")
declare -A bus=([kinetra-tray]="$tray_bus" [polite]="$polite_bus")
if [ "$peers" = 1 ]; then
  names+=(workrave rsibreak)
  command[workrave]=$(command -v workrave)
  command[rsibreak]=$(command -v rsibreak)
  waiting_args[workrave]="" waiting_args[rsibreak]=""
fi

declare -A result

# The same Kinetra in English and in another language, side by side: a copy of the program
# directory with the language's translation in it (a shipped one, else the draft the build
# made, so the row works before a translation is complete), both started from that copy.
bench_language=${BENCH_LANGUAGE:-de}
start_names=("${names[@]}")
declare -A locale
bench_qm=""
for dir in "$build_dir/translations" "$build_dir/translations-draft"; do
  if [ -f "$dir/kinetra_$bench_language.qm" ]; then bench_qm=$dir/kinetra_$bench_language.qm; break; fi
done
if [ -n "$bench_qm" ]; then
  lang_prog=$E2E_ROOT/program-$bench_language
  cp -r "$E2E_PROG" "$lang_prog"
  mkdir -p "$lang_prog/translations"
  cp "$bench_qm" "$lang_prog/translations/"
  start_names+=(kinetra-en kinetra-lang)
  command[kinetra-en]=$lang_prog/kinetra command[kinetra-lang]=$lang_prog/kinetra
  case $bench_language in
    *_*) locale[kinetra-lang]=$bench_language.UTF-8 ;;
    ar) locale[kinetra-lang]=ar_EG.UTF-8 ;;
    ja) locale[kinetra-lang]=ja_JP.UTF-8 ;;
    *) locale[kinetra-lang]=${bench_language}_${bench_language^^}.UTF-8 ;;
  esac
  locale[kinetra-en]=en_US.UTF-8
fi

# bench_home NAME: a fresh set of HOME and XDG directories; sets root to it.
bench_home_count=0
bench_home() {
  bench_home_count=$((bench_home_count + 1))
  root=$E2E_ROOT/run/$bench_home_count-$1
  mkdir -p "$root/home" "$root/config" "$root/data" "$root/tmp" "$root/runtime"
  chmod 700 "$root/runtime"
}

# bench_launch ROOT OUTFILE ARGS...: starts a program through the probe in ROOT's directories;
# sets bench_pid. The probe writes "WINDOW MILLISECONDS" to OUTFILE at the first map.
bench_launch() {
  local root=$1 out=$2 locale_vars=()
  shift 2
  # bench_locale=xx_YY.UTF-8 bench_launch ...: that language alone, as Qt reads it.
  [ -n "${bench_locale:-}" ] && locale_vars=(-u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG="$bench_locale")
  env "${locale_vars[@]}" HOME="$root/home" XDG_CONFIG_HOME="$root/config" XDG_DATA_HOME="$root/data" \
    XDG_RUNTIME_DIR="$root/runtime" TMPDIR="$root/tmp" \
    DBUS_SESSION_BUS_ADDRESS="${bench_bus:-$DBUS_SESSION_BUS_ADDRESS}" \
    "$probe" launch "$out" 30 "$@" >>"$root/stdout.log" 2>>"$root/stderr.log" &
  bench_pid=$!
  e2e_track "$bench_pid"
}

# bench_stop PID: ends a program of ours and waits for it.
bench_stop() {
  kill "$1" 2>/dev/null
  local i
  for ((i = 0; i < 50; i++)); do kill -0 "$1" 2>/dev/null || break; sleep 0.1; done
  kill -9 "$1" 2>/dev/null
  wait "$1" 2>/dev/null
}

# bench_sample PID: prints "SWITCHES TICKS THREADS TID=SWITCHES,...": all threads' context
# switches, utime+stime, the thread count, and each thread's switches.
bench_sample() {
  local pid=$1 stat fields task line tids="" total=0 count=0 n
  stat=$(cat "/proc/$pid/stat") || return 1
  read -r -a fields <<<"${stat##*) }"
  for task in /proc/"$pid"/task/*; do
    n=0
    while read -r line; do
      case $line in
        voluntary_ctxt_switches:* | nonvoluntary_ctxt_switches:*) n=$((n + ${line##*:})) ;;
      esac
    done <"$task/status" 2>/dev/null || continue
    total=$((total + n)) count=$((count + 1)) tids+="${tids:+,}${task##*/}=$n"
  done
  # Fields from the state on (field 3): utime is field 14, stime field 15.
  echo "$total $((fields[11] + fields[12])) $count $tids"
}

# bench_switches BEFORE AFTER: the context switches between two samples, thread by thread:
# a thread that ended in between is not counted, one that began counts whole.
bench_switches() {
  awk -v a="${1##* }" -v b="${2##* }" 'BEGIN {
    n = split(a, x, ","); for (i = 1; i <= n; i++) { split(x[i], kv, "="); was[kv[1]] = kv[2] }
    n = split(b, x, ","); for (i = 1; i <= n; i++) { split(x[i], kv, "="); d += kv[2] - was[kv[1]] }
    print d + 0 }'
}

# bench_memory PID: prints "RSS_KIB PSS_KIB".
bench_memory() {
  awk '/^Rss:/ { r = $2 } /^Pss:/ { p = $2 } END { print r, p }' "/proc/$1/smaps_rollup"
}

median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# ---- start-up -------------------------------------------------------------------------
declare -A startups
for ((run = 0; run <= runs; run++)); do
  for name in "${start_names[@]}"; do
    bench_home "$name-start"
    out=$root/map
    # shellcheck disable=SC2086  # the arguments are words
    bench_bus=${bus[$name]:-} bench_locale=${locale[$name]:-} bench_launch "$root" "$out" ${command[$name]}
    pid=$bench_pid
    e2e_until 35 "$name's first window" test -s "$out" || e2e_fail "the probe gave no result for $name"
    read -r window ms <"$out"
    [ "$window" != 0 ] || e2e_fail "$name mapped no window within 30 s (see $root/stderr.log)"
    bench_stop "$pid"
    [ "$run" -eq 0 ] && continue # the warm-up run
    startups[$name]+="$ms "
    e2e_log "start-up $name run $run: $ms ms"
  done
done
for name in "${start_names[@]}"; do
  # shellcheck disable=SC2086
  result[$name.startup]=$(median ${startups[$name]})
done

# ---- a break ----------------------------------------------------------------------------
# bench_break CASE PROGRAM_DIR: a break of Kinetra from PROGRAM_DIR, whose first exercise is shown.
bench_break() {
  local case=$1 prog=$2 root out window ms
  bench_home "kinetra-$case"
  # Exercise 1 comes next after 20.
  printf '[Setup]\nCurrentStretch=20\n' >"$root/config/Kinetra.INI"
  QT_QPA_PLATFORM=offscreen "$build_dir/kinetra-pack" extract "$prog/KINTRA01.DAT" "$root/first.anim" >/dev/null ||
    e2e_fail "could not extract the animation of $prog/KINTRA01.DAT"
  convert "$root/first.anim[0]" -depth 8 "rgb:$root/first.rgb" || e2e_fail "could not convert the first frame"
  bench_launch "$root" "$root/map" "$prog/kinetra"
  E2E_KINETRA=$bench_pid
  e2e_until 35 "the start form" test -s "$root/map" || e2e_fail "the probe gave no result for the start form"
  read -r window ms <"$root/map"
  [ "$window" != 0 ] || e2e_fail "kinetra showed no start form (see $root/stderr.log)"
  e2e_activate "$window"
  local x y w h frame main_w main_h
  read -r x y w h <<<"$E2E_PLAYER_AREA"
  read -r main_w main_h <<<"$E2E_MAIN_SIZE"
  frame=$("$probe" frame "$bench_pid" "$window" "$main_w" "$main_h" "$x" "$y" "$w" "$h" "$root/first.rgb" 20 \
    xdotool key --clearmodifiers Escape) || e2e_fail "the first frame of $case did not appear within 20 s"
  read -r ms polls period <<<"$frame"
  result[kinetra.$case.frame]=$ms
  result[kinetra.$case.period]=$period
  e2e_log "$case: first frame after $ms ms ($polls polls, $period ms each)"

  local main
  e2e_wait_main_window main 10
  sleep 2
  read -r rss pss < <(bench_memory "$bench_pid")
  result[kinetra.$case.rss]=$rss result[kinetra.$case.pss]=$pss
  e2e_expect_area_changes "$main" "$E2E_PLAYER_AREA" 3 "the $case animation to play before the measurement"
  e2e_shot "break-$case"
  local s0 s1
  s0=$(bench_sample "$bench_pid")
  sleep "$play_seconds"
  s1=$(bench_sample "$bench_pid")
  e2e_expect_normal "$main" 1
  e2e_expect_area_changes "$main" "$E2E_PLAYER_AREA" 3 "the $case animation to be playing still after the measurement"
  read -r _ t0 _ <<<"$s0"
  read -r _ t1 _ <<<"$s1"
  local switches
  switches=$(bench_switches "$s0" "$s1")
  result[kinetra.$case.cpu]=$(awk -v d=$((t1 - t0)) -v hz="$CLK_TCK" -v s="$play_seconds" 'BEGIN { printf "%.2f", 100 * d / hz / s }')
  result[kinetra.$case.wakeups]=$(awk -v d="$switches" -v s="$play_seconds" 'BEGIN { printf "%.1f", d / s }')
  e2e_log "$case: cpu ${result[kinetra.$case.cpu]} %, $switches switches in $play_seconds s, rss $rss KiB, pss $pss KiB"
  e2e_activate "$main"
  e2e_key alt+x
  e2e_wait_exit 10 "\"Exit Kinetra\" after the $case break"
}

bench_break bundled "$E2E_PROG"

# bench_program_with NAME DAT: a copy of the program directory whose first exercise is DAT.
bench_program_with() {
  local dir=$E2E_ROOT/program-$1
  mkdir -p "$dir"
  cp -a "$E2E_PROG"/. "$dir"/
  cp "$2" "$dir/KINTRA01.DAT"
}

# An exercise drawn by kinetra-pack that moves all the time: a new frame every 8 hundredths.
QT_QPA_PLATFORM=offscreen "$build_dir/kinetra-pack" build "$bench_dir/moving-12fps.txt" "$E2E_ROOT/moving.DAT" >/dev/null ||
  e2e_fail "kinetra-pack could not draw $bench_dir/moving-12fps.txt"
bench_program_with 12fps "$E2E_ROOT/moving.DAT"
bench_break 12fps "$E2E_ROOT/program-12fps"

# The worst case: every frame a whole new 240 x 240 picture (a disc going round over a
# gradient), at exactly 12 frames a second (GIF delays of 8, 8 and 9 hundredths).
frames=()
for ((i = 0; i < 24; i++)); do
  cx=$(awk -v i="$i" 'BEGIN { printf "%d", 120 + 80 * cos(i * 3.14159265 / 12) }')
  cy=$(awk -v i="$i" 'BEGIN { printf "%d", 120 + 80 * sin(i * 3.14159265 / 12) }')
  delay=$((i % 3 == 2 ? 9 : 8))
  frames+=(-delay "$delay" "(" -size 240x240 gradient:white-skyblue -fill navy -draw "circle $cx,$cy $((cx + 24)),$cy" ")")
done
convert "${frames[@]}" -loop 0 "$E2E_ROOT/fullframe.gif" || e2e_fail "could not draw the full-frame animation"
echo "A disc going round, 24 whole frames at 12 frames a second." >"$E2E_ROOT/fullframe.txt"
QT_QPA_PLATFORM=offscreen "$build_dir/kinetra-pack" pack --title "Bench: whole frames" \
  --instructions "$E2E_ROOT/fullframe.txt" --seconds 120 --animation "$E2E_ROOT/fullframe.gif" \
  "$E2E_ROOT/fullframe.DAT" >/dev/null || e2e_fail "kinetra-pack could not pack the full-frame animation"
bench_program_with fullframe "$E2E_ROOT/fullframe.DAT"
bench_break fullframe "$E2E_ROOT/program-fullframe"

# ---- waiting ----------------------------------------------------------------------------
declare -A wait_pid wait_root
# Kinetra once more with every desktop source on: the idle time asked at each tick,
# logind's suspends listened to, the clocks compared.
command[polite]=${command[kinetra]} waiting_args[polite]=-STARTUP
wait_names=("${names[@]}" polite)
# The English and the translated Kinetra wait too, for their memory (neither owns the D-Bus name).
if [ -n "$bench_qm" ]; then
  wait_names+=(kinetra-en kinetra-lang)
  waiting_args[kinetra-en]=-STARTUP waiting_args[kinetra-lang]=-STARTUP
fi
for name in "${wait_names[@]}"; do
  bench_home "$name-wait"
  [ "$name" = polite ] &&
    printf '[Desktop]\nNaturalBreaks=Yes\nDoNotDisturb=Yes\nNoPromptAtWake=Yes\n' >"$root/config/Kinetra.INI"
  # shellcheck disable=SC2086
  bench_bus=${bus[$name]:-} bench_locale=${locale[$name]:-} bench_launch "$root" "$root/map" ${command[$name]} \
    ${waiting_args[$name]}
  wait_pid[$name]=$bench_pid wait_root[$name]=$root
done
e2e_log "waiting: settling for $settle_seconds s"
sleep "$settle_seconds"
declare -A before
for name in "${wait_names[@]}"; do
  kill -0 "${wait_pid[$name]}" 2>/dev/null || e2e_fail "$name ended while settling"
  before[$name]=$(bench_sample "${wait_pid[$name]}")
done
# shellcheck disable=SC2034  # read by lib.sh
E2E_KINETRA=${wait_pid[kinetra]}
main=$(e2e_find_main_window) || e2e_fail "found no main window of the waiting kinetra"
e2e_is_minimised "$main" || e2e_fail "the waiting kinetra is not minimised"
grep -q '^item ' "$E2E_ROOT/snwatcher.log" || e2e_fail "kinetra-tray registered no status icon (see $E2E_ROOT/snwatcher.log)"
e2e_log "waiting: measuring for $wait_seconds s"
sleep "$wait_seconds"
for name in "${wait_names[@]}"; do
  pid=${wait_pid[$name]}
  kill -0 "$pid" 2>/dev/null || e2e_fail "$name ended while waiting"
  after=$(bench_sample "$pid")
  read -r _ t1 n1 _ <<<"$after"
  read -r _ t0 n0 _ <<<"${before[$name]}"
  switches=$(bench_switches "${before[$name]}" "$after")
  read -r rss pss < <(bench_memory "$pid")
  result[$name.rss]=$rss result[$name.pss]=$pss
  result[$name.cpu]=$(awk -v d=$((t1 - t0)) -v hz="$CLK_TCK" 'BEGIN { printf "%.0f", 1000 * d / hz }')
  result[$name.wakeups]=$(awk -v d="$switches" -v s="$wait_seconds" 'BEGIN { printf "%.1f", 60 * d / s }')
  result[$name.threads]=$n1
  e2e_log "waiting $name: $switches switches, $((t1 - t0)) ticks, threads $n0 -> $n1, rss $rss KiB, pss $pss KiB"
done
e2e_is_minimised "$main" || e2e_fail "the waiting kinetra is no longer minimised"
# The D-Bus interface was on the bus all along: the waiting Kinetra owns the name (asked of the
# bus daemon, not of Kinetra).
owner=$(dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
  org.freedesktop.DBus.GetConnectionUnixProcessID string:org.kinetra.Kinetra 2>/dev/null | awk '{ print $NF }')
[ "$owner" = "${wait_pid[kinetra]}" ] ||
  e2e_fail "org.kinetra.Kinetra is owned by '${owner:-nobody}', not by the waiting kinetra (${wait_pid[kinetra]})"

# bench_status WAY ENV...: kinetra --status against the waiting Kinetra, --runs times after a
# warm-up; sets result[kinetra.WAY] to the median wall time in milliseconds.
bench_status() {
  local way=$1 r t0 t1 out times=()
  shift
  for ((r = 0; r <= runs; r++)); do
    t0=$(date +%s%N)
    out=$(env "$@" "$E2E_PROG/kinetra" --status 2>&1) || e2e_fail "kinetra --status ($way) failed: $out"
    t1=$(date +%s%N)
    [ "$r" -eq 0 ] && continue
    times+=("$(awk -v d=$((t1 - t0)) 'BEGIN { printf "%.1f", d / 1e6 }')")
  done
  e2e_log "--status $way: ${times[*]} ms; last answer: $out"
  result[kinetra.$way]=$(median "${times[@]}")
}
k_root=${wait_root[kinetra]}
bench_status status -u DISPLAY HOME="$k_root/home" XDG_RUNTIME_DIR="$k_root/runtime"
bench_status status.socket -u DISPLAY HOME="$k_root/home" XDG_RUNTIME_DIR="$k_root/runtime" \
  DBUS_SESSION_BUS_ADDRESS=disabled:
result[minimal.status]=${result[minimal.startup]} result[minimal.status.socket]=${result[minimal.startup]}
for name in "${wait_names[@]}"; do bench_stop "${wait_pid[$name]}"; done
result[kinetra.polite.wakeups]=${result[polite.wakeups]} result[minimal.polite.wakeups]=${result[minimal.wakeups]}

# ---- the table --------------------------------------------------------------------------
# row LABEL KEY UNIT [GOAL-KIND GOAL]: Kinetra, the minimal program, their relation, the goal, the peers.
mib() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2fx", a / b; else print "-" }'; }
row() {
  # row_program=kinetra-tray row ...: the row of Kinetra with its status icon.
  local label=$1 key=$2 unit=$3 kind=${4:-} goal=${5:-} k m rel="" verdict="" peer cells=""
  k=${result[${row_program:-kinetra}.$key]:--} m=${result[minimal.$key]:--}
  if [ "$unit" = MiB ]; then
    [ "$k" != - ] && k=$(mib "$k")
    [ "$m" != - ] && m=$(mib "$m")
  fi
  if [ "$m" != - ] && [ "$k" != - ]; then
    if [ "$kind" = within ]; then
      rel=$(awk -v a="$k" -v b="$m" 'BEGIN { printf "%+.1f", a - b }')
      verdict=$(awk -v a="$k" -v b="$m" -v g="$goal" 'BEGIN { print (a - b <= g) ? "met" : "MISSED" }')
      goal="<= +$goal $unit"
    else
      rel=$(ratio "$k" "$m")
    fi
  fi
  case $kind in
    times) verdict=$(awk -v a="$k" -v b="$m" -v g="$goal" 'BEGIN { print (a <= g * b) ? "met" : "MISSED" }'); goal="<= ${goal}x" ;;
    under) verdict=$(awk -v a="$k" -v g="$goal" 'BEGIN { print (a < g) ? "met" : "MISSED" }'); goal="< $goal $unit" ;;
  esac
  if [ "$peers" = 1 ]; then
    for peer in workrave rsibreak; do
      local v=${result[$peer.$key]:--}
      [ "$unit" = MiB ] && [ "$v" != - ] && v=$(mib "$v")
      [ "$v" != - ] && [ "$k" != - ] && v="$v ($(ratio "$k" "$v"))"
      cells+=$(printf ' %-18s' "$v")
    done
  fi
  printf '%-36s %-6s %10s %10s %10s  %-12s %-7s%s\n' "$label" "$unit" "$k" "$m" "${rel:--}" "${goal:--}" "${verdict:--}" "$cells"
}

# lang_row LABEL KEY UNIT GOAL-KIND GOAL: Kinetra in the other language (the kinetra column)
# against Kinetra in English (the minimal column), both from the one copy with the translation.
lang_row() {
  local label=$1 key=$2 unit=$3 kind=$4 goal=$5 k=${result[kinetra-lang.$2]:--} m=${result[kinetra-en.$2]:--}
  local rel=- verdict=-
  if [ "$k" != - ] && [ "$m" != - ]; then
    if [ "$unit" = MiB ]; then k=$(mib "$k") m=$(mib "$m"); fi
    if [ "$kind" = within ]; then
      rel=$(awk -v a="$k" -v b="$m" 'BEGIN { printf "%+.1f", a - b }')
      verdict=$(awk -v a="$k" -v b="$m" -v g="$goal" 'BEGIN { print (a - b <= g) ? "met" : "MISSED" }')
      goal="<= +$goal $unit"
    else
      rel=$(ratio "$k" "$m")
      verdict=$(awk -v a="$k" -v b="$m" -v g="$goal" 'BEGIN { print (a <= g * b) ? "met" : "MISSED" }')
      goal="<= ${goal}x"
    fi
  fi
  printf '%-36s %-6s %10s %10s %10s  %-12s %-7s\n' "$label" "$unit" "$k" "$m" "$rel" "$goal" "$verdict"
}

{
  echo
  echo "Kinetra benchmarks, $(date '+%Y-%m-%d %H:%M'), $(uname -r), $(nproc) CPUs, Xvfb 1280x1024x24 with jwm"
  echo "Wait measured over $wait_seconds s after $settle_seconds s settling; start-up median of $runs runs; break CPU over $play_seconds s."
  peerhead=""
  [ "$peers" = 1 ] && peerhead=$(printf ' %-18s %-18s' "workrave (K/W)" "rsibreak (K/R)")
  printf '%-36s %-6s %10s %10s %10s  %-12s %-7s%s\n' "measure" "unit" "kinetra" "minimal" "K vs min" "goal" "result" "$peerhead"
  row "start-up to first window (median)" startup ms times 1.5
  [ -n "$bench_qm" ] && lang_row "start-up, $bench_language vs English (median)" startup ms times 1.10
  row "wake-ups while waiting" wakeups "/min" times 2
  row "wake-ups waiting, every source on" polite.wakeups "/min" times 2
  row "wake-ups waiting, D-Bus name owned" wakeups "/min" times 1.5
  row "--status answer, bus (median)" status ms under 50
  row "--status answer, socket (median)" status.socket ms under 50
  row "CPU time while waiting" cpu ms
  row "threads while waiting" threads ""
  row "resident memory while waiting" rss MiB within 8
  row "proportional memory while waiting" pss MiB within 8
  if [ -n "$bench_qm" ]; then
    lang_row "resident memory waiting, $bench_language vs en" rss MiB within 1
    lang_row "proportional mem. waiting, $bench_language vs en" pss MiB within 1
  fi
  row_program=kinetra-tray row "start-up, tray host there (median)" startup ms times 1.5
  row_program=kinetra-tray row "wake-ups waiting, with tray icon" wakeups "/min" times 2
  row_program=kinetra-tray row "CPU time waiting, with tray icon" cpu ms
  row_program=kinetra-tray row "threads waiting, with tray icon" threads ""
  row_program=kinetra-tray row "resident memory, with tray icon" rss MiB within 8
  row_program=kinetra-tray row "proportional memory, with tray icon" pss MiB within 8
  row "resident memory, bundled break" bundled.rss MiB
  row "proportional memory, bundled break" bundled.pss MiB
  row "CPU playing bundled exercise" bundled.cpu "%" under 1
  row "CPU playing always-moving, 12.5 fps" 12fps.cpu "%" under 1
  row "CPU playing whole frames, 12 fps" fullframe.cpu "%" under 1
  row "wake-ups playing bundled exercise" bundled.wakeups "/s"
  row "wake-ups playing always-moving" 12fps.wakeups "/s"
  row "wake-ups playing whole frames" fullframe.wakeups "/s"
  row "Stretch Now to first frame, bundled" bundled.frame ms
  row "Stretch Now to first frame, moving" 12fps.frame ms
  row "Stretch Now to first frame, whole" fullframe.frame ms
  echo "First-frame resolution: one poll every ${result[kinetra.bundled.period]}, ${result[kinetra.12fps.period]} and ${result[kinetra.fullframe.period]} ms."
  echo "The 240x240 animations: bundled = exercise 1 (moves and holds, 12.5 fps while moving); always-moving ="
  echo "bench/moving-12fps.txt drawn by kinetra-pack (a changed rectangle every 8/100 s); whole frames = every"
  echo "frame a full new picture at 12 fps (the worst case for the GIF decoder)."
  echo "--status: wall time of kinetra --status against the waiting Kinetra; beside it the minimal program's"
  echo "start-up to its first window."
  if [ -n "$bench_qm" ]; then
    echo "Start-up and memory in $bench_language: LANG=${locale[kinetra-lang]} with $(basename "$(dirname "$bench_qm")")/$(basename "$bench_qm") (and Qt's"
    echo "qtbase_$bench_language.qm where installed) beside the program, against LANG=en_US.UTF-8 from the same copy (its"
    echo "'minimal' column); a draft translation still being written loads its file but shows few translated texts."
  else
    echo "No kinetra_$bench_language.qm in $build_dir/translations or translations-draft: no start-up row for it."
  fi
  echo "Wake-ups: context switches, voluntary and involuntary, of all threads. Memory in MiB (1024 KiB)."
  [ "$peers" = 1 ] && echo "Peers: their figure, then Kinetra's as a multiple of it."
} | tee "$build_dir/bench-result.txt"
e2e_pass
