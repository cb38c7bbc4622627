#!/usr/bin/env bash
# Runs the executable in window mode on a virtual X display for two seconds; the picture it
# reads back from its window must exist and not be blank.
#   window_xvfb.sh LANTERNFOLD MOVIE OUT.png
# Exit 77 (skipped) when no X virtual framebuffer can be had.
set -u
exe=$1 movie=$2 png=$3

if ! command -v xvfb-run > /dev/null; then
  if [ "$(id -u)" -eq 0 ] && command -v apt-get > /dev/null; then
    echo "window_xvfb: installing xvfb"
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends xvfb xauth \
      > /dev/null 2>&1 || true
  fi
fi
if ! command -v xvfb-run > /dev/null; then
  echo "window_xvfb: skipped: xvfb-run is not installed (apt-get install xvfb xauth)"
  exit 77
fi

here=$(cd "$(dirname "$0")" && pwd)
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$here/lsan_window.supp"

rm -f "$png"
# No sound card here: SDL's dummy audio device still takes the SDL_mixer path. SDL's software
# renderer draws into the window: the GL driver of a virtual display leaks inside itself where
# the leak checker cannot name it.
xvfb-run -a -s "-screen 0 1280x800x24" \
  env SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software \
  SDL_FRAMEBUFFER_ACCELERATION=0 \
  "$exe" --movie "$movie" --window 960x576 --quit-after-ms 2000 --window-snapshot "$png"
status=$?
if [ "$status" -ne 0 ]; then
  echo "window_xvfb: the window run exited with status $status"
  exit 1
fi
if [ ! -s "$png" ]; then
  echo "window_xvfb: no window snapshot at $png"
  exit 1
fi
"$exe" --verify-png "$png" || { echo "window_xvfb: the window snapshot is blank"; exit 1; }
echo "window_xvfb: window snapshot $png"
