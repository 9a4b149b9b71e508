# Sourced by what runs the 32-bit programs: a Wine in its WoW64 mode (Wine 10, which runs 32-bit
# Windows programs with 64-bit Unix code only; these machines run no 32-bit Linux programs), kept
# as an archive beside the repository, and prefixes of its own. Debian's Wine 8, its prefixes and
# its server are left alone.
#   fw_wow64_archive ROOT          prints where the archive is (beside a clone or a worktree),
#                                  or nothing
#   fw_wow64_use ARCHIVE BUILD     unpacks it into BUILD/wine10 (once) and uses it: $FW_WOW64_WINE
#   fw_wow64_prefix DIR            make DIR a booted prefix (once) and use it, its server started;
#                                  programs there see Windows XP, a crashed one gets no debugger
#   fw_wow64_seen                  prints the Wine and the Windows version programs see there
#   fw_wow64_stop                  end the server of the current prefix and all that runs in it

fw_wow64_archive() {
  local root=$1 dir
  for dir in "$root/../shared/wine-wow64" "$root/../../shared/wine-wow64"; do
    if [ -f "$dir/wine-10.0-wow64.tar.xz" ]; then
      echo "$(cd "$dir" && pwd)/wine-10.0-wow64.tar.xz"
      return
    fi
  done
}

fw_wow64_use() {
  local archive=$1 build=$2
  local dir=$build/wine10
  if [ ! -f "$dir/.fw-unpacked" ]; then
    rm -rf "$dir"
    mkdir -p "$build"
    tar -xJf "$archive" -C "$build" || return 1
    touch "$dir/.fw-unpacked"
  fi
  FW_WOW64_WINE=$dir/bin/wine
  # Its own server: a bare wineserver or wineboot is Debian's Wine 8.
  export WINESERVER=$dir/bin/wineserver
  export WINEARCH=win64
  export WINEDEBUG=${WINEDEBUG:--all}
  # No browser for the reports the window opens, no .NET or HTML engine to install.
  export WINEDLLOVERRIDES="mscoree,mshtml,winebrowser.exe="
}

fw_wow64_quiet() { "$@" </dev/null >/dev/null 2>&1; }

fw_wow64_prefix() {
  local dir=$1 node
  export WINEPREFIX=$dir
  if [ ! -f "$dir/.fw-ready" ]; then
    rm -rf "$dir"
    mkdir -p "$dir"
    fw_wow64_quiet "$FW_WOW64_WINE" wineboot -i
    fw_wow64_quiet "$FW_WOW64_WINE" reg add 'HKCU\Software\Wine' /v Version /d winxp /f
    # A crashed game must end with its exception code, as on a machine without a debugger.
    for node in 'HKLM\Software\Microsoft' 'HKLM\Software\Wow6432Node\Microsoft'; do
      fw_wow64_quiet "$FW_WOW64_WINE" reg add "$node\\Windows NT\\CurrentVersion\\AeDebug" /v Debugger /d false /f
    done
    fw_wow64_quiet "$WINESERVER" -w
    # z: would let a drive search walk the whole Linux file system.
    rm -f "$dir/dosdevices/z:"
    touch "$dir/.fw-ready"
  fi
  # Its server and background services started before anything is run or timed.
  fw_wow64_quiet "$WINESERVER" -p
  fw_wow64_quiet "$FW_WOW64_WINE" cmd /c exit
}

fw_wow64_seen() {
  local version
  version=$("$FW_WOW64_WINE" reg query 'HKCU\Software\Wine' /v Version 2>/dev/null </dev/null |
    tr -d '\r' | awk '$1 == "Version" { print $3 }')
  echo "$("$FW_WOW64_WINE" --version | sed 's/ ()$//') (WoW64), prefix $WINEPREFIX, Windows version seen: $version"
}

fw_wow64_stop() {
  fw_wow64_quiet "$WINESERVER" -k || true
}
