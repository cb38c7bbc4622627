#!/usr/bin/env bash
# Level 1 played through the executable and SIGKILLed right after three of its progress steps,
# each time once the step has had a second of the game's clock and before anything else saves
# (no leaving, no background, no end of the run): the next start continues the level from the
# map and finds that step's progress, shown by playing on with what the step gave.
#   step_kills.sh LANTERNFOLD WALKTHROUGH WORK
set -u
exe=$1 walkthrough=$2 work=$3
rm -rf "$work" && mkdir -p "$work/snaps"
storage=$work/storage

# The walkthrough's lines from the start of step FROM (or the file's start: "") up to the start
# of step TO (or its end: "").
lines() {
  awk -v from="$1" -v to="$2" '
    /^step / { if ($2 == to) exit; if ($2 == from) on = 1 }
    { if (from == "" || on) print }
  ' "$walkthrough"
}
continue_lines='wait-label root gameselection 20000
tap root.titlemove.TotalLevel.L1
wait-label root "game page" 2000
wait-label game start 20000
assert-visible game.continuebtn true
tap game.continuebtn
advance 10'
# A kill loses at most what came after the step: the level resumes in the close-up where the
# step was made, and the player steps back from it into the room.
resume='tap game.downbtn'
# The end of a killed run: the step's write has had its second; the run then holds there in real
# time until the kill (a wait in virtual time could play an hour on before the kill arrives).
hang='advance 1000
echo STEP-DONE
hold 3600000'

# run NAME: plays $work/NAME.script; killed once it prints STEP-DONE when "kill" is given.
run() {
  "$exe" --headless --script "$work/$1.script" --storage "$storage" --snapshot-dir "$work/snaps" \
    > "$work/$1.log" 2>&1 &
  local pid=$! waited=0
  if [ "${2:-}" = kill ]; then
    until grep -q STEP-DONE "$work/$1.log"; do
      if ! kill -0 "$pid" 2> /dev/null; then
        echo "step_kills: $1 ended before its step was done:"
        tail -n 20 "$work/$1.log"
        exit 1
      fi
      waited=$((waited + 1))
      [ "$waited" -lt 6000 ] || { echo "step_kills: $1 took over 10 minutes"; exit 1; }
      sleep 0.1
    done
    kill -KILL "$pid"
  fi
  wait "$pid"
  local status=$?
  if [ "${2:-}" = kill ]; then
    [ "$status" -eq 137 ] || { echo "step_kills: $1 was not killed (status $status)"; exit 1; }
    echo "ok: $1 killed right after its step"
  elif [ "$status" -ne 0 ]; then
    echo "step_kills: $1 failed (status $status):"
    tail -n 20 "$work/$1.log"
    exit 1
  fi
}

# 1. A fresh folder to the end of step wheel-panel: the first key (item 6) is taken.
{ lines "" first-key; echo "$hang"; } > "$work/kill1.script"
run kill1 kill
# 2. The first key is in the strip: first-key uses it; then step lever takes the lever (7).
{ echo "$continue_lines"; echo "assert-stored File1to20.conf Game1.key_taken1 true";
  echo "assert-strip 6"; echo "$resume"; lines first-key glass; echo "$hang"; } > "$work/kill2.script"
run kill2 kill
# 3. The lever is in the strip and the door of step first-key stays open; step glass takes the
# glass (9).
{ echo "$continue_lines"; echo "assert-stored File1to20.conf Game1.Clue3_Saw true";
  echo "assert-strip 7"; echo "$resume"; lines glass water; echo "$hang"; } > "$work/kill3.script"
run kill3 kill
# 4. Lever and glass are there: step water plays on with them to its end.
{ echo "$continue_lines"; echo "assert-strip 9 7"; echo "$resume"; lines water second-ball; } \
  > "$work/after.script"
run after
echo "step_kills: each of the three kills kept its step's progress"
