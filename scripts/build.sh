#!/usr/bin/env bash
# Configures and builds into ./build (Release with debug info): everything, or only the targets
# named (scripts/build.sh rudezo morvath tenbrisk). RZ_WERROR=ON (as CI sets it) makes compiler
# warnings errors; RZ_DEBUG_INFO=lines (as the test command sets it) keeps only line tables;
# RZ_UNITY=ON (as the test command sets it) compiles each library's sources in batches. They are
# read when build/ is first configured.
set -euo pipefail
cd "$(dirname "$0")/.."
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER_LAUNCHER=ccache \
    -DRZ_WERROR="${RZ_WERROR:-OFF}" -DRZ_DEBUG_INFO="${RZ_DEBUG_INFO:-full}" -DRZ_UNITY="${RZ_UNITY:-OFF}"
fi
if [ $# -gt 0 ]; then
  cmake --build build --target "$@"
else
  cmake --build build
fi
