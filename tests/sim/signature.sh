#!/usr/bin/env bash
# The signature of "skat-sim --deals 1000 --seed 1" must be the one the
# README states; a change to the rules or the computer players changes it,
# and the README is then updated on purpose.
# usage: signature.sh SKAT_SIM README
set -euo pipefail
actual=$("$1" --deals 1000 --seed 1 | sed -n 's/^signature //p')
expected=$(sed -n 's/.*`skat-sim --deals 1000 --seed 1` signature: `\([0-9a-f]*\)`.*/\1/p' "$2")
if [ "$actual" != "$expected" ]; then
  echo "signature $actual, the README states ${expected:-nothing}" >&2
  exit 1
fi
echo "signature $actual"
