#!/usr/bin/env bash
# update-translations.sh [--check] [--drop-vanished] [BUILD_DIR]: brings the translations' sources up to date
# with the program's texts: translations/exercises.cpp from the exercise sources
# (kinetra-pack strings: the bundled exercises' titles and instructions as their exercise
# files store them) and every translations/kinetra_xx.ts of the languages listed in
# translations/CMakeLists.txt (KINETRA_LANGUAGES), with lupdate over the program's sources
# (app forms controls cycle shell content platform tools) and translations/exercises.cpp.
# A new text, or one whose English changed, comes in unfinished; a text no longer in the
# sources (the old English of a changed one, with its translation) is kept marked
# "vanished", so that the translator reviews the new text beside the old translation;
# --drop-vanished removes those (lupdate -no-obsolete) once a language is reviewed. No
# source locations are written (-locations none), so moving code changes no .ts file.
#
# --check changes nothing: it fails, naming the files, when any would change (the test
# translations_uptodate). BUILD_DIR (default build) is where kinetra-pack is built (it is
# built there when missing); KINETRA_PACK and LUPDATE name other programs.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
check=0 obsolete=()
while [ $# -gt 0 ]; do
  case $1 in
    --check) check=1; shift ;;
    --drop-vanished) obsolete=(-no-obsolete); shift ;;
    -*) echo "usage: $0 [--check] [--drop-vanished] [BUILD_DIR]" >&2; exit 2 ;;
    *) break ;;
  esac
done
build=${1:-$top/build}
pack=${KINETRA_PACK:-$build/kinetra-pack}
lupdate=${LUPDATE:-$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)}
[ -x "$lupdate" ] || { echo "update-translations.sh: no lupdate ($lupdate); scripts/install-deps.sh installs it" >&2; exit 2; }
if [ ! -x "$pack" ]; then
  [ $check = 0 ] || { echo "update-translations.sh: no kinetra-pack at $pack" >&2; exit 2; }
  cmake --build "$build" --target kinetra-pack >/dev/null
fi
languages=$(sed -n 's/^set(KINETRA_LANGUAGES \(.*\))$/\1/p' "$top/translations/CMakeLists.txt")
[ -n "$languages" ] || { echo "update-translations.sh: no KINETRA_LANGUAGES in translations/CMakeLists.txt" >&2; exit 2; }

if [ $check = 1 ]; then
  out=$(mktemp -d)
  trap 'rm -rf "$out"' EXIT
  for lang in $languages; do
    [ ! -f "$top/translations/kinetra_$lang.ts" ] || cp "$top/translations/kinetra_$lang.ts" "$out/"
  done
else
  out=$top/translations
fi

QT_QPA_PLATFORM=offscreen "$pack" strings "$top/data/exercises" "$out/exercises.cpp.new"
mv "$out/exercises.cpp.new" "$out/exercises.cpp"
ts=()
for lang in $languages; do ts+=("$out/kinetra_$lang.ts"); done
# Qt 6.4's lupdate never ends on some code (a functional cast of a template call among a
# translate() call's arguments, "int(std::min<qint64>(...))"): it is stopped after a while.
if ! (cd "$top" && timeout "${LUPDATE_SECONDS:-100}" "$lupdate" -silent -locations none "${obsolete[@]}" \
  -source-language en -extensions cpp,h -I . app forms controls cycle shell content platform tools \
  "$out/exercises.cpp" -ts "${ts[@]}"); then
  echo "update-translations.sh: lupdate failed or did not finish. It hangs on a functional cast of a" >&2
  echo "template call among the arguments of tr() or translate(), such as" >&2
  echo "int(std::min<qint64>(n, INT_MAX)): compute the count into a variable first." >&2
  exit 1
fi

[ $check = 1 ] || exit 0
stale=()
for f in exercises.cpp $(for lang in $languages; do echo "kinetra_$lang.ts"; done); do
  if ! cmp -s "$out/$f" "$top/translations/$f"; then
    stale+=("translations/$f")
    if [ -f "$top/translations/$f" ]; then diff -u "$top/translations/$f" "$out/$f" | head -20 >&2 || true; fi
  fi
done
if [ ${#stale[@]} -gt 0 ]; then
  echo "Out of date with the program's texts: ${stale[*]}" >&2
  echo "Run scripts/update-translations.sh (and commit the files it changes)." >&2
  exit 1
fi
echo "The translations' sources are up to date with the program's texts."
