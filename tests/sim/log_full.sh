#!/usr/bin/env bash
# A game record log that cannot be written (/dev/full) ends the program with
# exit code 1 and the reason on the error output, whether the write fails in
# the middle of the play or at the final close.
# usage: log_full.sh COMMAND [ARGS...]   (the script adds --log /dev/full)
set -uo pipefail
err=$(mktemp)
trap 'rm -f "$err"' EXIT
"$@" --log /dev/full > /dev/null 2> "$err"
status=$?
if [ "$status" -ne 1 ] || ! grep -q "the log could not be written: /dev/full: No space left on device" "$err"; then
  echo "exit code $status, said: $(cat "$err")" >&2
  exit 1
fi
echo "a log that cannot be written is told"
