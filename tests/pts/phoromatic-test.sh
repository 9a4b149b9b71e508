#!/usr/bin/env bash
# Many machines through the real Phoromatic server (PTS 10.8.6), offline, on one machine: the
# server with the profile and the zips, an account that approves new systems, and three clients,
# each with its own PTS state, its own Wine prefix with the stand-in game (its figures fixed by the
# stand-in's control file), its own host name and network address; the third has no display.
# One schedule, a test entry per demo, run at once: the server must hold, per client and demo,
# exactly the figures that client's stand-in logged, each client's Framewright records the same;
# for the client without a display the skip, and no figure. The steps are the README's.
# Usage: phoromatic-test.sh PTS-TARBALL PROFILE-FOLDER ZIP32 ZIP64 STANDIN-EXE
# Needs WINEPREFIX (the booted test prefix; each client gets a copy) and DISPLAY.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

if [ "${1:-}" != --inside ]; then
    work=$(mktemp -d "${TMPDIR:-/tmp}/fw-phoromatic.XXXXXX")
    trap 'rm -rf "$work"' EXIT
    # Namespaces of its own: a network of nothing but loopback (the server listens on every
    # address it has), process ids of its own (when the test ends, however it ends, every process
    # it started ends with it, and with them every port), and mounts of its own.
    userns=()
    [ "$(id -u)" -eq 0 ] || userns=(--map-root-user)
    unshare "${userns[@]}" --mount --net --pid --fork --mount-proc --kill-child bash "$0" --inside "$work" "$@"
    exit
fi
work=$2 tarball=$3 profile=$4 zip32=$5 zip64=$6 standin=$7
. "$here/../../scripts/wine-env.sh"
base_prefix=${WINEPREFIX:?WINEPREFIX must name the booted test prefix}
display=${DISPLAY:?DISPLAY must name the X display}
profile_id=local/framewright-ut2004-1.0.0
account_user=framewright password=benchmark1

fail() {
    echo "FAILED: $*" >&2
    for log in "$work"/*/out "$work"/*/log/phoronix-test-suite*.log; do
        [ -s "$log" ] && { echo "----- ${log#"$work"/}"; tail -n 40 "$log"; }
    done >&2
    exit 1
}

ip link set lo up
# A network card to tell the clients apart by, as the server does: each client sees its own MAC
# address on it (below). Without one (no veth here) they differ still by their PTS state.
nic=""
if ip link add fw0 type veth peer name fw1 2>/dev/null; then
    ip link set fw0 up && ip link set fw1 up && ip addr add 10.99.0.1/24 dev fw0 && nic=fw0
fi
mount -t sysfs sysfs /sys
# Never the machine's configuration or state: as root PTS would keep them in /etc and /var. Both
# read-only here, so that PTS keeps everything in ~/.phoronix-test-suite/ of each party's home, as
# for a user other than root; its logs (PTS writes them to /var/log when it can) and the web
# server's sessions in folders of the test.
mount --bind -o ro /etc /etc && mount -o remount,ro,bind /etc
mkdir -p "$work/sessions" "$work/tmp"
mount --bind /var /var && mount -o remount,ro,bind /var
[ -d /var/lib/php/sessions ] && mount --bind "$work/sessions" /var/lib/php/sessions
export TMPDIR=$work/tmp
tar -xJf "$tarball" -C "$work"

