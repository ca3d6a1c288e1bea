#!/usr/bin/env bash
# Set up, build, start a throwaway PostgreSQL server and run every test (SQLite and PostgreSQL).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
# A fresh build for the tests keeps only line tables of debug information (backtraces with file
# and line), which compiles a quarter faster on a small machine.
export RZ_DEBUG_INFO="${RZ_DEBUG_INFO:-lines}"
# It also compiles each library's sources in batches (RZ_UNITY): the same Qt headers are parsed
# once a batch instead of once a file, which halves the compile time.
export RZ_UNITY="${RZ_UNITY:-ON}"
scripts/build.sh
source scripts/pg-throwaway.sh
pg_start
trap pg_stop EXIT
cd build
# Two runs beyond the cores: a test waiting on the database server or a program it started leaves
# its core to the next one.
ctest --output-on-failure -j"$(( $(nproc) + 2 ))" "$@"
