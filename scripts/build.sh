#!/usr/bin/env bash
# Configures (once) and builds everything into build/ with the mingw-w64 cross toolchain.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${FW_BUILD_DIR:-$root/build}

if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$build" -j"$(nproc)" -- --no-print-directory
