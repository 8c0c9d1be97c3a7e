#!/usr/bin/env bash
# The installed program, end to end: the package unpacked into a scratch root and run from
# there. The start form shows with the bundled exercises; in diagnostic mode a break comes,
# plays its animation (cut out by the helper library of the package directory) and ends with
# "Finished!". Settings, record and log go to the XDG directories; nothing is written into
# the unpacked root or the working directory.
# Usage: installed.sh BUILD_DIR SOURCE_DIR PACKAGE_DIR
# shellcheck source=../e2e/lib.sh disable=SC2154  # window ids come from e2e_wait_window
. "$(dirname "$0")/../e2e/lib.sh"
e2e_begin package-installed "$1" "$2"
deb=$(ls "$3"/kinetra_*.deb 2>/dev/null | head -n 1)
e2e_use_package "${deb:-$3/kinetra_*.deb}"
[ ! -e "$E2E_PACKAGE_ROOT/usr/bin/libkinetra.so" ] && [ -f "$E2E_PACKAGE_ROOT"/usr/lib/*/kinetra/KINTRA01.DAT ] ||
  e2e_fail "expected the content in the package directory, not beside the program: $(cd "$E2E_PACKAGE_ROOT" && find . -type f | head -n 40 | tr '\n' ' ')"
mkdir -p "$E2E_ROOT/cwd"
cd "$E2E_ROOT/cwd" || e2e_fail "no working directory"

# The authoring tool runs from the package too.
"$E2E_PROG/kinetra-pack" inspect "$E2E_PACKAGE_ROOT"/usr/lib/*/kinetra/KINTRA01.DAT >"$E2E_ROOT/inspect.txt" 2>&1 ||
  e2e_fail "the installed kinetra-pack could not inspect a bundled exercise: $(cat "$E2E_ROOT/inspect.txt")"

e2e_write_ini NumStretches=1
e2e_start -QWM
e2e_wait_window splash Kinetra "$E2E_SPLASH_SIZE" 20 "the start form of the installed program"
e2e_shot start-form
e2e_activate "$splash"
e2e_key Return
e2e_wait_gone "$splash" 10 "the start form to close after Return (\"Wait to Stretch\")"
e2e_wait_main_window main 10
e2e_expect_minimised "$main"

e2e_wait_window prompt "Kinetra Control" "$E2E_CONTROL_SIZE" 20 "the break prompt"
e2e_shot prompt
e2e_activate "$prompt"
e2e_key alt+b
e2e_wait_gone "$prompt" 10 "the prompt to close after \"Begin Stretch\" (alt+b)"
e2e_expect_normal "$main"
e2e_expect_area_changes "$main" "$E2E_PLAYER_AREA" 10 "the break's animation, from the package's exercise files"
e2e_shot session
e2e_wait_window notice Kinetra "$E2E_DONE_SIZE" 75 "the \"Finished!\" notice after the one stretch"
e2e_shot finished
e2e_wait_gone "$notice" 10 "the \"Finished!\" notice to close by itself"
e2e_expect_minimised "$main"

e2e_activate "$main"
e2e_expect_normal "$main"
e2e_exit_kinetra "$main"
e2e_expect_no_temp_files

# Where the files went: the settings in the configuration directory, the log in the data directory.
[ -f "$E2E_INI" ] || e2e_fail "expected the settings in $E2E_INI"
e2e_expect_ini NumStretches 1
# The prompt's Begin, then the break the restore before the exit began.
e2e_expect_log 1,9
e2e_tree_listing "$E2E_PACKAGE_ROOT" >"$E2E_ROOT/package-listing.after"
diff "$E2E_PACKAGE_LISTING" "$E2E_ROOT/package-listing.after" >"$E2E_ROOT/package-listing.diff" ||
  e2e_fail "expected nothing written into the unpacked package, found: $(cat "$E2E_ROOT/package-listing.diff")"
[ -z "$(ls -A "$E2E_ROOT/cwd")" ] || e2e_fail "expected nothing written into the working directory, found: $(ls -A "$E2E_ROOT/cwd")"
# Besides the window manager's file, the home directory may hold only the XDG cache's default place.
strays=$(cd "$HOME" && find . -mindepth 1 -maxdepth 1 ! -name .jwmrc ! -name .cache)
[ -z "$strays" ] || e2e_fail "expected nothing of kinetra's in the home directory outside the XDG directories, found: $strays"
strays=$(cd "$XDG_DATA_HOME" && find . -mindepth 1 ! -path ./kinetra ! -path './kinetra/*')
[ -z "$strays" ] || e2e_fail "expected only kinetra/ in the data directory, found: $strays"
e2e_pass
