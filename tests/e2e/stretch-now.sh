#!/usr/bin/env bash
# "Stretch Now" from the start form: the session plays its animation, Next and Previous
# change the exercise, "Exit Kinetra" ends the program and leaves no temporary file.
# Usage: stretch-now.sh BUILD_DIR SOURCE_DIR
# shellcheck source=lib.sh disable=SC2154,SC2016  # window ids come from e2e_wait_window; eval texts expand later
. "$(dirname "$0")/lib.sh"
e2e_begin stretch-now "$1" "$2"

e2e_start
e2e_wait_window splash Kinetra "$E2E_SPLASH_SIZE" 20 "the start form"
e2e_shot start-form
e2e_activate "$splash"
e2e_key Escape
e2e_wait_gone "$splash" 10 "the start form to close after Escape (\"Stretch Now\")"

e2e_wait_window main Kinetra "$E2E_MAIN_SIZE" 10 "the main window shown normally"
e2e_expect_normal "$main"
e2e_expect_centred "$main" "the main window"
e2e_expect_area_changes "$main" "$E2E_PLAYER_AREA" 10 "the animation to play"
e2e_shot session
first=$(e2e_ini_value CurrentStretch)
[ -n "$first" ] || e2e_fail "expected CurrentStretch in the settings file once a session runs, found none"

e2e_activate "$main"
e2e_snapshot_area "$main" "$E2E_TITLE_AREA" "$E2E_ROOT/title-first.png"
e2e_key alt+n
e2e_until 10 "CurrentStretch to change" eval '[ "$(e2e_ini_value CurrentStretch)" != "$first" ]' ||
  e2e_fail "expected CurrentStretch to change from $first after \"Next Stretch >>\" (alt+n), it is $(e2e_ini_value CurrentStretch)"
second=$(e2e_ini_value CurrentStretch)
e2e_until 10 "the title to change" e2e_area_differs_from "$main" "$E2E_TITLE_AREA" "$E2E_ROOT/title-first.png" ||
  e2e_fail "expected another exercise's title after \"Next Stretch >>\" (alt+n), the title area stayed the same"
e2e_shot next-stretch
e2e_expect_at_most_one_temp_file "after \"Next Stretch >>\""

e2e_key alt+p
e2e_until 10 "CurrentStretch to go back" eval '[ "$(e2e_ini_value CurrentStretch)" = "$first" ]' ||
  e2e_fail "expected CurrentStretch back at $first after \"<< Previous Stretch\" (alt+p), it is $(e2e_ini_value CurrentStretch) (was $second after Next)"
e2e_until 10 "the first title" eval '! e2e_area_differs_from "$main" "$E2E_TITLE_AREA" "$E2E_ROOT/title-first.png"' ||
  e2e_fail "expected the first exercise's title again after \"<< Previous Stretch\" (alt+p)"
e2e_shot previous-stretch
e2e_expect_at_most_one_temp_file "after \"<< Previous Stretch\""

e2e_exit_kinetra "$main"
# Nothing holds the program once its window has gone.
e2e_expect_prompt_exit 1500 "\"Exit Kinetra\""
e2e_expect_no_temp_files
e2e_pass
