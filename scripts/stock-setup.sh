#!/usr/bin/env bash
# Fills the stock tables that no screen of the program maintains: warehouses (STKARMAZEM), stock
# transaction types (STKTRS) and the stock parameters of a year (STKPARGER), in the club database
# named by the installation settings (the same file the programs read: $VELMORAD_SETTINGS, else
# ~/.config/velmorad/velmorad.ini; SQLite under <Root>/BDados/RUDEZO.db, or the PostgreSQL server).
#
#   scripts/stock-setup.sh defaults YEAR
#       warehouse 1 "Armazém Geral", transactions 1 "Venda" (exit) and 2 "Devolução de Cliente"
#       (entry), both valued at the average cost, and the stock parameters of YEAR; rows that
#       exist are left as they are
#   scripts/stock-setup.sh warehouse CODE NAME [S|N]        add or rename a warehouse (S: blocked)
#   scripts/stock-setup.sh transaction CODE NAME SHORT E|S CALC [RETURN]
#       add or change a transaction: E entry / S exit; CALC 3 average cost, 4 last entry price,
#       5 no value; RETURN S marks an exit as a return (default N)
#   scripts/stock-setup.sh parameters YEAR                  the year's stock parameters row
#   scripts/stock-setup.sh list                             what the three tables hold
#
# Then in the program: "Gest.Comercial", "T - Tabelas", "A - Parâmetros Gerais": tick "Stocks
# Prod. Acabados ?" and give the transactions under "Ligação a Stocks" (Facturação, N/ de Crédito,
# V. Dinheiro, Guias Remessa); the users' warehouses are granted in morvath.
#
# Every value typed is checked here (codes are numbers, names have no control characters and fit
# their column) and reaches the database as data, never as part of a statement: hex-encoded for
# SQLite, a psql variable quoted by psql for PostgreSQL.
set -euo pipefail

die() { echo "stock-setup: $*" >&2; exit 1; }

settings_file() {
  if [ -n "${VELMORAD_SETTINGS:-}" ]; then echo "$VELMORAD_SETTINGS"; else echo "$HOME/.config/velmorad/velmorad.ini"; fi
}

# ini SECTION KEY DEFAULT: a value of the settings file ("; comment" after it dropped).
ini() {
  local file; file=$(settings_file)
  local v=""
  if [ -r "$file" ]; then
    v=$(awk -v sec="[$1]" -v key="$2" '
      /^[[:space:]]*\[/ { insec = ($0 ~ "^[[:space:]]*\\[" substr(sec, 2, length(sec) - 2) "\\][[:space:]]*$") ; next }
      insec {
        line = $0; sub(/[[:space:]]+;.*$/, "", line)
        n = index(line, "="); if (n == 0) next
        k = substr(line, 1, n - 1); gsub(/^[[:space:]]+|[[:space:]]+$/, "", k)
        if (k == key) { val = substr(line, n + 1); gsub(/^[[:space:]]+|[[:space:]]+$/, "", val); print val; exit }
      }' "$file")
  fi
  echo "${v:-$3}"
}

BACKEND=$(ini Database Backend sqlite | tr '[:upper:]' '[:lower:]')
case "$BACKEND" in sqlite|postgresql) ;; *) die "unknown Backend=$BACKEND in $(settings_file)";; esac
ROOT=$(ini Folders Root "$HOME/Velmorad")
case "$ROOT" in "~/"*) ROOT="$HOME/${ROOT#\~/}";; esac
DBFILE="$ROOT/BDados/RUDEZO.db"

# ---- checks of what was typed ------------------------------------------------------------------
need_int() {   # need_int VALUE WHAT MAXDIGITS
  [[ "$1" =~ ^[0-9]{1,$3}$ ]] || die "$2 must be a number of up to $3 digits: '$1'"
}
need_text() {  # need_text VALUE WHAT MAXCHARS
  [ -n "$1" ] || die "$2 is empty"
  case "$1" in *$'\n'*|*$'\r'*) die "$2 has control characters";; esac
  if printf '%s' "$1" | LC_ALL=C grep -q '[[:cntrl:]]'; then die "$2 has control characters"; fi
  local n; n=$(printf '%s' "$1" | LC_ALL=C.UTF-8 wc -m)
  [ "$n" -le "$3" ] || die "$2 is longer than $3 characters"
}
need_one_of() {  # need_one_of VALUE WHAT CHOICES...
  local v=$1 what=$2; shift 2
  for c in "$@"; do [ "$v" = "$c" ] && return 0; done
  die "$what must be one of: $*"
}

