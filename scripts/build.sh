#!/usr/bin/env bash
# Configures and builds both trees with the mingw-w64 cross toolchains:
#   build/      64-bit, with the tests, the stand-in game and the benches; programs in build/bin
#   build/x86   32-bit (Windows XP SP3 and later): the shipping programs and a 32-bit stand-in game
#               (the real game is 32-bit), into build/bin32
# Both are configured every time: it is cheap, picks up new folders, and mends a first
# configure that failed half-way. Any CMake generator works; a new tree gets Ninja when it is
# installed and CMAKE_GENERATOR does not name another. A warning in the product's code stops the
# build here (FRAMEWRIGHT_WERROR), as it does in CI, which runs ./test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${FW_BUILD_DIR:-$root/build}

# --bench32 TARGET...: then also those bench targets in build/x86-bench, 32-bit with the test
# equipment (cmake/mingw-w64-i686-bench.cmake; scripts/deps.sh --bench32), into build/bench32.
bench32=()
if [ "${1:-}" = --bench32 ]; then
  shift
  bench32=("$@")
fi

configure_and_build() {
  local dir=$1 toolchain=$2 targets=()
  shift 2
  while [ "${1:-}" = --target ]; do
    targets+=(--target "$2")
    shift 2
  done
  local generator=()
  if [ ! -f "$dir/CMakeCache.txt" ] && [ -z "${CMAKE_GENERATOR:-}" ] && command -v ninja >/dev/null; then
    generator=(-G Ninja)
  fi
  cmake -S "$root" -B "$dir" "${generator[@]}" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/$toolchain" -DFRAMEWRIGHT_WERROR=ON \
    "$@" >/dev/null
  cmake --build "$dir" --parallel "$(nproc)" "${targets[@]}"
}

configure_and_build "$build" mingw-w64-x86_64.cmake
configure_and_build "$build/x86" mingw-w64-i686.cmake -DFRAMEWRIGHT_TESTS=OFF -DFRAMEWRIGHT_BENCH=OFF \
  -DFRAMEWRIGHT_STANDIN=ON -DCMAKE_RUNTIME_OUTPUT_DIRECTORY="$build/bin32"
if [ ${#bench32[@]} -gt 0 ]; then
  targets=()
  for target in "${bench32[@]}"; do targets+=(--target "$target"); done
  configure_and_build "$build/x86-bench" mingw-w64-i686-bench.cmake "${targets[@]}" \
    -DCMAKE_RUNTIME_OUTPUT_DIRECTORY="$build/bench32"
fi
