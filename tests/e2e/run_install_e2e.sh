#!/usr/bin/env bash
# The game installed with `cmake --install` into a scratch DESTDIR: its files
# land where a Linux system keeps them, the installed program answers
# --version and --help, and started from / (no game data there) it finds its
# data beside itself and reaches the title.
#
# usage: run_install_e2e.sh BUILD_DIR OUT_DIR
set -euo pipefail
build=$1
out=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
game=""
data="/"
# shellcheck source=lib.sh
source "$here/lib.sh"

dest="$work/dest"
DESTDIR="$dest" cmake --install "$build" --prefix /usr/local >"$out/install.txt" 2>&1 ||
  fail "cmake --install failed: $(tail -n 5 "$out/install.txt")"
prefix="$dest/usr/local"
for file in bin/plorix-blocks \
  share/plorix-blocks/data.gob share/plorix-blocks/assets.aif share/plorix-blocks/intro.wmv \
  share/doc/plorix-blocks/README.md share/doc/plorix-blocks/LICENSE \
  share/doc/plorix-blocks/OFL-Cabin.txt share/man/man6/plorix-blocks.6; do
  [[ -f "$prefix/$file" ]] || fail "$file was not installed"
done
[[ -x "$prefix/bin/plorix-blocks" ]] || fail "the installed program cannot be run"

# The desktop's view of the game: a valid desktop file and metainfo, and the
# icon at every size of the hicolor theme (a PNG of that size).
id=io.github.plorixblocks.PlorixBlocks
desktop-file-validate "$prefix/share/applications/$id.desktop" >"$out/desktop-validate.txt" 2>&1 ||
  fail "desktop-file-validate: $(cat "$out/desktop-validate.txt")"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" \
  >"$out/metainfo-validate.txt" 2>&1 || fail "appstreamcli: $(cat "$out/metainfo-validate.txt")"
for size in 16 24 32 48 64 128 256 512; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
  [[ -f $icon ]] || fail "no ${size} px icon"
  [[ $(identify -format '%m %w %h' "$icon") == "PNG $size $size" ]] ||
    fail "the ${size} px icon is $(identify -format '%m %w %h' "$icon")"
done
# The scalable icon is an SVG that draws at any size.
svg="$prefix/share/icons/hicolor/scalable/apps/$id.svg"
[[ -f $svg ]] || fail "no scalable icon"
rsvg-convert -w 96 -h 96 "$svg" -o "$work/scalable.png" 2>"$out/svg.txt" ||
  fail "the scalable icon does not draw: $(cat "$out/svg.txt")"
[[ $(identify -format '%m %w %h' "$work/scalable.png") == "PNG 96 96" ]] ||
  fail "the scalable icon drew as $(identify -format '%m %w %h' "$work/scalable.png")"
# Every screenshot the metainfo lists is installed with the game, ready to
# publish at its address.
grep -o '<image[^>]*>[^<]*</image>' "$prefix/share/metainfo/$id.metainfo.xml" >"$work/shots.txt" ||
  fail "the metainfo lists no screenshot"
while read -r shot; do
  name=${shot%</image>}
  name=${name##*/}
  [[ -f "$prefix/share/plorix-blocks/screenshots/$name" ]] || fail "screenshot $name not installed"
done <"$work/shots.txt"
log "desktop file and metainfo valid; icons at every size and scalable; $(wc -l <"$work/shots.txt") screenshots"
# The manual page formats without a warning and names every option.
groff -man -ww -z "$prefix/share/man/man6/plorix-blocks.6" 2>"$out/man-warnings.txt" &&
  [[ ! -s "$out/man-warnings.txt" ]] || fail "the manual page: $(cat "$out/man-warnings.txt")"
man_text=$(groff -man -Tascii -P-cbou "$prefix/share/man/man6/plorix-blocks.6")
for word in --data-dir --fullscreen --windowed --no-intro -h --help --version PLORIX_DATA_DIR \
  P4.ini.yaml "Keys and handling" "H1 to H5" hs.dat hs1.dat hs-rising.dat; do
  grep -qF -- "$word" <<<"$man_text" || fail "the manual page does not name $word"
done
log "installed under $prefix"

game="$prefix/bin/plorix-blocks"
version=$("$game" --version) || fail "--version ended with a failure"
[[ $version =~ ^plorix-blocks\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "--version said: $version"
"$game" --help >"$out/help.txt" || fail "--help ended with a failure"
grep -q -- "--data-dir DIR" "$out/help.txt" || fail "--help does not name --data-dir"
log "--version: $version; --help lists the options"

start_game_to_title
log "started from /, the installed game found its data and showed the title"
