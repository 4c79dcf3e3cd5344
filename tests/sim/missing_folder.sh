#!/usr/bin/env bash
# skat-sim copied away from its program folder cannot read the text table:
# both a series and a duplicate match stop with exit code 1 and say why.
# usage: missing_folder.sh SKAT_SIM WORK_DIR
set -euo pipefail
sim=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
cp "$sim" "$work/skat-sim"
cd "$work"
failed=0
for args in "--deals 1" "--duplicate 1"; do
  status=0
  # shellcheck disable=SC2086
  ./skat-sim $args > out.txt 2> err.txt || status=$?
  if [ "$status" != 1 ] || ! grep -q "cannot open the text table" err.txt; then
    echo "skat-sim $args: exit $status, said: $(cat err.txt)" >&2
    failed=1
  fi
done
[ "$failed" = 0 ] && echo "a missing program folder is told"
exit "$failed"
