#!/usr/bin/env bash
# Builds, then runs every benchmark (build/bin/rz_bench_*) on SQLite and on a throwaway
# PostgreSQL server with its default durability. Each prints its figures beside their goals;
# the script exits 1 when any goal was missed. RZ_BUILD_DIR names the build folder (default
# build); arguments, if any, name the benchmarks to run ("schema report").
set -euo pipefail
cd "$(dirname "$0")/.."
build=${RZ_BUILD_DIR:-build}
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
if [ ! -f "$build/build.ninja" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER_LAUNCHER=ccache
fi
cmake --build "$build"

RZ_PG_DURABLE=1
source scripts/pg-throwaway.sh
pg_start
trap pg_stop EXIT

if [ $# -gt 0 ]; then
  benches=(); for n in "$@"; do benches+=("$build/bin/rz_bench_$n"); done
else
  benches=("$build"/bin/rz_bench_*)
fi
failed=()
for b in "${benches[@]}"; do
  for backend in sqlite pgsql; do
    echo
    echo "== $(basename "$b") on $backend"
    if ! RZ_TEST_BACKEND=$backend QT_QPA_PLATFORM=offscreen "$b"; then
      failed+=("$(basename "$b") ($backend)")
    fi
  done
done
echo
if [ ${#failed[@]} -gt 0 ]; then
  echo "goals missed or failed: ${failed[*]}"
  exit 1
fi
echo "every benchmark met its goals"
