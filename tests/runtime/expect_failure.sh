#!/usr/bin/env bash
# Runs a headless script that must fail: the executable must exit with status 1 and name the
# failing line and its reason.
#   expect_failure.sh LANTERNFOLD MOVIE SCRIPT EXPECTED-TEXT
set -u
exe=$1 movie=$2 script=$3 expected=$4
out=$("$exe" --headless --movie "$movie" --script "$script" 2>&1)
status=$?
echo "$out"
if [ "$status" -ne 1 ]; then
  echo "expect_failure: exit status $status, expected 1"
  exit 1
fi
if ! grep -qF -- "$expected" <<<"$out"; then
  echo "expect_failure: the output does not name the failure: '$expected'"
  exit 1
fi
if grep -qF "not reached" <<<"$out"; then
  echo "expect_failure: the script ran on after its failure"
  exit 1
fi
echo "expect_failure: failed as expected"
