#!/usr/bin/env bash
# The play screen as players see it, under a virtual X server. The window
# opens in the picture's 4:3 shape. A game in the default options is kept
# for reference. Widened, the window shows the picture between black bars
# and clicks through the fit still land: the options page opens, and the
# level code of the third level is clicked in; the label beside it changes
# from the first level to the third. The game it starts shows
# another level on its name plate, the night stars of Midnight fall without
# ever touching the score board, and P shows the pause banner. Escape and
# Return twice (leave, quit) end the program with status 0. Screenshots go
# to OUT_DIR: "level-1",
# "wide-title", "wide-options", "options-code", "midnight-*", "paused-*".
#
# usage: run_screens_e2e.sh GAME_BINARY DATA_DIR OUT_DIR
set -euo pipefail

game=$1
data=$2
out=$3

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=tests/e2e/lib.sh
source "$here/lib.sh"

# The largest brightness (0 to 1000) of a window-pixel rectangle WxH+X+Y.
peak() { convert "$out/$1.png[$2]" -colorspace Gray -format '%[fx:int(maxima*1000)]' info:; }

start_game_to_title

# --- The window's shape, and a game at the first level ----------------------------

((win_w * 600 - win_h * 800 <= 800 && win_h * 800 - win_w * 600 <= 800)) ||
  fail "the window opened at ${win_w}x${win_h}, not in the picture's 4:3 shape"
start_and_skip_tutorial
shot level-1
press_key Escape
press_key Return
sleep 0.8
log "a game at the first level, in a ${win_w}x${win_h} window"

# --- A wide window: black bars, clicks through the fit ---------------------------------

xdotool windowsize "$wid" 1000 500
sleep 1
read_geometry
[[ $win_w -eq 1000 && $win_h -eq 500 && $fit_x -gt 100 ]] ||
  fail "the window is ${win_w}x${win_h} with the picture at x $fit_x"
pointer_to 600 150
sleep 0.6
shot wide-title
[[ $(peak wide-title "$((fit_x - 2))x${win_h}+0+0") -eq 0 ]] || fail "the left bar is not black"
[[ $(peak wide-title "$((fit_x - 2))x${win_h}+$((fit_x + fit_w + 2))+0") -eq 0 ]] ||
  fail "the right bar is not black"
[[ $(brightness wide-title) -gt 50 ]] || fail "no picture between the bars"
click_at 398 505
pointer_to 20 590
sleep 0.5
shot wide-options
[[ $(differing wide-title wide-options 0 0 800 600) -gt 40000 ]] ||
  fail "a click on Options through the bars did nothing"
log "a ${win_w}x${win_h} window: bars ${fit_x} px wide, Options opened through the fit"

# --- The level code of the third level ---------------------------------------------------

# From the selectors' start values 0 1 2 3 4 5 to the code 2 5 0 3 1 4: each
# click steps a symbol by one, 5 back to 0.
clicks=(2 4 4 0 3 5)
for k in 0 1 2 3 4 5; do
  for ((n = 0; n < clicks[k]; n++)); do
    click_at $((263 + 20 * k)) 246
  done
done
pointer_to 20 590
sleep 0.5
shot options-code
[[ $(differing wide-options options-code 253 235 373 256) -gt 100 ]] ||
  fail "the level code symbols did not change"
[[ $(differing wide-options options-code 151 236 242 258) -gt 15 ]] ||
  fail "the label beside the code still names the first level"
click_at 772 572
sleep 0.5
log "level code entered"

# --- Midnight: the level on the plate, stars behind the well and the boards ----------------

xdotool windowmove "$wid" 0 0 windowsize "$wid" 960 720
sleep 1
read_geometry
start_and_skip_tutorial
for n in 1 2 3 4 5 6; do
  shot "midnight-$n"
  sleep 0.3
done
[[ $(differing level-1 midnight-1 22 140 226 162) -gt 200 ]] ||
  fail "the name plate shows the same level and scene as at the first level"
for n in 2 3 4 5 6; do
  [[ $(differing midnight-1 "midnight-$n" 628 376 792 560) -eq 0 ]] ||
    fail "something moved over the score board in shot $n"
done
[[ $(differing midnight-1 midnight-6 256 36 544 564) -gt 0 ]] || fail "nothing moves in the well"
log "Midnight: the plate changed, the score board stayed still while the stars fell"

press_key p
sleep 0.5
shot paused-a
sleep 1.2
shot paused-b
[[ $(differing midnight-6 paused-a 256 36 544 564) -gt 3000 ]] || fail "P did not show the pause picture"
log "paused"

press_key Escape
press_key Return
sleep 1
press_key Escape
press_key Return
expect_exit_status 0
log "passed"
