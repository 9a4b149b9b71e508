#!/usr/bin/env bash
# Runs a test program in a throw-away copy of the test prefix, with its own Wine server, for
# tests that change drive letters or other machine-wide settings.
# Usage: in-fresh-prefix.sh SETUP-SCRIPT-OR-EMPTY wine program args...
# The setup script, if any, runs first with the copy's path as its argument.
set -uo pipefail
. "$(dirname "$0")/wine-env.sh"
setup=$1
shift
base=${WINEPREFIX:?WINEPREFIX must name the booted test prefix}
copy=$(mktemp -d "${TMPDIR:-/tmp}/fw-prefix.XXXXXX")
fw_wine_prefix_copy "$base" "$copy"
# At the end, also when the test fails or is stopped: the server first, which may hold files of
# a volume a setup script mounted below the copy; then those volumes, deepest first.
cleanup() {
  WINEPREFIX=$copy wineserver -k </dev/null >/dev/null 2>&1 || true
  awk -v below="$copy/" 'index($2, below) == 1 { print $2 }' /proc/mounts | sort -r | while read -r volume; do
    umount "$volume" 2>/dev/null || umount -l "$volume"
  done
  rm -rf "$copy"
}
trap cleanup EXIT
trap 'exit 143' TERM INT
export WINEPREFIX=$copy
export FW_FRESH_PREFIX=$copy
if [ -n "$setup" ]; then
  "$setup" "$copy" || { echo "prefix setup failed: $setup" >&2; exit 1; }
fi
fw_wine_boot_server
fw_wine_hold_desktop
"$@"
rc=$?
exit $rc
