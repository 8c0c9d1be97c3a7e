#!/usr/bin/env bash
# make-package.sh SOURCE_DIR TREE_DIR OUT_DIR [cmake options...]: makes the Debian package
# as the README's command does (scripts/package.sh: the programs, the helper library and the
# content only, in a tree of their own, TREE_DIR, built with the test build's compiler and
# options), and puts it afresh in OUT_DIR. The packages it needs are scripts/test.sh's to install.
set -euo pipefail
source=$1 tree=$2 out=$3
shift 3
rm -rf "$out"
mkdir -p "$out"
KINETRA_SKIP_DEPS=1 "$source/scripts/package.sh" "$tree" "$@" >"$out.log" 2>&1 || { cat "$out.log" >&2; exit 1; }
cp "$tree"/package/kinetra_*.deb "$out"/
ls "$out"/kinetra_*.deb
