#!/usr/bin/env bash
# The window opens where it was left, under a window manager that frames it with a title bar
# and borders: ten starts from a kept place each open the window there and keep the same place,
# moved by 0 px. Runs under a virtual X display with openbox; exit 77 (skipped) without them.
#   window_place.sh LANTERNFOLD WORK
set -u
exe=$1 work=$2
for tool in xvfb-run openbox xwininfo xprop; do
  if ! command -v "$tool" > /dev/null; then
    echo "skip: no $tool"
    exit 77
  fi
done
# Only the window's place is looked at here: the way-out runs check the window runs for leaks.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}detect_leaks=0"
rm -rf "$work" && mkdir -p "$work/storage"
# Music the window runs finish is kept here, not in the user's cache folder.
export XDG_CACHE_HOME="$work/cache"
place="241 182 800 480"
echo "$place" > "$work/storage/window.txt"

xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
  exe=$1 work=$2 place=$3
  read -r want_x want_y _ <<< "$place"
  openbox >> "$work/openbox.log" 2>&1 &
  wm=$!
  # Every wait below is for something to happen, bounded far above what it takes on a busy
  # machine: a loaded machine makes them slower, never wrong. A window manager that gave up
  # (the display not yet taking clients) is started again.
  for _ in $(seq 1800); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2> /dev/null | grep -q "window id" && break
    if ! kill -0 "$wm" 2> /dev/null; then
      openbox >> "$work/openbox.log" 2>&1 &
      wm=$!
    fi
    sleep 0.1
  done
  if ! xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"; then
    echo "FAIL: the window manager did not start:"; sed "s/^/    /" "$work/openbox.log"; exit 1
  fi
  fail=0 framed=0
  for start in $(seq 10); do
    env SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software \
      "$exe" --storage "$work/storage" --quit-after-ms 600000 > "$work/run$start.log" 2>&1 &
    pid=$!
    # Where the window stands (its inside, the frame left out), read while the game runs: once
    # framed, the same place read ten times in a row. The game is then asked to quit: while it
    # quits, the window manager lets go of the window and puts it back where its frame stood,
    # and a reading then would not be the window place the player sees.
    at="" extents="" same=0
    for _ in $(seq 1200); do
      kill -0 "$pid" 2> /dev/null || break
      sleep 0.1
      info=$(xwininfo -name Lanternfold 2> /dev/null) || continue
      now="$(awk "/Absolute upper-left X/ {x=\$4} /Absolute upper-left Y/ {y=\$4} END {print x, y}" <<< "$info")"
      frame=$(xprop -name Lanternfold _NET_FRAME_EXTENTS 2> /dev/null) || continue
      case $frame in *"= 0, 0, 0, 0"* | "" | *"not found"*) continue ;; esac
      if [ -n "$now" ] && [ "$now" = "$at" ]; then same=$((same + 1)); else same=0; fi
      at=$now extents=$frame
      [ "$same" -ge 9 ] && break
    done
    kill -s TERM "$pid" 2> /dev/null
    wait "$pid"
    rc=$?
    kept=$(cat "$work/storage/window.txt")
    case $extents in *"= 0, 0, 0, 0"* | "" | *"not found"*) ;; *) framed=$((framed + 1)) ;; esac
    if [ "$rc" -ne 0 ]; then
      echo "FAIL start $start: exit status $rc"; sed "s/^/    /" "$work/run$start.log"; fail=1
    elif [ "$at" != "$want_x $want_y" ]; then
      echo "FAIL start $start: the window stands at $at, not $want_x $want_y ($extents)"; fail=1
    elif [ "$kept" != "$place" ]; then
      echo "FAIL start $start: the kept place became \"$kept\", not \"$place\""; fail=1
    else
      echo "ok   start $start: at $at, kept \"$kept\" ($extents)"
    fi
  done
  if [ "$framed" -eq 0 ]; then
    echo "FAIL: the window manager framed no window: nothing was tested"; fail=1
  fi
  exit $fail' _ "$exe" "$work" "$place"
