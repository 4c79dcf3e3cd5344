#!/usr/bin/env bash
# Every signature of the table must come out unchanged: the proof that a
# change meant only to make the play faster changed no decision.
# usage: signatures.sh SKAT_SIM TABLE SETTINGS_DIR
set -euo pipefail
sim=$1
table=$2
settings_dir=$3
failed=0
while read -r players seed settings expected; do
  case "$players" in '' | '#'*) continue ;; esac
  args=(--deals 1000 --seed "$seed" --players "$players")
  [ "$settings" != "-" ] && args+=(--settings "$settings_dir/$settings")
  actual=$("$sim" "${args[@]}" | sed -n 's/^signature //p')
  if [ "$actual" != "$expected" ]; then
    echo "players $players seed $seed settings $settings: signature $actual, expected $expected" >&2
    failed=1
  fi
done < "$table"
[ "$failed" = 0 ] && echo "all signatures unchanged"
exit "$failed"
