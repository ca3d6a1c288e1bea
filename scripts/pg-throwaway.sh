# Sourced: starts a private PostgreSQL server in a temporary folder for the tests.
# Exports RZ_PG_HOST, RZ_PG_PORT, RZ_PG_USER, RZ_PG_PASSWORD for the test programs.
# The test server skips durability (no fsync, asynchronous commit) to be fast; with
# RZ_PG_DURABLE=1 set before pg_start it keeps the server's defaults (benchmark figures).
PG_BIN=$(ls -d /usr/lib/postgresql/*/bin | sort -V | tail -n 1)
pg_run() { if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi; }
pg_start() {
  RZ_PG_DIR=$(mktemp -d /tmp/rz-pg.XXXXXX)
  [ "$(id -u)" -eq 0 ] && chown postgres:postgres "$RZ_PG_DIR"
  RZ_PG_PORT=$(shuf -i 20000-60000 -n 1)
  RZ_PG_PASSWORD=$(head -c 12 /dev/urandom | od -An -tx1 | tr -d ' \n')
  echo "$RZ_PG_PASSWORD" > "$RZ_PG_DIR/pw"
  [ "$(id -u)" -eq 0 ] && chown postgres:postgres "$RZ_PG_DIR/pw"
  pg_run "$PG_BIN/initdb" -D "$RZ_PG_DIR/data" -U rztest --pwfile="$RZ_PG_DIR/pw" -A scram-sha-256 -E UTF8 >/dev/null
  local fast="-c fsync=off -c synchronous_commit=off -c full_page_writes=off"
  [ "${RZ_PG_DURABLE:-0}" = 1 ] && fast=""
  pg_run "$PG_BIN/pg_ctl" -D "$RZ_PG_DIR/data" -l "$RZ_PG_DIR/log" -w \
    -o "-c listen_addresses=127.0.0.1 -p $RZ_PG_PORT -k $RZ_PG_DIR $fast -c max_connections=300" start >/dev/null
  export RZ_PG_HOST=127.0.0.1 RZ_PG_PORT RZ_PG_USER=rztest RZ_PG_PASSWORD RZ_PG_DIR
  echo "PostgreSQL test server on 127.0.0.1:$RZ_PG_PORT${fast:+ (durability off)}"
}
pg_stop() { [ -n "${RZ_PG_DIR:-}" ] && pg_run "$PG_BIN/pg_ctl" -D "$RZ_PG_DIR/data" -m immediate stop >/dev/null 2>&1; rm -rf "$RZ_PG_DIR"; }
