#!/usr/bin/env bash
# package.sh [BUILD_DIR [cmake options...]]: installs what building needs (install-deps.sh
# --build-only), builds the programs, the helper library and the content only (no tests,
# no benchmarks) in BUILD_DIR (build-package) and makes the Debian package with CPack;
# prints the package's path (BUILD_DIR/package/kinetra_*.deb). KINETRA_SKIP_DEPS=1 skips
# the installation (the package test, whose packages scripts/test.sh installed).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-$top/build-package}; shift || true
[ "${KINETRA_SKIP_DEPS:-}" = 1 ] || "$top/scripts/install-deps.sh" --build-only
"$top/scripts/build.sh" "$dir" -DKINETRA_BUILD_TESTS=OFF -DKINETRA_BUILD_BENCH=OFF "$@"
rm -f "$dir"/package/kinetra_*.deb
cpack --config "$dir/CPackConfig.cmake" >/dev/null
ls "$dir"/package/kinetra_*.deb
