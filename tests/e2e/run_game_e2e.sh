#!/usr/bin/env bash
# Plays the real game under a virtual X server: the intro is clicked away,
# the splash passes, the title shows and lights a button under the pointer,
# a tap opens the options page and another leaves it, the fullscreen switch
# fills the screen without a window manager and the pointer still lights
# the button under it, Start begins a game with the tutorial, which is skipped, the arrow keys
# move the piece, P pauses, Escape asks "Leave this game?" on a card that
# Escape takes away again, Escape and Return return to the title and the quit button
# ends the program with status 0, leaving the settings file in the save
# folder. With a file in the save folder's place the title still shows, the
# program says once that nothing will be saved and writes nothing. Then,
# with the archive missing or cut to its first third, the program must fail
# with status 1 and say why on standard error (for the cut archive: the file
# and its first bad entry), and Ctrl-C during the intro film ends the program
# with status 0 before any game window. Screenshots are kept in OUT_DIR.
#
# usage: run_game_e2e.sh GAME_BINARY DATA_DIR OUT_DIR
set -euo pipefail

game=$1
data=$2
out=$3

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=tests/e2e/lib.sh
source "$here/lib.sh"

# --- Start: intro, splash, title ------------------------------------------------

start_game_to_title

pointer_to 398 230
sleep 0.5
shot title-hover
[[ $(differing title title-hover 310 203 486 258) -gt 500 ]] ||
  fail "the start button is not lit under the pointer"
[[ $(differing title title-hover 310 313 486 588) -eq 0 ]] ||
  fail "the other buttons changed when the pointer reached start"
log "start button lit under the pointer"

# --- Taps: the press and the release arrive in the same frame ---------------------

tap_at 398 505
pointer_to 20 590
sleep 0.5
shot tapped-options
[[ $(differing title tapped-options 0 0 800 600) -gt 100000 ]] || fail "a tap on Options did nothing"
tap_at 772 572
pointer_to 600 150
sleep 0.5
shot tapped-back
[[ $(differing title tapped-back 310 203 486 588) -eq 0 ]] || fail "a tap on Back did nothing"
log "taps open and leave the options page"

# --- Fullscreen with no window manager -------------------------------------------------

windowed_w=$win_w
windowed_h=$win_h
tap_at 764 35
read_geometry
[[ $win_w -eq 1024 && $win_h -eq 768 ]] ||
  fail "fullscreen left the window at ${win_w}x${win_h}, not the screen's 1024x768"
pointer_to 600 150
sleep 0.5
shot fullscreen
pointer_to 398 505
sleep 0.5
shot fullscreen-hover
# Drawn for the window it has: the button under the pointer lights, no other.
[[ $(differing fullscreen fullscreen-hover 310 478 486 533) -gt 500 ]] ||
  fail "in fullscreen the pointer on Options does not light it"
[[ $(differing fullscreen fullscreen-hover 310 203 486 423) -eq 0 ]] ||
  fail "in fullscreen the pointer lit another button"
tap_at 764 35
read_geometry
[[ $win_w -eq $windowed_w && $win_h -eq $windowed_h ]] ||
  fail "back from fullscreen the window is ${win_w}x${win_h}"
log "fullscreen filled the screen and the pointer kept its place"

# --- A game: tutorial, moves, pause, back to the title ----------------------------

click_at 398 230
sleep 1
shot tutorial
[[ $(differing title tutorial 221 101 580 500) -gt 20000 ]] || fail "no game screen after start"
click_at 221 499
sleep 0.5
shot game-start
[[ $(differing tutorial game-start 250 150 550 460) -gt 5000 ]] ||
  fail "the tutorial card did not go away after skip"
log "tutorial skipped"

pointer_to 600 590 # off the well: the pointer is drawn on the play screen too
sleep 0.6
shot fall-a
sleep 0.6
shot fall-b
read -r fall_w _ fall_x _ < <(changed_box fall-a fall-b 256 36 544 564)
[[ $fall_w -gt 0 ]] || fail "the piece does not fall"
press_key Left
press_key Left
press_key Left
shot moved
read -r move_w _ move_x _ < <(changed_box fall-b moved 256 36 544 564)
log "falling piece spans x=$fall_x+$fall_w, after three left moves x=$move_x+$move_w"
[[ $move_w -gt 0 && $move_x -le $((fall_x - $(sx 48))) ]] ||
  fail "the left arrow did not move the piece left"

press_key p
sleep 0.6
shot paused
[[ $(differing moved paused 256 36 544 600) -gt 3000 ]] || fail "P did not show the pause picture"
log "paused"

