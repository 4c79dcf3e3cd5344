#!/usr/bin/env bash
# Plays deals with the Ramsch house rule at three and four players, with
# Jungfrau and Durchmarsch on and off, and checks every game record with the
# independent referee; each run must have played some Ramsch deals.
# usage: ramsch_soak.sh SKAT_SIM RECORD_CHECK WORK_DIR DEALS_PER_RUN
set -euo pipefail
sim=$1
check=$2
work=$3
deals=$4
mkdir -p "$work"
run=0
for players in 3 4; do
  for options in "on on" "off on" "on off"; do
    run=$((run + 1))
    set -- $options
    log="$work/run-$run.jsonl"
    "$sim" --deals "$deals" --seed "$run" --players "$players" --ramsch --jungfrau "$1" --durchmarsch "$2" \
      --log "$log" > "$work/run-$run.txt"
    "$check" "$log"
    if ! grep -q '"type":"ramsch"' "$log"; then
      echo "run $run ($players players, Jungfrau $1, Durchmarsch $2) played no Ramsch" >&2
      exit 1
    fi
  done
done
