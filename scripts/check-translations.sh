#!/usr/bin/env bash
# check-translations.sh [BUILD_DIR] [LANGUAGE...]: reports, for each translation
# translations/kinetra_LANGUAGE.ts (by default every language of KINETRA_LANGUAGES in
# translations/CMakeLists.txt), the finished share and its faults: plural forms left
# empty, placeholders (%1, %n) other than the English text's, access keys (&) that
# collide within one context (a form, a menu, a window) where the English ones do not,
# a text with an access key translated without one, and exercise instructions longer
# than their reading time allows (at 200 words a minute; Japanese and Chinese at 500
# characters a minute, see data/exercises/README.md). Fails when any language checked is
# unfinished or has a fault: the test translations_check runs it over the shipped
# languages (KINETRA_SHIPPED_LANGUAGES), which must be complete.
# BUILD_DIR (default build) is where kinetra-check-translations is built (built there
# when missing); KINETRA_CHECK_TRANSLATIONS names another.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build}; shift || true
checker=${KINETRA_CHECK_TRANSLATIONS:-$build/kinetra-check-translations}
[ -x "$checker" ] || cmake --build "$build" --target kinetra-check-translations >/dev/null
languages=("$@")
if [ ${#languages[@]} -eq 0 ]; then
  read -r -a languages <<<"$(sed -n 's/^set(KINETRA_LANGUAGES \(.*\))$/\1/p' "$top/translations/CMakeLists.txt")"
fi
files=()
for lang in "${languages[@]}"; do files+=("$top/translations/kinetra_$lang.ts"); done
exec "$checker" "${files[@]}"
