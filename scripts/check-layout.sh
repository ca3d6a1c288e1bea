#!/usr/bin/env bash
# The order of the folders: platform < shell < common < subsystems. A folder includes only from
# its own level and below; the member subsystems are above the commercial and treasury ones, so
# nothing outside members/ includes a file under members/ (the program's composition root,
# shell/main.cpp, aside; tests and benchmarks include what they test).
set -uo pipefail
cd "${1:-$(dirname "$0")/..}"
status=0
check() {   # check <what> <pattern> <folders...>
  local what=$1 pattern=$2
  shift 2
  local hits
  hits=$(grep -rnE --include='*.h' --include='*.cpp' "^[[:space:]]*#[[:space:]]*include[[:space:]]+\"($pattern)/" "$@" \
         | grep -v '^shell/main\.cpp:')
  if [ -n "$hits" ]; then
    echo "$what:"
    echo "$hits"
    status=1
  fi
}
check "includes of members/ outside members/" "members" commercial treasury tools shell platform common
check "includes of a subsystem from common/" "commercial|treasury|tools" common
check "includes of common/ or a subsystem from shell/ or platform/" "common|commercial|treasury|tools" shell platform
check "includes above platform/ from platform/" "shell" platform
[ $status -eq 0 ] && echo "layout ok"
exit $status
