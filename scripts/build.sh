#!/usr/bin/env bash
# Configures and builds into ./build (Release with debug info): everything, or only the targets
# named (scripts/build.sh rudezo morvath tenbrisk).
set -euo pipefail
cd "$(dirname "$0")/.."
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
# CI (CI=true) builds with warnings as errors.
werror=OFF; [ "${CI:-}" = true ] && werror=ON
if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DRZ_WERROR=$werror
fi
if [ $# -gt 0 ]; then
  cmake --build build --target "$@"
else
  cmake --build build
fi
