#!/usr/bin/env bash
# The game's language under a virtual X server, from the desktop's locale
# as the real program reads it. With LANG=en_US.UTF-8 the title and the
# options page are English, for reference. With LANG=de_DE.UTF-8 and a
# fresh save folder the game starts in German: the options page shows its
# German heading with "Deutsch" lit, and nothing is stored. A click on
# "English" turns the page English at once and stores "Language: en",
# which wins over LANG=de_DE.UTF-8 at the next start. Escape and Return end
# each run with status 0. Screenshots go to OUT_DIR: "title-en",
# "options-en", "title-de", "options-de", "options-chosen",
# "options-kept".
#
# usage: run_language_e2e.sh GAME_BINARY DATA_DIR OUT_DIR
set -euo pipefail

game=$1
data=$2
out=$3

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=tests/e2e/lib.sh
source "$here/lib.sh"

# Only LANG names the language here.
unset LANGUAGE LC_ALL LC_MESSAGES
game_args=(--no-intro)
settings="$save_folder/P4.ini.yaml"

# The options page opened from the title, the pointer off every control.
open_options() {
  click_at 398 505
  pointer_to 20 590
  sleep 0.6
  shot "$1"
  [[ $(differing "$2" "$1" 0 0 800 600) -gt 100000 ]] || fail "the options page did not open"
}

# Back to the title and out: Escape leaves the page, Escape and Return quit.
quit_from_options() {
  press_key Escape
  sleep 0.4
  press_key Escape
  press_key Return
  expect_exit_status 0
}

# The page's heading, and the language switch in the corner beside it.
heading=(300 5 500 52)
switch=(22 15 220 45)

# --- English, for reference ----------------------------------------------------------

export LANG=en_US.UTF-8
start_game_to_title en
shot title-en
open_options options-en title-en
quit_from_options
log "English on an English desktop"

# --- German from the desktop ---------------------------------------------------------

rm -rf "$save_folder"
export LANG=de_DE.UTF-8
start_game_to_title de
shot title-de
open_options options-de title-de
[[ $(differing options-en options-de "${heading[@]}") -gt 300 ]] ||
  fail "the options page's heading is not the German one"
[[ $(differing options-en options-de "${switch[@]}") -gt 300 ]] ||
  fail "the language switch does not light Deutsch"
if [[ -f "$settings" ]] && grep -q '^Language:' "$settings"; then
  fail "the desktop's language was stored as a choice"
fi
# The title's buttons carry German captions.
title_changed=$(differing title-en title-de 310 203 486 588)
[[ $title_changed -gt 1000 ]] ||
  fail "the title is not the German one ($title_changed pixels differ from the English)"
log "German on a German desktop (the title's buttons differ in $title_changed pixels)"

# --- The player's choice wins ----------------------------------------------------------

click_at 70 30 # "English"
pointer_to 20 590
sleep 0.6
shot options-chosen
[[ $(differing options-en options-chosen "${heading[@]}") -eq 0 ]] ||
  fail "a click on English did not turn the page English at once"
grep -qx 'Language: en' "$settings" || fail "the choice was not stored: $(cat "$settings")"
quit_from_options

start_game_to_title kept
open_options options-kept title-kept
[[ $(differing options-en options-kept "${heading[@]}") -eq 0 ]] ||
  fail "the stored English did not win over LANG=de_DE.UTF-8"
quit_from_options
log "passed"
