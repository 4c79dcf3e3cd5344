#!/usr/bin/env bash
# Kills a program at random moments while it saves a hand, the settings and
# the strengths, again and again for a bounded time, and checks after every
# kill that each file is whole (the old or the new version) and that the
# saved hand still plays in skat-sim.
# usage: kill_writer.sh SAVE_LOOP SKAT_SIM WORK_DIR SECONDS
set -uo pipefail
loop=$1
sim=$2
work=$3
seconds=$4
data=$work/data
rm -rf "$work"
mkdir -p "$data"

# Until the first round is written there is nothing to keep whole.
"$loop" write "$data" > "$work/ready.txt" &
writer=$!
for _ in $(seq 1000); do
  grep -q ready "$work/ready.txt" 2> /dev/null && break
  sleep 0.01
done
if ! grep -q ready "$work/ready.txt" 2> /dev/null; then
  echo "the writer did not write its first round" >&2
  kill -KILL "$writer" 2> /dev/null
  exit 1
fi
kill -KILL "$writer"
wait "$writer" 2> /dev/null

kills=0
end=$((SECONDS + seconds))
while [ "$SECONDS" -lt "$end" ]; do
  "$loop" write "$data" > /dev/null &
  writer=$!
  sleep "0.$(printf '%03d' $((RANDOM % 300)))"
  kill -KILL "$writer"
  wait "$writer" 2> /dev/null
  kills=$((kills + 1))
  if ! "$loop" check "$data"; then
    echo "after $kills kills a file was not whole" >&2
    exit 1
  fi
  if ! "$sim" --hand "$data/saved games/friday" --players 4 > /dev/null; then
    echo "after $kills kills the saved hand did not play" >&2
    exit 1
  fi
done
echo "every file whole after $kills kills"
