#!/usr/bin/env bash
# Checks that each named snapshot of the sample script exists and is not blank.
#   verify_snapshots.sh LANTERNFOLD DIR NAME.png...
set -u
exe=$1 dir=$2
shift 2
status=0
for name in "$@"; do
  if [ ! -s "$dir/$name" ]; then
    echo "verify_snapshots: missing $dir/$name"
    status=1
  elif ! "$exe" --verify-png "$dir/$name"; then
    status=1
  fi
done
exit $status
