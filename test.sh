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

# Each terminal of the save race saves for 10 s (a missing ledger lock shows within 5 s); a
# longer race: MES_RACE_SECONDS=60 ./test.sh. Without the variable (ctest by hand) it lasts 60 s.
export MES_RACE_SECONDS=${MES_RACE_SECONDS:-10}
ctest --test-dir build --output-on-failure -j "$(nproc)" "$@"
