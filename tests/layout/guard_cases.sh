#!/usr/bin/env bash
# The layout guard refuses every spelling of a forbidden include, unknown folders and links that
# break the folder order, SQL in a screen and a QDateEdit; a tree that keeps the order passes.
set -uo pipefail
guard="$1/scripts/check-layout.sh"
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
fails=0

tree() {
  rm -rf "$work/t"; mkdir -p "$work/t"; cd "$work/t" || exit 1
  mkdir -p platform/core common/tables/rules treasury/accounts/rules treasury/accounts/screens members/tables/rules
  echo '#pragma once' > platform/core/base.h
  echo '#pragma once' > treasury/accounts/rules/ledger.h
  echo '#pragma once' > treasury/accounts/screens/form.h
  echo '#pragma once' > members/tables/rules/member.h
  printf '#pragma once\n#include "platform/core/base.h"\n#include <QString>\n#include <vector>\n' > common/tables/rules/table.h
  printf 'rz_subsystem(common_tables    "")\nrz_subsystem(treasury_accounts "rz_common_tables_rules")\n' > CMakeLists.txt
}
expect() {  # expect pass|fail "what" : runs the guard on the tree as it stands
  local want=$1 what=$2 out rc
  out=$(bash "$guard" "$work/t" 2>&1); rc=$?
  if { [ "$want" = pass ] && [ $rc -ne 0 ]; } || { [ "$want" = fail ] && [ $rc -eq 0 ]; }; then
    echo "FAIL: $what: guard said (exit $rc): $out"; fails=$((fails + 1))
  else
    echo "ok: $what"
  fi
}

tree; expect pass "a tree in order"
tree; echo '#include "ledger.h"' >> treasury/accounts/rules/other.h; expect pass "a file beside its own"
tree; echo '#include "../../../platform/core/base.h"' >> treasury/accounts/rules/other.h; expect pass "a relative include of a lower level"
tree; echo '#include "treasury/accounts/rules/ledger.h"' >> common/tables/rules/table.h; expect fail "quoted include of a higher level"
tree; echo '#include <treasury/accounts/rules/ledger.h>' >> common/tables/rules/table.h; expect fail "angle-bracket include of a higher level"
tree; echo '#include "../../../treasury/accounts/rules/ledger.h"' >> common/tables/rules/table.h; expect fail "relative include of a higher level"
tree; echo '#include "../screens/form.h"' >> treasury/accounts/rules/ledger.h; expect fail "rules including screens by a relative path"
tree; echo '#include <members/tables/rules/member.h>' >> treasury/accounts/rules/ledger.h; expect fail "members/ included from outside"
tree; mkdir -p misc; echo '#pragma once' > common/odd.h; expect fail "a file in a folder of no known level"
tree; mkdir -p common/extra; echo '#pragma once' > common/extra/x.h; echo '#include "common/extra/x.h"' >> common/tables/rules/table.h; expect fail "an include of a folder of no known level"
tree; printf 'rz_subsystem(common_tables "rz_treasury_accounts_rules")\n' >> CMakeLists.txt; expect fail "a library linking a higher level"
tree; printf 'rz_subsystem(treasury_accounts "rz_members_tables_rules")\n' >> CMakeLists.txt; expect fail "a library linking members/ from outside"
tree; mkdir -p members/tables/screens; printf 'void f() { q.exec(); }\nconst char *s = "SELECT X FROM T";\n' > members/tables/screens/list.cpp; expect fail "SQL in a screen"
tree; mkdir -p members/tables/screens; printf 'void f() { auto rows = tables::readAll(); }\n' > members/tables/screens/list.cpp; expect pass "a screen calling its rules"
tree; printf '#include <QDateEdit>\nauto *d = new QDateEdit(this);\n' > treasury/accounts/screens/form.cpp; expect fail "a QDateEdit in a screen"
tree; mkdir -p tests/area; printf 'auto *d = w->findChild<QDateEdit *>("Edit_Data");\n' > tests/area/tst_x.cpp; expect fail "a QDateEdit in a test"
tree; printf 'auto *d = rz::ui::makeDateField(this, "Edit_Data");\n' > treasury/accounts/screens/form.cpp; expect pass "a date field"

[ $fails -eq 0 ] && echo "all guard cases ok"
exit $fails
