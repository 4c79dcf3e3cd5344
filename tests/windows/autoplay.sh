#!/usr/bin/env bash
# "skat --autoplay" plays in the real windows (offscreen here) and must write
# the same game records as the simulator for the same seed and settings.
# usage: autoplay.sh SKAT SKAT_SIM RECORD_CHECK WORK_DIR DEALS SEED [PLAYERS]
set -euo pipefail
skat=$1 sim=$2 check=$3 work=$4 deals=$5 seed=$6 players=${7:-4}
mkdir -p "$work"
QT_QPA_PLATFORM=offscreen "$skat" --autoplay "$deals" --fast --seed "$seed" --players "$players" \
  --log "$work/autoplay.jsonl" > "$work/autoplay.out"
"$sim" --deals "$deals" --seed "$seed" --players "$players" --log "$work/sim.jsonl" > "$work/sim.out"
if ! cmp -s "$work/autoplay.jsonl" "$work/sim.jsonl"; then
  echo "autoplay records differ from the simulator's:" >&2
  diff <(head -c 2000 "$work/autoplay.jsonl") <(head -c 2000 "$work/sim.jsonl") >&2 || true
  exit 1
fi
"$check" "$work/autoplay.jsonl" > /dev/null
echo "autoplay records identical to skat-sim's ($(wc -l < "$work/autoplay.jsonl") lines)"
