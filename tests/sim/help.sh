#!/usr/bin/env bash
# PROGRAM --help prints the usage on the standard output and ends with exit
# code 0, saying nothing on the error output.
# usage: help.sh PROGRAM NAME
set -uo pipefail
out=$(mktemp)
err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
"$1" --help > "$out" 2> "$err"
status=$?
if [ "$status" -ne 0 ] || ! grep -q "^usage: $2 " "$out" || ! grep -q -- "--help" "$out" || [ -s "$err" ]; then
  echo "exit code $status, printed: $(cat "$out") said: $(cat "$err")" >&2
  exit 1
fi
echo "$2 --help prints the usage"
