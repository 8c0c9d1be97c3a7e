#!/bin/sh
# run-test.sh ROOT PROGRAM [ARGS...]: runs one test program in fresh per-test
# directories, headless, with nothing of the user's session leaking in.
set -e
root=$1; shift
rm -rf "$root"
mkdir -p "$root/home" "$root/config" "$root/data" "$root/tmp" "$root/runtime"
chmod 700 "$root/runtime"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
export HOME="$root/home" XDG_CONFIG_HOME="$root/config" XDG_DATA_HOME="$root/data"
export XDG_RUNTIME_DIR="$root/runtime" TMPDIR="$root/tmp" DBUS_SESSION_BUS_ADDRESS=disabled:
export KINETRA_TEST_ROOT="$root"
cd "$root"
exec "$@"
