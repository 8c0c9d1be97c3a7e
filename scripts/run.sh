#!/usr/bin/env bash
# Builds Kinetra and runs it from the build tree with its bundled exercises.
# Without a display it runs on a virtual X display (Xvfb with the jwm window
# manager) and saves a screenshot every 5 seconds to build/screen.png.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
"$top/scripts/build.sh" "$top/build"
if [ -n "${DISPLAY:-}" ]; then
  exec "$top/build/kinetra" "$@"
fi
num=97
while [ -e /tmp/.X11-unix/X$num ] || [ -e /tmp/.X$num-lock ]; do num=$((num + 1)); done
echo "No display: running Kinetra on the virtual display :$num; a screenshot is saved every 5 s to $top/build/screen.png"
Xvfb :$num -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=:$num
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
rc="$top/build/run-home/.jwmrc"
mkdir -p "$(dirname "$rc")"
printf '<?xml version="1.0"?>\n<JWM><FocusModel>click</FocusModel></JWM>\n' >"$rc"
jwm -f "$rc" >/dev/null 2>&1 &
wm=$!
( while kill -0 $xvfb 2>/dev/null; do import -window root "$top/build/screen.png.part.png" 2>/dev/null \
    && mv "$top/build/screen.png.part.png" "$top/build/screen.png"; sleep 5; done ) &
shots=$!
trap 'kill $shots $wm $xvfb 2>/dev/null || true' EXIT
set +e
"$top/build/kinetra" "$@"
status=$?
import -window root "$top/build/screen.png" 2>/dev/null
exit $status