# ---- running statements --------------------------------------------------------------------------
# A text as a SQLite literal that cannot end early: its UTF-8 bytes in hex.
sqlite_text() { printf "CAST(X'%s' AS TEXT)" "$(printf '%s' "$1" | od -An -v -tx1 | tr -d ' \n')"; }

run_sqlite() {   # run_sqlite SQL (values already made literals)
  [ -f "$DBFILE" ] || die "the club database $DBFILE does not exist: start the program once first"
  sqlite3 -bail -cmd ".timeout 10000" "$DBFILE" "BEGIN IMMEDIATE; $1; COMMIT;"
}

# run_pg NAME=VALUE... <<SQL : the statements read :'NAME' (psql quotes the value).
run_pg() {
  local args=()
  for kv in "$@"; do args+=(-v "$kv"); done
  # A password left out of the settings comes from ~/.pgpass, as for the programs.
  local pw; pw=$(ini Database ClubPassword "")
  if [ -n "$pw" ]; then export PGPASSWORD="$pw"; fi
  psql -X -q -v ON_ERROR_STOP=1 -h "$(ini Database Host localhost)" -p "$(ini Database Port 5432)" \
    -U "$(ini Database ClubUser rudezo)" -d "$(ini Database ClubDatabase rudezo)" "${args[@]}" -1 -f -
}

warehouse() {   # warehouse CODE NAME BLOCKED
  need_int "$1" "the warehouse code" 9
  need_text "$2" "the warehouse name" 40
  need_one_of "$3" "blocked" S N
  if [ "$BACKEND" = sqlite ]; then
    run_sqlite "INSERT INTO STKARMAZEM (CODIGO, NOME, BLOQUEADO, DATAABERTURA) VALUES ($1, $(sqlite_text "$2"), '$3', date('now'))
                ON CONFLICT (CODIGO) DO UPDATE SET NOME = excluded.NOME, BLOQUEADO = excluded.BLOQUEADO"
  else
    run_pg "cod=$1" "nome=$2" "bloq=$3" <<'SQL'
INSERT INTO STKARMAZEM (CODIGO, NOME, BLOQUEADO, DATAABERTURA) VALUES (:'cod'::integer, :'nome', :'bloq', CURRENT_DATE)
ON CONFLICT (CODIGO) DO UPDATE SET NOME = excluded.NOME, BLOQUEADO = excluded.BLOQUEADO;
SQL
  fi
}

transaction() {   # transaction CODE NAME SHORT E|S CALC RETURN [keep]
  need_int "$1" "the transaction code" 9
  need_text "$2" "the transaction name" 30
  need_text "$3" "the short name" 15
  need_one_of "$4" "the kind (E entry, S exit)" E S
  need_one_of "$5" "the valuation (3 average cost, 4 last entry price, 5 no value)" 3 4 5
  need_one_of "$6" "return" S N
  local pulent=N; [ "$4" = E ] && pulent=S
  local conflict="DO UPDATE SET TRSNOM = excluded.TRSNOM, REDNOM = excluded.REDNOM, TRSTIP = excluded.TRSTIP, TRSCALC = excluded.TRSCALC, DEVOLUCAO = excluded.DEVOLUCAO, PULENT = excluded.PULENT"
  [ "${7:-}" = keep ] && conflict="DO NOTHING"
  if [ "$BACKEND" = sqlite ]; then
    run_sqlite "INSERT INTO STKTRS (TRSCOD, TRSNOM, REDNOM, TRSCALC, TRSTIP, PMCUST, PULENT, DEVOLUCAO, CONSUMO)
                VALUES ($1, $(sqlite_text "$2"), $(sqlite_text "$3"), '$5', '$4', 'S', '$pulent', '$6', 'N')
                ON CONFLICT (TRSCOD) $conflict"
  else
    run_pg "cod=$1" "nome=$2" "red=$3" "tip=$4" "calc=$5" "dev=$6" "pul=$pulent" <<SQL
INSERT INTO STKTRS (TRSCOD, TRSNOM, REDNOM, TRSCALC, TRSTIP, PMCUST, PULENT, DEVOLUCAO, CONSUMO)
VALUES (:'cod'::integer, :'nome', :'red', :'calc', :'tip', 'S', :'pul', :'dev', 'N')
ON CONFLICT (TRSCOD) $conflict;
SQL
  fi
}

