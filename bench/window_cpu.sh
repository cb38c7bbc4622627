#!/bin/sh
# CPU of the game in a window under Xvfb on the software path (no GPU): while the opener
# animation plays (the first seconds of a first start) and on the still level map of a
# continued start, once with an empty music cache (the map's music is synthesized while it first
# plays, then kept) and once more at the next start (the music read back from the cache). Prints
# milliseconds of CPU per second of each and the share of a core.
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
# The game's music cache, in place of the user's.
export XDG_CACHE_HOME="$work/cache"
# CPU milliseconds per second of one run of the game in each of WINDOWS ("FROM-TO" seconds after
# its start, in order), one line each.
# AUDIO is SDL's audio driver: "dummy" plays into nothing (the music is still synthesized),
# "none" is no device at all (the game plays silently).
audio=dummy
measure() {  # WINDOWS args...
  windows=$1
  shift
  last=0
  for w in $windows; do last=${w#*-}; done
  DISPLAY=$display SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=$audio \
    "$exe" --storage "$work/storage" --quit-after-ms $(( (last + 1) * 1000 )) "$@" &
  pid=$!
  at=0
  for w in $windows; do
    from=${w%-*} to=${w#*-}
    sleep $((from - at))
    a=$(cpu_ticks $pid)
    sleep $((to - from))
    b=$(cpu_ticks $pid)
    at=$to
    echo "$a $b $ticks $from $to" |
      awk '{ ms = ($2 - $1) * 1000 / $3 / ($5 - $4); printf "seconds %d-%d: %.1f ms/s (%.2f %% of a core)\n", $4, $5, ms, ms / 10 }'
  done
  wait $pid || true
}
kept() {  # what the music cache holds
  n=$(find "$XDG_CACHE_HOME" -name '*.piece' 2>/dev/null | wc -l)
  kb=$(du -sk "$XDG_CACHE_HOME" 2>/dev/null | cut -f1)
  echo "$n pieces, ${kb:-0} KiB"
}
echo "opener animation (first start, empty music cache): $(measure 1-3)"
# The same without a sound device: what the window costs without the synthesis of the menu
# music, which starts in those seconds.
rm -rf "$work/storage"
audio=none
echo "opener animation without sound (first start): $(measure 1-3)"
audio=dummy
rm -rf "$work/storage" "$XDG_CACHE_HOME"
# The language chosen headless, so that the next start goes to the map.
printf 'wait-label root lang 20000\ntap root.languagePanel.l1\ntap root.Titlecontinue\nwait-label root gameselection 5000\n' > "$work/lang.script"
"$exe" --headless --storage "$work/storage" --script "$work/lang.script" >/dev/null
# The map's music is synthesized while it first plays (its first 20 seconds) and kept once
# whole; after that it loops from memory.
echo "still level map, a continued start with an empty music cache (it synthesizes the map's music and keeps it):"
measure "6-16 26-36" | sed 's/^/  /; s/26-36:/26-36 (after the first play):/'
echo "  the music cache then holds $(kept)"
echo "still level map, the next start (the map's music read from the cache):"
measure "6-16 26-36" | sed 's/^/  /'
