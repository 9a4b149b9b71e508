# Sourced by the PTS tests: a Phoronix Test Suite of their own, offline, in a throw-away folder,
# with the profile the build made and the zips in its download cache. As root PTS would keep its
# configuration in /etc; it runs here in a mount namespace where /etc cannot be written, so it
# keeps everything in its own folder and the machine's configuration stays as it is.
#   pts_client_setup TARBALL PROFILE-FOLDER ZIP...
#   pts COMMAND...                          the client, output to the caller
#   pts_batch NAME PRESET-OPTIONS RUNS      batch-benchmark, output to $PTS_ROOT/NAME.out
#   pts_composite NAME                      the saved result file
# Needs WINEPREFIX (a booted prefix with its server running) and DISPLAY.

PTS_PROFILE_ID=local/framewright-ut2004-1.0.0

pts() {
    # No modules: the result viewer one leaves its web server running after each benchmark.
    local run=(env HOME="$PTS_ROOT/home" PTS_USER_PATH_OVERRIDE="$PTS_ROOT/user/" PTS_IGNORE_MODULES=1
               PTS_DOWNLOAD_CACHE="$PTS_ROOT/cache/" "$PTS_ROOT/phoronix-test-suite/phoronix-test-suite" "$@")
    if [ "$(id -u)" -eq 0 ]; then
        unshare -m sh -c 'mount --bind -o ro /etc /etc && mount -o remount,ro,bind /etc && exec "$@"' sh "${run[@]}"
    else
        "${run[@]}"
    fi
}

pts_client_setup() {
    local tarball=$1 profile=$2
    shift 2
    PTS_ROOT=$(mktemp -d "${TMPDIR:-/tmp}/fw-pts.XXXXXX")
    trap 'rm -rf "$PTS_ROOT"' EXIT
    tar -xJf "$tarball" -C "$PTS_ROOT"
    mkdir -p "$PTS_ROOT/home" "$PTS_ROOT/cache" "$PTS_ROOT/user/test-profiles/local"
    cp "$@" "$PTS_ROOT/cache/"
    cp -r "$profile" "$PTS_ROOT/user/test-profiles/local/"
    # Its folders in its own folder from the start: by default they are below the user's real home.
    cat >"$PTS_ROOT/user/user-config.xml" <<XML
<?xml version="1.0"?>
<PhoronixTestSuite><Options>
<Installation><EnvironmentDirectory>$PTS_ROOT/user/installed-tests/</EnvironmentDirectory><CacheDirectory>$PTS_ROOT/cache/</CacheDirectory></Installation>
<Testing><ResultsDirectory>$PTS_ROOT/user/test-results/</ResultsDirectory></Testing>
</Options></PhoronixTestSuite>
XML
    # Batch mode without questions; only the options asked for; no pause between tests.
    pts user-config-set NoInternetCommunication=TRUE Configured=TRUE UploadResults=FALSE \
        PromptForTestIdentifier=FALSE PromptForTestDescription=FALSE PromptSaveName=FALSE \
        RunAllTestCombinations=FALSE SleepTimeBetweenTests=0 >"$PTS_ROOT/setup.out" 2>&1 ||
        { cat "$PTS_ROOT/setup.out"; return 1; }
}

pts_batch() {
    PRESET_OPTIONS=$2 FORCE_TIMES_TO_RUN=$3 TEST_RESULTS_NAME=$1 TEST_RESULTS_IDENTIFIER=standin \
        pts batch-benchmark "$PTS_PROFILE_ID" >"$PTS_ROOT/$1.out" 2>&1
}

pts_composite() { echo "$PTS_ROOT/user/test-results/$1/composite.xml"; }

fail() {
    echo "FAILED: $*" >&2
    exit 1
}
