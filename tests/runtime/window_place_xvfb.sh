#!/usr/bin/env bash
# The game's window under a virtual X display: opened at 1200×600 (the stage keeps its shape,
# bars beside it), it keeps its size for the next start, which is given no size; --fullscreen
# fills the screen. Each run's picture is read back from the window. Last, an ordinary start
# prints nothing.
#   window_place_xvfb.sh LANTERNFOLD WORK
# Exit 77 (skipped) when no X virtual framebuffer can be had.
set -u
exe=$1 work=$2
if ! command -v xvfb-run > /dev/null; then
  echo "window_place: skipped: xvfb-run is not installed (apt-get install xvfb xauth)"
  exit 77
fi
here=$(cd "$(dirname "$0")" && pwd)
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$here/lsan_window.supp"
rm -rf "$work" && mkdir -p "$work"
fail=0

# The picture's width and height from its PNG header.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{print $2*65536+$3*256+$4 "x" $6*65536+$7*256+$8}'; }

window_run() {  # NAME FLAGS...
  local name=$1
  shift
  xvfb-run -a -s "-screen 0 1280x800x24" \
    env SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software \
    SDL_FRAMEBUFFER_ACCELERATION=0 \
    "$exe" --storage "$work/store" --quit-after-ms 3000 --window-snapshot "$work/$name.png" "$@" \
    > "$work/$name.log" 2>&1 || { echo "FAIL $name: status $?"; cat "$work/$name.log"; fail=1; }
  "$exe" --verify-png "$work/$name.png" > /dev/null || { echo "FAIL $name: blank"; fail=1; }
}

expect_size() {  # NAME WxH
  local got
  got=$(png_size "$work/$1.png")
  if [ "$got" = "$2" ]; then echo "ok   $1: $got"; else echo "FAIL $1: $got, not $2"; fail=1; fi
}

window_run window-1200x600 --window 1200x600
expect_size window-1200x600 1200x600
read -r _ _ w h < "$work/store/window.txt" || true
[ "${w:-}x${h:-}" = 1200x600 ] || { echo "FAIL the place file holds '${w:-}x${h:-}'"; fail=1; }
window_run window-kept
expect_size window-kept 1200x600
window_run window-fullscreen --fullscreen
expect_size window-fullscreen 1280x800
# An ordinary start without a sound card: no audio-driver lines and no warnings (the audio
# driver is left to find out there is no device).
xvfb-run -a -s "-screen 0 1280x800x24" \
  env -u SDL_AUDIODRIVER -u LF_TRACE SDL_VIDEODRIVER=x11 SDL_RENDER_DRIVER=software \
  SDL_FRAMEBUFFER_ACCELERATION=0 \
  "$exe" --storage "$work/quiet" --quit-after-ms 2000 > "$work/quiet.out" 2> "$work/quiet.err"
if grep -E "ALSA|^\[(warn|error|info)\]" "$work/quiet.err"; then
  echo "FAIL the ordinary start printed the lines above"
  fail=1
else
  echo "ok   an ordinary start prints nothing"
fi
exit $fail
