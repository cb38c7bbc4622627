#!/bin/sh
# The command on every codec fixture: to JSON and back gives the same bytes; --bench times it;
# a file that is not a stored file is an error that leaves the output untouched.
set -eu
tool=$1 fixtures=$2 work=$3
rm -rf "$work" && mkdir -p "$work"
count=0
for amf in "$fixtures"/*.amf; do
  name=$(basename "$amf" .amf)
  "$tool" "$amf" -o "$work/$name.json"
  "$tool" --encode "$work/$name.json" -o "$work/$name.amf"
  cmp "$amf" "$work/$name.amf" || { echo "$name: the round trip changed the bytes"; exit 1; }
  count=$((count + 1))
done
[ "$count" -gt 0 ] || { echo "no fixtures in $fixtures"; exit 1; }
out=$("$tool" --bench 3 "$fixtures/level-record.amf")
echo "$out" | grep -q 'us per decode' || { echo "--bench printed: $out"; exit 1; }
printf 'not amf' > "$work/junk"
echo keep > "$work/kept.json"
if "$tool" "$work/junk" -o "$work/kept.json" 2>"$work/err"; then
  echo "junk was decoded"; exit 1
fi
grep -q 'not a stored file' "$work/err" || { cat "$work/err"; exit 1; }
[ "$(cat "$work/kept.json")" = keep ] || { echo "a failed run changed its output"; exit 1; }
echo "$count fixtures round-tripped"
