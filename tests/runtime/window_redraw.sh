#!/usr/bin/env bash
# What the screen shows of the game's window after each change the window draws only in part
# (the default path on a display without a GPU: the software renderer on the window's surface,
# only the changed part drawn and sent): the same as the game's whole drawing of that moment.
# Level 1 played in a window under a virtual X display, by clicks as a player plays it: an item
# taken and flying to the strip, the back hint's pointer reaching far out of the back button it
# marks and gone again as the strip scrolls, the tasks panel and the hint panel opened and
# closed, views changed, an item hint's hand moving onto what it marks and hiding there, a room
# hint's pointer moving onto a close-up spot, and gone as the spot opens. At each moment the
# window's pixels are read from the X server once the window stands still; then they are wiped,
# the window is told it was uncovered, the game draws it whole, and that picture is read too.
# The two must be the same pixel for pixel (but for the level's clock, which may tick on between
# the readings). Each step first waits until the window shows what a headless run of the same
# steps drew, so that a click that missed is named as such.
#   window_redraw.sh LANTERNFOLD WINDOW_SCREEN WORK
# Exit 77 (skipped) when no virtual X display can be had or the window is drawn whole on this
# display (a GPU's renderer presents every picture whole).
set -u
exe=$1 screen=$2 work=$3
# shellcheck source=tests/runtime/xvfb.sh
. "$(dirname "$0")/xvfb.sh"
if ! command -v Xvfb > /dev/null; then
  echo "window_redraw: skipped: no Xvfb (scripts/setup installs it)"
  exit 77
fi
here=$(cd "$(dirname "$0")" && pwd)
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$here/lsan_window.supp"
# The default path loads OpenGL to learn whether it draws on the CPU, and unloads it at the end:
# the driver's one-time allocations would be reported as leaks with no frame to tell them by.
export LSAN_OPTIONS="$LSAN_OPTIONS:detect_leaks=0"
export XDG_CACHE_HOME="$work/cache"
rm -rf "$work" && mkdir -p "$work"
# Generous bounds: a loaded machine (and the sanitizers) slows every step down.
find_ms=60000 show_ms=60000 still_ms=30000
# The level's clock in the top bar (stage rectangle): it ticks on between two readings.
clock="360 0 80 40"

# A player in level 1 who has opened the opener and is at the twelve-wheel panel of zoom7, solved, its key not yet taken; the
# game is saved there.
cat > "$work/prepare.script" << 'EOF'
wait-label root lang 20000
tap root.languagePanel.l1
tap root.Titlecontinue
wait-label root gameselection 2000
tap root.chapterpop.playbtn
tap root.titlemove.TotalLevel.L1
wait-label root "game page" 2000
wait-label game start 20000
tap game.playbtn
tap game.backbtn
advance 10
tap game.taskcompl.btclose
advance 1000
tap game.zoom6
tap game.opener.mc
wait-frame game.opener 44 6000
tap game.downbtn
tap game.main5
tap game.main3
tap game.zoom7
dial game.mc7 N 1 2 1 1 2 1 2 1 1 1 2 2
wait-frame game.mc7 14 6000
advance 2000
EOF
if ! "$exe" --headless --storage "$work/storage" --script "$work/prepare.script" \
  --snapshot-dir "$work" > "$work/prepare.log" 2>&1; then
  echo "FAIL the headless run to zoom7:"; sed 's/^/    /' "$work/prepare.log"; exit 1
fi
cp -r "$work/storage" "$work/storage-headless"

