#!/usr/bin/env bash
# Runs the shared XP check (imports and PE header) on the 32-bit program, and fails, saying
# what is missing, when the checker or the program is not there.
# Usage: check-xp.sh CHECKER PROGRAM.exe
set -uo pipefail
checker=$1
exe=$2
if [ ! -f "$checker" ]; then
  echo "The XP import check is missing: $checker"
  echo "It comes with the shared folder beside the repository (../shared), or tests/build/xp-exports."
  exit 1
fi
if [ ! -f "$exe" ]; then
  echo "The 32-bit program is missing: $exe (scripts/build.sh builds it)"
  exit 1
fi
exec python3 "$checker" "$exe"
