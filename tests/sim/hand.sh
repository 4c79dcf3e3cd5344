#!/usr/bin/env bash
# skat-sim --hand plays a saved hand once and writes its record.
# usage: hand.sh SKAT_SIM RECORD_CHECK HAND_FILE WORK_DIR
set -euo pipefail
mkdir -p "$4"
for players in 3 4; do
  "$1" --hand "$3" --players "$players" --log "$4/hand-$players.jsonl" > "$4/hand-$players.txt"
  grep -q "^deals 1$" "$4/hand-$players.txt"
  "$2" "$4/hand-$players.jsonl"
done
