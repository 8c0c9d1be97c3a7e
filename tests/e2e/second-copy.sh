#!/usr/bin/env bash
# A second copy started while the first waits minimised ends at once and brings the
# first one back with a session playing.
# Usage: second-copy.sh BUILD_DIR SOURCE_DIR
# shellcheck source=lib.sh disable=SC2154,SC2016  # window ids come from e2e_wait_window; eval texts expand later
. "$(dirname "$0")/lib.sh"
e2e_begin second-copy "$1" "$2"

e2e_start -STARTUP
e2e_wait_main_window main 20
e2e_expect_minimised "$main"
e2e_shot minimised

e2e_run_second_copy
e2e_expect_normal "$main"
[ -z "$(e2e_visible_window Kinetra "$E2E_SPLASH_SIZE")" ] || e2e_fail "expected no start form from the second copy, one is shown"
e2e_expect_area_changes "$main" "$E2E_PLAYER_AREA" 10 "a session playing in the first copy"
e2e_shot brought-back
kill -0 "$E2E_KINETRA" 2>/dev/null || e2e_fail "expected the first copy still running after the second one ended"

e2e_exit_kinetra "$main"
e2e_expect_no_temp_files
e2e_pass
