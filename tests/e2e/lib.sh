# Shared by the end-to-end scripts: a virtual X server, the game started in
# its data folder with a private save folder, its window found, input sent
# in the game's logical 800 × 600 coordinates, and screenshots compared by
# area. Source it after setting `game`, `data` and `out`.

rm -rf "$out"
mkdir -p "$out"
work=$(mktemp -d)
# The game follows the desktop's language on a first start: the runs see
# the English game whatever the machine's locale, unless one sets its own.
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=C.UTF-8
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

# A script may set `screen_depth` (30: 10-bit colour) before sourcing this.
Xvfb -displayfd 5 -screen 0 "1024x768x${screen_depth:-24}" -nolisten tcp 5>"$work/display" \
  2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [[ -s "$work/display" ]] && break
  sleep 0.1
done
[[ -s "$work/display" ]] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(cat "$work/display")"
# Wait until the server answers a client, as the game's first connection
# must not find it still starting.
for _ in $(seq 50); do
  xdotool getdisplaygeometry >/dev/null 2>&1 && break
  sleep 0.1
done
xdotool getdisplaygeometry >/dev/null 2>&1 || fail "Xvfb on $DISPLAY does not answer"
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
fit_x=0
fit_y=0
fit_w=0
fit_h=0

read_geometry() {
  local WINDOW X Y WIDTH HEIGHT SCREEN
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  win_w=$WIDTH
  win_h=$HEIGHT
  # Where the picture sits: its 4:3 shape kept, centred between black bars.
  if ((win_w * 600 <= win_h * 800)); then
    fit_w=$win_w
    fit_h=$(((2 * win_w * 600 + 800) / 1600))
  else
    fit_h=$win_h
    fit_w=$(((2 * win_h * 800 + 600) / 1200))
  fi
  fit_x=$(((win_w - fit_w) / 2))
  fit_y=$(((win_h - fit_h) / 2))
}

# Window pixels of the logical 800 × 600 point (x, y): the engine maps the
# pointer through the picture's place in the window.
sx() { echo $((fit_x + $1 * fit_w / 800)); }
sy() { echo $((fit_y + $1 * fit_h / 600)); }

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

# A tap: press and release sent at once, as a touchpad's tap-to-click does.
tap_at() {
  pointer_to "$1" "$2"
  sleep 0.2
  xdotool click 1
  sleep 0.4
}

press_key() {
  xdotool keydown "$1"
  sleep 0.15
  xdotool keyup "$1"
  sleep 0.15
}

shot() { import -window "$wid" "$out/$1.png"; }

# Starts a game from the main menu and skips its tutorial.
start_and_skip_tutorial() {
  click_at 398 230
  sleep 0.6
  click_at 221 499
  pointer_to 600 590
  sleep 0.6
}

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

# Mean brightness of a screenshot, 0 (black) to 1000 (white).
brightness() { convert "$out/$1.png" -colorspace Gray -format '%[fx:int(mean*1000)]' info:; }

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

# --- Start-up ---------------------------------------------------------------

# Starts the game, clicks the intro film away, waits for the window and for
# the title after the splash; leaves screenshots "splash" and "title". An
# argument names a later run: its output goes to stdout-NAME.txt and
# stderr-NAME.txt, its title to the screenshot "title-NAME".
# Set `game_args` for options to the program, and `keyboard_only=1` to
# start without touching the pointer (pass --no-intro then).
# The film and the game's window share the game's title; the film covers
# the whole screen, the game's window opens smaller. Each prints the first
# visible window of its kind, or nothing.
windows_titled_as_the_game() {
  xdotool search --onlyvisible --name '^Plorix Blocks$' 2>/dev/null || true
}
covers_the_screen() {
  local WINDOW X Y WIDTH HEIGHT SCREEN screen
  eval "$(xdotool getwindowgeometry --shell "$1" 2>/dev/null)" || return 1
  screen=$(xdotool getdisplaygeometry)
  [[ "$WIDTH $HEIGHT" == "$screen" ]]
}
film_window() {
  local w
  for w in $(windows_titled_as_the_game); do
    covers_the_screen "$w" && { echo "$w"; return; }
  done
  return 0
}
game_window() {
  local w
  for w in $(windows_titled_as_the_game); do
    covers_the_screen "$w" || { echo "$w"; return; }
  done
  return 0
}

# Waits up to `$1` seconds for the film of the game started as `game_pid`
# and sets `film` to its window; fails when the program ends first or no
# film shows.
wait_for_film() {
  film=""
  for _ in $(seq $(($1 * 4))); do
    kill -0 "$game_pid" 2>/dev/null || fail "the program ended before its film showed"
    film=$(film_window)
    [[ -n "$film" ]] && return
    sleep 0.25
  done
  fail "no film window within $1 s"
}

game_args=()
keyboard_only=0
start_game_to_title() {
  local run=${1:+-$1}
  (cd "$data" && exec "$game" "${game_args[@]}") >"$out/stdout$run.txt" 2>"$out/stderr$run.txt" &
  game_pid=$!

  for _ in $(seq 120); do
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended during start-up"
    wid=$(game_window)
    [[ -n "$wid" ]] && break
    # The intro film ends at a click.
    [[ $keyboard_only -eq 1 ]] || xdotool mousemove 512 384 click 1 2>/dev/null || true
    sleep 0.5
  done
  [[ -n "$wid" ]] || fail "no game window within 60 s"
  xdotool windowfocus "$wid" 2>/dev/null || true
  read_geometry
  log "game window $wid, ${win_w}x${win_h}"
  [[ $keyboard_only -eq 1 ]] || pointer_to 600 150
  sleep 1
  # On a loaded machine the window may show before its first picture: the
  # splash is the first shot that is not black.
  for _ in $(seq 40); do
    shot splash
    [[ $(brightness splash) -gt 50 ]] && break
    sleep 0.25
  done

  # The splash shows for four seconds; then the title stays put.
  title_ready=0
  for _ in $(seq 40); do
    sleep 0.5
    shot probe
    if [[ $(differing splash probe 310 203 486 588) -gt 2000 ]]; then
      sleep 0.5
      shot "title$run"
      [[ $(differing probe "title$run" 310 203 486 588) -eq 0 ]] && { title_ready=1; break; }
    fi
  done
  [[ $title_ready -eq 1 ]] || fail "the title did not appear after the splash"
  log "title shown"
}

# Waits up to 15 s for the game to end; fails when it does not, or when its
# status is not `$1`.
expect_exit_status() {
  local expected=$1 status=0
  for _ in $(seq 60); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.25
  done
  kill -0 "$game_pid" 2>/dev/null && fail "the program did not end"
  wait "$game_pid" || status=$?
  game_pid=""
  [[ $status -eq $expected ]] || fail "the program ended with status $status, not $expected"
}
