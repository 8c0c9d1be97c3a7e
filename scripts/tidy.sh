#!/usr/bin/env bash
# tidy.sh [BUILD_DIR [FOLDER...]]: runs clang-tidy with the checks of .clang-tidy over the project's
# own C and C++ sources in BUILD_DIR/compile_commands.json (not the moc files generated in the build
# tree), or over those of the FOLDERs named, one process a core, with findings in the project's
# headers too. Prints each finding and exits non-zero when there is any. The fuzz targets are in the
# compile database of a KINETRA_FUZZ build only.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$top/build}" && pwd)
shift || true
if [ ! -f "$build/compile_commands.json" ]; then
  echo "tidy.sh: $build/compile_commands.json is missing; configure the build first" >&2
  exit 2
fi
folders='shell|content|cycle|controls|forms|app|platform|helperdll|tools|tests|bench|fuzz'
if [ $# -gt 0 ]; then
  sources=$(IFS='|'; echo "$*")
else
  sources=$folders
fi
tidy=$(command -v clang-tidy-14 || command -v clang-tidy)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

python3 - "$build/compile_commands.json" "$top" "$sources" >"$out/files" <<'EOF'
import json, os, re, sys
db, top, folders = sys.argv[1:]
own = re.compile('^' + re.escape(top) + '/(' + folders + ')/')
files = {os.path.join(e['directory'], e['file']) for e in json.load(open(db))}
print('\n'.join(sorted(f for f in files if own.match(f))))
EOF

# One log a source file; a failing run leaves its log under fail/.
check() {
  local log
  log="$out/log/$(printf '%s' "$1" | tr / _)"
  if ! "$tidy" -p "$build" --quiet --warnings-as-errors='*' --header-filter="^$top/($folders)/" "$1" \
         >"$log" 2>&1; then
    mv "$log" "$out/fail/"
  fi
}
export -f check
export tidy build top folders out
mkdir -p "$out/log" "$out/fail"
count=$(grep -c . "$out/files" || true)
echo "clang-tidy on $count files of $build"
xargs -a "$out/files" -d '\n' -n 1 -P "$(nproc)" bash -c 'check "$1"' _ || true

failed=$(find "$out/fail" -type f | wc -l)
if [ "$failed" -ne 0 ]; then
  # Every log in full (the code around each finding), then the findings once each: those in a
  # header come once from every file that includes it.
  find "$out/fail" -type f | sort | xargs cat | grep -Ev '^[0-9]+ (warning|error)s? (and [0-9]+ errors? )?generated\.$'
  echo "== clang-tidy findings (in $failed of $count files):"
  find "$out/fail" -type f -print0 | xargs -0 cat | grep -E '^/.*: (error|warning): ' | sort -u
  exit 1
fi
echo "clang-tidy: no findings"
