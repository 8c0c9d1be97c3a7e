#!/bin/sh
# run-fuzz.sh SCRATCH SEEDS PROGRAM [LIBFUZZER OPTIONS...]: runs one fuzz target
# on a copy of its seed corpus, with its files, findings and temporary files
# kept under SCRATCH. Fails on any finding.
set -e
scratch=$1 seeds=$2 program=$3
shift 3
rm -rf "$scratch"
mkdir -p "$scratch/corpus" "$scratch/findings" "$scratch/tmp"
cp "$seeds"/* "$scratch/corpus/"
export TMPDIR="$scratch/tmp" HOME="$scratch" XDG_CONFIG_HOME="$scratch" XDG_DATA_HOME="$scratch"
cd "$scratch"
exec "$program" -artifact_prefix="$scratch/findings/" "$@" "$scratch/corpus"
