#!/usr/bin/env bash
# Plays many deals through skat-sim under several rule settings and checks
# every game record with the independent referee.
# usage: soak.sh SKAT_SIM RECORD_CHECK WORK_DIR DEALS_PER_RUN
set -euo pipefail
sim=$1
check=$2
work=$3
deals=$4
mkdir -p "$work"
run=0
for players in 3 4; do
  for style in 0 1 2; do
    run=$((run + 1))
    # Alternate the rule options so every kind of game and settlement occurs:
    # Kontra on, Spitze and the 69 rule on every other run, both losing rules.
    kontra=$((run % 2))
    rules=$(( run % 2 == 0 ? 7 : 1 ))
    losing=$(( run % 3 == 0 ? 0 : 1 ))
    enthusiasm=$(( (run + style) % 5 ))
    settings="$work/settings-$run.skt"
    printf '0 0 0 0 0 16 0 8552960 125 %d 0 %d 96 %d 0 0 %d 1 %d %d 0 0 0 61 Joe,Bob,Sam\r\n' \
      "$players" "$style" "$enthusiasm" "$kontra" "$losing" "$rules" > "$settings"
    log="$work/run-$run.jsonl"
    "$sim" --deals "$deals" --seed "$run" --settings "$settings" --log "$log" > "$work/run-$run.txt"
    "$check" "$log"
  done
done
