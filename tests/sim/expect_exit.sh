#!/usr/bin/env bash
# Runs a command and succeeds when it exits with the expected code.
# usage: expect_exit.sh CODE COMMAND [ARGS...]
expected=$1
shift
"$@" > /dev/null 2>&1
actual=$?
if [ "$actual" -ne "$expected" ]; then
  echo "exit code $actual, expected $expected: $*" >&2
  exit 1
fi
