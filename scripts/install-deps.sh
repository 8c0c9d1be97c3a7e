#!/usr/bin/env bash
# install-deps.sh [--build-only]: installs the Debian packages that building, running and
# testing Kinetra need, skipping those already installed; with --build-only, those that
# building the program and its Debian package need (scripts/package.sh). Runs apt-get
# directly as root, else through sudo.
set -euo pipefail

# Building the program, its content and its Debian package.
packages=(
  # build
  cmake g++ make pkg-config qt6-base-dev
  # GIF animations in the player and the authoring tool's encoder
  qt6-image-formats-plugins libgif-dev
  # sound (desktop event sounds, sound card count) and the X11 desktop service
  libcanberra-dev libasound2-dev sound-theme-freedesktop libxcb1-dev
  # a microphone in use holds a due prompt back (libpulse, opened when asked)
  libpulse-dev
  # the user's idle time from the X server's screen-saver extension, the next input from its SYNC alarms
  libxcb-screensaver0-dev libxcb-sync-dev
  # fonts the forms ask for (Arial, Times New Roman metrics); fontconfig, read early at start-up
  fonts-liberation2 libfontconfig-dev
  # the Debian package: dpkg-shlibdeps works out its Depends, file finds the binaries for CPack
  dpkg-dev file
  # translations: Qt's LinguistTools for CMake (qt6-tools-dev) with lupdate and lrelease
  # (qt6-l10n-tools), and Qt's own translations (qtbase_xx.qm, the standard buttons)
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
)
# Running the tests and checking the package.
test_packages=(
  # time zones: the tests cross real daylight-saving and time-zone changes
  tzdata
  # a virtual display, a window manager and input for running headless and the end-to-end tests
  xvfb xauth xdotool jwm imagemagick x11-utils
  # a private session bus for the status icon's tests and those of the D-Bus sources
  dbus-daemon
  # a fullscreen window of the user's for the do-not-disturb test
  xterm wmctrl
  # fuzzing and sanitizer runtimes
  clang libclang-rt-14-dev
  # the format test and target (clang-format) and the static checks of scripts/tidy.sh (clang-tidy)
  clang-format clang-tidy
  # the package's checks: the desktop entries (the package's and the log-in entry), the AppStream
  # metainfo, Debian's own checker
  desktop-file-utils appstream lintian
  # Japanese and Chinese texts in the translated forms (the layout check and the screenshots);
  # strace for seeing which files a start-up opens (no translation file in English)
  fonts-noto-cjk strace
)

case "${1:-}" in
  --build-only) ;;
  "") packages+=("${test_packages[@]}") ;;
  *) echo "usage: $0 [--build-only]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "Installing ${missing[*]} needs root, and there is no sudo: run $0 as root" >&2; exit 1; }
  sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
echo "Installing: ${missing[*]}"
if ! $sudo apt-get install -y --no-install-recommends "${missing[@]}" </dev/null; then
  $sudo apt-get update </dev/null
  $sudo apt-get install -y --no-install-recommends "${missing[@]}" </dev/null
fi
