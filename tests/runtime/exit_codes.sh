#!/usr/bin/env bash
# The executable's exit statuses, one row per case: the status app/README.md gives and a part
# of the message that must be printed.
#   exit_codes.sh LANTERNFOLD SAMPLE-MOVIE
set -u
exe=$1 movie=$2
work=$(mktemp -d)
trap 'chmod -R u+rwx "$work"; rm -rf "$work"' EXIT

printf 'echo fine\n' > "$work/ok.script"
printf 'assert-label root nowhere\n' > "$work/fails.script"
printf 'jump root.menu\n' > "$work/unknown.script"
printf 'echo a\nadvance 1e12\n' > "$work/advance.script"
printf 'wait-frame root 2147483647 1e300\n' > "$work/wait.script"
printf 'wait-label root menu 86400000\n' > "$work/wait-label.script"
mkdir "$work/folder.script"
printf 'echo x\n' > "$work/closed.script"
chmod 000 "$work/closed.script"
printf '{"movie":"M","root":"A","symbols":{"A":{"placements":[{"name":"a","symbol":"A"}]}}}' \
  > "$work/cycle.json"
printf '{"movie":"M","root":"A","symbols":{"A":{"placements":[{"symbol":"A","scale":1e309}]}}}' \
  > "$work/huge.json"
printf 'not a folder' > "$work/plain-file"
mkdir "$work/read-only"
chmod 555 "$work/read-only"
ln -s "$work/gone/storage" "$work/dangling"
mkdir "$work/movie-folder.json"

failures=0
# check STATUS TEXT ARGS... : the run must end with STATUS and print TEXT. No display; SDL is
# pointed at X11 unless $driver names another driver ("" leaves SDL to choose).
driver=x11
check() {
  local want=$1 text=$2
  shift 2
  local out status
  local -a envs=(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER)
  [ -n "$driver" ] && envs+=(SDL_VIDEODRIVER="$driver")
  out=$("${envs[@]}" timeout 60 "$exe" "$@" 2>&1)
  status=$?
  if [ "$status" -ne "$want" ] || ! grep -qF -- "$text" <<<"$out"; then
    echo "FAIL: $* -> status $status (want $want), output:"
    echo "$out" | tail -n 5
    echo "  (want the text: $text)"
    failures=$((failures + 1))
  else
    echo "ok: status $status: $*"
  fi
}

h=(--headless --movie "$movie")
ok=(--script "$work/ok.script")
check 0 "fine" "${h[@]}" --script "$work/ok.script"
check 1 "none/x.png" "${h[@]}" --script "$work/ok.script" --window-snapshot "$work/none/x.png"
check 1 "fails.script:1: assert-label" "${h[@]}" --script "$work/fails.script"
check 2 "unknown.script:1: unknown command 'jump'" "${h[@]}" --script "$work/unknown.script"
check 2 "advance.script:2: advance: MS must be a number of milliseconds (0 to 3600000)" \
  "${h[@]}" --script "$work/advance.script"
check 2 "wait.script:1: wait-frame: MAXMS must be" "${h[@]}" --script "$work/wait.script"
check 2 "wait-label.script:1: wait-label: MAXMS must be" "${h[@]}" --script "$work/wait-label.script"
check 2 "--script" "${h[@]}" --script "$work/missing.script"
check 2 "--script" "${h[@]}" --script "$work/folder.script"
check 2 "--quit-after-ms" "${h[@]}" --quit-after-ms 1e300
check 2 "--quit-after-ms" "${h[@]}" --quit-after-ms 3600001
check 2 "--fps" "${h[@]}" --fps 0
check 2 "--frobnicate" "${h[@]}" --frobnicate
check 2 "--window" "${h[@]}" --window 10x10
check 2 "--script runs only with --headless" --movie "$movie" --script "$work/ok.script"
check 2 "--quit-after-ms: 'nan' is not a finite number" "${h[@]}" "${ok[@]}" --quit-after-ms nan
check 2 "--quit-after-ms: 'inf' is not a finite number" "${h[@]}" "${ok[@]}" --quit-after-ms inf
check 2 "--fps: 'nan' is not a finite number" "${h[@]}" "${ok[@]}" --fps nan
check 2 "--fps: '-inf' is not a finite number" "${h[@]}" "${ok[@]}" --fps -inf
check 2 "--headless needs --script" --headless
check 2 "--headless needs --script" "${h[@]}"
check 2 "placements form a cycle" --headless "${ok[@]}" --movie "$work/cycle.json"
check 2 "unreadable JSON" --headless "${ok[@]}" --movie "$work/huge.json"
check 2 "cannot be read" --headless "${ok[@]}" --movie "$work/missing.json"
check 2 "movie-folder.json: is a folder, not a movie description" \
  --headless "${ok[@]}" --movie "$work/movie-folder.json"
check 2 "Progress cannot be saved in the storage folder '$work/plain-file'" \
  --headless "${ok[@]}" --storage "$work/plain-file"
check 2 "Progress cannot be saved in the storage folder ''" --headless "${ok[@]}" --storage ""
check 2 "'$work/dangling': it is a link to '$work/gone/storage', which does not exist" \
  --headless "${ok[@]}" --storage "$work/dangling"
check 3 "no display" --movie "$movie" --quit-after-ms 100
# Left to choose, SDL would take a driver that shows nothing: refused the same way.
driver=""
check 3 "no display" --movie "$movie" --quit-after-ms 10
driver=x11
check 0 "Usage" --help
if [ "$(id -u)" -ne 0 ]; then  # root reads and writes whatever the modes say
  check 2 "closed.script:0: cannot read the script" "${h[@]}" --script "$work/closed.script"
  check 2 "Progress cannot be saved in the storage folder '$work/read-only'" \
    --headless "${ok[@]}" --storage "$work/read-only"
fi

[ "$failures" -eq 0 ] || { echo "exit_codes: $failures case(s) failed"; exit 1; }
echo "exit_codes: every status as documented"
