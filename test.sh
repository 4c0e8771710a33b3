#!/usr/bin/env bash
# Installs what is missing, builds, starts a throwaway PostgreSQL server and runs every test.
# Extra arguments go to ctest (for example: ./test.sh -L unit, ./test.sh -R tests_data).
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh test
if [ -f tests/tsql/package-lock.json ]; then
  (cd tests/tsql && npm ci --no-audit --no-fund --loglevel=error)
fi

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build

eval "$(scripts/pg-test-server.sh start)"
trap 'scripts/pg-test-server.sh stop "$MES_TEST_PG_DIR"' EXIT

ctest --test-dir build --output-on-failure -j "$(nproc)" "$@"
