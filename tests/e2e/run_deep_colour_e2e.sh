#!/usr/bin/env bash
# The game on a display of 10-bit colour (a 30-bit X screen), where SDL's
# own window surface has no pixel format: the intro film shows, the title
# shows in its colours, and standard error says once how the picture is
# shown. Escape and Return end the program with status 0. Screenshots go to
# OUT_DIR: "film", "splash", "title".
#
# usage: run_deep_colour_e2e.sh GAME_BINARY DATA_DIR OUT_DIR
set -euo pipefail

game=$1
data=$2
out=$3

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
screen_depth=30
# shellcheck source=tests/e2e/lib.sh
source "$here/lib.sh"

# --- The film ---------------------------------------------------------------

(cd "$data" && exec "$game") >"$out/stdout-film.txt" 2>"$out/stderr-film.txt" &
game_pid=$!
wait_for_film 15
film_shown=0
for _ in $(seq 40); do
  import -window "$film" "$out/film.png"
  [[ $(brightness film) -gt 30 ]] && { film_shown=1; break; }
  sleep 0.25
done
[[ $film_shown -eq 1 ]] || fail "the film stayed black on a 30-bit screen"
log "the film shows"
kill "$game_pid"
wait "$game_pid" 2>/dev/null || true
game_pid=""

# --- The title ----------------------------------------------------------------

game_args=(--no-intro)
start_game_to_title
[[ $(brightness title) -gt 100 ]] || fail "the title is (nearly) black on a 30-bit screen"
# The Start Game button's face, left of its words, is blue-violet as on any
# screen: channels swapped or mixed would show it otherwise.
x0=$(sx 322) x1=$(sx 340) y0=$(sy 226) y1=$(sy 238)
colour=$(convert "$out/title.png[$((x1 - x0))x$((y1 - y0))+$x0+$y0]" -scale 1x1\! \
  -format '%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]' info:)
read -r red green blue <<<"$colour"
((blue > red && blue > green && blue > 60)) ||
  fail "the Start Game button reads as $colour, not blue-violet"
said=$(grep -c "default window surface" "$out/stderr.txt" || true)
[[ $said -eq 1 ]] || fail "the way the picture is shown was said $said times, not once"

press_key Escape
press_key Return
expect_exit_status 0
log "passed"
