#!/usr/bin/env bash
# The load figures of quillory-server: on SQLite, on PostgreSQL, and with three server processes
# on one PostgreSQL (the load client taking them in turn, as a round-robin proxy would). Servers,
# PostgreSQL and the load client all run on the cores CORES (default 0-3, pinned with taskset);
# the databases live in a temporary folder that goes at the end; the request log is on (written
# to a file). For each, with 64 clients on loopback for SECONDS_PER_RUN (default 10) seconds:
#
#   the same server answering a constant top-100 body: its HTTP layer's limit
#   top-100 reads per second alone, and while 8 and while 64 more clients write at full speed
#   acknowledged (durable) writes per second
#   p50 and p99 latency of top-100 reads and of writes at 1,000 requests per second
#   p50, p99 and the slowest of top-100 reads at 200 per second while 500 slow clients (from
#   100 addresses) each send a request one byte every 100 ms
#   p50 and p99 of the disk's flush of 8 KiB (fdatasync) in the databases' folder, measured
#   just before the writes at 1,000 per second: no durable write is answered faster than its
#   commit's flush (bench/Server/flush_latency.py)
#
# The board holds 1,000 records first; each writing client is a device that writes its own record,
# its score rising with each write, so that the writes keep moving within the top 100.
# Usage: [CORES=0-3] bench/server-load.sh [BUILD_DIR]   (default build; run `make build` first)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
server=$build/app/quillory-server/quillory-server
load=$build/bench/server_load
seconds=${SECONDS_PER_RUN:-10}
cores=${CORES:-0-3}
pin=(taskset -c "$cores")
work=$(mktemp -d /tmp/quillory-load-XXXXXX)
server_pids=()
postgres_ctl=
cleanup() {
    for pid in "${server_pids[@]}"; do kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null || true; done
    [ -n "$postgres_ctl" ] && $postgres_ctl -m immediate stop >/dev/null 2>&1 || true
    rm -rf "$work"
}
trap cleanup EXIT

start_servers() { # count database → sets $urls (comma-separated)
    urls=
    for i in $(seq "$1"); do
        "${pin[@]}" "$server" --port 0 --database "$2" --bench-constant --write-burst 1e9 \
            --new-records-per-hour 1e9 --connections-per-address 100000 > "$work/out$i" 2>> "$work/requests.log" &
        server_pids+=($!)
        local url=
        for _ in $(seq 100); do
            url=$(grep -o 'http://127.0.0.1:[0-9]*' "$work/out$i" || true)
            [ -n "$url" ] && break
            sleep 0.1
        done
        [ -n "$url" ] || { echo "server-load: the server did not start" >&2; exit 1; }
        urls=${urls:+$urls,}$url
    done
}
stop_servers() {
    for pid in "${server_pids[@]}"; do kill "$pid"; wait "$pid" || true; done
    server_pids=()
}

field() { # json name
    sed -n "s/.*\"$2\":\([0-9.]*\).*/\1/p" <<< "$1"
}
percent() { # part whole
    awk "BEGIN { printf \"%.0f %%\", 100 * $1 / $2 }"
}

measure() { # label database processes
    local label=$1 database=$2 processes=$3
    # The board first holds 1,000 records; the constant body is its top 100 as served.
    start_servers 1 "$database"
    "${pin[@]}" "$load" "$urls" seed --count 1000 --clients 16 > /dev/null
    stop_servers
    start_servers "$processes" "$database"
    local run=("${pin[@]}" "$load" "$urls")
    local constant alone eight sixtyfour writes reads_rate flush writes_rate slow
    constant=$("${run[@]}" constant --seconds "$seconds")
    alone=$("${run[@]}" read --seconds "$seconds")
    eight=$("${run[@]}" read --seconds "$seconds" --writers 8)
    sixtyfour=$("${run[@]}" read --seconds "$seconds" --writers 64)
    writes=$("${run[@]}" write --seconds "$seconds")
    reads_rate=$("${run[@]}" read --seconds "$seconds" --rate 1000)
    flush=$(python3 bench/Server/flush_latency.py "$work")
    writes_rate=$("${run[@]}" write --seconds "$seconds" --rate 1000)
    slow=$("${run[@]}" read --clients 16 --seconds "$seconds" --rate 200 --slow 500)
    stop_servers
    printf '| %s | %s | %s (%s) | %s | %s (%s) | %s | %s / %s | %s / %s | %s / %s | %s / %s / %s |\n' "$label" \
        "$(field "$constant" per_second)" \
        "$(field "$alone" per_second)" "$(percent "$(field "$alone" per_second)" "$(field "$constant" per_second)")" \
        "$(field "$eight" per_second)" \
        "$(field "$sixtyfour" per_second)" "$(percent "$(field "$sixtyfour" per_second)" "$(field "$alone" per_second)")" \
        "$(field "$writes" per_second)" \
        "$(field "$reads_rate" p50_ms)" "$(field "$reads_rate" p99_ms)" \
        "$(field "$flush" p50_ms)" "$(field "$flush" p99_ms)" \
        "$(field "$writes_rate" p50_ms)" "$(field "$writes_rate" p99_ms)" \
        "$(field "$slow" p50_ms)" "$(field "$slow" p99_ms)" "$(field "$slow" max_ms)"
    for result in "$constant" "$alone" "$eight" "$sixtyfour" "$writes" "$reads_rate" "$flush" "$writes_rate" "$slow"; do
        echo "$label: $result" >> "$work/raw"
    done
}

echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores; pinned to cores $cores"
echo
echo "| storage | constant body/s | top-100 reads/s alone (of constant) | reads/s, 8 writers | reads/s, 64 writers (of alone) | writes/s | read p50 / p99 at 1,000/s (ms) | disk flush p50 / p99 (ms) | write p50 / p99 at 1,000/s (ms) | read p50 / p99 / max, 500 slow clients (ms) |"
echo "|---|---|---|---|---|---|---|---|---|---|"
measure SQLite "$work/tree.sqlite" 1

# PostgreSQL in a folder of its own, on the same cores, run as the postgres user when this runs
# as root.
bin=$(ls -d /usr/lib/postgresql/*/bin | sort -V | tail -1)
as_user=()
if [ "$(id -u)" -eq 0 ]; then
    chown postgres "$work"
    as_user=(runuser -u postgres --)
fi
# A port that nothing listens on now.
port=
while [ -z "$port" ]; do
    port=$((20000 + RANDOM % 30000))
    if (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then port=; fi
done
"${as_user[@]}" "$bin/initdb" -D "$work/pg" -A trust -U quillory -E UTF8 --no-locale > /dev/null
postgres_ctl="${as_user[*]} $bin/pg_ctl -D $work/pg"
"${pin[@]}" "${as_user[@]}" "$bin/pg_ctl" -D "$work/pg" -l "$work/pg.log" -w \
    -o "-p $port -k $work -c listen_addresses=127.0.0.1 -c max_connections=200" start > /dev/null
"$bin/createdb" -h 127.0.0.1 -p "$port" -U quillory tree
"$bin/createdb" -h 127.0.0.1 -p "$port" -U quillory shared
measure PostgreSQL "postgresql://quillory@127.0.0.1:$port/tree" 1
measure "PostgreSQL, 3 processes" "postgresql://quillory@127.0.0.1:$port/shared" 3

echo
echo "raw:"
cat "$work/raw"
echo "requests logged: $(wc -l < "$work/requests.log")"
echo "load average at the end: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
