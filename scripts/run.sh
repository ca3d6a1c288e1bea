#!/usr/bin/env bash
# Set up, build and start Rudezo on the embedded database (SQLite under the folder root).
# On a machine without users yet, Morvath runs first to create the first supervisor.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
if ! build/bin/morvath --has-users >/dev/null 2>&1; then
  build/bin/morvath
fi
exec build/bin/rudezo "$@"
