#!/usr/bin/env bash
# The program in another language (LANG=LOCALE): the start form, the main window in a break,
# the "Finished!" notice and the break prompt come up in that language, each with a
# screenshot (e2e-screens/language-LANGUAGE/), and the command line's help is in it too; started
# minimised, the main window comes up centred in its size for the language at a break. The
# windows are found by their process, not by their English titles and sizes.
# Usage: language.sh BUILD_DIR SOURCE_DIR LANGUAGE LOCALE
# shellcheck source=lib.sh disable=SC2154  # window ids come from e2e_wait_own_window
. "$(dirname "$0")/lib.sh"
language=$3 locale=$4
e2e_begin "language-$language" "$1" "$2"
[ -f "$E2E_PROG/translations/kinetra_$language.qm" ] ||
  e2e_fail "expected the translation kinetra_$language.qm among the build's translations; is $language shipped?"

# What the command line says in English, before the program speaks the language.
e2e_write_ini NumStretches=1
unset LANGUAGE LC_ALL LC_MESSAGES
english_help=$(LANG=C "$E2E_PROG/kinetra" --help 2>&1)
help=$(LANG=$locale "$E2E_PROG/kinetra" --help 2>&1)
[ -n "$help" ] && [ "$help" != "$english_help" ] ||
  e2e_fail "expected kinetra --help in $language with LANG=$locale, it printed the English text"

# Diagnostic mode: a prompt at every 4 s tick, exercises of 5 s. Only the program is told
# the language: the X tools keep the locale they know.
LANG=$locale e2e_start -QWM
e2e_wait_own_window splash 20 "the start form"
e2e_shot start-form
e2e_activate "$splash"
e2e_key Escape
e2e_wait_gone "$splash" 10 "the start form to close after Escape (its \"Stretch Now\")"

e2e_wait_own_window main 10 "the main window with a break"
e2e_expect_normal "$main"
e2e_expect_centred "$main" "the main window"
# The animation has begun its first pose.
sleep 2
e2e_shot main-window-in-a-break
import -window "$main" "$E2E_SCREENS/main-window-$language.png" 2>/dev/null ||
  e2e_fail "could not grab the main window"

e2e_wait_own_window notice 75 "the \"Finished!\" notice after the one exercise of the break" "$main"
e2e_shot finished
e2e_wait_gone "$notice" 10 "the \"Finished!\" notice to close by itself"
e2e_expect_minimised "$main"

e2e_wait_own_window prompt 20 "the break prompt" "$main"
e2e_until 5 "the prompt active" e2e_is_active "$prompt" ||
  e2e_fail "expected the break prompt active, the active window is $(e2e_active_window)"
e2e_shot prompt
# The prompt takes no keys for its first second: they were meant for another window.
sleep 1.2
# The second button in the Tab order, "Cancel this Stretch" in every language: logged as 6.
e2e_key Tab Return
e2e_wait_gone "$prompt" 10 "the prompt to close after Tab and Return (\"Cancel this Stretch\")"
# The break begun from the start form (8), then the cancelled prompt.
e2e_expect_log 8,6

kill -TERM "$E2E_KINETRA"
e2e_wait_exit 10 "SIGTERM"

# Started minimised, the main window is fitted to the language when a break restores it.
LANG=$locale e2e_start -STARTUP -QWM
e2e_wait_own_window prompt 20 "the break prompt of a program started minimised"
sleep 1.2
e2e_key Return
e2e_wait_gone "$prompt" 10 "the prompt to close after Return (\"Begin Stretch\")"
e2e_wait_own_window main 10 "the main window restored for the break"
e2e_expect_centred "$main" "the main window restored for the break"
e2e_shot restored-for-a-break
kill -TERM "$E2E_KINETRA"
e2e_wait_exit 10 "SIGTERM"
e2e_expect_no_temp_files
e2e_pass
