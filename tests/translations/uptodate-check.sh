#!/usr/bin/env bash
# uptodate-check.sh SOURCE_DIR KINETRA_PACK LUPDATE: scripts/update-translations.sh --check, on
# a copy of the sources brought up to date first, passes as it is and fails, naming the
# files and the command to run, for each kind of change that leaves a translation stale:
# a new text in the code, an exercise's title changed, a language without its .ts file.
set -euo pipefail
src=$1
export KINETRA_PACK=$2 LUPDATE=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

base=$work/base
mkdir -p "$base/data"
cp -r "$src"/{app,forms,controls,cycle,shell,content,platform,tools,scripts,translations} "$base/"
cp -r "$src/data/exercises" "$base/data/"
"$base/scripts/update-translations.sh" "$work" >/dev/null
"$base/scripts/update-translations.sh" --check "$work" >"$work/out" 2>&1 ||
  fail "the check fails right after an update: $(cat "$work/out")"

# check CASE EXPECTED-FILE...: the check fails on the copy tree/CASE, naming each file.
check() {
  local case=$1 f
  shift
  if "$work/$case/scripts/update-translations.sh" --check "$work" >"$work/$case.out" 2>&1; then
    fail "$case: the check passed"
  fi
  grep -q '^Run scripts/update-translations.sh' "$work/$case.out" || fail "$case: no advice: $(tail -3 "$work/$case.out")"
  for f in "$@"; do
    grep -q "^Out of date with the program's texts:.* translations/$f" "$work/$case.out" ||
      fail "$case: $f not named: $(tail -3 "$work/$case.out")"
  done
  echo "ok: $case"
}

cp -r "$base" "$work/newtext"
printf '\nstatic const char *const Probe = QT_TRANSLATE_NOOP("Probe", "A text no translation has yet");\n' \
  >>"$work/newtext/app/translations.cpp"
check newtext kinetra_de.ts kinetra_ar.ts kinetra_zh_CN.ts

cp -r "$base" "$work/title"
sed -i 's/^title = .*/title = A title changed/' "$work/title"/data/exercises/01-*.txt
check title exercises.cpp kinetra_de.ts kinetra_ja.ts

cp -r "$base" "$work/nofile"
rm "$work/nofile/translations/kinetra_fr.ts"
check nofile kinetra_fr.ts
