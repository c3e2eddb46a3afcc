#!/usr/bin/env bash
# The end of a game as a player meets it, under a virtual X server. Rising
# is chosen on the options page; a game of it is dropped to its end and the
# game-over card shows over the kept well with the name entry (a new mode's
# table takes any score); a name is typed and Return keeps it on the card;
# Return again plays the same mode at once; the second game's card goes to
# the menu with Escape. The quit button ends the program with status 0,
# Rising's table holds the name, and after a restart the options page
# still has Rising chosen. Screenshots go to OUT_DIR.
#
# usage: run_end_e2e.sh GAME_BINARY DATA_DIR OUT_DIR
set -euo pipefail

game=$1
data=$2
out=$3

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=tests/e2e/lib.sh
source "$here/lib.sh"

# The card, centred on the well, and its name field.
card_area=(230 104 570 496)
field_area=(264 394 536 432)

# Hard-drops pieces until the card of the ended game shows; "$1" names the
# screenshot of the card.
drop_to_the_card() {
  shot "$1-playing"
  for _ in $(seq 40); do
    press_key space
    sleep 0.1
  done
  sleep 2 # the banner's moment, then the card
  shot "$1"
  [[ $(differing "$1-playing" "$1" "${card_area[@]}") -gt 60000 ]] ||
    fail "no card over the well after the game ($1)"
}

start_game_to_title

# --- Rising, chosen on the options page -----------------------------------------------

click_at 398 505
pointer_to 20 590
sleep 0.5
shot options
click_at 352 102 # the mode row's fifth segment: Rising
pointer_to 20 590
sleep 0.5
shot options-rising
[[ $(differing options options-rising 22 88 385 118) -gt 50 ]] || fail "Rising was not chosen"
click_at 772 572
log "Rising chosen"

# --- A game to its end: the card with the name entry ----------------------------------

start_and_skip_tutorial
drop_to_the_card card-first
for letter in e n d; do
  press_key "$letter"
done
sleep 0.4
shot card-typed
[[ $(differing card-first card-typed "${field_area[@]}") -gt 100 ]] || fail "the typed name does not show"
press_key Return
sleep 0.4
shot card-saved
[[ $(differing card-typed card-saved 230 360 570 392) -gt 100 ]] ||
  fail "the hint did not say the name is in the table"
[[ $(differing card-first card-saved 230 104 570 180) -eq 0 ]] || fail "Return left the card"
log "the card shows; the name is typed and kept"

# --- Play again, then Menu -------------------------------------------------------------

press_key Return
sleep 0.8
shot again
[[ $(differing card-saved again "${card_area[@]}") -gt 60000 ]] || fail "Play again left the card up"
drop_to_the_card card-second
press_key Escape
pointer_to 600 150
sleep 0.8
shot menu
[[ $(differing title menu 310 203 486 588) -eq 0 ]] || fail "the card's Escape did not show the menu"
log "played again, then back to the menu"

click_at 27 575
expect_exit_status 0
[[ -f "$save_folder/hs-rising.dat" ]] || fail "Rising's table was not written"
[[ $(stat -c %s "$save_folder/hs-rising.dat") -eq 161 ]] || fail "Rising's table has the wrong size"
# The name in the table's code: E, N, D are 4, 13, 3.
od -An -tu1 -v "$save_folder/hs-rising.dat" | tr -s ' \n' ' ' | grep -q " 4 13 3 32 " ||
  fail "Rising's table does not hold the name typed"
log "quit; Rising's table holds the name"

# --- The mode is remembered -------------------------------------------------------------

start_game_to_title again
click_at 398 505
pointer_to 20 590
sleep 0.5
shot options-again
[[ $(differing options-rising options-again 22 88 385 118) -eq 0 ]] ||
  fail "Rising is not chosen after a restart"
log "Rising still chosen after a restart"
click_at 772 572
click_at 27 575
expect_exit_status 0
log "passed"
