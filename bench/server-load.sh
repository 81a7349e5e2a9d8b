#!/usr/bin/env bash
# The load figures of quillory-server, on SQLite and then on PostgreSQL (both in temporary
# folders that go at the end), with the server's request log on (written to a file):
#
#   top-100 reads per second, 64 clients, 10 s        (and the p99 of those answers)
#   acknowledged writes per second, 64 clients, 10 s
#   p99 latency of top-100 reads and of writes at 1,000 requests per second
#   the same server answering a constant 100-record body, 64 clients, 10 s: its HTTP layer's limit
#
# Usage: bench/server-load.sh [BUILD_DIR]   (default build; run `make build` first)
# Every request goes to 127.0.0.1; every run is bounded by its seconds and then stops.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
server=$build/app/quillory-server/quillory-server
load=$build/bench/server_load
seconds=${SECONDS_PER_RUN:-10}
work=$(mktemp -d /tmp/quillory-load-XXXXXX)
server_pid=
postgres_ctl=
cleanup() {
    [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null || true
    [ -n "$postgres_ctl" ] && $postgres_ctl -m immediate stop >/dev/null 2>&1 || true
    rm -rf "$work"
}
trap cleanup EXIT

start_server() { # database → sets $url
    "$server" --port 0 --database "$1" --bench-constant --write-burst 1000000000 \
        > "$work/out" 2>> "$work/requests.log" &
    server_pid=$!
    for _ in $(seq 100); do
        url=$(grep -o 'http://127.0.0.1:[0-9]*' "$work/out" || true)
        [ -n "$url" ] && return 0
        sleep 0.1
    done
    echo "server-load: the server did not start" >&2
    exit 1
}
stop_server() {
    kill "$server_pid"; wait "$server_pid" || true; server_pid=
}

field() { # json name
    sed -n "s/.*\"$2\":\([0-9.]*\).*/\1/p" <<< "$1"
}

measure() { # storage database
    local storage=$1 database=$2
    # The board first holds 1,000 records; the constant body is its top 100 as served.
    start_server "$database"
    "$load" "$url" seed --count 1000 --clients 16 > /dev/null
    stop_server
    start_server "$database"
    local reads writes constant reads_rate writes_rate
    # The limit is measured right before the reads, so that both meet the same machine.
    constant=$("$load" "$url" constant --clients 64 --seconds "$seconds")
    reads=$("$load" "$url" read --clients 64 --seconds "$seconds")
    writes=$("$load" "$url" write --clients 64 --seconds "$seconds")
    reads_rate=$("$load" "$url" read --clients 64 --seconds "$seconds" --rate 1000)
    writes_rate=$("$load" "$url" write --clients 64 --seconds "$seconds" --rate 1000)
    stop_server
    printf '| %s | %s | %s | %s | %s | %s | %s |\n' "$storage" \
        "$(field "$reads" per_second)" "$(field "$writes" per_second)" \
        "$(field "$constant" per_second)" \
        "$(awk "BEGIN { printf \"%.0f %%\", 100 * $(field "$reads" per_second) / $(field "$constant" per_second) }")" \
        "$(field "$reads_rate" p99_ms)" "$(field "$writes_rate" p99_ms)"
    echo "$storage: $reads" >> "$work/raw"; echo "$storage: $writes" >> "$work/raw"
    echo "$storage: $constant" >> "$work/raw"; echo "$storage: $reads_rate" >> "$work/raw"
    echo "$storage: $writes_rate" >> "$work/raw"
}

echo "| storage | top-100 reads/s | writes/s | constant body/s | reads / constant | read p99 at 1,000/s (ms) | write p99 at 1,000/s (ms) |"
echo "|---|---|---|---|---|---|---|"
measure SQLite "$work/tree.sqlite"

# PostgreSQL in a folder of its own, run as the postgres user when this runs as root.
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
"${as_user[@]}" "$bin/pg_ctl" -D "$work/pg" -l "$work/pg.log" -w \
    -o "-p $port -k $work -c listen_addresses=127.0.0.1 -c max_connections=200" start > /dev/null
"$bin/createdb" -h 127.0.0.1 -p "$port" -U quillory tree
measure PostgreSQL "postgresql://quillory@127.0.0.1:$port/tree"

echo
echo "raw:"
cat "$work/raw"
echo "requests logged: $(wc -l < "$work/requests.log")"
echo "load average at the end: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
