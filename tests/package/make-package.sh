#!/usr/bin/env bash
# make-package.sh BUILD_DIR OUT_DIR: makes the Debian package of a build with CPack,
# afresh in OUT_DIR, as the README's command does in BUILD_DIR/package.
set -euo pipefail
build=$1 out=$2
rm -rf "$out"
cpack --config "$build/CPackConfig.cmake" -B "$out" >"$out.log" 2>&1 || { cat "$out.log" >&2; exit 1; }
ls "$out"/kinetra_*.deb
