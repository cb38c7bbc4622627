#!/bin/sh
# What a start costs before the first input, counted with strace on the release executable,
# headless: a first start on a fresh storage folder (up to the language page) and a continued
# start on the same folder (up to the level map). For each: the fsyncs, renames and writes of
# the main record before the first input; then, for a run to the map, the shared libraries
# mapped and the CPU against an empty program linked to the same libraries.
#   bench/start_counts.sh [BUILD_DIR]   (default build/release)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/release}
exe=$build/app/lanternfold
[ -x "$exe" ] || { echo "build $exe first (release preset)"; exit 1; }
work=$(mktemp -d /tmp/lf_start_XXXXXX)
trap '[ -n "${LF_KEEP:-}" ] || rm -rf "$work"' EXIT
record=Orvandel51Games.conf

cat > "$work/fresh.script" <<'S'
wait-label root lang 20000
echo first-input
tap root.languagePanel.l1
tap root.Titlecontinue
wait-label root gameselection 5000
S
cat > "$work/continued.script" <<'S'
wait-label root gameselection 20000
echo first-input
S

# Counts the calls of one traced run up to the marker the script prints before its input.
count() {  # NAME SCRIPT
  strace -f -qq -o "$work/$1.trace" -e trace=fsync,fdatasync,rename,renameat,renameat2,openat,write \
    "$exe" --headless --storage "$work/storage" --script "$work/$2" >/dev/null
  awk -v rec="$record" -v name="$1" '
    /write\(1, "first-input/ { done = 1 }
    done { next }
    /fsync\(|fdatasync\(/ && !/unfinished/ { fsyncs++ }
    /rename/ && !/unfinished/ { renames++; if (index($0, "/" rec "\"") && !index($0, rec ".bak")) { n = split($0, q, "\""); if (q[n-1] ~ ("/" rec "$")) records++ } }
    /openat\(/ && index($0, "/" rec "\"") && /O_CREAT/ { records_created++ }
    END { printf "%-10s before the first input: %2d fsyncs, %2d renames, %d main-record writes (%d created)\n",
          name, fsyncs, renames, records, records_created }' "$work/$1.trace"
}
count fresh fresh.script
count continued continued.script

# Shared libraries mapped in a headless run to the map (continued start).
LD_DEBUG=files "$exe" --headless --storage "$work/storage" --script "$work/continued.script" \
  >/dev/null 2>"$work/ld.log"
libs=$(grep -c 'calling init:' "$work/ld.log" || true)
echo "shared libraries initialised in a headless run to the map: $libs"

# CPU to the map against an empty program linked to the libraries the game links (the ones they
# pull in come along as they do for the game).
needed=$(readelf -d "$exe" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
printf 'int main() { return 0; }\n' > "$work/empty.c"
cc -o "$work/empty" "$work/empty.c" -Wl,--no-as-needed $(echo "$needed" | sed 's/^/-l:/')
"$work/empty" || { echo "the empty program does not run"; exit 1; }
LD_DEBUG=files "$work/empty" 2>"$work/ld-empty.log"
mapped=$(grep -c 'calling init:' "$work/ld-empty.log" || true)
# CPU milliseconds of a command (user and system, from perf's task clock when perf can count it;
# else from time(1), whose 10 ms steps are too coarse for the empty program), median of 5.
if perf stat -x, -e task-clock true >/dev/null 2>&1; then
  cpu_once() { perf stat -x, -e task-clock -o "$work/stat" "$@" >/dev/null 2>&1; awk -F, '/task-clock/ { print $1 }' "$work/stat"; }
else
  cpu_once() { /usr/bin/time -f '%U %S' "$@" 2>&1 >/dev/null | tail -1 | awk '{ print ($1 + $2) * 1000 }'; }
fi
cpu() { for i in 1 2 3 4 5; do cpu_once "$@"; done | sort -g | sed -n 3p; }
game=$(cpu "$exe" --headless --storage "$work/storage" --script "$work/continued.script")
empty=$(cpu "$work/empty")
printf 'start-up CPU to the map: game %.1f ms, empty program mapping %d libraries %.1f ms, ratio %.2f\n' \
  "$game" "$mapped" "$empty" "$(echo "$game / $empty" | bc -l)"
