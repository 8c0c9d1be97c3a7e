#!/usr/bin/env bash
# Installs what is needed, builds Kinetra and runs every test: once in the
# normal build, once built with AddressSanitizer and UndefinedBehaviorSanitizer
# (with clang, which also builds the fuzz targets and runs each briefly). Both
# builds treat compiler warnings as errors; clang-tidy checks the sources of the first,
# and the fuzz targets, which only the second builds.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
"$top/scripts/install-deps.sh"

echo "== build and test"
"$top/scripts/build.sh" "$top/build" -DKINETRA_WERROR=ON
"$top/scripts/tidy.sh" "$top/build"
ctest --test-dir "$top/build" --output-on-failure -j"$jobs"

if [ "${KINETRA_SKIP_SANITIZERS:-}" != 1 ]; then
  echo "== build and test with AddressSanitizer and UndefinedBehaviorSanitizer"
  CC=clang CXX=clang++ "$top/scripts/build.sh" "$top/build-sanitize" -DKINETRA_SANITIZE=ON -DKINETRA_FUZZ=ON -DKINETRA_WERROR=ON
  "$top/scripts/tidy.sh" "$top/build-sanitize" fuzz
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
  export LSAN_OPTIONS="suppressions=$top/scripts/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  ctest --test-dir "$top/build-sanitize" --output-on-failure -j"$jobs"
fi
