#!/usr/bin/env bash
# Animation extraction throughput, run by hand: the helper library cutting the
# animation out of an exercise file, against cp of the same bytes, for a bundled
# exercise and for files of 1, 16 and 128 MiB. Medians of --runs calls, page cache warm.
# Usage: bench/extract.sh [--build DIR] [--runs N]
set -euo pipefail
bench_dir=$(cd "$(dirname "$0")" && pwd)
build_dir=$bench_dir/../build
runs=9
while [ $# -gt 0 ]; do
  case $1 in
    --build) build_dir=$2; shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    *) echo "usage: $0 [--build DIR] [--runs N]" >&2; exit 2 ;;
  esac
done
build_dir=$(cd "$build_dir" && pwd)
cmake --build "$build_dir" --target kinetra-bench-extract kinetra_helper kinetra_data >/dev/null
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export TMPDIR=$scratch

median_cp() { # FILE: median seconds of copying the bytes after the 1094-byte head
  local file=$1 i t0 t1 times=()
  for ((i = 0; i < runs; i++)); do
    t0=$(date +%s.%N)
    tail -c +1095 "$file" >"$scratch/copy"
    t1=$(date +%s.%N)
    times+=("$(awk -v a="$t0" -v b="$t1" 'BEGIN { print b - a }')")
  done
  printf '%s\n' "${times[@]}" | sort -g | sed -n "$((runs / 2 + 1))p"
}
median_cp_whole() { # FILE: median seconds of cp of the whole file
  local file=$1 i t0 t1 times=()
  for ((i = 0; i < runs; i++)); do
    t0=$(date +%s.%N)
    cp "$file" "$scratch/copy"
    t1=$(date +%s.%N)
    times+=("$(awk -v a="$t0" -v b="$t1" 'BEGIN { print b - a }')")
  done
  printf '%s\n' "${times[@]}" | sort -g | sed -n "$((runs / 2 + 1))p"
}

files=("$build_dir/KINTRA01.DAT")
for mib in 1 16 128; do
  head -c 1094 "$build_dir/KINTRA01.DAT" >"$scratch/big$mib.DAT"
  head -c $((mib * 1048576)) /dev/urandom >>"$scratch/big$mib.DAT"
  files+=("$scratch/big$mib.DAT")
done

printf '%-16s %12s %14s %12s %10s %12s\n' file bytes CONVERTDAT-ms "tail-c ms" "cp ms" "MB/s"
for f in "${files[@]}"; do
  bytes=$(stat -c %s "$f")
  k=$("$build_dir/bench/kinetra-bench-extract" "$build_dir/libkinetra.so" "$f" 1095 "$runs")
  c=$(median_cp "$f")
  w=$(median_cp_whole "$f")
  awk -v n="$(basename "$f")" -v b="$bytes" -v k="$k" -v c="$c" -v w="$w" \
    'BEGIN { printf "%-16s %12d %14.3f %12.3f %10.3f %12.0f\n", n, b, k * 1000, c * 1000, w * 1000, (b - 1094) / k / 1e6 }'
done
echo "cp and tail include starting a process (about 1 ms); CONVERTDAT is timed inside one process."
