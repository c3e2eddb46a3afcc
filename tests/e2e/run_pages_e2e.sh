#!/usr/bin/env bash
# Plays the real game's pages under a virtual X server: a game in the
# default options is started and left for reference; on the options page
# game mode 2 and the five-minute limit are chosen, the page is left and a
# game starts with the score board of that mode and limit; the instructions
# are paged forward and back; the highscore and credits pages open and
# close; the peg board opens through its hidden spot and a peg jumps; Escape
# on the title asks "Quit Plorix Blocks?", Escape stays, and Escape then
# Return end the program with status 0. Screenshots go to OUT_DIR.
#
# usage: run_pages_e2e.sh GAME_BINARY DATA_DIR OUT_DIR
set -euo pipefail

game=$1
data=$2
out=$3

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=tests/e2e/lib.sh
source "$here/lib.sh"

# The menu buttons of the title, compared to tell the main menu is back.
menu_is_back() {
  pointer_to 600 150
  sleep 0.6
  shot "$1"
  [[ $(differing title "$1" 310 203 486 588) -eq 0 ]] || fail "$2 did not return to the main menu"
}

start_game_to_title

# --- A game in the default options, for reference -------------------------------

start_and_skip_tutorial
shot game-default
press_key Escape
press_key Return
menu_is_back after-default "Escape and Return"

# --- Options: game mode 2, five minutes -------------------------------------------

click_at 398 505
pointer_to 20 590
sleep 0.5
shot options
[[ $(differing title options 0 0 800 600) -gt 100000 ]] || fail "the options page did not open"
click_at 211 102 # game mode 2
click_at 282 210 # the time limit's value: five minutes
pointer_to 20 590
sleep 0.5
shot options-set
[[ $(differing options options-set 22 88 385 118) -gt 50 ]] || fail "the chosen game mode did not move"
[[ $(differing options options-set 217 198 349 224) -gt 50 ]] || fail "the time limit did not change"
click_at 772 572 # leave the page
menu_is_back after-options "leaving the options page"
log "options set: game mode 2, five minutes"

start_and_skip_tutorial
shot game-mode2
# The score board labels and the speed field show the mode and the limit.
[[ $(differing game-default game-mode2 652 355 800 450) -gt 200 ]] ||
  fail "the game did not start in the chosen mode and limit"
press_key Escape
press_key Return
menu_is_back after-mode2 "Escape and Return"
log "a game in that mode"

# --- Instructions -------------------------------------------------------------------

click_at 398 290
shot instructions-1
[[ $(differing title instructions-1 100 50 700 250) -gt 10000 ]] ||
  fail "the instructions did not open"
click_at 750 296 # next
shot instructions-2
click_at 750 296
shot instructions-3
click_at 50 290 # previous
shot instructions-2-again
[[ $(differing instructions-1 instructions-2 100 50 700 250) -gt 1000 ]] ||
  fail "next did not turn the page"
[[ $(differing instructions-2 instructions-3 100 50 700 250) -gt 1000 ]] ||
  fail "next did not turn the second page"
[[ $(differing instructions-2 instructions-2-again 100 50 700 250) -eq 0 ]] ||
  fail "previous did not return to the page before"
click_at 770 575
menu_is_back after-instructions "the instructions' back button"
log "instructions paged"

# --- Highscores and credits -----------------------------------------------------------

for page in highscores:340 credits:560; do
  name=${page%%:*}
  click_at 398 "${page##*:}"
  shot "$name"
  [[ $(differing title "$name" 0 0 800 600) -gt 100000 ]] || fail "the $name page did not open"
  click_at 770 575
  menu_is_back "after-$name" "the $name page's back button"
done
log "highscores and credits opened and closed"

# --- The peg board ----------------------------------------------------------------------

click_at 640 450
pointer_to 20 590
sleep 0.5
shot board
[[ $(differing title board 0 0 800 600) -gt 100000 ]] || fail "the peg board did not open"
click_at 405 245 # the peg of column 3, row 1
click_at 405 345 # over row 2 into the empty centre
pointer_to 20 590
sleep 0.5
shot board-jumped
[[ $(differing board board-jumped 380 318 430 366) -gt 300 ]] || fail "no peg arrived in the centre"
[[ $(differing board board-jumped 380 268 430 316) -gt 300 ]] || fail "the jumped peg stayed"
click_at 770 575
menu_is_back after-board "the peg board's back button"
log "a peg jumped on the board"

# The quit card: Escape shows it, Escape takes it away, Return on it quits.
pointer_to 20 590
sleep 0.3
shot menu-before-quit
press_key Escape
sleep 0.5
shot quit-card
[[ $(differing menu-before-quit quit-card 210 195 590 405) -gt 30000 ]] ||
  fail "Escape on the main menu did not ask"
press_key Escape
sleep 0.5
shot quit-card-gone
[[ $(differing menu-before-quit quit-card-gone 310 203 486 588) -eq 0 ]] ||
  fail "Escape on the quit card did not go back to the menu"
press_key Escape
sleep 0.3
press_key Return
expect_exit_status 0
log "Escape on the title asked; Escape stayed, Escape and Return ended the program with status 0"
log "passed"
