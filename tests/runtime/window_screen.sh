#!/usr/bin/env bash
# What a player sees of the game's window, on one way its picture can reach the screen, read from
# the X server (XGetImage), not from the game's renderer. Under a virtual X display, bare and
# again under openbox:
#   1. the game starts on the level map (a continued start); once the window shows the map (as a
#      headless run draws it) the screen's picture is read, the game is stopped, and the picture
#      must match the game's own --window-snapshot of that moment;
#   2. a second start: the window resized, put in full screen and back, shows the map at each
#      size (scaled to the window, bars beside it), and at the end matches the game's snapshot.
# A window whose pixels are all one colour (black where nothing reaches the screen) fails.
#   window_screen.sh LANTERNFOLD WINDOW_SCREEN PATH WORK
# PATH is one of
#   default      no renderer variable set: what a player gets (on a display without a GPU,
#                OpenGL drawn on the CPU is replaced by the software renderer on the surface)
#   accelerated  SDL's accelerated renderer, presented (asked for by name, SDL_RENDER_DRIVER=opengl,
#                so that it is kept where the CPU draws its OpenGL)
#   cpu-opengl   OpenGL drawn on the CPU (Mesa's LIBGL_ALWAYS_SOFTWARE=1, where a GPU would draw
#                it), replaced by the software renderer on the window's surface
#   software     SDL_RENDER_DRIVER=software
#   no-framebuffer-acceleration   SDL_FRAMEBUFFER_ACCELERATION=0
# Exit 77 (skipped) when no virtual X display or window manager can be had, or the machine
# cannot take this path (the reason printed).
set -u
exe=$1 screen=$2 path=$3 work=$4
# shellcheck source=tests/runtime/xvfb.sh
. "$(dirname "$0")/xvfb.sh"
for tool in Xvfb openbox; do
  if ! command -v "$tool" > /dev/null; then
    echo "window_screen $path: skipped: no $tool (scripts/setup installs it)"
    exit 77
  fi
done
case $path in
  default) vars=() ;;
  accelerated) vars=(SDL_RENDER_DRIVER=opengl) ;;
  cpu-opengl) vars=(LIBGL_ALWAYS_SOFTWARE=1) ;;
  software) vars=(SDL_RENDER_DRIVER=software) ;;
  no-framebuffer-acceleration) vars=(SDL_FRAMEBUFFER_ACCELERATION=0) ;;
  *) echo "window_screen: no path '$path'"; exit 2 ;;
esac
here=$(cd "$(dirname "$0")" && pwd)
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$here/lsan_window.supp"
# A path that loads OpenGL (every one but the software renderer asked for, since OpenGL is tried
# first to learn whether it draws on the CPU) unloads the driver at the end, and the driver's
# one-time allocations are then reported as leaks with no frame to tell them by. The leak check
# is left to the software path's runs here and to the other window tests.
[ "$path" = software ] || export LSAN_OPTIONS="$LSAN_OPTIONS:detect_leaks=0"
# Music the runs play is kept here, not in the user's cache folder.
export XDG_CACHE_HOME="$work/cache"
rm -rf "$work" && mkdir -p "$work"
# Generous bounds: a loaded machine (and the sanitizers) slows every step down.
find_ms=60000 show_ms=60000

# The storage folder of a player who has chosen the language: a start goes to the level map.
# The map as the game draws it headless, at the window's size, is what the window must show.
cat > "$work/map.script" << 'EOF'
wait-label root lang 20000
tap root.languagePanel.l1
tap root.Titlecontinue
wait-label root gameselection 5000
advance 3000
snapshot map.png
EOF
if ! "$exe" --headless --storage "$work/storage" --script "$work/map.script" \
  --snapshot-dir "$work" > "$work/headless.log" 2>&1; then
  echo "FAIL the headless run to the map:"; sed 's/^/    /' "$work/headless.log"; exit 1
fi

fail=0 skip="" xvfb="" wm="" game=""
stop_all() {
  [ -n "$game" ] && kill -KILL "$game" 2> /dev/null
  [ -n "$wm" ] && kill "$wm" 2> /dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2> /dev/null
  wait 2> /dev/null
  game="" wm="" xvfb=""
}
trap stop_all EXIT

# A virtual display of its own, on a free number (Xvfb names it once it listens); with openbox
# when asked.
start_display() {  # none|openbox
  start_xvfb || return 1
  if [ "$1" = openbox ]; then
    openbox > "$work/openbox.log" 2>&1 &
    wm=$!
    "$screen" wm 60000 || { echo "FAIL openbox did not start"; return 1; }
  fi
}

