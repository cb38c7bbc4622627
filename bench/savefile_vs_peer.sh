#!/bin/sh
# The save-file codec against an independent AMF3 codec (the npm package bytearray-node, put in
# a scratch folder by this script) on identical bytes: the realistic main record, then each
# codec fixture. Runs alternate (ours, the peer's), five pairs; prints each codec's median time
# per decode and the ratio peer / ours (above 1: ours is faster).
#   bench/savefile_vs_peer.sh [BUILD_DIR]   (default build/release)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/release}
tool=$build/tools/savefile/savefile
writer=$build/bench/write_record
work=${LF_BENCH_WORK:-/tmp/lf_savefile_peer}
[ -x "$tool" ] && [ -x "$writer" ] || { echo "build $tool and $writer first (release preset)"; exit 1; }
mkdir -p "$work"
if [ ! -d "$work/node_modules/bytearray-node" ]; then
  (cd "$work" && npm install --silent --no-audit --no-fund bytearray-node@2 >/dev/null)
fi
cat > "$work/peer.js" <<'JS'
// N decodes of FILE with bytearray-node's AMF3 reader, in process; prints us per decode.
const fs = require('fs');
const ByteArray = require('bytearray-node');
const [file, runs] = [process.argv[2], Number(process.argv[3])];
const bytes = fs.readFileSync(file);
const decode = () => {
  const ba = new ByteArray(bytes);
  ba.objectEncoding = 3;
  return ba.readObject();
};
decode();  // warm
const t0 = process.hrtime.bigint();
let keep = 0;
for (let i = 0; i < runs; i++) keep += decode() ? 1 : 0;
const us = Number(process.hrtime.bigint() - t0) / 1e3 / runs;
console.log(`${us.toFixed(3)} us per decode (${keep})`);
JS
"$writer" "$work/main_record.amf"
median() { sort -g | sed -n 3p; }
compare() {  # FILE RUNS
  ours="" peer=""
  for i in 1 2 3 4 5; do
    ours="$ours $("$tool" --bench "$2" "$1" | sed -n 's/.*: \([0-9.]*\) us per decode.*/\1/p')"
    peer="$peer $(node "$work/peer.js" "$1" "$2" | sed -n 's/^\([0-9.]*\) us per decode.*/\1/p')"
  done
  o=$(echo $ours | tr ' ' '\n' | median)
  p=$(echo $peer | tr ' ' '\n' | median)
  printf '%-28s ours %10.3f us  peer %10.3f us  peer/ours %6.2f\n' "$(basename "$1")" "$o" "$p" \
    "$(echo "$p / $o" | bc -l)"
}
compare "$work/main_record.amf" 200
for f in "$root"/platform/amf/tests/fixtures/level-record.amf "$root"/platform/amf/tests/fixtures/range-object.amf; do
  compare "$f" 20000
done
