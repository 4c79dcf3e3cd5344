#!/usr/bin/env bash
# skat-sim --bock: series with Bock rounds, checked by the referee, which
# must also refuse a Bock deal whose score was not doubled.
# usage: bock.sh SKAT_SIM RECORD_CHECK SETTINGS_FILE WORK_DIR DEALS
set -euo pipefail
mkdir -p "$4"
for players in 3 4; do
  log="$4/bock-$players.jsonl"
  "$1" --deals "$5" --seed "$players" --players "$players" --settings "$3" --bock --log "$log" > "$4/bock-$players.txt"
  grep -q '"bock":15}}' "$log"
  grep -q '"bock":true' "$log"
  "$2" "$log"
  # The first Bock deal scored as if it were none.
  line=$(grep -m 1 -n '"bock":true' "$log" | cut -d: -f1)
  sed "${line}s/,\"bock\":true//" "$log" > "$4/tampered-$players.jsonl"
  if "$2" "$4/tampered-$players.jsonl" > /dev/null 2>&1; then
    echo "the referee passed a Bock deal that was not counted double" >&2
    exit 1
  fi
done
