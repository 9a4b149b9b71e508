#!/usr/bin/env bash
# Installs with apt whatever the build and the tests need and is not there yet (Debian 12):
# CMake and Ninja; the 64-bit (posix threads) and 32-bit (win32 threads) mingw-w64 compilers;
# Wine and an X server for the tests; GoogleTest's sources; the header-only JSON and CLI11
# libraries and stb_image_write (the PNG encoder); Python for the XP import check. Never wine32:
# these machines run no 32-bit Linux programs, and once installed it breaks Wine for 64-bit
# programs too. With --tests, also what only the tests need; with --pictures, also what
# scripts/screenshots.sh needs.
set -euo pipefail

packages=(cmake ninja-build
  g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
  g++-mingw-w64-i686-win32 binutils-mingw-w64-i686
  wine wine64 xvfb googletest nlohmann-json3-dev libcli11-dev libstb-dev python3)
# A browser, to look at comparison pages, and ImageMagick, to tell their pictures are not blank
# and nothing overlaps (the tests) or to turn pictures into the README's (the pictures): big, so
# only for those. The tests also check the run record's schema with a real validator, and run the
# PTS profile with the real Phoronix Test Suite: PHP for it (SQLite for its Phoromatic server),
# unzip for the profile's install; xz unpacks the WoW64 Wine that runs the 32-bit programs.
case "${1:-}" in
  --tests) packages+=(chromium fonts-dejavu-core imagemagick python3-jsonschema php-cli php-xml php-zip php-sqlite3 unzip xz-utils) ;;
  --pictures) packages+=(chromium fonts-dejavu-core imagemagick) ;;
  # The 32-bit benches that link the test equipment (bench/in-wine.sh --32): GoogleTest needs the
  # posix thread model.
  --bench32) packages+=(g++-mingw-w64-i686-posix) ;;
esac
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
