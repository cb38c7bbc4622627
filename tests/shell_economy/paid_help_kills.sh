#!/usr/bin/env bash
# Paid help bought through the executable, the game SIGKILLed at chosen instants of the payment:
# right before the first save after the confirm (the coins not yet taken), right after each of
# the first three saves, and at moments of the game's own clock after the help was given. The
# next start on the same folder must find the coins and the help in agreement: nothing taken
# and nothing given; taken and given (the result in the level's record); or taken and owed, and
# then, asked again, the help is given without a second charge. The saves are counted by
# kill_at_write (preloaded into the game).
#   paid_help_kills.sh LANTERNFOLD SAVEFILE KILL_AT_WRITE.so SOURCE_DIR WORK [CASE...]
set -u
exe=$1 savefile=$2 killer=$3 src=$4 work=$5
shift 5
only=" $* "
# The sanitizer runtime of a debug build is not the first library once the helper is preloaded.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"
mkdir -p "$work"
coins0=200  # every base folder is given this balance, enough for any price

# ---- the kinds of paid help: one row each ----
# name | level | played through step | then (lines, ';' between) | go (after the continue, to
# the place of the help) | ask (the help asked for, up to its charge panel) | confirm (the tap
# that pays) | price | result (FILE KEY VALUE that says the help was given, or -) | owed (a jq
# test on the main record: the help is paid for) | free (asked again after the restart: given
# without a charge)
names=() levels=() steps=() thens=() gos=() asks=() confirms=() prices=() results=() oweds=() frees=()
row() {
  names+=("$1") levels+=("$2") steps+=("$3") thens+=("$4") gos+=("$5") asks+=("$6")
  confirms+=("$7") prices+=("$8") results+=("$9") oweds+=("${10}") frees+=("${11}")
}
hint_confirm='tap root.mcHint11PuzzleContainer.mcHint11Puzzle.btnConfirm'
skip_confirm='tap root.mcSkipPuzzleContainer.mcSkipPuzzle.btnConfirm'
has() { echo "(.$1 // []) | map(tostring) | index(\"$2\") != null"; }

row room-hint 15 new-game - - 'tap game.hint_btn; advance 100' "$hint_confirm" 5 - \
  "$(has SarrShownHint 151)" \
  'tap game.hint_btn; advance 100; assert-visible root.mcHint11PuzzleContainer false; advance 700; assert-visible game.BGHintpath_mc true; assert-hint-ends game.zoom10'
row hint-card 15 ring-orders - 'tap game.zoom60; advance 100' 'tap game.hint_btn; advance 100' \
  "$hint_confirm" 5 - "$(has ZSarrShownHint 151)" \
  'tap game.hint_btn; advance 100; assert-visible root.mcHint11PuzzleContainer false; advance 700; assert-visible game.mcHintContainer true; assert-frame game.mcHintContainer 1'
row item-hint 15 ring-holder - 'tap game.zoom8; advance 100' 'tap game.hint_btn; advance 100' \
  "$hint_confirm" 5 - "$(has ZSarrShownHint 1515)" \
  'tap game.hint_btn; advance 100; assert-visible root.mcHint11PuzzleContainer false; advance 700; assert-marked 3'
row board-skip 15 third-room \
  'tap game.zoom13; advance 100; drag-item 5 game.sanim; advance 700; drag-item 5 game.sanim; advance 700; drag-item 5 game.sanim; advance 700; drag-item 5 game.sanim; advance 1000; assert-saved puzzlesolved2 true; assert-visible game.skip true' \
  - 'tap game.skip; advance 100; tap root.mcSkipyes.yes_btn; advance 100' "$skip_confirm" 20 \
  'File1to20.conf Game15.puzzlesolved28 true' "$(has arrSkipPuzzles 153)" \
  'tap game.skip; advance 100; tap root.mcSkipyes.yes_btn; advance 100; assert-visible root.mcSkipPuzzleContainer false; advance 2000; assert-saved puzzlesolved28 true; assert-frame game.sanim 14; assert-visible game.skip false'
row puzzle-skip 4 mobile - 'tap game.zoom20; advance 100' 'tap game.skip; advance 100' \
  "$skip_confirm" 10 'File1to20.conf Game4.D1_Move true' "$(has arrSkipPuzzles 41)" \
  'tap game.skip; advance 100; assert-visible root.mcSkipPuzzleContainer false; advance 1000; assert-saved D1_Move true; assert-saved skipee true; assert-visible game.skip false'
