#!/usr/bin/env bash
# Runs a command on an X display of its own as large as a 4K screen, where a window laid out
# for 192 DPI fits (the tests' shared display is 1280 x 1024).
set -uo pipefail
fifo=$(mktemp -u)
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 3840x2160x24 -nolisten tcp 3>"$fifo" </dev/null >/dev/null 2>&1 &
xvfb=$!
read -r num <"$fifo"
rm -f "$fifo"
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null' EXIT
DISPLAY=":$num" "$@"
