#!/usr/bin/env bash
# Set up, build, start a throwaway PostgreSQL server and run every test (SQLite and PostgreSQL).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
source scripts/pg-throwaway.sh
pg_start
trap pg_stop EXIT
cd build
ctest --output-on-failure -j"$(nproc)" "$@"
