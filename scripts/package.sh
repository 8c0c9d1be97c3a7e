#!/usr/bin/env bash
# package.sh [BUILD_DIR]: installs what is needed, builds Kinetra and makes its Debian
# package with CPack; prints the package's path (BUILD_DIR/package/kinetra_*.deb).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-$top/build}
"$top/scripts/install-deps.sh"
"$top/scripts/build.sh" "$dir"
rm -f "$dir"/package/kinetra_*.deb
cpack --config "$dir/CPackConfig.cmake" >/dev/null
ls "$dir"/package/kinetra_*.deb