# One start of the game on this path; its window's id in $window.
start_game() {  # NAME [again]
  env -u SDL_RENDER_DRIVER -u SDL_FRAMEBUFFER_ACCELERATION -u SDL_VIDEODRIVER \
    -u WAYLAND_DISPLAY -u LIBGL_ALWAYS_SOFTWARE "${vars[@]}" \
    SDL_AUDIODRIVER=none LF_TRACE=info \
    "$exe" --storage "$work/storage" --window 800x480 --window-snapshot "$work/$1-snapshot.png" \
    > "$work/$1.log" 2>&1 &
  game=$!
  if ! window=$("$screen" find Lanternfold "$find_ms"); then
    # A window manager that ended holds the window's map request with it: the window is never
    # shown. It is started again, and the game with it, once.
    if [ -n "$wm" ] && ! kill -0 "$wm" 2> /dev/null && [ "${2:-}" != again ]; then
      echo "     openbox ended before the window was shown; started again:"
      sed 's/^/    /' "$work/openbox.log"
      kill -KILL "$game" 2> /dev/null; wait "$game" 2> /dev/null
      openbox > "$work/openbox.log" 2>&1 &
      wm=$!
      "$screen" wm 60000 || { echo "FAIL openbox did not start again"; return 1; }
      start_game "$1" again
      return
    fi
    echo "FAIL $1: $window (the game is $(kill -0 "$game" 2> /dev/null && echo running ||
      echo gone)${wm:+, openbox is $(kill -0 "$wm" 2> /dev/null && echo running || echo gone)})"
    sed 's/^/    /' "$work/$1.log"
    [ -n "$wm" ] && { echo "    openbox:"; sed 's/^/      /' "$work/openbox.log"; }
    return 1
  fi
  # The trace names the renderer once it is made, after the window is shown.
  local until=$(($(date +%s) + find_ms / 1000))
  until grep -q 'frontend: renderer:' "$work/$1.log"; do
    if ! kill -0 "$game" 2> /dev/null || [ "$(date +%s)" -gt "$until" ]; then
      echo "FAIL $1: the game names no renderer"; sed 's/^/    /' "$work/$1.log"; return 1
    fi
    sleep 0.1
  done
  # A renderer other than the first one asked for makes SDL build the window anew: the window
  # found before may be gone, so it is found again once the renderer is made.
  window=$("$screen" find Lanternfold "$find_ms") || {
    echo "FAIL $1: $window"; sed 's/^/    /' "$work/$1.log"; return 1
  }
}

# The game stopped as a player's system stops it (SIGTERM); it must end well.
stop_game() {  # NAME
  kill -TERM "$game"
  wait "$game"
  local status=$?
  game=""
  if [ "$status" -ne 0 ]; then
    echo "FAIL $1: the game ended with status $status"; sed 's/^/    /' "$work/$1.log"; return 1
  fi
}

# What the game's trace says drew the window; whether the machine can take the path asked for.
took_path() {  # NAME
  local log=$work/$1.log drawn
  drawn=$(grep -m1 'frontend: renderer:' "$log" | sed 's/.*frontend: //')
  local replaced=no
  if grep -q 'OpenGL draws on the CPU here' "$log"; then
    replaced=yes
    echo "     $(grep -m1 'OpenGL draws on the CPU here' "$log" | sed 's/.*frontend: //')"
  fi
  echo "     drawn by: $drawn"
  case $path in
    accelerated)
      if [[ $drawn != "renderer: opengl"* ]]; then
        skip="no OpenGL renderer can be made on this display ($drawn)"; return 1
      fi ;;
    cpu-opengl)
      if [ "$replaced" != yes ]; then
        skip="no OpenGL drawn on the CPU can be had here ($drawn)"; return 1
      fi ;;
  esac
}

# The window shows the map (scaled to its size); its picture is kept as NAME.png.
shows_map() {  # RUN NAME
  local said
  said=$("$screen" wait-like "$window" "$work/map.png" "$work/$2.png" "$show_ms")
  local status=$?
  echo "     $2: $said"
  [ "$status" -eq 0 ] || { echo "FAIL $1: the screen does not show the map ($2.png)"; return 1; }
}

# The screen's last picture against the game's snapshot of the same moment.
matches_snapshot() {  # RUN NAME
  local said
  said=$("$screen" compare "$work/$2.png" "$work/$1-snapshot.png")
  local status=$?
  echo "     $2 against the game's snapshot: $said"
  [ "$status" -eq 0 ] || { echo "FAIL $1: the screen is not the game's picture"; return 1; }
}

resized() {  # RUN NAME WxH|screen WHAT
  "$screen" wait-size "$window" "$3" "$find_ms" > "$work/size.txt" ||
    { echo "FAIL $1: $4: $(cat "$work/size.txt")"; return 1; }
  shows_map "$1" "$2"
}

under() {  # none|openbox
  local wmname=$1 run
  start_display "$wmname" || return 1
  run=$wmname-map
  start_game "$run" || return 1
  took_path "$run" || return 1
  shows_map "$run" "$run-screen" || return 1
  stop_game "$run" || return 1
  matches_snapshot "$run" "$run-screen" || return 1
  echo "ok   $path under ${wmname/none/bare Xvfb}: the screen shows the map, as the game drew it"

  run=$wmname-sizes
  start_game "$run" || return 1
  shows_map "$run" "$run-1-start" || return 1
  "$screen" resize "$window" 1040 520
  resized "$run" "$run-2-resized" 1040x520 "resized to 1040x520" || return 1
  "$screen" key "$window" F11
  resized "$run" "$run-3-fullscreen" screen "full screen" || return 1
  "$screen" key "$window" F11
  resized "$run" "$run-4-back" 1040x520 "back from full screen" || return 1
  stop_game "$run" || return 1
  matches_snapshot "$run" "$run-4-back" || return 1
  echo "ok   $path under ${wmname/none/bare Xvfb}: resized, full screen and back," \
    "the screen shows the game"
  stop_all
}

for wmname in none openbox; do
  under "$wmname" || { [ -n "$skip" ] && break; fail=1; }
  stop_all
done
if [ -n "$skip" ]; then
  echo "window_screen $path: skipped: $skip"
  exit 77
fi
[ "$fail" -eq 0 ] && echo "window_screen $path: passed; the screen's pictures are in $work"
exit $fail