# The steps: what the window's player clicks (stage points), and the headless run's taps of the
# same things, each followed by the picture the window must come to show.
steps=(
  # name           click         headless lines
  "map             -             wait-label root gameselection 20000"
  "start           565 88        tap root.titlemove.TotalLevel.L1;wait-label game start 20000"
  "zoom7           350 290       tap game.continuebtn"
  "key-taken       175 280       tap game.mc7.pt1"
  "back-pointer    32 25         tap game.hint_btn"
  "pointer-gone    791 390       tap game.mcScrollbar.mcDownRight"
  "strip-back      791 88        tap game.mcScrollbar.mcUpLeft"
  "tasks-open      462 25        tap game.task"
  "tasks-closed    450 345       tap game.taskcompl.btclose"
  "main3           345 455       tap game.downbtn"
  "zoom8           125 234       tap game.zoom8"
  "hint-panel      32 25         tap game.hint_btn"
  "hand-arrived    280 345       tap root.mcHint11PuzzleContainer.mcHint11Puzzle.btnConfirm"
  "main3-again     345 455       tap game.downbtn"
  "room-pointer    32 25         tap game.hint_btn"
  "zoom2-open      125 112       tap game.zoom2"
)
{
  for step in "${steps[@]}"; do
    read -r name x y lines <<< "$step"
    [ "$x" = - ] && lines="$y $lines"
    tr ';' '\n' <<< "$lines"
    echo "advance 4000"
    echo "snapshot ref-$name.png"
  done
} > "$work/reference.script"
if ! "$exe" --headless --storage "$work/storage-headless" --script "$work/reference.script" \
  --snapshot-dir "$work" > "$work/reference.log" 2>&1; then
  echo "FAIL the headless run of the steps:"; sed 's/^/    /' "$work/reference.log"; exit 1
fi

xvfb="" game=""
stop_all() {
  [ -n "$game" ] && kill -KILL "$game" 2> /dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2> /dev/null
  wait 2> /dev/null
}
trap stop_all EXIT

start_xvfb || exit 1

env -u SDL_RENDER_DRIVER -u SDL_FRAMEBUFFER_ACCELERATION -u SDL_VIDEODRIVER \
  -u WAYLAND_DISPLAY -u LIBGL_ALWAYS_SOFTWARE SDL_AUDIODRIVER=none LF_TRACE=info \
  "$exe" --storage "$work/storage" --window 800x480 > "$work/game.log" 2>&1 &
game=$!
until grep -q 'frontend: renderer:' "$work/game.log"; do
  if ! kill -0 "$game" 2> /dev/null; then
    echo "FAIL the game names no renderer"; sed 's/^/    /' "$work/game.log"; exit 1
  fi
  sleep 0.1
done
drawn=$(grep -m1 'frontend: renderer:' "$work/game.log" | sed 's/.*frontend: //')
echo "     drawn by: $drawn"
if [[ $drawn != *"on the window's surface"* ]]; then
  echo "window_redraw: skipped: the window is drawn whole here ($drawn)"
  exit 77
fi
window=$("$screen" find Lanternfold "$find_ms") || {
  echo "FAIL $window"; sed 's/^/    /' "$work/game.log"; exit 1
}

fail=0
for step in "${steps[@]}"; do
  read -r name x y lines <<< "$step"
  [ "$x" = - ] || "$screen" click "$window" "$x" "$y" > /dev/null
  said=$("$screen" wait-like "$window" "$work/ref-$name.png" "$work/$name-seen.png" "$show_ms") || {
    echo "FAIL $name: the window does not show what the headless run drew: $said"
    fail=1
    break
  }
  said=$("$screen" wait-still "$window" "$work/$name-screen.png" "$still_ms" $clock) || {
    echo "FAIL $name: $said"
    fail=1
    break
  }
  said=$("$screen" redraw "$window" "$work/$name-whole.png" "$show_ms") || {
    echo "FAIL $name: $said"
    fail=1
    break
  }
  if said=$("$screen" same "$work/$name-screen.png" "$work/$name-whole.png" $clock); then
    echo "ok   $name: the screen is the game's whole drawing ($said)"
  else
    echo "FAIL $name: the screen is not the game's whole drawing: $said" \
      "($name-screen.png, $name-whole.png)"
    fail=1
  fi
done
kill -TERM "$game"
wait "$game"
status=$?
game=""
if [ "$status" -ne 0 ]; then
  echo "FAIL the game ended with status $status"; sed 's/^/    /' "$work/game.log"; fail=1
fi
[ "$fail" -eq 0 ] && echo "window_redraw: passed; the screen's pictures are in $work"
exit $fail
