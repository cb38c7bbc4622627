#!/usr/bin/env bash
# When each level's music starts, through the executable with music on: every level on the map
# is opened from the map on a fresh folder as its walkthrough opens it, and its first step is
# played into the game (LF_TRACE=debug names every sound as it starts). The levels whose movie
# starts its music as the level is handed over play it from before their start screen; the
# others have a silent start screen and start it with the game. Either way one loop plays.
# (That every piece sounds equally loud is the music loudness test's.)
#   music_start.sh LANTERNFOLD SOURCE_DIR WORK
set -u
exe=$1 src=$2 work=$3
rm -rf "$work" && mkdir -p "$work"

# The levels on the map, and those among them whose music starts at the hand-over.
levels=(1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 19 20 21 253 254 255 256)
at_hand_over=" 1 3 9 14 16 18 20 254 255 256 "

failures=0
for level in "${levels[@]}"; do
  walk=$src/levels/level$(printf %02d "$level")/walkthrough.script
  # The way from the map to the start screen, then the first step: into the game.
  awk '/^step / { n++; if (n == 1) print "echo AT-START"; if (n == 2) exit } { print }
       END { print "advance 500"; print "echo AT-GAME" }' "$walk" > "$work/$level.script"
  if ! LF_TRACE=debug timeout 300 "$exe" --headless --script "$work/$level.script" \
      --storage "$work/storage$level" --snapshot-dir "$work" > "$work/$level.log" 2>&1; then
    echo "FAIL: level $level: the run did not reach the game:"; tail -n 10 "$work/$level.log"
    failures=$((failures + 1)); continue
  fi
  # The looped sounds started before the start screen and between it and the game, the map's
  # own music left out.
  before=$(awk '/^AT-START/ { exit } /sound: play .* looped/ && !/Mainsound/' "$work/$level.log")
  during=$(awk '/^AT-START/ { on = 1; next } /^AT-GAME/ { exit }
                on && /sound: play .* looped/ && !/Mainsound/' "$work/$level.log")
  # The loops playing as the game starts: those started less those stopped (a level may stop
  # and start its music again under an effect).
  piece=$(printf '%s\n%s\n' "$before" "$during" | grep -o "play '[^']*'" | head -n 1 | cut -d"'" -f2)
  playing=$(awk -v p="'$piece'" '/^AT-GAME/ { exit }
                index($0, "play " p " looped") { n++ } index($0, "stop " p) { n-- } END { print n + 0 }' \
              "$work/$level.log")
  if [[ "$at_hand_over" == *" $level "* ]]; then
    expected="from the hand-over"
    [ -n "$before" ] && ok=1 || ok=0
  else
    expected="with the game"
    [ -z "$before" ] && [ -n "$during" ] && ok=1 || ok=0
  fi
  if [ "$ok" -ne 1 ] || [ "$playing" -ne 1 ]; then
    echo "FAIL: level $level: its music should start $expected, one loop ($playing play as the" \
      "game starts); started before the start screen: ${before:-nothing}; between it and the" \
      "game: ${during:-nothing}"
    failures=$((failures + 1)); continue
  fi
  volume=$(printf '%s\n%s\n' "$before" "$during" | grep -o 'volume [0-9.]*' | head -n 1)
  echo "ok: level $level: its music starts $expected ($volume)"
done

[ "$failures" -eq 0 ] || { echo "music_start: $failures levels start their music out of turn"; exit 1; }
echo "music_start: every level starts its music when its movie says"
