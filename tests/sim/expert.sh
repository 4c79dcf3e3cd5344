#!/usr/bin/env bash
# Expert self-play with three and four players (few samples, so that it stays
# quick), every record checked by the independent referee; and the same seed
# plays the same games.
# usage: expert.sh SKAT_SIM RECORD_CHECK WORK_DIR
set -euo pipefail
sim=$1
check=$2
work=$3
mkdir -p "$work"
for players in 3 4; do
  log="$work/expert-$players.jsonl"
  "$sim" --deals 12 --seed 7 --players "$players" --strength expert --samples 2 --log "$log" > "$work/expert-$players.txt"
  "$check" "$log"
done
"$sim" --deals 12 --seed 7 --players 3 --strength expert --samples 2 > "$work/again.txt"
diff <(grep signature "$work/expert-3.txt") <(grep signature "$work/again.txt")
# Mixed tables and the duplicate match run.
"$sim" --deals 6 --seed 3 --strength standard,expert,standard,expert --samples 2 --log "$work/mixed.jsonl" > /dev/null
"$check" "$work/mixed.jsonl"
"$sim" --duplicate 2 --seed 3 --samples 2 | grep -q "per 36 deals"
