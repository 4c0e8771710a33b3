#!/usr/bin/env bash
# A throwaway PostgreSQL 15 cluster on loopback for the tests.
#   eval "$(scripts/pg-test-server.sh start)"   prints the MES_TEST_PG_* variables to export
#   scripts/pg-test-server.sh stop DIR
set -euo pipefail
bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
[ -n "$bin" ] || { echo "PostgreSQL server binaries not found" >&2; exit 1; }

as_owner() {
  # The server refuses to run as root: run it as the postgres account then.
  if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}

free_port() {
  python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1]); s.close()'
}

case "${1:-}" in
start)
  dir=$(mktemp -d /tmp/mes-pg.XXXXXX)
  chmod 755 "$dir"
  [ "$(id -u)" -eq 0 ] && chown postgres "$dir"
  port=$(free_port)
  as_owner "$bin/initdb" -D "$dir/data" -A trust -U postgres -E UTF8 --locale=C.UTF-8 >"$dir/initdb.log" 2>&1
  options="-p $port -k $dir -c listen_addresses=127.0.0.1 -c fsync=off -c max_connections=200"
  as_owner "$bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -o "$options" start >/dev/null
  # The commands the server tests run to take the server away under a running terminal.
  ctl="$bin/pg_ctl -D $dir/data -l $dir/server.log -w"
  [ "$(id -u)" -eq 0 ] && ctl="runuser -u postgres -- $ctl"
  echo "export MES_TEST_PG_DIR=$dir MES_TEST_PG_HOST=127.0.0.1 MES_TEST_PG_PORT=$port MES_TEST_PG_USER=postgres"
  echo "export MES_TEST_PG_RESTART='$ctl -m fast restart >/dev/null'"
  echo "export MES_TEST_PG_STOP='$ctl -m fast stop >/dev/null'"
  echo "export MES_TEST_PG_START='$ctl -o \"$options\" start >/dev/null'"
  ;;
stop)
  dir=${2:?data folder}
  as_owner "$bin/pg_ctl" -D "$dir/data" -m fast -w stop >/dev/null 2>&1 || true
  rm -rf "$dir"
  ;;
*)
  echo "usage: $0 start | stop DIR" >&2; exit 2 ;;
esac
