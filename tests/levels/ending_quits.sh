#!/usr/bin/env bash
# A level's win survives a quit during its level-end animation, through the executable: its
# walkthrough is played (one run) to the last step before the animation that a quit can be
# continued before; then, for each moment MS, a run continues there, plays that step (the last
# task's panel closed, the animation started) and is quit MS ms into the animation (the end of
# its script, which writes the game as every ordinary quit does). The next start opens the level
# from the map and taps Continue when the level offers it, and nothing else: the level reaches
# its completion by itself. The completion is stored, the level's record holds no saved game,
# and the coins, once the first completion's reward is claimed (or, left unclaimed, credited at
# the next start), are those of the same game never quit: the reward once, also after a further
# start. Then the same for a quit with the last task's panel still up (Continue alone goes on to
# the completion screen) and for quits at the level reward panel: unclaimed, just claimed,
# claimed.
#   ending_quits.sh LANTERNFOLD WALKTHROUGH MAP-BUTTON LEVEL WORK [MS...]
set -u
exe=$1 walkthrough=$2 button=$3 level=$4 work=$5
shift 5
moments=("$@")
[ ${#moments[@]} -gt 0 ] || moments=(0 100 600 1500 3000)
rm -rf "$work" && mkdir -p "$work/snaps"
savefile=$(dirname "$exe")/../tools/savefile/savefile
band=
for r in 1-20 21-40 41-60 61-80 81-100 101-125 126-151 152-176 177-201 202-226 227-252 253-256; do
  if [ "$level" -ge "${r%-*}" ] && [ "$level" -le "${r#*-}" ]; then band="File${r%-*}to${r#*-}.conf"; fi
done

fail() { echo "ending_quits: level $level: $*"; exit 1; }
run() {  # SCRIPT STORAGE LOG
  timeout 300 "$exe" --headless --script "$1" --storage "$2" --snapshot-dir "$work/snaps" \
    > "$3" 2>&1
}
# A key of a stored file, as JSON (KEY walks into objects by dots).
stored() {  # FILE KEY
  "$savefile" "$1" 2>/dev/null | python3 -c '
import json, sys
v = json.load(sys.stdin)
for k in sys.argv[1].split("."):
    v = v.get(k) if isinstance(v, dict) else None
print(json.dumps(v))' "$2"
}

# ---- the walkthrough split: the approach to the last resumable step before "step cong", that
# step through the start of the animation, and the rest ----
awk -v dir="$work" '
  /^step cong( |$)/ { cong = 1 }
  cong { next }
  /^step / && $3 != "no-quit" { last = NR }
  { line[NR] = $0 }
  END {
    if (!cong || !last) exit 1
    for (i = 1; i < last; i++) print line[i] > (dir "/approach.script")
    for (i = last; i <= NR; i++) print line[i] > (dir "/ending.script")
  }
' "$walkthrough" || fail "$walkthrough has no resumable step before its step cong"
grep -q '^assert-label game finalAnimation' "$work/ending.script" ||
  fail "its last step before cong does not start the level-end animation"

# The first completion's reward, claimed as a player claims it.
claim="advance 500
assert-visible root.reward_cong true
tap root.reward_cong.clm
advance 3000"
open_level="wait-label root gameselection 20000
tap root.chapterpop.playbtn
tap $button
wait-label root \"game page\" 2000
wait-label game start 20000"

mkdir -p "$work/approach"
run "$work/approach.script" "$work/approach" "$work/approach.log" ||
  fail "the approach failed: $(tail -3 "$work/approach.log")"

# The reference: the same game never quit, its reward claimed.
d="$work/reference"; cp -a "$work/approach" "$d"
{ echo "$open_level"; echo "tap game.continuebtn"; echo "advance 10"
  grep -v '^\[double\]' "$work/ending.script"; echo "wait-label game cong 20000"
  echo "$claim"; } > "$d.script"
run "$d.script" "$d" "$d.log" || fail "the run that was never quit failed: $(tail -3 "$d.log")"
reference=$(stored "$d/Orvandel51Games.conf" tcoin)

# A start after the quit: the level is won, its reward credited once (the coins of the game
# never quit), and a further start credits nothing more.
check_coins() {  # DIR WHEN
  local coins again
  coins=$(stored "$1/Orvandel51Games.conf" tcoin)
  [ "$coins" = "$reference" ] || fail "$2, the coins are $coins, not $reference (the reward once)"
  [ "$(stored "$1/Orvandel51Games.conf" "completed.Rew$level")" = true ] ||
    fail "$2, the reward is not marked credited"
  echo "$open_level" > "$1.again.script"
  run "$1.again.script" "$1" "$1.again.log" ||
    fail "$2, a further start failed: $(tail -3 "$1.again.log")"
  again=$(stored "$1/Orvandel51Games.conf" tcoin)
  [ "$again" = "$reference" ] || fail "$2, a further start made the coins $again, not $reference"
}

for ms in "${moments[@]}"; do
  dir="$work/at$ms"
  cp -a "$work/approach" "$dir"
  { echo "$open_level"; echo "tap game.continuebtn"; echo "advance 10"
    grep -v '^\[double\]' "$work/ending.script"; echo "advance $ms"; } > "$dir.quit.script"
  run "$dir.quit.script" "$dir" "$dir.quit.log" ||
    fail "the run quit $ms ms into the animation failed: $(tail -3 "$dir.quit.log")"
  completed_before=false
  if [ "$(stored "$dir/Orvandel51Games.conf" "completed.Game$level")" = true ]; then
    # Completed before the quit: the level offers no saved game and the map shows it done.
    completed_before=true
    { echo "$open_level"; echo "assert-visible game.continuebtn false"; } > "$dir.next.script"
  else
    { echo "$open_level"; echo "assert-visible game.continuebtn true"; echo "tap game.continuebtn"
      echo "wait-label game cong 20000"; echo "$claim"; } > "$dir.next.script"
  fi
  echo "assert-stored Orvandel51Games.conf completed.Game$level true" >> "$dir.next.script"
  run "$dir.next.script" "$dir" "$dir.next.log" ||
    fail "quit $ms ms into the level-end animation, the next start did not complete the level: $(tail -3 "$dir.next.log")"
  [ "$(stored "$dir/$band" "Game$level.saved")" = null ] ||
    fail "quit $ms ms into the animation, the completed level still holds a saved game"
  check_coins "$dir" "quit $ms ms into the animation"
  if $completed_before; then
    echo "level $level: quit ${ms} ms into the level-end animation: completed before the quit, coins $reference"
  else
    echo "level $level: quit ${ms} ms into the level-end animation: completed, coins $reference"
  fi
done

# A quit with the last task's panel still up ("All tasks done", its close not yet tapped), as
# it came up and a while after: the next start offers Continue, and Continue alone plays the
# level's end to its completion screen, the reward as in the game never quit.
for wait in 0 3000; do
  dir="$work/panel$wait"
  cp -a "$work/approach" "$dir"
  { echo "$open_level"; echo "tap game.continuebtn"; echo "advance 10"
    grep -v '^\[double\]' "$work/ending.script" | sed '/^tap game\.taskcompl\.btclose/,$d'
    echo "assert-visible game.taskcompl true"; echo "advance $wait"; } > "$dir.quit.script"
  run "$dir.quit.script" "$dir" "$dir.quit.log" ||
    fail "the run quit with the last task's panel up failed: $(tail -3 "$dir.quit.log")"
  [ "$(stored "$dir/Orvandel51Games.conf" "completed.Game$level")" != true ] ||
    fail "quit with the last task's panel up, the level was completed before its end was shown"
  { echo "$open_level"; echo "assert-visible game.continuebtn true"; echo "tap game.continuebtn"
    echo "wait-label game cong 20000"; echo "$claim"
    echo "assert-stored Orvandel51Games.conf completed.Game$level true"; } > "$dir.next.script"
  run "$dir.next.script" "$dir" "$dir.next.log" ||
    fail "quit with the last task's panel up ($wait ms), Continue did not reach the completion: $(tail -3 "$dir.next.log")"
  [ "$(stored "$dir/$band" "Game$level.saved")" = null ] ||
    fail "quit with the last task's panel up, the completed level still holds a saved game"
  check_coins "$dir" "quit with the last task's panel up ($wait ms)"
  echo "level $level: quit with the last task's panel up ($wait ms): Continue completed it, coins $reference"
done

# The level reward panel of the completion: quit with its reward unclaimed, with its coins in
# flight just after the claim, and once the claim has ended.
declare -A at_reward=(
  [unclaimed]="advance 500
assert-visible root.reward_cong true"
  [claiming]="advance 500
tap root.reward_cong.clm
advance 100"
  [claimed]="$claim")
for moment in unclaimed claiming claimed; do
  dir="$work/reward_$moment"
  cp -a "$work/approach" "$dir"
  { echo "$open_level"; echo "tap game.continuebtn"; echo "advance 10"
    grep -v '^\[double\]' "$work/ending.script"; echo "wait-label game cong 20000"
    echo "${at_reward[$moment]}"; } > "$dir.quit.script"
  run "$dir.quit.script" "$dir" "$dir.quit.log" ||
    fail "the run quit at the reward ($moment) failed: $(tail -3 "$dir.quit.log")"
  { echo "$open_level"; echo "assert-visible game.continuebtn false"
    echo "assert-stored Orvandel51Games.conf completed.Game$level true"; } > "$dir.next.script"
  run "$dir.next.script" "$dir" "$dir.next.log" ||
    fail "quit at the reward ($moment), the next start failed: $(tail -3 "$dir.next.log")"
  check_coins "$dir" "quit at the reward ($moment)"
  echo "level $level: quit at the level reward ($moment): coins $reference"
done
