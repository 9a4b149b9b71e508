#!/usr/bin/env bash
# Drive G: of a throw-away prefix, for a game installed on a drive that goes away: a folder of
# the prefix the test moves away during a pass, leaving the drive letter pointing at nothing.
set -euo pipefail
prefix=$1
mkdir -p "$prefix/drive_g"
ln -sfn ../drive_g "$prefix/dosdevices/g:"
