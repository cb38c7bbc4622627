#!/usr/bin/env bash
# Window mode without a display must say so, point at --headless, and exit non-zero.
#   no_display.sh LANTERNFOLD MOVIE
set -u
exe=$1 movie=$2
out=$(env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 "$exe" --movie "$movie" \
      --quit-after-ms 100 2>&1)
status=$?
echo "$out"
if [ "$status" -eq 0 ]; then
  echo "no_display: exit status 0 without a display"
  exit 1
fi
grep -q "no display" <<<"$out" || { echo "no_display: the message does not say so"; exit 1; }
grep -q -- "--headless" <<<"$out" || { echo "no_display: the message does not name --headless"; exit 1; }
echo "no_display: refused as expected (status $status)"