row puzzle-video 4 mobile - 'tap game.zoom20; advance 100' 'tap game.mcVideo_01; advance 100' \
  'tap root.skipvideocontainer.btnConfirm' 10 - '.arrPuzzleEnabled[4][1] == 4' \
  'tap game.mcVideo_01; advance 100; assert-frame root.skipvideocontainer 3; tap root.skipvideocontainer.btnConfirm2; advance 100'
row walkthrough 15 new-game - - 'tap game.walkthrough; advance 100' 'tap root.mcWalkthrough.btnConfirm' \
  75 - '.arrWalkthroughEnabled[15] == 15' \
  'tap game.walkthrough; advance 100; assert-frame root.mcWalkthrough 3; tap root.mcWalkthrough.btnConfirm2; advance 100'

# The kill instants: before or after the N-th save from the confirm on (a skip makes six: the
# coins with the note of the skip they paid for, the coins again, the level's record with the
# skip carried out, the note gone, the coins twice more), or a wall-clock time
# (ms) after the confirm (the game's clock runs at the wall's pace meanwhile, so the help's
# result plays on: a skip's 500 ms delay and its puzzle's animation, a hint's coin flight).
instants=(before:1 after:1 after:2 after:3 after:4 wall:300 wall:2000)

lines() { [ "$1" = - ] || printf '%s\n' "$1" | sed 's/; */\n/g'; }
# The walkthrough of level $1 from its start through the end of step $2.
through_step() {
  awk -v last="$2" '/^step / { if (done) exit; if ($2 == last) on = 1; else if (on) done = 1 }
                    done { exit } { print }' "$src/levels/level$(printf %02d "$1")/walkthrough.script"
}
# From the map to the level's saved game, continued.
continue_lines() {
  cat << EOF
wait-label root gameselection 20000
tap root.titlemove.TotalLevel.L$1
wait-label root "game page" 2000
wait-label game start 20000
assert-visible game.continuebtn true
tap game.continuebtn
advance 100
EOF
}
run() {  # SCRIPT STORAGE LOG
  timeout 300 "$exe" --headless --script "$1" --storage "$2" --snapshot-dir "$work/snaps" > "$3" 2>&1
}
now_ms() { echo $(($(date +%s%N) / 1000000)); }
stored() {  # FILE JQ-FILTER: the filter on the file's JSON
  "$savefile" "$1" 2> /dev/null | jq -r "$2" 2> /dev/null
}