# The leave card over the paused game; Escape takes it away, the game stays.
press_key Escape
sleep 0.5
shot leave-card
[[ $(differing paused leave-card 210 195 590 405) -gt 30000 ]] ||
  fail "Escape did not show the leave card"
[[ $(differing paused leave-card 0 420 250 600) -eq 0 ]] ||
  fail "the leave card changed the play screen beside it"
press_key Escape
sleep 0.5
shot leave-card-gone
[[ $(differing paused leave-card-gone 210 195 250 405) -eq 0 ]] ||
  fail "Escape on the card did not take it away"
[[ $(differing paused leave-card-gone 550 195 590 405) -eq 0 ]] ||
  fail "Escape on the card did not take it away"
log "the leave card showed and Escape went back to the game"

press_key Escape
sleep 0.5
press_key Return
sleep 1
pointer_to 600 150
sleep 0.5
shot back-on-title
[[ $(differing title back-on-title 310 203 486 588) -eq 0 ]] ||
  fail "Escape and Return did not return to the title's main menu"
log "back on the title"

click_at 27 575
expect_exit_status 0
[[ -f "$save_folder/P4.ini.yaml" ]] || fail "no settings file in $save_folder"
log "quit with status 0; settings kept in the save folder"

# --- A save folder that cannot be made ----------------------------------------------

blocked_home="$work/blocked"
mkdir -p "$blocked_home"
printf 'not a folder\n' >"$blocked_home/PlorixBlocks"
XDG_DATA_HOME="$blocked_home" start_game_to_title blocked
level=$(brightness title-blocked)
[[ $level -gt 50 ]] || fail "the title is black without a save folder (brightness $level)"
click_at 27 575
expect_exit_status 0
[[ $(grep -c "Nothing will be saved" "$out/stderr-blocked.txt") -eq 1 ]] ||
  fail "standard error did not say once that nothing will be saved"
[[ $(cat "$blocked_home/PlorixBlocks") == "not a folder" && $(ls -A "$blocked_home" | wc -l) -eq 1 ]] ||
  fail "something was written without a save folder"
log "no save folder: the title shows, nothing is saved and that is said once"

# --- Missing game data --------------------------------------------------------------

# A copy of the program away from the build tree, whose game data beside
# the program's own file would otherwise be found.
mkdir -p "$work/bin"
cp "$game" "$work/bin/plorix-blocks"
lone_game="$work/bin/plorix-blocks"

mkdir -p "$work/nodata"
cp "$data/assets.aif" "$work/nodata/"
status=0
(cd "$work/nodata" && timeout 120 "$lone_game") >"$out/stdout-nodata.txt" 2>"$out/stderr-nodata.txt" ||
  status=$?
[[ $status -eq 1 ]] || fail "without data.gob the status was $status, not 1"
grep -q "could not find its game data" "$out/stderr-nodata.txt" &&
  grep -qF "  $work/nodata" "$out/stderr-nodata.txt" ||
  fail "without data.gob the places looked in were not said on standard error"
log "missing data: status 1 naming the places looked in"

# --- Damaged game data --------------------------------------------------------------

mkdir -p "$work/damaged"
cp "$data/assets.aif" "$work/damaged/"
size=$(stat -c %s "$data/data.gob")
head -c $((size / 3)) "$data/data.gob" >"$work/damaged/data.gob"
status=0
(cd "$work/damaged" && timeout 60 "$lone_game") >"$out/stdout-damaged.txt" 2>"$out/stderr-damaged.txt" ||
  status=$?
[[ $status -eq 1 ]] || fail "with the first third of data.gob the status was $status, not 1"
grep -Eq 'data\.gob is damaged: entry [0-9]+ of [0-9]+, "[^"]+"' "$out/stderr-damaged.txt" ||
  fail "with the first third of data.gob the message names no file and entry"
[[ -z $(xdotool search --name '^Plorix Blocks$' 2>/dev/null || true) ]] ||
  fail "a game window was left after the damaged start"
log "damaged data: status 1 naming $(grep -o 'entry [0-9]* of [0-9]*, "[^"]*"' "$out/stderr-damaged.txt")"

# --- Ctrl-C during the intro film ---------------------------------------------------

(cd "$data" && exec "$game") >"$out/stdout-quit.txt" 2>"$out/stderr-quit.txt" &
game_pid=$!
wait_for_film 10
kill -INT "$game_pid"
expect_exit_status 0
[[ -z $(xdotool search --name '^Plorix Blocks$' 2>/dev/null || true) ]] ||
  fail "a game window opened after Ctrl-C during the film"
log "Ctrl-C during the film: status 0, no game window"
log "passed"
