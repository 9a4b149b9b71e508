# Sourced by ./run, ./test and the test wrappers: a private Wine prefix and a quiet Wine.
#   fw_wine_prefix DIR   make DIR a booted prefix (once) and use it; start its server
#   fw_wine_prefix_copy BASE COPY  make COPY (an empty folder) a copy of the booted prefix BASE
#   fw_wine_hold_desktop keep the prefix's desktop open until its server stops
#   fw_wine_stop         stop the server of the current prefix
#   fw_xvfb_start        start a private X display unless one is given; sets DISPLAY
#   fw_xvfb_stop

export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
export WINEARCH=win64

fw_wine_boot_server() {
  # Detach every stream: Wine's background services inherit them and would hold ctest's pipe.
  wineserver -p </dev/null >/dev/null 2>&1 || true
  wine cmd /c exit </dev/null >/dev/null 2>&1 || true
}

fw_wine_prefix() {
  local dir=$1
  export WINEPREFIX=$dir
  if [ ! -f "$dir/.fw-ready" ]; then
    rm -rf "$dir"
    mkdir -p "$(dirname "$dir")"
    wineboot -i </dev/null >/dev/null 2>&1 || true
    wineserver -w </dev/null >/dev/null 2>&1 || true
    # z: would let a drive search walk the whole Linux file system.
    rm -f "$dir/dosdevices/z:"
    touch "$dir/.fw-ready"
  fi
  fw_wine_boot_server
}

fw_wine_prefix_copy() {
  local base=$1 copy=$2 reg
  # The prefix is large and mostly only read: share its files by hard links, but give the copy
  # registry files of its own.
  cp -al "$base"/. "$copy"/
  for reg in "$base"/*.reg; do
    cp --remove-destination "$reg" "$copy/$(basename "$reg")"
  done
  # Not what other tests, running at the same time in the base prefix, keep in its temporary
  # folders: a stand-in game tree among them would be found by a search of the drives.
  rm -rf "$copy"/drive_c/users/*/Temp/* "$copy"/drive_c/windows/temp/*
}

# Wine ends a prefix's desktop process about a second after the last program using the desktop
# has gone, and starts it again for the next. A program that starts just as it ends is left with
# the desktop window that is going: every window it makes fails, and tests fail that have nothing
# to do with it. Tests start programs one after another all the time; a console program waiting
# on a pipe holds the desktop for as long as the server runs, as a user's session holds it on
# Windows.
fw_wine_hold_desktop() {
  local fifo
  fifo=$(mktemp -u)
  mkfifo "$fifo" || return 0
  wine cmd <"$fifo" >/dev/null 2>&1 &
  exec {FW_DESKTOP_HOLD}>"$fifo"
  rm -f "$fifo"
}

fw_wine_stop() {
  wineserver -k </dev/null >/dev/null 2>&1 || true
}

FW_XVFB_PID=""
fw_xvfb_start() {
  if [ -n "${FW_USE_DISPLAY:-}" ]; then
    export DISPLAY=$FW_USE_DISPLAY
    return
  fi
  local fifo
  fifo=$(mktemp -u)
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo" </dev/null >/dev/null 2>&1 &
  FW_XVFB_PID=$!
  local num
  read -r num <"$fifo"
  rm -f "$fifo"
  export DISPLAY=":$num"
}

fw_xvfb_stop() {
  if [ -n "$FW_XVFB_PID" ]; then
    kill "$FW_XVFB_PID" 2>/dev/null || true
    wait "$FW_XVFB_PID" 2>/dev/null || true
    FW_XVFB_PID=""
  fi
}
