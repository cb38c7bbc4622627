#!/usr/bin/env bash
# A level's walkthrough played through the executable, one run of it per step, each run
# continuing the level from the map where the previous one left it (the end of a run saves the
# game). Then, in ROUNDS rounds, one of those runs is SIGKILLed at a random moment (no
# background first): the next start must continue the level at or after the last step whose
# run had finished, and never from the level's start. "After" is shown by playing the step
# after the one the kill interrupted instead; a level's progress steps reach the disk as they
# are made, so that start may also stand in the close-up of the interrupted run's last step,
# and plays the next step once stepped back from it. Where the interrupted run saved a step
# that no scripted run can go on from (a panel it showed is gone), the next start must
# continue the level from that save: its band's file is newer than the last finished run's.
#   kill_walkthrough.sh LANTERNFOLD WALKTHROUGH MAP-BUTTON LEVEL WORK [ROUNDS] [SEED]
set -u
exe=$1 walkthrough=$2 button=$3 level=$4 work=$5 rounds=${6:-25}
RANDOM=${7:-2027}
rm -rf "$work" && mkdir -p "$work"

# ---- the runs: run 1 is the approach and the first step; run i the continue and step i ----
continue_lines="wait-label root gameselection 20000
tap root.chapterpop.playbtn
tap $button
wait-label root \"game page\" 2000
wait-label game start 20000
assert-visible game.continuebtn true
tap game.continuebtn
advance 10"
awk -v dir="$work" -v cont="$continue_lines" '
  /^step / {
    if ($3 != "no-quit") {
      n++
      if (n > 1) { close(out); out = dir "/run" n ".script"; print cont > out }
    }
  }
  { if (n == 0) out = dir "/run1.script"; print > out }
  END { print n > (dir "/count") }
' "$walkthrough"
runs=$(cat "$work/count")
[ "$runs" -ge 2 ] || { echo "kill_walkthrough: $walkthrough has fewer than two steps"; exit 1; }
# The level completed: what a start after the last run finds.
printf 'wait-label root gameselection 20000\nassert-stored Orvandel51Games.conf completed.Game%s true\n' \
  "$level" > "$work/run$((runs + 1)).script"

run() {  # SCRIPT STORAGE LOG
  timeout 120 "$exe" --headless --script "$1" --storage "$2" --snapshot-dir "$work/snaps" \
    > "$3" 2>&1
}
now_ms() { echo $(($(date +%s%N) / 1000000)); }
# The range file that holds the level's record.
band=
for r in 1-20 21-40 41-60 61-80 81-100 101-125 126-151 152-176 177-201 202-226 227-252 253-256; do
  if [ "$level" -ge "${r%-*}" ] && [ "$level" -le "${r#*-}" ]; then band="File${r%-*}to${r#*-}.conf"; fi
done

# ---- the chain once, keeping the folder after each run and how long each run took ----
mkdir -p "$work/snaps" "$work/after0"
declare -a took
for i in $(seq 1 "$runs"); do
  cp -a "$work/after$((i - 1))" "$work/after$i"
  start=$(now_ms)
  if ! run "$work/run$i.script" "$work/after$i" "$work/chain$i.log"; then
    echo "kill_walkthrough: run $i of the chain failed:"
    tail -n 20 "$work/chain$i.log"
    exit 1
  fi
  took[$i]=$(($(now_ms) - start))
done
echo "kill_walkthrough: the chain of $runs runs plays the level (${took[*]} ms)"

# ---- the kills ----
failures=0
for round in $(seq 1 "$rounds"); do
  j=$((2 + RANDOM % (runs - 1)))  # run 1 starts from a fresh folder: no level to continue
  delay=$(((RANDOM * 32768 + RANDOM) % (took[j] + 1)))
  st=$work/kill$round
  rm -rf "$st" && cp -a "$work/after$((j - 1))" "$st"
  # The game itself in the background (no wrapper: the kill must reach it).
  "$exe" --headless --script "$work/run$j.script" --storage "$st" --snapshot-dir "$work/snaps" \
    > "$work/kill$round.log" 2>&1 &
  pid=$!
  sleep "$(printf '%d.%03d' $((delay / 1000)) $((delay % 1000)))"
  kill -KILL "$pid" 2> /dev/null
  wait "$pid" 2> /dev/null
  status=$?
  # The last run whose save had finished: the killed one when it ended first.
  if [ "$status" -eq 0 ]; then last=$j; else last=$((j - 1)); fi

  continued=""
  for next in $((last + 1)) $((last + 2)) back$((last + 2)); do
    n=${next#back}
    [ "$n" -le $((runs + 1)) ] || break
    script=$work/run$n.script
    if [ "$next" != "$n" ]; then
      # The continue, a step back from the close-up, then the run's step.
      script=$work/kill$round.back$n.script
      { head -n 7 "$work/run$n.script"; echo "tap game.downbtn"; tail -n +8 "$work/run$n.script"; } \
        > "$script"
    fi
    try=$work/kill$round.try$next
    rm -rf "$try" && cp -a "$st" "$try"
    if run "$script" "$try" "$try.log"; then
      continued=$next
      break
    fi
  done
  if [ -z "$continued" ] && [ "$st/$band" -nt "$work/after$((j - 1))/$band" ]; then
    try=$work/kill$round.tryresume
    rm -rf "$try" && cp -a "$st" "$try"
    head -n 7 "$work/run$j.script" > "$work/kill$round.resume.script"
    if run "$work/kill$round.resume.script" "$try" "$try.log"; then
      continued="$j from the save it made"
    fi
  fi
  if [ -n "$continued" ]; then
    echo "ok: round $round: run $j killed after ${delay} ms (status $status); the next start plays run $continued"
  else
    echo "FAIL: round $round: run $j killed after ${delay} ms (status $status); no start continues at run $((last + 1)) or later:"
    tail -n 8 "$work/kill$round.try$((last + 1)).log"
    failures=$((failures + 1))
  fi
  rm -rf "$st" "$work"/kill"$round".try*/
done

[ "$failures" -eq 0 ] || { echo "kill_walkthrough: $failures of $rounds rounds lost a finished save"; exit 1; }
echo "kill_walkthrough: every kill continued at or after the last finished save"
