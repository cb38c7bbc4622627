#!/bin/sh
# CPU of the game in a window under Xvfb on the software path (no GPU): while the opener
# animation plays (the first seconds of a first start) and on the still level map of a
# continued start (while the map's music first plays, and after). Prints milliseconds of CPU per
# second of each and the share of a core.
#   bench/window_cpu.sh [BUILD_DIR]   (default build/release)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/release}
exe=$build/app/lanternfold
[ -x "$exe" ] || { echo "build $exe first (release preset)"; exit 1; }
work=$(mktemp -d /tmp/lf_window_XXXXXX)
display=:$((90 + $$ % 100))
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
sleep 1
ticks=$(getconf CLK_TCK)
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
# CPU milliseconds per second of the running game between FROM and TO seconds after its start.
# AUDIO is SDL's audio driver: "dummy" plays into nothing (the music is still synthesized),
# "none" is no device at all (the game plays silently).
audio=dummy
measure() {  # FROM TO args...
  from=$1 to=$2; shift 2
  DISPLAY=$display SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=$audio \
    "$exe" --storage "$work/storage" --quit-after-ms $(( (to + 1) * 1000 )) "$@" &
  pid=$!
  sleep "$from"
  a=$(cpu_ticks $pid)
  sleep $((to - from))
  b=$(cpu_ticks $pid)
  wait $pid || true
  echo "$a $b $ticks $from $to" | awk '{ ms = ($2 - $1) * 1000 / $3 / ($5 - $4); printf "%.1f ms/s (%.2f %% of a core)", ms, ms / 10 }'
}
echo "opener animation (first start, seconds 1-3): $(measure 1 3)"
# The same without a sound device: what the window costs without the one-off synthesis of the
# menu music, which starts in those seconds.
rm -rf "$work/storage"
audio=none
echo "opener animation without sound (first start, seconds 1-3): $(measure 1 3)"
audio=dummy
rm -rf "$work/storage"
# The language chosen headless, so that the next start goes to the map.
printf 'wait-label root lang 20000\ntap root.languagePanel.l1\ntap root.Titlecontinue\nwait-label root gameselection 5000\n' > "$work/lang.script"
"$exe" --headless --storage "$work/storage" --script "$work/lang.script" >/dev/null
echo "still level map (continued start, seconds 6-16): $(measure 6 16)"
# The map's music is synthesized while it first plays (its first 20 seconds); after that it loops
# from memory.
echo "still level map after the music's first play (seconds 26-36): $(measure 26 36)"
