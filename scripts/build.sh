#!/usr/bin/env bash
# Configures and builds both trees with the mingw-w64 cross toolchains:
#   build/      64-bit, with the tests, the stand-in game and the benches; programs in build/bin
#   build/x86   32-bit (Windows XP SP3 and later): the shipping programs and a 32-bit stand-in game
#               (the real game is 32-bit), into build/bin32
# Both are configured every time: it is cheap, picks up new folders, and mends a first
# configure that failed half-way. Any CMake generator works; a new tree gets Ninja when it is
# installed and CMAKE_GENERATOR does not name another.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${FW_BUILD_DIR:-$root/build}

configure_and_build() {
  local dir=$1 toolchain=$2
  shift 2
  local generator=()
  if [ ! -f "$dir/CMakeCache.txt" ] && [ -z "${CMAKE_GENERATOR:-}" ] && command -v ninja >/dev/null; then
    generator=(-G Ninja)
  fi
  cmake -S "$root" -B "$dir" "${generator[@]}" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/$toolchain" "$@" >/dev/null
  cmake --build "$dir" --parallel "$(nproc)"
}

configure_and_build "$build" mingw-w64-x86_64.cmake
configure_and_build "$build/x86" mingw-w64-i686.cmake -DFRAMEWRIGHT_TESTS=OFF -DFRAMEWRIGHT_BENCH=OFF \
  -DFRAMEWRIGHT_STANDIN=ON -DCMAKE_RUNTIME_OUTPUT_DIRECTORY="$build/bin32"
