#!/usr/bin/env bash
# A headless run loads the window-and-sound module only when it draws: a run that takes no
# picture maps no SDL (nor the display and audio libraries SDL pulls in); its first snapshot
# loads the module and writes the picture.
#   headless_libraries.sh LANTERNFOLD MOVIE WORK_DIR
set -u
exe=$1 movie=$2 work=$3
rm -rf "$work" && mkdir -p "$work"
fail() { echo "headless_libraries: $*"; exit 1; }

printf 'wait-label root menu 3000\n' > "$work/still.script"
LD_DEBUG=files "$exe" --headless --movie "$movie" --script "$work/still.script" \
  > /dev/null 2> "$work/still.log" || fail "the run without pictures failed: $(tail -3 "$work/still.log")"
grep -q 'file=.*lanternfold-frontend' "$work/still.log" && fail "the front-end was loaded without a picture"
if grep -E 'file=[^ ]*lib(SDL2|X11|pulse|wayland|asound|fontconfig|harfbuzz)' "$work/still.log"; then
  fail "a run without pictures mapped the libraries above"
fi

printf 'wait-label root menu 3000\nsnapshot menu.png\n' > "$work/picture.script"
LD_DEBUG=files "$exe" --headless --movie "$movie" --script "$work/picture.script" \
  --snapshot-dir "$work" > /dev/null 2> "$work/picture.log" || fail "the run with a picture failed: $(tail -3 "$work/picture.log")"
grep -q 'file=.*lanternfold-frontend' "$work/picture.log" || fail "the front-end was not loaded for the picture"
"$exe" --verify-png "$work/menu.png" || fail "no picture"
echo "headless_libraries: SDL loaded at the first picture only"
