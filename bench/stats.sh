#!/usr/bin/env bash
# The statistics command on large answer logs, run by hand: kinetra --statistics (text
# and --csv) on generated logs of 250,000, 1,000,000 and 2,000,000 records, against cat
# of the same file into /dev/null and a short Python reader (struct.iter_unpack)
# counting the same totals. Each of --runs rounds times kinetra and the Python reader
# one after the other, so that both see the same load. The table gives the medians, the
# process start (kinetra --statistics without a log), the cost a record above it, and
# the Python reader's time over kinetra's in every round; the goal is at least 10x in
# every round on the logs of a million records and more, and the line after the table
# says whether it held. Page cache warm. With Xvfb at hand it also gives the statistics
# window's resident memory on the 1,000,000-record log above the program's waiting size
# (kinetra -STARTUP, minimised).
# Usage: bench/stats.sh [--build DIR] [--runs N]
set -euo pipefail
export LC_ALL=C
bench_dir=$(cd "$(dirname "$0")" && pwd)
build_dir=$bench_dir/../build
runs=5
while [ $# -gt 0 ]; do
  case $1 in
    --build) build_dir=$2; shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    *) echo "usage: $0 [--build DIR] [--runs N]" >&2; exit 2 ;;
  esac
done
build_dir=$(cd "$build_dir" && pwd)
cmake --build "$build_dir" --target kinetra kinetra_data >/dev/null
scratch=$(mktemp -d)
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; done
  rm -rf "$scratch"
}
trap cleanup EXIT
export HOME=$scratch/home XDG_CONFIG_HOME=$scratch/config XDG_DATA_HOME=$scratch/data TMPDIR=$scratch
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"