parameters() {   # parameters YEAR
  [[ "$1" =~ ^(19|20)[0-9]{2}$ ]] || die "the year must have four digits: '$1'"
  if [ "$BACKEND" = sqlite ]; then
    run_sqlite "INSERT INTO STKPARGER (ANO, CALCULOPMC, DECIMAISQTD, PRC_DECIMAIS) VALUES ('$1', '1', 2, 2) ON CONFLICT (ANO) DO NOTHING"
  else
    run_pg "ano=$1" <<'SQL'
INSERT INTO STKPARGER (ANO, CALCULOPMC, DECIMAISQTD, PRC_DECIMAIS) VALUES (:'ano', '1', 2, 2) ON CONFLICT (ANO) DO NOTHING;
SQL
  fi
}

list() {
  local sql="SELECT 'warehouse', CODIGO, NOME, BLOQUEADO FROM STKARMAZEM UNION ALL
             SELECT 'transaction', TRSCOD, TRSNOM, TRSTIP || ' ' || TRSCALC || ' ' || COALESCE(DEVOLUCAO, 'N') FROM STKTRS UNION ALL
             SELECT 'parameters', CAST(ANO AS INTEGER), '', '' FROM STKPARGER ORDER BY 1, 2"
  if [ "$BACKEND" = sqlite ]; then
    [ -f "$DBFILE" ] || die "the club database $DBFILE does not exist"
    sqlite3 -separator ' | ' "$DBFILE" "$sql"
  else
    run_pg <<<"$sql;"
  fi
}

case "${1:-}" in
  defaults)
    [ $# -eq 2 ] || die "usage: $0 defaults YEAR"
    parameters "$2"
    if [ "$BACKEND" = sqlite ]; then
      run_sqlite "INSERT INTO STKARMAZEM (CODIGO, NOME, BLOQUEADO, DATAABERTURA) VALUES (1, $(sqlite_text 'Armazém Geral'), 'N', date('now')) ON CONFLICT (CODIGO) DO NOTHING"
    else
      run_pg <<'SQL'
INSERT INTO STKARMAZEM (CODIGO, NOME, BLOQUEADO, DATAABERTURA) VALUES (1, 'Armazém Geral', 'N', CURRENT_DATE) ON CONFLICT (CODIGO) DO NOTHING;
SQL
    fi
    transaction 1 "Venda" "Venda" S 3 N keep
    transaction 2 "Devolução de Cliente" "Devolução" E 3 N keep
    list
    ;;
  warehouse)
    [ $# -eq 3 ] || [ $# -eq 4 ] || die "usage: $0 warehouse CODE NAME [S|N]"
    warehouse "$2" "$3" "${4:-N}"
    ;;
  transaction)
    [ $# -eq 6 ] || [ $# -eq 7 ] || die "usage: $0 transaction CODE NAME SHORT E|S 3|4|5 [S|N]"
    transaction "$2" "$3" "$4" "$5" "$6" "${7:-N}"
    ;;
  parameters)
    [ $# -eq 2 ] || die "usage: $0 parameters YEAR"
    parameters "$2"
    ;;
  list)
    list
    ;;
  *)
    sed -n '2,24p' "$0" | sed 's/^# \{0,1\}//'
    exit 2
    ;;
esac
