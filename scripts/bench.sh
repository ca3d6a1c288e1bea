#!/usr/bin/env bash
# Builds, then runs every benchmark (build/bin/rz_bench_*) on SQLite and on a throwaway
# PostgreSQL server with its default durability. Each prints its figures beside their goals;
# the script exits 1 when any goal was missed. RZ_BUILD_DIR names the build folder (default
# build); arguments, if any, name the benchmarks to run ("schema report").
#
# Sizes (each also read from its environment variable):
#   --members N    RZ_BENCH_MEMBERS    members of the synthetic club (default 20,000)
#   --customers N  RZ_BENCH_CUSTOMERS  customers, a fifth as many suppliers (default 5,000)
#   --docs N       RZ_BENCH_DOCS       sales documents a year (default 100,000)
#   --invoices N   RZ_BENCH_INVOICES   invoices of the SAF-T year (default 100,000)
#   --large        ten years of a busy club and shop: 50,000 members, 15,000 customers,
#                  1,000,000 invoices
#   --backend B    only one backend: sqlite or pgsql (RZ_BENCH_BACKENDS="sqlite pgsql")
set -euo pipefail
cd "$(dirname "$0")/.."
backends=${RZ_BENCH_BACKENDS:-sqlite pgsql}
names=()
while [ $# -gt 0 ]; do
  case "$1" in
    --members) export RZ_BENCH_MEMBERS="$2"; shift 2 ;;
    --customers) export RZ_BENCH_CUSTOMERS="$2"; shift 2 ;;
    --docs) export RZ_BENCH_DOCS="$2"; shift 2 ;;
    --invoices) export RZ_BENCH_INVOICES="$2"; shift 2 ;;
    --large) export RZ_BENCH_MEMBERS=50000 RZ_BENCH_CUSTOMERS=15000 RZ_BENCH_INVOICES=1000000; shift ;;
    --backend) backends="$2"; shift 2 ;;
    -*) echo "unknown option $1" >&2; exit 2 ;;
    *) names+=("$1"); shift ;;
  esac
done
build=${RZ_BUILD_DIR:-build}
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
if [ ! -f "$build/build.ninja" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER_LAUNCHER=ccache
fi
# Only the benchmarks named, when named.
targets=(); for n in ${names[@]+"${names[@]}"}; do targets+=(--target "rz_bench_$n"); done
cmake --build "$build" ${targets[@]+"${targets[@]}"}

if [[ " $backends " == *" pgsql "* ]]; then
  RZ_PG_DURABLE=1
  source scripts/pg-throwaway.sh
  pg_start
  trap pg_stop EXIT
fi

if [ ${#names[@]} -gt 0 ]; then
  benches=(); for n in "${names[@]}"; do benches+=("$build/bin/rz_bench_$n"); done
else
  benches=("$build"/bin/rz_bench_*)
fi
failed=()
for b in "${benches[@]}"; do
  for backend in $backends; do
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