# A program directory of its own, so that its KINETRA.STT is the generated log, and one
# without a log for the process start.
prog=$scratch/program
empty=$scratch/empty
mkdir -p "$prog" "$empty"
cp "$build_dir/kinetra" "$build_dir/libkinetra.so" "$build_dir"/KINTRA[0-9][0-9].DAT "$build_dir/KINETRA.DAT" "$prog/"
cp "$prog"/* "$empty/"

generate() { # RECORDS FILE: ten years of heavy use, day by day up to today, mixed answers
  python3 - "$1" "$2" <<'PY'
import datetime, struct, sys
n, path = int(sys.argv[1]), sys.argv[2]
today = (datetime.date.today() - datetime.date(1979, 12, 31)).days
codes = (1, 1, 1, 3, 4, 6, 7, 1, 0, 1)
with open(path, "wb") as f:
    f.write(b"".join(struct.pack("<Hih", (today - 3650 + i * 3651 // n) & 0xFFFF,
                                 28800 + i * 137 % 36000, codes[i % 10]) for i in range(n)))
PY
}

cat >"$scratch/reader.py" <<'PY'
import datetime, struct, sys
data = open(sys.argv[1], "rb").read()
today = (datetime.date.today() - datetime.date(1979, 12, 31)).days
kinds = {1: 0, 3: 1, 4: 2, 6: 3, 7: 4}
totals = [0] * 6
hours = [0] * 24
left_out = 0
for field, seconds, code in struct.iter_unpack("<Hih", data[: len(data) // 8 * 8]):
    day = today - ((today - field) & 0xFFFF)
    if day < 1 or seconds < 0 or seconds >= 86400:
        left_out += 1
        continue
    k = kinds.get(code, 5)
    totals[k] += 1
    if k == 0:
        hours[seconds // 3600] += 1
print(totals, left_out, max(range(24), key=lambda h: hours[h]))
PY

seconds() { # COMMAND...: seconds of one call, to the microsecond (no process of its own)
  local t0=$EPOCHREALTIME
  "$@" >/dev/null 2>&1
  local t1=$EPOCHREALTIME
  awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.4f", b - a }'
}
median() { # SECONDS...: the median
  printf '%s\n' "$@" | sort -g | sed -n "$(($# / 2 + 1))p"
}

printf '%-9s %5s %8s %8s %8s %8s %8s %8s  %s\n' records MB kinetra --csv start ns/rec cat python \
  "python/kinetra in each round (lowest)"
goal=met
for n in 250000 1000000 2000000; do
  generate "$n" "$prog/KINETRA.STT"
  mb=$(awk -v b="$(stat -c %s "$prog/KINETRA.STT")" 'BEGIN { printf "%.1f", b / 1048576 }')
  cat "$prog/KINETRA.STT" >/dev/null
  ks=() cs=() ss=() ts=() ps=() ratios=()
  for ((i = 0; i < runs; i++)); do
    k=$(seconds "$prog/kinetra" --statistics)
    p=$(seconds python3 "$scratch/reader.py" "$prog/KINETRA.STT")
    ks+=("$k") ps+=("$p")
    ratios+=("$(awk -v a="$p" -v b="$k" 'BEGIN { printf "%.1f", a / b }')")
    cs+=("$(seconds "$prog/kinetra" --statistics --csv)")
    ss+=("$(seconds "$empty/kinetra" --statistics)")
    ts+=("$(seconds cat "$prog/KINETRA.STT")")
  done
  k=$(median "${ks[@]}") s=$(median "${ss[@]}")
  lowest=$(printf '%s\n' "${ratios[@]}" | sort -g | head -n 1)
  # The goal is for logs of a million records and more; below, the process start is most of it.
  if [ "$n" -ge 1000000 ] && awk -v l="$lowest" 'BEGIN { exit !(l < 10) }'; then goal="missed at $n records"; fi
  printf '%-9s %5s %8s %8s %8s %8s %8s %8s  %s (%sx)\n' "$n" "$mb" "$k" "$(median "${cs[@]}")" "$s" \
    "$(awk -v k="$k" -v s="$s" -v n="$n" 'BEGIN { printf "%.1f", (k - s) / n * 1e9 }')" \
    "$(median "${ts[@]}")" "$(median "${ps[@]}")" "$(printf '%sx ' "${ratios[@]}")" "$lowest"
done
echo "goal, the Python reader at least 10x kinetra's time in every round from 1,000,000 records on: $goal"

# The window's memory: resident size with the 1,000,000-record log against the waiting program.
if command -v Xvfb >/dev/null && command -v xdotool >/dev/null; then
  generate 1000000 "$prog/KINETRA.STT"
  # A display of its own: Xvfb picks a free number and writes it to the pipe.
  mkfifo "$scratch/displayfd"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/displayfd" >/dev/null 2>&1 &
  pids+=($!)
  read -r number <"$scratch/displayfd"
  export DISPLAY=:$number QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$scratch/runtime DBUS_SESSION_BUS_ADDRESS=disabled:
  mkdir -p -m 700 "$XDG_RUNTIME_DIR"
  rss() { awk '/^VmRSS/ { print $2 }' "/proc/$1/status"; }
  "$prog/kinetra" -STARTUP 2>/dev/null &
  waiting=$!
  pids+=("$waiting")
  sleep 3
  w_kib=$(rss "$waiting")
  kill "$waiting"; wait "$waiting" 2>/dev/null || true
  "$prog/kinetra" --statistics --window 2>/dev/null &
  window=$!
  pids+=("$window")
  until xdotool search --onlyvisible --name '^Kinetra Statistics$' >/dev/null 2>&1; do sleep 0.1; done
  sleep 2
  s_kib=$(rss "$window")
  for range in 7 e m; do xdotool key --window "$(xdotool search --onlyvisible --name '^Kinetra Statistics$' | head -n 1)" "alt+$range"; sleep 0.5; done
  e_kib=$(rss "$window")
  kill "$window"; wait "$window" 2>/dev/null || true
  echo
  echo "waiting (kinetra -STARTUP):               $((w_kib / 1024)) MiB resident"
  echo "statistics window, 1,000,000 records:     $((s_kib / 1024)) MiB resident, $(((s_kib - w_kib) / 1024)) MiB above waiting"
  echo "  after choosing every range in turn:     $((e_kib / 1024)) MiB resident, $(((e_kib - w_kib) / 1024)) MiB above waiting"
fi