failures=0
table=$work/table.txt
: > "$table"
mkdir -p "$work/snaps"
for i in "${!names[@]}"; do
  name=${names[$i]} level=${levels[$i]} price=${prices[$i]}
  [ "$only" = "  " ] || [[ "$only" == *" $name "* ]] || continue
  dir=$work/$name
  rm -rf "$dir" && mkdir -p "$dir/base"
  # ---- the base: the walkthrough played to where the help is offered, the balance set ----
  { through_step "$level" "${steps[$i]}"; lines "${thens[$i]}"; } > "$dir/base.script"
  if ! run "$dir/base.script" "$dir/base" "$dir/base.log"; then
    echo "FAIL: $name: the walkthrough did not reach its help:"; tail -n 20 "$dir/base.log"
    failures=$((failures + 1)); continue
  fi
  "$savefile" "$dir/base/Orvandel51Games.conf" | jq ".tcoin = $coins0" > "$dir/coins.json" &&
    "$savefile" --encode "$dir/coins.json" -o "$dir/base/Orvandel51Games.conf" ||
    { echo "FAIL: $name: the balance could not be set"; failures=$((failures + 1)); continue; }

  { continue_lines "$level"; lines "${gos[$i]}"; lines "${asks[$i]}"
    echo "assert-stored Orvandel51Games.conf tcoin $coins0"
    echo "echo ARM"; echo "hold 1500"; echo "${confirms[$i]}"
    echo "echo PAID"; echo "hold 600000"; } > "$dir/pay.script"

  kills=("${instants[@]}")
  # The case of the report: the board's skip killed 2 to 10 s after it was paid.
  [ "$name" = board-skip ] && kills+=(wall:10000)
  for instant in "${kills[@]}"; do
    st=$dir/$instant
    rm -rf "$st" && cp -a "$dir/base" "$st"
    arm=$dir/$instant.arm log=$dir/$instant.log
    rm -f "$arm"
    at=""; [[ "$instant" == wall:* ]] || at=$instant
    LD_PRELOAD=$killer LF_KILL_ARM=$arm LF_KILL_AT=$at \
      "$exe" --headless --script "$dir/pay.script" --storage "$st" --snapshot-dir "$work/snaps" \
      > "$log" 2>&1 &
    pid=$!
    paid_at=0 waited=0
    # (The shell's notice of the killed job is not wanted: the outcome is judged below.)
    exec 3>&2 2> /dev/null
    while kill -0 "$pid"; do
      [ -e "$arm" ] || { grep -q '^ARM' "$log" && touch "$arm"; }
      if [ "$paid_at" -eq 0 ] && grep -q '^PAID' "$log"; then paid_at=$(now_ms); fi
      if [ "$paid_at" -gt 0 ]; then
        # The kill comes at the instant's time after the confirm; a save counted past the last
        # one the payment makes ends at once.
        wait_ms=0; [[ "$instant" == wall:* ]] && wait_ms=${instant#wall:}
        if [ $(($(now_ms) - paid_at)) -ge "$wait_ms" ]; then kill -KILL "$pid"; fi
      fi
      waited=$((waited + 1))
      [ "$waited" -lt 6000 ] || { kill -KILL "$pid"; echo "FAIL: $name $instant: the run hung"; }
      sleep 0.02
    done
    wait "$pid"
    status=$?
    exec 2>&3 3>&-
    if [ "$status" -ne 137 ] || ! grep -q '^ARM' "$log"; then
      echo "FAIL: $name $instant: the payment did not run to its kill (status $status):"
      tail -n 15 "$log"; failures=$((failures + 1)); continue
    fi
    where=$(grep -o 'save [0-9]* killed before\|save [0-9]* made, killed after' "$log" | head -n 1)
    [ -n "$where" ] || where="after $(grep -c 'kill-at-write: save [0-9]* made: ' "$log") saves"

    # ---- what the kill left on disk ----
    coins=$(stored "$st/Orvandel51Games.conf" .tcoin)
    owed=$(stored "$st/Orvandel51Games.conf" "${oweds[$i]}")
    given=false
    if [ "${results[$i]}" != - ]; then
      read -r rfile rkey rvalue <<< "${results[$i]}"
      [ "$(stored "$st/$rfile" ".$rkey")" = "$rvalue" ] && given=true
    fi
    state=""
    if [ "$coins" = "$coins0" ] && [ "$owed" != true ] && [ "$given" = false ]; then
      state="neither"
    elif [ "$coins" = "$((coins0 - price))" ] && [ "$given" = true ]; then
      state="paid and given"
    elif [ "$coins" = "$((coins0 - price))" ] && [ "$owed" = true ]; then
      state="paid for"
    fi
    if [ -z "$state" ]; then
      echo "FAIL: $name killed at $instant ($where): coins $coins of $coins0 (price $price), paid for: $owed, given: $given"
      echo "$name|$instant|lost: coins $coins, owed $owed, given $given" >> "$table"
      failures=$((failures + 1)); continue
    fi
    # ---- the next start on the same folder agrees ----
    # Given: the level continues with the result (where it was given); else the way to the help
    # and, paid for, the help asked again.
    { continue_lines "$level"
      if [ "$state" = "paid and given" ]; then
        echo "assert-saved ${rkey#*.} $rvalue"
      else
        lines "${gos[$i]}"
        if [ "$state" = "paid for" ]; then lines "${frees[$i]}"; fi
      fi
      echo "assert-stored Orvandel51Games.conf tcoin $coins"; } > "$dir/$instant.after.script"
    if ! run "$dir/$instant.after.script" "$st" "$dir/$instant.after.log"; then
      echo "FAIL: $name killed at $instant ($where): $state, but the next start disagrees:"
      tail -n 8 "$dir/$instant.after.log"
      echo "$name|$instant|$state, restart failed" >> "$table"
      failures=$((failures + 1)); continue
    fi
    [ "$state" = "paid for" ] && state="paid for, given free at the next start"
    echo "ok: $name killed at $instant ($where): $state"
    echo "$name|$instant|$state" >> "$table"
  done
done

[ "$failures" -eq 0 ] || { echo "paid_help_kills: $failures kills left coins and help apart"; exit 1; }
echo "paid_help_kills: after every kill the coins and the help agree"
