#!/usr/bin/env bash
# Fails unless the program imports only DLLs that every Windows system has, so that it runs
# with no DLL beside it. Usage: check-imports.sh OBJDUMP PROGRAM.exe
set -euo pipefail
objdump=$1
exe=$2
allowed='^(kernel32|user32|gdi32|comctl32|comdlg32|shell32|ole32|oleaut32|advapi32|msvcrt|msimg32|shlwapi|uxtheme|version)\.dll$'
dlls=$("$objdump" -p "$exe" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr 'A-Z' 'a-z' | sort -u)
[ -n "$dlls" ] || { echo "no imports found in $exe"; exit 1; }
bad=$(printf '%s\n' "$dlls" | grep -Ev "$allowed" || true)
echo "imports: $(echo $dlls)"
if [ -n "$bad" ]; then
  echo "not a system DLL: $(echo $bad)"
  exit 1
fi
