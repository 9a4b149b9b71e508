#!/usr/bin/env bash
# ctest's emulator for the test programs: runs one under Wine. Now and then Wine ends a program at
# its very start with exit code 1 and nothing written, before a line of it ran (seen as the test
# bench starts and under load, in CI too). A test program writes to its standard output before
# anything else, so a start that wrote nothing and failed is tried once more; a test that ran is
# never repeated.
out=$(mktemp)
trap 'rm -f "$out"' EXIT
for attempt in 1 2; do
  wine "$@" | tee "$out"
  rc=${PIPESTATUS[0]}
  if [ "$rc" -eq 0 ] || [ -s "$out" ] || [ "$attempt" -eq 2 ]; then
    exit "$rc"
  fi
  echo "wine ended the program at its start (exit code $rc, no output); starting it once more" >&2
  sleep 1
done
