#!/usr/bin/env bash
# Plays the real game under a virtual X server: the intro is clicked away,
# the splash passes, the title shows and lights a button under the pointer,
# Start begins a game with the tutorial, which is skipped, the arrow keys
# move the piece, P pauses, Escape returns to the title and the quit button
# ends the program with status 0, leaving the settings file in the save
# folder. Then, with the archive missing, the program must fail with status
# 1 and say why on standard error. Screenshots are kept in OUT_DIR.
#
# usage: run_game_e2e.sh GAME_BINARY DATA_DIR OUT_DIR
set -euo pipefail

game=$1
data=$2
out=$3

rm -rf "$out"
mkdir -p "$out"
work=$(mktemp -d)
xvfb_pid=""
game_pid=""

cleanup() {
  if [[ -n "$game_pid" ]] && kill -0 "$game_pid" 2>/dev/null; then
    kill -9 "$game_pid" 2>/dev/null || true
  fi
  if [[ -n "$xvfb_pid" ]]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

log() { printf '[e2e] %s\n' "$*"; }
fail() {
  printf '[e2e] FAIL: %s\n' "$*" >&2
  for f in "$out"/stderr*.txt; do
    [[ -s "$f" ]] && { printf -- '--- %s\n' "$f" >&2; tail -n 40 "$f" >&2; }
  done
  exit 1
}

# --- The virtual screen ------------------------------------------------------

Xvfb -displayfd 5 -screen 0 1024x768x24 -nolisten tcp 5>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [[ -s "$work/display" ]] && break
  sleep 0.1
done
[[ -s "$work/display" ]] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(cat "$work/display")"
log "virtual screen on $DISPLAY"

export XDG_DATA_HOME="$work/xdg"
export SDL_AUDIODRIVER=dummy
# Under X the graphics stack loads and unloads driver modules whose leaks
# cannot be told apart from ours once unloaded; the game's own leaks are
# checked in-process by the unit and whole-game tests.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
save_folder="$XDG_DATA_HOME/PlorixBlocks"

# --- Window geometry and input -----------------------------------------------

wid=""
win_w=0
win_h=0

read_geometry() {
  local WINDOW X Y WIDTH HEIGHT SCREEN
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  win_w=$WIDTH
  win_h=$HEIGHT
}

# Screen pixels of the logical 800 × 600 point (x, y): the engine maps the
# pointer by the window's fractions.
sx() { echo $(($1 * win_w / 800)); }
sy() { echo $(($1 * win_h / 600)); }

pointer_to() { xdotool mousemove --window "$wid" "$(sx "$1")" "$(sy "$2")"; }

# Presses long enough for the game to see the button in a frame of its own.
click_at() {
  pointer_to "$1" "$2"
  sleep 0.2
  xdotool mousedown 1
  sleep 0.2
  xdotool mouseup 1
  sleep 0.2
}

press_key() {
  xdotool keydown "$1"
  sleep 0.15
  xdotool keyup "$1"
  sleep 0.15
}

shot() { import -window "$wid" "$out/$1.png"; }

# The window area of a logical rectangle x1 y1 x2 y2 (exclusive).
area() {
  local x1 y1 x2 y2
  x1=$(sx "$1"); y1=$(sy "$2"); x2=$(sx "$3"); y2=$(sy "$4")
  echo "$((x2 - x1))x$((y2 - y1))+$x1+$y1"
}

# Pixels that differ between two screenshots inside a logical rectangle.
differing() {
  local a=$1 b=$2 geometry
  shift 2
  geometry=$(area "$@")
  compare -metric AE -fuzz 6% "$out/$a.png[$geometry]" "$out/$b.png[$geometry]" null: 2>&1 |
    awk '{ print int($1) }' || true
}

# The bounding box "W H X Y" (window pixels) of what changed between two
# screenshots inside a logical rectangle; "0 0 0 0" when nothing did.
changed_box() {
  local a=$1 b=$2 geometry
  shift 2
  geometry=$(area "$@")
  compare -fuzz 6% "$out/$a.png[$geometry]" "$out/$b.png[$geometry]" \
    -compose src -highlight-color white -lowlight-color black "$work/diff.png" 2>/dev/null || true
  convert "$work/diff.png" -format '%@\n' info: | tr 'x+' '  '
}

# --- Start: intro, splash, title ----------------------------------------------

(cd "$data" && exec "$game") >"$out/stdout.txt" 2>"$out/stderr.txt" &
game_pid=$!

for _ in $(seq 120); do
  kill -0 "$game_pid" 2>/dev/null || fail "the game ended during start-up"
  wid=$(xdotool search --onlyvisible --name '^PlorixBlocks$' 2>/dev/null | head -n 1 || true)
  [[ -n "$wid" ]] && break
  # The intro film ends at a click.
  xdotool mousemove 512 384 click 1 2>/dev/null || true
  sleep 0.5
done
[[ -n "$wid" ]] || fail "no game window within 60 s"
xdotool windowfocus "$wid" 2>/dev/null || true
read_geometry
log "game window $wid, ${win_w}x${win_h}"
pointer_to 600 150
sleep 1
shot splash

# The splash shows for four seconds; then the title stays put.
title_ready=0
for _ in $(seq 40); do
  sleep 0.5
  shot probe
  if [[ $(differing splash probe 310 203 486 588) -gt 2000 ]]; then
    sleep 0.5
    shot title
    [[ $(differing probe title 310 203 486 588) -eq 0 ]] && { title_ready=1; break; }
  fi
done
[[ $title_ready -eq 1 ]] || fail "the title did not appear after the splash"
log "title shown"

pointer_to 398 230
sleep 0.5
shot title-hover
[[ $(differing title title-hover 310 203 486 258) -gt 500 ]] ||
  fail "the start button is not lit under the pointer"
[[ $(differing title title-hover 310 313 486 588) -eq 0 ]] ||
  fail "the other buttons changed when the pointer reached start"
log "start button lit under the pointer"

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

press_key Escape
sleep 1
pointer_to 600 150
sleep 0.5
shot back-on-title
[[ $(differing title back-on-title 310 203 486 588) -eq 0 ]] ||
  fail "Escape did not return to the title's main menu"
log "back on the title"

click_at 27 575
status=0
for _ in $(seq 60); do
  kill -0 "$game_pid" 2>/dev/null || break
  sleep 0.25
done
kill -0 "$game_pid" 2>/dev/null && fail "the quit button did not end the program"
wait "$game_pid" || status=$?
game_pid=""
[[ $status -eq 0 ]] || fail "the program ended with status $status after quit"
[[ -f "$save_folder/P4.ini.yaml" ]] || fail "no settings file in $save_folder"
log "quit with status 0; settings kept in the save folder"

# --- Missing game data --------------------------------------------------------------

mkdir -p "$work/nodata"
cp "$data/assets.aif" "$work/nodata/"
status=0
(cd "$work/nodata" && timeout 120 "$game") >"$out/stdout-nodata.txt" 2>"$out/stderr-nodata.txt" ||
  status=$?
[[ $status -eq 1 ]] || fail "without data.gob the status was $status, not 1"
grep -q "could not load its game data" "$out/stderr-nodata.txt" ||
  fail "without data.gob nothing was said on standard error"
log "missing data: status 1 with a message"
log "passed"
