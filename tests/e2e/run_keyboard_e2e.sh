#!/usr/bin/env bash
# The real game under a virtual X server with the keyboard alone; the
# pointer is never moved or pressed. A game is started from the title,
# its tutorial skipped, a piece moved, the game paused and unpaused while
# Right is held, a piece dropped hard with Space, the game left; the keys
# page is reached through the options page and Left bound to K, and in the
# next game K moves the piece; F11 makes the window fullscreen and back;
# Escape and Return on the main menu end the program. Screenshots go to
# OUT_DIR.
#
# usage: run_keyboard_e2e.sh GAME_BINARY DATA_DIR OUT_DIR
set -euo pipefail

game=$1
data=$2
out=$3

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=tests/e2e/lib.sh
source "$here/lib.sh"

keys() {
  local k
  for k in "$@"; do
    press_key "$k"
  done
  sleep 0.4
}

# The well's area, where the falling piece is compared.
well=(256 36 544 564)

# Presses `key` three times in a running game and checks the falling piece
# went left by at least two cells (a piece only falling stays in place).
expect_piece_moves_left_with() {
  local key=$1 name=$2 fall_w fall_x move_w move_x
  shot "$name-fall-a"
  sleep 0.6
  shot "$name-fall-b"
  read -r fall_w _ fall_x _ < <(changed_box "$name-fall-a" "$name-fall-b" "${well[@]}")
  [[ $fall_w -gt 0 ]] || fail "$name: the piece does not fall"
  keys "$key" "$key" "$key"
  shot "$name-moved"
  read -r move_w _ move_x _ < <(changed_box "$name-fall-b" "$name-moved" "${well[@]}")
  log "$name: falling piece at x=$fall_x+$fall_w, after three presses of $key x=$move_x+$move_w"
  [[ $move_w -gt 0 && $move_x -le $((fall_x - $(sx 48))) ]] ||
    fail "$name: $key did not move the piece left"
}

game_args=(--no-intro)
keyboard_only=1
start_game_to_title

# --- A game with the keyboard: start, move, pause, leave ----------------------------

keys Down
shot start-lit
[[ $(differing title start-lit 310 203 486 258) -gt 500 ]] || fail "Down did not light Start"
keys Return
sleep 0.6
shot tutorial
[[ $(differing title tutorial 221 101 580 500) -gt 20000 ]] || fail "Return did not start a game"
keys Escape
shot game
[[ $(differing tutorial game 250 150 550 460) -gt 5000 ]] || fail "Escape did not skip the card"
log "a game started and its tutorial skipped with the keyboard"

expect_piece_moves_left_with Left first

# The pause key acts while Right is held (the piece shifts to the wall).
xdotool keydown Right
sleep 0.5
keys p
sleep 0.3
shot paused
[[ $(differing first-moved paused 256 36 544 600) -gt 3000 ]] || fail "P did not pause with Right held"
keys p
xdotool keyup Right
sleep 0.3
log "paused and going on with Right held"

# Space drops the piece hard: it lands at once, at the bottom of the well.
shot before-drop
keys space
shot dropped
read -r drop_w drop_h _ drop_y < <(changed_box before-drop dropped "${well[@]}")
well_h=$(($(sy 564) - $(sy 36)))
log "hard drop: the well changed down to $((drop_y + drop_h)) of its $well_h pixels"
[[ $drop_w -gt 0 && $((drop_y + drop_h)) -ge $((well_h * 9 / 10)) ]] ||
  fail "Space did not drop the piece to the floor"

keys Escape Return
sleep 0.6
shot back-on-title
[[ $(differing title back-on-title 310 203 486 258) -eq 0 ]] ||
  fail "Escape and Return did not leave the game"
log "paused and left"

# --- The keys page through the options page: Left bound to K ------------------------

# Up lights Start; five more go round through the peg board's marble,
# fullscreen, quit and credits.
keys Up Up Up Up Up Up Return
sleep 0.5
shot options
[[ $(differing title options 0 0 800 600) -gt 100000 ]] || fail "the options page did not open"
xdotool keydown shift
keys Tab Tab
xdotool keyup shift
keys Return
sleep 0.5
shot keys-page
[[ $(differing options keys-page 0 0 800 600) -gt 100000 ]] || fail "the keys page did not open"
keys Return
shot keys-waiting
keys k
shot keys-bound
[[ $(differing keys-waiting keys-bound 0 0 800 600) -gt 100 ]] || fail "the bound key is not shown"
grep -q "^links: 10$" "$save_folder/P4.ini.yaml" ||
  fail "the settings file does not hold K (10) for Left: $(grep links "$save_folder/P4.ini.yaml")"
keys Escape Escape
shot title-again
[[ $(differing title title-again 310 203 486 258) -eq 0 ]] || fail "Escape twice did not lead back"
log "Left bound to K on the keys page, stored as links: 10"

# Back on Options: five Ups lead to Start.
keys Up Up Up Up Up Return Escape
expect_piece_moves_left_with k second

# --- F11 -----------------------------------------------------------------------------

windowed_w=$win_w
windowed_h=$win_h
keys F11
sleep 1
read_geometry
[[ $win_w -eq 1024 && $win_h -eq 768 ]] || fail "F11 left the window at ${win_w}x${win_h}"
keys F11
sleep 1
read_geometry
[[ $win_w -eq $windowed_w && $win_h -eq $windowed_h ]] ||
  fail "F11 again left the window at ${win_w}x${win_h}, not ${windowed_w}x${windowed_h}"
log "F11 made the window fullscreen and back"

keys Escape Return Escape Return
expect_exit_status 0
log "Escape and Return left the game, then the main menu's question ended the program"
