#!/bin/sh
# The share of a walkthrough's CPU spent on its snapshots: each level's walkthrough run headless
# with its snapshots and with them left out, alternately, five pairs; prints the median CPU of
# each and the snapshots' share of the full run. With LF_SNAP_INSTRUCTIONS=1 each is run once
# under callgrind instead and the shares are of instructions (exact, whatever the load).
#   bench/snapshot_share.sh [BUILD_DIR] [LEVEL...]   (default build/release, levels 01 02 03)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/release}
[ $# -gt 0 ] && shift
levels=${*:-01 02 03}
exe=$build/app/lanternfold
[ -x "$exe" ] || { echo "build $exe first (release preset)"; exit 1; }
work=$(mktemp -d /tmp/lf_snap_XXXXXX)
trap 'rm -rf "$work"' EXIT
cpu() {  # SCRIPT: user+system seconds of one run on a fresh folder
  rm -rf "$work/store" "$work/snaps" && mkdir -p "$work/store" "$work/snaps"
  /usr/bin/time -f '%U %S' "$exe" --headless --script "$1" --storage "$work/store" \
    --snapshot-dir "$work/snaps" 2>&1 >/dev/null | tail -1 | awk '{ print $1 + $2 }'
}
instructions() {  # SCRIPT: instructions of one run on a fresh folder
  rm -rf "$work/store" "$work/snaps" && mkdir -p "$work/store" "$work/snaps"
  valgrind --tool=callgrind --callgrind-out-file="$work/cg.out" "$exe" --headless \
    --script "$1" --storage "$work/store" --snapshot-dir "$work/snaps" >/dev/null 2>"$work/cg.err"
  sed -n 's/^summary: *//p' "$work/cg.out"
}
for level in $levels; do
  script=$root/levels/level$level/walkthrough.script
  [ -f "$script" ] || { echo "no walkthrough for level $level"; continue; }
  sed 's/^\([[:space:]]*\)snapshot .*/\1echo snapshot left out/' "$script" > "$work/bare.script"
  shots=$(grep -c '^[[:space:]]*snapshot ' "$script" || true)
  if [ "${LF_SNAP_INSTRUCTIONS:-0}" = 1 ]; then
    w=$(instructions "$script")
    b=$(instructions "$work/bare.script")
    printf 'level %s: %d snapshots; with %.1f M instructions, without %.1f M; snapshots %.1f %% of the run\n' \
      "$level" "$shots" "$(echo "$w / 1000000" | bc -l)" "$(echo "$b / 1000000" | bc -l)" \
      "$(echo "($w - $b) * 100 / $w" | bc -l)"
    continue
  fi
  with="" without=""
  for i in 1 2 3 4 5; do
    with="$with $(cpu "$script")"
    without="$without $(cpu "$work/bare.script")"
  done
  w=$(echo $with | tr ' ' '\n' | sort -g | sed -n 3p)
  b=$(echo $without | tr ' ' '\n' | sort -g | sed -n 3p)
  printf 'level %s: %d snapshots; with %.2fs, without %.2fs; snapshots %.1f %% of the run\n' \
    "$level" "$shots" "$w" "$b" "$(echo "($w - $b) * 100 / $w" | bc -l)"
done
