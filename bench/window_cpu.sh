#!/usr/bin/env bash
# CPU of the game's process in a window under Xvfb, on each way the window's picture can reach
# the screen: the still level map (ten seconds, once the screen shows it) and an animation
# (level 1's opener opening in its close-up, tapped through the window from the map). Played
# without a sound device, so that the figures are the window's; last, the default path with
# sound: the still map while its music is synthesized at the first start, and at the next start
# with the music read from the cache. Prints milliseconds of CPU per second and the share of a
# core; the paths are those of tests/runtime/window_screen.sh.
#   bench/window_cpu.sh [BUILD_DIR]   (default build/release)
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/release}
exe=$build/app/lanternfold
screen=$build/tests/runtime/window_screen
[ -x "$exe" ] && [ -x "$screen" ] ||
  { echo "build $exe and $screen first (release preset)"; exit 1; }
work=$(mktemp -d /tmp/lf_window_XXXXXX)
fifo=$work/displayfd
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3> "$fifo" > /dev/null 2>&1 &
xvfb=$!
game=""
trap '[ -n "$game" ] && kill -KILL $game 2>/dev/null; kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
read -r -t 60 number < "$fifo" || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=:$number
# The game's music cache, in place of the user's.
export XDG_CACHE_HOME="$work/cache"

# CPU nanoseconds the process's threads have run.
cpu_ns() {
  cat /proc/"$1"/task/*/schedstat 2> /dev/null | awk '{ s += $1 } END { printf "%d", s }'
}
# A line for CPU spent over a stretch of wall time: "N ms/s (P % of a core)".
per_second() {  # CPU_NS_FROM CPU_NS_TO WALL_NS
  awk -v a="$1" -v b="$2" -v t="$3" \
    'BEGIN { ms = (b - a) / t * 1000; printf "%.1f ms/s (%.2f %% of a core)", ms, ms / 10 }'
}
now_ns() { date +%s%N; }
# CPU per second of the game over SECONDS from now.
measure() {  # SECONDS
  local a t0 b t1
  a=$(cpu_ns "$game") t0=$(now_ns)
  sleep "$1"
  b=$(cpu_ns "$game") t1=$(now_ns)
  per_second "$a" "$b" $((t1 - t0))
}

# The screens the window must show before each step, drawn headless, and a storage folder where
# the language is chosen, so that a start goes to the map.
cat > "$work/screens.script" << 'EOF'
wait-label root lang 20000
tap root.languagePanel.l1
tap root.Titlecontinue
wait-label root gameselection 5000
advance 3000
snapshot map.png
tap root.titlemove.TotalLevel.L1
wait-label game start 20000
snapshot start.png
tap game.playbtn
tap game.backbtn
advance 10
tap game.taskcompl.btclose
advance 1000
tap game.zoom6
advance 300
snapshot closeup.png
tap game.opener.mc
wait-frame game.opener 44 6000
advance 300
snapshot opened.png
EOF
"$exe" --headless --storage "$work/drawn" --script "$work/screens.script" --snapshot-dir "$work" \
  > /dev/null || { echo "the headless run did not reach level 1's close-up"; exit 1; }
sed -n '1,4p' "$work/screens.script" > "$work/lang.script"
"$exe" --headless --storage "$work/chosen" --script "$work/lang.script" > /dev/null

start() {  # AUDIO VARIABLES...
  local audio=$1
  shift
  rm -rf "$work/storage" && cp -r "$work/chosen" "$work/storage"
  env -u SDL_RENDER_DRIVER -u SDL_FRAMEBUFFER_ACCELERATION -u LIBGL_ALWAYS_SOFTWARE "$@" \
    SDL_AUDIODRIVER="$audio" LF_TRACE=info \
    "$exe" --storage "$work/storage" --window 800x480 > "$work/game.log" 2>&1 &
  game=$!
  window=$("$screen" find Lanternfold 60000) || { echo "no window"; return 1; }
}
stop() {
  kill -TERM "$game" 2> /dev/null
  wait "$game" 2> /dev/null
  game=""
}
shows() {  # PICTURE
  "$screen" wait-like "$window" "$work/$1.png" "$work/screen.png" 60000 > "$work/said.txt" ||
    { echo "the window does not show $1: $(cat "$work/said.txt")"; return 1; }
}
tap() { "$screen" click "$window" "$1" "$2"; }  # stage X Y

one_path() {  # NAME VARIABLES...
  local name=$1
  shift
  start none "$@" || return
  local drawn
  if ! shows map; then stop; return; fi
  drawn=$(grep -m1 'frontend: renderer:' "$work/game.log" | sed 's/.*frontend: //')
  sleep 2
  echo "$name ($drawn)"
  echo "  still level map: $(measure 10)"
  tap 565 120                               # level 1 on the map
  shows start && tap 350 220 &&             # Play
    sleep 1 && tap 70 440 &&                # the instructions' Back
    sleep 1 && tap 450 345 &&               # the tasks panel's Continue
    sleep 1 && tap 350 234 && shows closeup # the opener box
  if [ $? -eq 0 ]; then
    sleep 1
    tap 270 210                             # the opener: 44 frames at 30 per second
    figure=$(measure 1.5)
    if shows opened; then
      echo "  level 1's opener opening: $figure"
    else
      echo "  level 1's opener opening: $figure, but the window did not show it opened"
    fi
  else
    echo "  level 1's opener: not reached"
  fi
  stop
}

echo "Without a sound device:"
one_path "default" || true
one_path "accelerated, SDL_RENDER_DRIVER=opengl" SDL_RENDER_DRIVER=opengl || true
one_path "cpu-opengl, LIBGL_ALWAYS_SOFTWARE=1" LIBGL_ALWAYS_SOFTWARE=1 || true
one_path "software, SDL_RENDER_DRIVER=software" SDL_RENDER_DRIVER=software || true
one_path "no-framebuffer-acceleration, SDL_FRAMEBUFFER_ACCELERATION=0" \
  SDL_FRAMEBUFFER_ACCELERATION=0 || true

# The map's music is synthesized while it first plays (its first 20 seconds) and kept once
# whole; after that it loops from memory, and the next start reads it from the cache.
echo "With sound (SDL's dummy device), the default path:"
for run in "a first start, the map's music synthesized" \
  "the next start, the music from the cache"; do
  start dummy || break
  if shows map; then
    echo "  still level map, $run: seconds 0-10 $(measure 10), 20-30 $(sleep 10; measure 10)"
  fi
  stop
done
