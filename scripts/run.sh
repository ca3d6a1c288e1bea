#!/usr/bin/env bash
# Set up, build and start Rudezo on the embedded database (SQLite under the folder root).
# On a machine without users yet, Morvath runs first to create the first supervisor.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
# The programs only: the tests are built by scripts/test.sh.
scripts/build.sh rudezo morvath tenbrisk
if ! build/bin/morvath --has-users >/dev/null 2>&1; then
  # Morvath ends with a failure when its sign-in or menu is left with "Cancelar": what counts
  # is that the first supervisor exists now.
  build/bin/morvath || true
  if ! build/bin/morvath --has-users; then
    echo "No user was created: start build/bin/morvath to create the first supervisor." >&2
    exit 1
  fi
fi
exec build/bin/rudezo "$@"
