#!/usr/bin/env bash
# The order of the folders (docs/architecture.md, "Layout"). Each folder has a level; a file includes
# only from its own folder, from a folder of its own level, or from a lower level:
#
#   0 platform/core
#   1 platform/ui, platform/report
#   2 shell                       (tools/ sits on shell: it includes platform/ and shell/ only)
#   3 common
#   4 members/tables, commercial/tables
#   5 treasury/banks
#   6 members/accounts, treasury/accounts
#   7 members/records, commercial/sales, treasury/advances
#
# Besides the levels: nothing outside members/ includes a file under members/ (the program's
# composition root, shell/main.cpp, aside); nothing includes tools/ from outside tools/; a rules/
# folder never includes a screens/ folder; platform/core never includes platform/ui or
# platform/report. Tests and benchmarks include what they test and are not checked. And no source reads
# or writes a number through a locale (QDoubleValidator, QLocale::system(), QLocale().).
set -uo pipefail
cd "${1:-$(dirname "$0")/..}"

files=$( (git ls-files -co --exclude-standard 2>/dev/null || find . -type f | sed 's|^\./||') \
         | grep -E '\.(h|cpp)$' | grep -E '^(platform|shell|tools|common|members|commercial|treasury)/')
[ -n "$files" ] || { echo "no sources found"; exit 1; }

# One line per include: <file>:<line>:<included path>, checked by one awk program.
# shellcheck disable=SC2086
grep -HnE '^[[:space:]]*#[[:space:]]*include[[:space:]]+"[a-z]+/' $files \
  | sed -E 's/^([^:]+):([0-9]+):[[:space:]]*#[[:space:]]*include[[:space:]]+"([^"]+)".*/\1:\2:\3/' \
  | awk -F: '
function level(p) {
  if (p ~ /^platform\/core\//) return 0
  if (p ~ /^platform\/(ui|report)\//) return 1
  if (p ~ /^(shell|tools)\//) return 2
  if (p ~ /^common\//) return 3
  if (p ~ /^(members|commercial)\/tables\//) return 4
  if (p ~ /^treasury\/banks\//) return 5
  if (p ~ /^(members|treasury)\/accounts\//) return 6
  if (p ~ /^(members\/records|commercial\/sales|treasury\/advances)\//) return 7
  return -1
}
function bad(why) { printf "%s:%s: includes %s: %s\n", f, n, inc, why; status = 1 }
{
  f = $1; n = $2; inc = $3
  if (f == "shell/main.cpp") next
  from = level(f); to = level(inc)
  if (from < 0 || to < 0) next
  if (to > from) bad("a higher level")
  if (f !~ /^members\// && inc ~ /^members\//) bad("only members/ includes members/")
  if (f !~ /^tools\// && inc ~ /^tools\//) bad("nothing includes tools/")
  if (f ~ /^tools\// && inc !~ /^(platform|shell|tools)\//) bad("tools/ sits on shell/ and platform/ only")
  if (f ~ /\/rules\// && inc ~ /\/screens\//) bad("rules never include screens")
  if (f ~ /^platform\/core\// && inc ~ /^platform\/(ui|report)\//) bad("platform/core includes no widgets")
}
END { exit status }'
status=$?

# Numbers and dates are read and written in the program's own formats (platform/core/formats.h),
# never through the machine's locale: no locale-following number validator, no system or default
# locale used for a figure.
# shellcheck disable=SC2086
if grep -HnE 'QDoubleValidator|QLocale::system|QLocale\(\)\.|QLocale::c\(\)\.toDouble' $files | grep -v '^platform/core/formats\.'; then
  echo "numbers and dates go through rz::formatValor / rz::parseValor / rz::formatData (platform/core), never a locale"
  status=1
fi
[ "$status" -eq 0 ] && echo "layout ok"
exit "$status"
