#!/usr/bin/env bash
# Without a display the program says so in one line and points to skat-sim.
set -uo pipefail
output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$1" 2>&1)
code=$?
if [ "$code" -ne 1 ] || [ "$(printf '%s\n' "$output" | wc -l)" -ne 1 ] || ! grep -q "skat-sim" <<<"$output"; then
  echo "expected one line naming skat-sim and exit code 1, got $code: $output" >&2
  exit 1
fi