# A party: a home of its own (PTS keeps its state in ~/.phoronix-test-suite/ there), its logs, its
# output, its network MAC address.
parties=0
party() {
    local dir=$work/$1
    mkdir -p "$dir/home" "$dir/log"
    parties=$((parties + 1))
    printf '02:00:00:00:00:%02x\n' "$parties" >"$dir/mac"
}
user_home=$(getent passwd "$(id -u)" | cut -d: -f6)
# pts PARTY [ENV=VALUE...] COMMAND...: the Phoronix Test Suite as that party, in a mount and host
# name namespace of its own: its home mounted over the user's, its own /var/log, its host name,
# and its own MAC address on the network card.
pts() {
    local name=$1 dir=$work/$1
    shift
    local environment=(HOME="$user_home")
    while [[ "${1:-}" == *=* ]]; do environment+=("$1"); shift; done
    unshare --mount --uts sh -c '
        name=$1 dir=$2 nic=$3 home=$4; shift 4
        hostname "$name"
        mount --bind "$dir/home" "$home"
        mount --bind "$dir/log" /var/log
        [ -z "$nic" ] || mount --bind "$dir/mac" "/sys/class/net/$nic/address"
        exec "$@"' sh "$name" "$dir" "$nic" "$user_home" env "${environment[@]}" \
        "$work/phoronix-test-suite/phoronix-test-suite" "$@"
}
free_port() { python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'; }

# The server. Its ports, and no announcing of itself.
party server
port=$(free_port) ws_port=$(free_port)
pts server user-config-set RemoteAccessPort="$port" WebSocketPort="$ws_port" AdvertiseServiceZeroConf=FALSE \
    AdvertiseServiceOpenBenchmarkRelay=FALSE NoInternetCommunication=TRUE >"$work/server/setup.out" 2>&1 ||
    fail "user-config-set on the server"
# The profile and the zips, then the cache's index.
server_pts=$work/server/home/.phoronix-test-suite
mkdir -p "$server_pts/test-profiles/local" "$server_pts/download-cache"
cp -r "$profile" "$server_pts/test-profiles/local/"
cp "$zip32" "$zip64" "$server_pts/download-cache/"
pts server make-download-cache >>"$work/server/setup.out" 2>&1 || fail "make-download-cache"
[ -f "$server_pts/download-cache/pts-download-cache.json" ] || fail "make-download-cache wrote no index"
# Each party started in the background is a process group of its own, ended as one at the end
# (the namespace then ends whatever is left, such as the server's web workers).
set -m
declare -A client_pid
disconnect() {
    kill -TERM -- "-${client_pid[$1]}" 2>/dev/null || true
    wait "${client_pid[$1]}" 2>/dev/null || true
    unset "client_pid[$1]"
}
stop_all() {
    for name in "${!client_pid[@]}"; do disconnect "$name"; done
    echo 2>/dev/null >&7 || true
    for prefix in "$work"/client-*/prefix; do
        [ -d "$prefix" ] && WINEPREFIX=$prefix wineserver -k </dev/null >/dev/null 2>&1 || true
    done
}
trap stop_all EXIT
# It runs until it reads a line: its standard input stays open on a pipe until the end.
mkfifo "$work/server/stdin"
pts server start-phoromatic-server <"$work/server/stdin" >"$work/server/out" 2>&1 &
exec 7>"$work/server/stdin"
url=http://127.0.0.1:$port/
for _ in $(seq 100); do
    curl -s -o /dev/null "$url" && break
    sleep 0.2
done
curl -s -o /dev/null "$url" || fail "the server does not answer on $url"
web() { python3 "$here/phoromatic_web.py" "$url" "$@"; }
account=$(web register "$account_user" "$password" framewright@example.org) || fail "the account"
web settings "$account_user" "$password" AutoApproveNewSystems UploadRunLogs ||
    fail "the account's settings"
db=$server_pts/phoromatic/phoromatic.db
query() { python3 -c 'import sqlite3, sys
for row in sqlite3.connect("file:" + sys.argv[1] + "?mode=ro", uri=True, timeout=10).execute(sys.argv[2], sys.argv[3:]):
    print("\t".join("" if v is None else str(v) for v in row))' "$db" "$@"; }

# The clients: each its own prefix with the stand-in, its figures, and a run time of its own, so
# that their uploads never fall in the same second.
clients=(client-a client-b client-c)
declare -A figures_rankin=([client-a]="61.5,62.25,61.75" [client-b]="44.125,44.5,44.375" [client-c]="70")
declare -A figures_bridge=([client-a]="97.125,98.5,97.75" [client-b]="120.5,121.25,120.75" [client-c]="71")
declare -A run_ms=([client-a]=200 [client-b]=1500 [client-c]=200)
for name in "${clients[@]}"; do
    party "$name"
    prefix=$work/$name/prefix
    mkdir -p "$prefix"
    fw_wine_prefix_copy "$base_prefix" "$prefix"
    "$here/../../scripts/install-standin.sh" "$prefix" "$standin"
    # The client starts the prefix's Wine server itself, in its own namespace: a server started
    # here would not see the client's home.
    WINEPREFIX=$prefix wineserver -k </dev/null >/dev/null 2>&1 || true
    printf '[StandIn]\r\nRunTimeMs=%s\r\n[StandIn:dm-rankin:botmatch]\r\nFigures=%s\r\n[StandIn:ctf-bridgeoffate:flyby]\r\nFigures=%s\r\n' \
        "${run_ms[$name]}" "${figures_rankin[$name]}" "${figures_bridge[$name]}" >"$prefix/drive_c/UT2004Demo/Benchmark/standin.ini"
    pts "$name" user-config-set NoInternetCommunication=TRUE PhoromaticServers="127.0.0.1:$port" \
        >"$work/$name/setup.out" 2>&1 || fail "user-config-set on $name"
done
connect() {
    local name=$1 environment=(WINEPREFIX="$work/$1/prefix")
    [ "$name" = client-c ] || environment+=(DISPLAY="$display")
    # The client without a display is started without one in its environment.
    (unset DISPLAY; pts "$name" "${environment[@]}" phoromatic.connect "127.0.0.1:$port/$account") \
        </dev/null >>"$work/$name/out" 2>&1 &
    client_pid[$name]=$!
}
wait_for() {  # SECONDS WHAT COMMAND...: until the command succeeds
    local deadline=$((SECONDS + $1)) what=$2
    shift 2
    until "$@"; do
        [ $SECONDS -lt $deadline ] || fail "no $what within the time"
        sleep 1
    done
}
systems_known() { [ "$(query 'SELECT COUNT(*) FROM phoromatic_systems WHERE AccountID = ? AND State = 1' "$account")" -eq 3 ]; }

# Each client connects once: the server approves it. A client polls once a minute, at its start
# at once; they are stopped and started again after the trigger, so the test waits for no poll.
for name in "${clients[@]}"; do
    connect "$name"
    sleep 2
done
wait_for 60 "three approved systems" systems_known
for name in "${clients[@]}"; do disconnect "$name"; done

schedule=$(web schedule "$account_user" "$password" "Framewright demos") || fail "the schedule"
for demo in "Botmatch - Rankin" "Flyby - Bridge of Fate"; do
    web add-test "$account_user" "$password" "$schedule" "$profile_id" "Resolution=800 x 600" "Renderer=Direct3D" \
        "Detail=Maximum" "Demo=$demo" || fail "adding $demo to the schedule"
done
web run "$account_user" "$password" "$schedule" || fail "triggering the schedule"
triggered=$(date +%s.%N)
for name in "${clients[@]}"; do
    connect "$name"
    sleep 2
done

uploads() { query 'SELECT s.Title, r.UploadID, r.UploadTime FROM phoromatic_results r JOIN phoromatic_systems s
    ON s.AccountID = r.AccountID AND s.SystemID = r.SystemID WHERE r.AccountID = ? AND r.ScheduleID = ? AND r.InProgress = 0
    ORDER BY s.Title, r.UploadID' "$account" "$schedule"; }
skips() { query 'SELECT COUNT(*) FROM phoromatic_system_client_errors e JOIN phoromatic_systems s
    ON s.AccountID = e.AccountID AND s.SystemID = e.SystemID WHERE e.AccountID = ? AND s.Title = ?' "$account" client-c; }
results_dir=$server_pts/phoromatic/accounts/$account/results
# Each upload is followed by the test logs, which the account's settings ask for.
all_told() {
    [ "$(uploads | cut -f1 | sort -u | tr '\n' ' ')" = "client-a client-b " ] && [ "$(skips)" -gt 0 ] || return 1
    local upload
    for upload in $(uploads | cut -f2); do [ -f "$results_dir/$upload/test-logs.zip" ] || return 1; done
}
wait_for 180 "results and logs from both clients and the skip of the third" all_told
results_in=$(date +%s.%N)
for name in "${clients[@]}"; do disconnect "$name"; done

# One result per client with a display, none from the one without.
[ "$(uploads | cut -f1 | tr '\n' ' ')" = "client-a client-b " ] || fail "the server's results are not one per client:
$(uploads)"
declare -A expected=([client-a]="Resolution: 800 x 600 - Renderer: Direct3D - Detail: Maximum - Demo: Botmatch - Rankin	61.5:62.25:61.75
Resolution: 800 x 600 - Renderer: Direct3D - Detail: Maximum - Demo: Flyby - Bridge of Fate	97.125:98.5:97.75"
    [client-b]="Resolution: 800 x 600 - Renderer: Direct3D - Detail: Maximum - Demo: Botmatch - Rankin	44.125:44.5:44.375
Resolution: 800 x 600 - Renderer: Direct3D - Detail: Maximum - Demo: Flyby - Bridge of Fate	120.5:121.25:120.75")
declare -A expected_records=([client-a]="Botmatch - Rankin	800x600	Direct3D	Maximum Details	61.5
Botmatch - Rankin	800x600	Direct3D	Maximum Details	62.25
Botmatch - Rankin	800x600	Direct3D	Maximum Details	61.75
Flyby - Bridge of Fate	800x600	Direct3D	Maximum Details	97.125
Flyby - Bridge of Fate	800x600	Direct3D	Maximum Details	98.5
Flyby - Bridge of Fate	800x600	Direct3D	Maximum Details	97.75"
    [client-b]="Botmatch - Rankin	800x600	Direct3D	Maximum Details	44.125
Botmatch - Rankin	800x600	Direct3D	Maximum Details	44.5
Botmatch - Rankin	800x600	Direct3D	Maximum Details	44.375
Flyby - Bridge of Fate	800x600	Direct3D	Maximum Details	120.5
Flyby - Bridge of Fate	800x600	Direct3D	Maximum Details	121.25
Flyby - Bridge of Fate	800x600	Direct3D	Maximum Details	120.75")
for name in client-a client-b; do
    upload=$(uploads | awk -v name="$name" -F'\t' '$1 == name { print $2 }')
    composite=$results_dir/$upload/composite.xml
    saved=$(python3 "$here/results.py" pts "$composite" 2>&1) || true
    [ "$saved" = "${expected[$name]}" ] || fail "the server holds for $name:"$'\n'"$saved"$'\n'"expected:"$'\n'"${expected[$name]}"
    records=$(python3 "$here/results.py" records "$work/$name/prefix/drive_c/UT2004Demo/Benchmark/Results")
    [ "$records" = "${expected_records[$name]}" ] ||
        fail "$name's records hold:"$'\n'"$records"$'\n'"expected:"$'\n'"${expected_records[$name]}"
    # The uploaded test log of each run names that run's record on the client.
    named=$(unzip -p "$results_dir/$upload/test-logs.zip" | tr -d '\r' | sed -n 's/^Record: .*\\//p' | sort)
    kept=$(ls "$work/$name/prefix/drive_c/UT2004Demo/Benchmark/Results" | grep '\.json$' | sort)
    [ "$named" = "$kept" ] || fail "$name's logs on the server name the records:"$'\n'"$named"$'\n'"it holds:"$'\n'"$kept"
done
# The client without a display: the server's page of it shows the skip; it benchmarked nothing.
page=$(web system-page "$account_user" "$password" client-c) || fail "the server's page of client-c"
[[ "$page" == *"No display server was found, skipping $profile_id"* ]] ||
    fail "the server's page of client-c does not show the skip: $page"
[ -z "$(ls "$work/client-c/prefix/drive_c/UT2004Demo/Benchmark/Results")" ] || fail "client-c ran benchmarks"

# Where the time went, from the trigger to both results: until each client took the task (the
# poll; here each client's start, as it was started again after the trigger), the benchmarks
# themselves (each run's time as PTS measured it), and PTS's own work (the rest: the install, the
# time between runs, the upload).
python3 - "$triggered" "$results_in" "$work" "$account" <<'PY'
import datetime, json, re, sys, xml.etree.ElementTree as ET
triggered, results_in, work, account = float(sys.argv[1]), float(sys.argv[2]), sys.argv[3], sys.argv[4]
print("Trigger to both clients' results: %.1f s" % (results_in - triggered))
import sqlite3
pts = work + "/server/home/.phoronix-test-suite"
db = sqlite3.connect("file:%s/phoromatic/phoromatic.db?mode=ro" % pts, uri=True)
for title, upload, uploaded in db.execute("SELECT s.Title, r.UploadID, r.UploadTime FROM phoromatic_results r JOIN "
        "phoromatic_systems s ON s.AccountID = r.AccountID AND s.SystemID = r.SystemID ORDER BY s.Title"):
    log = open("%s/%s/log/phoronix-test-suite.log" % (work, title)).read()
    took = [m for m in re.findall(r"\[([^\]]+)\] Received benchmark command", log)][-1]
    took = datetime.datetime.fromisoformat(took).timestamp()
    uploaded = datetime.datetime.fromisoformat(uploaded + "+00:00").timestamp()
    composite = ET.parse("%s/phoromatic/accounts/%s/results/%s/composite.xml" % (pts, account, upload))
    runs = [float(t) for e in composite.iter("Entry")
            for t in json.loads(e.findtext("JSON"))["test-run-times"].split(":")]
    total = uploaded - triggered
    print("  %s: %.0f s to its upload: poll %.0f s, benchmarks %.1f s (%d runs), PTS %.0f s"
          % (title, total, took - triggered, sum(runs), len(runs), total - (took - triggered) - sum(runs)))
PY
echo "The server holds each client's figures as its stand-in logged them, its records agree, and the client without a display was skipped."
