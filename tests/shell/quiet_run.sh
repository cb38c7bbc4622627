#!/usr/bin/env bash
# An ordinary run prints nothing: the executable, headless, without LF_TRACE, on fresh storage
# folders, through what a player meets on the way:
#   1. the map; a level's language button before any language was picked; level 12's back-arrow
#      hint; levels 17 and 18 (not installed) and 30 (not downloaded, no --server), each left by
#      its Home button;
#   2. level 12 played to its end and left by the completion overlay's Next, which opens level 13.
# Each run must pass and leave its standard error empty.
#   quiet_run.sh LANTERNFOLD LEVEL12_WALKTHROUGH WORK
set -u
exe=$1 walkthrough=$2 work=$3
rm -rf "$work" && mkdir -p "$work"
unset LF_TRACE

cat > "$work/first.script" << 'EOF2'
wait-label root lang 20000
tap root.Titlecontinue
wait-label root gameselection 2000
tap root.chapterpop.playbtn
advance 500
tap root.titlemove.TotalLevel.L12
wait-label root "game page" 2000
wait-label game start 20000
tap game.lan_btn
advance 500
assert-visible root.languagePanel true
tap root.Titlecontinue5
advance 500
assert-label game start
tap game.playbtn
advance 100
tap game.backbtn
advance 50
tap game.taskcompl.btclose
advance 100
tap game.zoom5
advance 100
tap game.ball.oc
advance 2500
tap game.hint_btn
advance 300
assert-visible game.DownHintpath_mc true
assert-hint-ends game.downbtn
back
tap root.exit_panel.exit_btn
advance 100
assert-label root gameselection
tap root.titlemove.nextBtn
advance 500
tap root.titlemove.TotalLevel.L17
advance 2000
tap root.Homebtn
advance 500
assert-label root gameselection
tap root.titlemove.TotalLevel.L18
advance 2000
tap root.Homebtn
advance 500
assert-label root gameselection
tap root.titlemove.TotalLevel.L30
advance 2000
tap root.Homebtn
advance 500
assert-label root gameselection
EOF2

# Level 12's walkthrough up to its way back to the map, then the overlay's Next.
sed '/^step to-map/,$d' "$walkthrough" > "$work/second.script"
cat >> "$work/second.script" << 'EOF2'
[shell] assert-visible root.reward_cong true
[shell] tap root.reward_cong.clm
[shell] advance 3000
tap game.More.next_level
advance 3000
wait-label game start 20000
assert-label root "game page"
assert-stored Orvandel51Games.conf ssnum 13
EOF2

fail=0
for run in first second; do
  mkdir -p "$work/$run-storage"
  "$exe" --headless --storage "$work/$run-storage" --script "$work/$run.script" \
    > "$work/$run.out" 2> "$work/$run.err"
  status=$?
  if [ "$status" -ne 0 ]; then
    echo "FAIL $run: the run ended with status $status:"; sed 's/^/    /' "$work/$run.out" "$work/$run.err"
    fail=1
  elif [ -s "$work/$run.err" ]; then
    echo "FAIL $run: an ordinary run printed:"; sed 's/^/    /' "$work/$run.err"
    fail=1
  else
    echo "ok   $run: nothing printed"
  fi
done
exit $fail
