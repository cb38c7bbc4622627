#!/usr/bin/env bash
# Every way the game ends keeps the progress. For each way in the table, a run on a fresh
# storage folder plays level 1 into a close-up and ends that way; the next start must continue
# the level in that close-up. The window rows run under a virtual X display (skipped without
# one) on a folder the headless run left in the close-up: the window run must leave through the
# background path too and lose nothing.
#   ways_out.sh LANTERNFOLD X11_CLOSE WORK
set -u
exe=$1 closer=$2 work=$3
here=$(cd "$(dirname "$0")" && pwd)
into=$here/into_closeup.script
cont=$here/continue_closeup.script
rm -rf "$work" && mkdir -p "$work"
# Music the window runs finish is kept here, not in the user's cache folder.
export XDG_CACHE_HOME="$work/cache"
# Played into the close-up, then held there in real time for the signal to arrive in (a wait in
# virtual time can pass in milliseconds).
hold=$work/hold.script
{ cat "$into"; echo "hold 240000"; } > "$hold"
fail=0

say_fail() { echo "FAIL $1: $2"; shift 2; for f in "$@"; do sed 's/^/    /' "$f"; done; fail=1; }

# The next start continues level 1 in the close-up.
continues() {  # WAY STORAGE
  if "$exe" --headless --script "$cont" --storage "$2" > "$work/$1.next.log" 2>&1; then
    echo "ok   $1: the next start continues in the close-up"
  else
    say_fail "$1" "the next start does not continue where the player was" "$work/$1.next.log"
  fi
}

headless_way() {  # WAY [FLAGS...]
  local way=$1 st=$work/$1
  shift
  if ! env -u LF_TRACE "$exe" --headless --script "$into" --storage "$st" "$@" \
      > "$work/$way.log" 2> "$work/$way.err"; then
    say_fail "$way" "the run failed" "$work/$way.log" "$work/$way.err"
  elif grep -q "^\[" "$work/$way.err"; then
    say_fail "$way" "an ordinary run printed diagnostics" "$work/$way.err"
  else
    continues "$way" "$st"
  fi
}

# A quit signal from outside while the script waits.
signal_way() {  # WAY SIGNAL
  local way=$1 sig=$2 st=$work/$1 out=$work/$1.log
  "$exe" --headless --script "$hold" --storage "$st" > "$out" 2> "$work/$way.err" &
  local pid=$! tries=0
  until grep -q "in the close-up" "$out" 2> /dev/null; do
    sleep 0.05
    tries=$((tries + 1))
    if [ "$tries" -gt 2400 ] || ! kill -0 "$pid" 2> /dev/null; then break; fi
  done
  kill -s "$sig" "$pid" 2> /dev/null
  wait "$pid"
  local rc=$?
  if [ "$rc" -ne 0 ] || ! grep -q "the app ended here" "$out"; then
    say_fail "$way" "the run did not end cleanly on $sig (status $rc)" "$out" "$work/$way.err"
  else
    continues "$way" "$st"
  fi
}

headless_way script-end
headless_way quit-after-ms --quit-after-ms 3000
signal_way SIGTERM TERM
signal_way SIGINT INT

# ---- in a window ----
if ! command -v xvfb-run > /dev/null || [ ! -x "$closer" ]; then
  echo "skip window rows: no virtual X display (xvfb-run) or no X11 closer"
  exit $fail
fi
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$here/../runtime/lsan_window.supp"
window_way() {  # WAY HOW (close | TERM | INT | time)
  local way=$1 how=$2 st=$work/$1
  if ! "$exe" --headless --script "$into" --storage "$st" > "$work/$way.prep.log" 2>&1; then
    say_fail "$way" "the headless run into the close-up failed" "$work/$way.prep.log"
    return
  fi
  xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
    exe=$1 closer=$2 st=$3 how=$4
    limit=240000
    [ "$how" = time ] && limit=6000
    env LF_TRACE=info SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software \
      SDL_FRAMEBUFFER_ACCELERATION=0 "$exe" --storage "$st" --quit-after-ms $limit &
    pid=$!
    case $how in
      close) "$closer" --find Lanternfold 120 && sleep 4 && "$closer" Lanternfold 1 ;;
      TERM | INT) "$closer" --find Lanternfold 120 && sleep 4 && kill -s "$how" "$pid" ;;
    esac
    wait "$pid"' _ "$exe" "$closer" "$st" "$how" > "$work/$way.log" 2>&1
  local rc=$?
  if [ "$rc" -ne 0 ]; then
    say_fail "$way" "the window run exited with status $rc" "$work/$way.log"
  elif ! grep -q "on the way out: the app went to the background first" "$work/$way.log"; then
    say_fail "$way" "the window run did not leave through the background path" "$work/$way.log"
  else
    continues "$way" "$st"
  fi
}
window_way window-close close
window_way window-SIGTERM TERM
window_way window-SIGINT INT
window_way window-quit-after-ms time
exit $fail
