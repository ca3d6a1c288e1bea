#!/usr/bin/env bash
# The layout guard refuses every spelling of a forbidden include, unknown folders (a new top-level
# one included) and links that break the folder order, SQL in a screen however it is written, and a
# QDateEdit, and a row read by position past its sixth column; a tree that keeps the order, and screens with ordinary captions, pass.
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
expect() {  # expect pass|fail "what" [text] : runs the guard on the tree as it stands; a refusal names text
  local want=$1 what=$2 said=${3:-} out rc
  out=$(bash "$guard" "$work/t" 2>&1); rc=$?
  if { [ "$want" = pass ] && [ $rc -ne 0 ]; } || { [ "$want" = fail ] && [ $rc -eq 0 ]; } \
     || { [ -n "$said" ] && [[ "$out" != *"$said"* ]]; }; then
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
# SQL in a screen, however its literal is written; the database API; comments and captions are not SQL.
screen() { mkdir -p members/tables/screens; printf '%s\n' "$@" > members/tables/screens/list.cpp; }
tree; screen 'auto s = QStringLiteral("select codigo from clb_socios");'; expect fail "lower-case SQL in a screen" 'list.cpp:1'
tree; screen 'auto s = QStringLiteral("SELECT"' '                        " CODIGO FROM CLB_SOCIOS");'; expect fail "SQL split into side by side literals" 'list.cpp:1'
tree; screen 'auto s = QStringLiteral("SELE" "CT CODIGO FROM CLB_SOCIOS");'; expect fail "a keyword split between literals" 'list.cpp:1'
tree; screen 'auto s = QStringLiteral(R"(' '  SELECT CODIGO' '  FROM CLB_SOCIOS)");'; expect fail "SQL in a raw string" 'list.cpp:1'
tree; screen 'auto s = QString::fromUtf8(u8R"sql(DELETE FROM CLB_SOCIOS)sql");'; expect fail "SQL in a delimited raw string" 'list.cpp:1'
tree; screen 'auto s = QStringLiteral("\nSELECT CODIGO FROM CLB_SOCIOS");'; expect fail "SQL after a line break" 'list.cpp:1'
tree; screen 'auto s = QStringLiteral("(SELECT CODIGO FROM CLB_SOCIOS) UNION ALL (SELECT 1)");'; expect fail "SQL after a parenthesis" 'list.cpp:1'
tree; screen 'const QString s = QStringLiteral("UPDATE") + QStringLiteral(" ") + table' '    + QStringLiteral(" SET ACTIVO = :A");'; expect fail "SQL in pieces joined by +" 'list.cpp:1'
tree; screen 'QString s = QStringLiteral("insert into clb_socios (codigo) ");' 's += QStringLiteral("values (:c)");'; expect fail "a statement started in one literal" 'list.cpp:1'
tree; screen 'auto rows = rz::db::rowMaps(q);'; expect fail "rowMaps in a screen" 'rowMaps'
tree; screen 'auto n = db::scalar(db::club(), sql);'; expect fail "scalar in a screen" 'scalar'
tree; mkdir -p members/tables/screens; printf 'auto s = "DELETE FROM CLB_SOCIOS";\n' > members/tables/screens/list.inc; expect fail "SQL in an .inc file of a screen" 'list.inc'
tree; printf '#include "treasury/accounts/rules/ledger.h"\n' > common/tables/rules/more.inc; echo '#include "more.inc"' >> common/tables/rules/table.h; expect fail "an .inc file including a higher level" 'more.inc'
tree; screen '// The rules read it: SELECT CODIGO FROM CLB_SOCIOS.' 'label->setText(tr("Selecione o sócio a Actualizar, ou Apagar / Inserir um novo"));' \
  'box->setTitle(tr("Seleccionar de onde?")); button->setText(tr("Update")); b2->setText(tr("Delete"));' 'auto rows = reftables::codeTableSql(QStringLiteral("CLB_SOCIOS"));'
  expect pass "captions and comments in a screen"
# A new top-level folder: its sources have no level, and an include of it is refused in every spelling.
tree; mkdir -p newarea; echo '#pragma once' > newarea/x.h; expect fail "a source in a new top-level folder" 'newarea/x.h'
tree; mkdir -p newarea; echo 'x' > newarea/notes.txt; echo '#include "newarea/x.h"' >> common/tables/rules/table.h; expect fail "a quoted include of a new top-level folder" 'includes newarea/x.h'
tree; mkdir -p newarea; echo 'x' > newarea/notes.txt; echo '#include <newarea/x.h>' >> common/tables/rules/table.h; expect fail "an angle-bracket include of a new top-level folder" 'includes newarea/x.h'
tree; echo '#include "elsewhere/x.h"' >> common/tables/rules/table.h; expect fail "a quoted include of no file of the tree" 'includes elsewhere/x.h'
tree; printf '#include "table.moc"\n' >> common/tables/rules/table.h; expect pass "a generated .moc file"
tree; printf '#include <QDateEdit>\nauto *d = new QDateEdit(this);\n' > treasury/accounts/screens/form.cpp; expect fail "a QDateEdit in a screen"
tree; mkdir -p tests/area; printf 'auto *d = w->findChild<QDateEdit *>("Edit_Data");\n' > tests/area/tst_x.cpp; expect fail "a QDateEdit in a test"
tree; printf 'auto *d = rz::ui::makeDateField(this, "Edit_Data");\n' > treasury/accounts/screens/form.cpp; expect pass "a date field"
# Typed money through a double, in rules and screens; the exact readers, a rate read as a number and
# a comment naming the old readers pass.
money() { mkdir -p treasury/accounts/screens; printf '%s\n' "$@" > treasury/accounts/screens/amount.cpp; }
tree; money 'const double v = parseValor(e->text(), &ok);'; expect fail "parseValor in a screen" 'amount.cpp:1'
tree; printf 'double v = rz::parseValor (text, nullptr);\n' > treasury/accounts/rules/ledger.cpp; expect fail "parseValor in the rules" 'ledger.cpp:1'
tree; money 'auto v = ui::amountOf(field->text());'; expect fail "ui::amountOf" 'amount.cpp:1'
tree; money 'const double total = RoundValor(a + b);'; expect fail "RoundValor" 'amount.cpp:1'
tree; money 'const double v = readNumber(e->text()).value;'; expect fail "a reader's double value" 'amount.cpp:1'
tree; money 'const double v = readNumber(e->text())' '                     .value;'; expect fail "a reader's double value on the next line" 'amount.cpp:1'
tree; money 'const TypedNumber n = rz::readNumber(e->text());' 'const double v = n.value;'; expect fail "a reader's double value from its variable" 'amount.cpp:2'
tree; money 'const auto v = ui::moneyOf(e->text());' 'const auto p = parseMoney(text);' 'const double rate = parseNumber(rate_->text(), nullptr);' \
  '// parseValor(...) and amountOf(...) read amounts through a double; RoundValor(x) is gone.' 'const Money8 m = amountOfLine(3), t = totalamountOf(4);' 'const TypedNumber n = readNumber(text);'
  expect pass "the exact readers, a rate, a comment and names that only end alike"
tree; printf 'double parseValor(const QString &typed, bool *ok);\n' > platform/core/money.h; expect pass "the format reader in platform/core"
# A row read by position past its sixth column, in rules and screens; reads by name, the first six
# columns, a comment and a number that only starts with 6 inside a longer call pass.
rows() { printf '%s\n' "$@" > treasury/accounts/rules/rows.cpp; }
tree; rows 'r.valtot = db::money4(q.value(6));'; expect fail "value(6) in the rules" 'rows.cpp:1'
tree; rows 'const QString s = q.value( 29 ).toString();'; expect fail "value( 29 ) spaced" 'rows.cpp:1'
tree; money 'auto v = query->value(12).toInt();'; expect fail "->value(12) in a screen" 'amount.cpp:1'
tree; rows 'const db::Columns c(q);' 'r.valtot = db::money4(c["VALTOT"]);' 'r.codigo = q.value(0).toInt(); r.nome = q.value(5).toString();' \
  '// was q.value(7) before the columns were named' 'const QVariant v = q.value(c.index("TOTAL"));' 'auto x = map.value(60 + n);'
  expect pass "reads by name, the first six columns, a comment, an expression"
# A focus move left for later in a screen goes through the type-ahead holder, not a zero-delay timer.
tree; screen 'void S::f() {' '    QTimer::singleShot(0, edit_, [this] {' '        edit_->setFocus();' '    });' '}'; expect fail "a zero-delay timer moving the focus" 'list.cpp:2'
tree; screen 'QTimer::singleShot(0, e, qOverload<>(&QWidget::setFocus));'; expect fail "a zero-delay timer calling setFocus" 'list.cpp:1'
tree; screen 'rz::ui::afterCurrentEvent(e, [e] { e->setFocus(); });' 'QTimer::singleShot(0, this, &QDialog::reject);' '// QTimer::singleShot(0, e, [e] { e->setFocus(); }) was here' 'QTimer::singleShot(200, e, [e] { e->setFocus(); });'; expect pass "a focus move through the holder, a deferred close, a comment"

# A form name is a literal in shell/rules/form_codes.h only: a name it defines, or one shaped like a form
# name, is refused anywhere else (a translation context too, literal or a class's name); its constants,
# comments, table and column names and menu keys pass.
forms() {
  mkdir -p shell/rules; printf '#pragma once\nnamespace rz::forms {\ninline constexpr const char *categories = "TFACF1001";\ninline constexpr const char *memberFileView = "TFACFSOCIOS";\n}\n' > shell/rules/form_codes.h
}
tree; forms; expect pass "the form names in their header"
tree; forms; screen 'rz::shell::openScreen(QStringLiteral("TFACF1001"), this);'; expect fail "a form name in a screen" 'list.cpp:1'
tree; forms; screen 'auto s = QStringLiteral("TFACFSOCIOS");'; expect fail "a form name with no number" 'list.cpp:1'
tree; forms; printf 'const char *form = "TFACF1001";\n' > treasury/accounts/rules/ledger.cpp; expect fail "a form name in the rules" 'ledger.cpp:1'
tree; forms; screen 'c.caption = QT_TRANSLATE_NOOP("TFACF1001", "Tabela de Categorias");'; expect fail "a form name as a translation context" 'list.cpp:1'
tree; forms; screen 'openScreen(QStringLiteral("TGTSF099"), this);'; expect fail "a literal shaped like a form name" 'TGTSF099'
tree; forms; screen 'struct Captions { Q_DECLARE_TR_FUNCTIONS(TFACF1001) };'; expect fail "a form name as a translation context's class name" 'list.cpp:1: TFACF1001'
tree; forms; screen 'class TFACFSOCIOS : public QDialog {};'; expect fail "a class named by its form" 'TFACFSOCIOS'
tree; screen 'openScreen(QStringLiteral("TGTSF099"), this);'; expect fail "a form name with no header in the tree" 'TGTSF099'
tree; forms; screen '// Opens TFACF1001 ("TFACF1001") from its button.' '/* TFACF1001 */ rz::shell::openScreen(QLatin1String(forms::categories), this);' \
  'auto t = QStringLiteral("TESMOVIM"); auto k = "TABFAC001"; auto c = QStringLiteral("TELEFONE2");' 'c.caption = QT_TRANSLATE_NOOP("CategoriesTable", "Categorias");'
  expect pass "constants, comments, table and column names, menu keys, a context named for its table"

[ $fails -eq 0 ] && echo "all guard cases ok"
exit $fails
