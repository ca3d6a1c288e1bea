#!/usr/bin/env bash
# The set-up road of README.md names menu entries by their captions ("B - Tabelas", "K - Quotas",
# ...): every one of them must be a caption of the program's menus, as the user reads it.
set -euo pipefail
src=${1:-$(dirname "$0")/../..}
captions=$(cat "$src"/shell/rules/menu_entries.cpp "$src"/shell/screens/main_menu*.cpp | grep -o '"&[^"]*"' | sed 's/&//; s/^"//; s/"$//; s/[[:space:]]*$//')
missing=0
while IFS= read -r named; do
  if ! grep -qxF -- "$named" <<<"$captions"; then
    echo "README.md names a menu entry that does not exist: \"$named\"" >&2
    missing=1
  fi
done < <(sed -n '/^## Setting up a new club/,/^## Settings/p' "$src/README.md" | sed ':a;N;$!ba;s/\n[[:space:]]*/ /g' \
         | grep -o '"[A-Za-z0-9] - [^"]*"' | sed 's/^"//; s/"$//' | sort -u)
exit $missing
