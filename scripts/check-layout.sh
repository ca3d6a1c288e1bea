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
# platform/report. Tests (tests/) and benchmarks (bench/) include what they test: their includes
# are not checked; nor is cmake/, the build's own helpers.
#
# Sources are every C and C++ file, headers and included fragments too (.h .hpp .cpp .cc .inc ...).
# Every include of a project file is checked whatever its spelling: "area/x.h", <area/x.h>, a name
# beside the including file ("x.h") and relative paths ("../../treasury/x.h") are all resolved to the
# file they name. A source file (outside tests/, bench/, cmake/) in a folder of no known level is an
# error, and so is an include of one, a new top-level folder included: an include whose first folder
# is a folder of the tree is a project include, and a quoted include that names no file of the tree
# is refused (system and library headers take <...>; the generated .moc files aside).
# The libraries' link dependencies in CMakeLists.txt follow the same levels and rules. And no source
# reads or writes a number through a locale (QDoubleValidator, QLocale::system(), QLocale().), no
# source reads typed money through a double (parseValor, ui::amountOf, RoundValor, a readNumber's
# value outside platform/core), no
# source reads a row by position past its sixth column (value(6) and on: by name, rz::db::Columns), no
# source or test types a date in a QDateEdit (rz::ui::DateField is the one date field). No file under
# a screens/ folder holds SQL: no database API (QSqlQuery and the other Qt SQL models, db::exec,
# db::scalar, db::rowMaps, db::execScript, db::dialect) and no statement text, in any case, however
# its literal is written (side by side pieces, raw strings, pieces joined by +, leading blanks, line
# breaks or parentheses): SELECT ... FROM, INSERT INTO, UPDATE ... SET, DELETE FROM, WITH ... AS (,
# CREATE/DROP/ALTER TABLE, read across the literals of one statement, or a literal that starts as one.
# Comments are not read for it. And no screen leaves a focus move to a zero-delay timer
# (QTimer::singleShot(0, ...) calling setFocus): it goes through rz::ui::afterCurrentEvent. A form
# name ("TFACF1001") is a literal in shell/rules/form_codes.h only, translation contexts included.
set -uo pipefail
cd "${1:-$(dirname "$0")/..}"

TOPS='platform|shell|tools|common|members|commercial|treasury'
NOT_CHECKED='tests|bench|cmake|build'
SRC='\.(h|hh|hpp|hxx|c|cc|cpp|cxx|inc|ipp|tpp|ixx)$'
tree_files=$( (git ls-files -co --exclude-standard 2>/dev/null || find . -type f -not -path './.git/*' | sed 's|^\./||') )
sources=$(printf '%s\n' "$tree_files" | grep -E "$SRC")
files=$(printf '%s\n' "$sources" | grep -E "^($TOPS)/")
[ -n "$files" ] || { echo "no sources found"; exit 1; }
# The top-level folders of the tree: an include that starts with one names a project file.
topdirs=$(printf '%s\n' "$tree_files" | grep / | cut -d/ -f1 | sort -u)
status=0
# A source outside the known folders (a new top-level folder, or the root) has no level.
if printf '%s\n' "$sources" | grep -vE "^($TOPS|$NOT_CHECKED)/" | grep .; then
  echo "sources in a folder of no known level (docs/architecture.md, Layout)"
  status=1
fi

# The level of a project path, shared by the include and the link checks.
AWK_LEVELS='
function level(p) {
  if (p ~ /^platform\/core\//) return 0
  if (p ~ /^platform\/(ui|report)\//) return 1
  if (p ~ /^(shell|tools)\//) return 2
  if (p ~ /^common\/(tables|accounts)\//) return 3
  if (p ~ /^(members|commercial)\/tables\//) return 4
  if (p ~ /^treasury\/banks\//) return 5
  if (p ~ /^(members|treasury)\/accounts\//) return 6
  if (p ~ /^(members\/records|commercial\/sales|treasury\/advances)\//) return 7
  return -1
}
function rulesOf(f, inc, bad_) {
  if (f !~ /^members\// && inc ~ /^members\// && f != "shell/main.cpp") bad_ = bad_ "only members/ includes members/; "
  if (f !~ /^tools\// && inc ~ /^tools\//) bad_ = bad_ "nothing includes tools/; "
  if (f ~ /^tools\// && inc !~ /^(platform|shell|tools)\//) bad_ = bad_ "tools/ sits on shell/ and platform/ only; "
  if (f ~ /\/rules\// && inc ~ /\/screens\//) bad_ = bad_ "rules never include screens; "
  if (f ~ /^platform\/core\// && inc ~ /^platform\/(ui|report)\//) bad_ = bad_ "platform/core includes no widgets; "
  return bad_
}'

# Includes: one line per include, <file>:<line>:<quote char>:<included path>.
# shellcheck disable=SC2086
grep -HnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"][^>"]+[>"]' $files \
  | sed -E 's/^([^:]+):([0-9]+):[[:space:]]*#[[:space:]]*include[[:space:]]*([<"])([^>"]+)[>"].*/\1:\2:\3:\4/' \
  | awk -F: -v tops="^($TOPS)/" -v filelist="$(printf '%s\n' $files)" -v treelist="$tree_files" \
        -v dirlist="$topdirs" "$AWK_LEVELS"'
function normalize(p,   n, parts, out, k, i) {
  n = split(p, parts, "/"); k = 0
  for (i = 1; i <= n; i++) {
    if (parts[i] == "" || parts[i] == ".") continue
    if (parts[i] == "..") { if (k > 0) k--; else return "../" p; continue }
    out[++k] = parts[i]
  }
  p = ""
  for (i = 1; i <= k; i++) p = p (i > 1 ? "/" : "") out[i]
  return p
}
function dirOf(p) { sub(/\/[^\/]*$/, "", p); return p }
function bad(why) { printf "%s:%s: includes %s: %s\n", f, n, spelled, why; status = 1 }
BEGIN {
  nd = split(dirlist, dl, "\n")
  for (i = 1; i <= nd; i++) if (dl[i] != "") topdir[dl[i]] = 1
  nt = split(treelist, tl, "\n")
  for (i = 1; i <= nt; i++) if (tl[i] != "") intree[tl[i]] = 1
  nf = split(filelist, fl, "\n")
  for (i = 1; i <= nf; i++) if (fl[i] != "") {
    known[fl[i]] = 1
    if (level(fl[i]) < 0) { printf "%s: in a folder of no known level (docs/architecture.md, Layout)\n", fl[i]; status = 1 }
  }
}
{
  f = $1; n = $2; q = $3; spelled = $4; inc = ""
  beside = normalize(dirOf(f) "/" spelled)
  if (q == "\"" && (beside in known)) inc = beside
  else if (normalize(spelled) ~ tops) inc = normalize(spelled)
  else if (q == "\"" && spelled ~ /\.\.\//) inc = beside
  else if (split(normalize(spelled), first, "/") > 1 && (first[1] in topdir)) inc = normalize(spelled)
  else if (q == "\"" && (spelled in intree)) inc = spelled
  else if (q == "\"" && spelled !~ /\.moc$/) { bad("no such file in the tree (system and library headers take <...>)"); next }
  if (inc == "") next                       # a system or Qt header
  if (inc ~ /^\.\.\//) { bad("outside the source tree"); next }
  if (inc !~ tops) { bad("a folder of no known level (docs/architecture.md, Layout)"); next }
  if (!(inc in known)) { bad("no such project file"); next }
  from = level(f); to = level(inc)
  if (to < 0) { bad("a folder of no known level"); next }
  if (f != "shell/main.cpp" && to > from) bad("a higher level")
  why = rulesOf(f, inc)
  if (why != "") bad(substr(why, 1, length(why) - 2))
}
END { exit status }' || status=1

# Link dependencies: rz_subsystem(name deps) and rz_library(name folder deps...) in CMakeLists.txt.
# A library stands for its folder (rz_members_tables_rules -> members/tables/rules/).
tr '\n' ' ' < CMakeLists.txt | grep -oE 'rz_(subsystem|library)\([^)]*\)' \
  | awk "$AWK_LEVELS"'
function folderOf(lib,   d) {
  if (lib == "rz_platform") return "platform/core/"
  if (lib == "rz_platform_ui") return "platform/ui/"
  if (lib == "rz_report") return "platform/report/"
  if (lib !~ /^rz_/) return ""              # Qt and system libraries
  d = lib; sub(/^rz_/, "", d)
  side = ""
  if (d ~ /_rules$/) { side = "rules/"; sub(/_rules$/, "", d) }
  else if (d ~ /_ui$/) { side = "screens/"; sub(/_ui$/, "", d) }
  if (d == "shell") return "shell/" side
  gsub(/_/, "/", d)
  return d "/" side
}
function check(lib, dep,   a, b, why) {
  a = folderOf(lib); b = folderOf(dep)
  if (b == "") return
  if (level(a) < 0 || level(b) < 0) { printf "CMakeLists.txt: %s links %s: a folder of no known level\n", lib, dep; status = 1; return }
  if (level(b) > level(a)) { printf "CMakeLists.txt: %s links %s: a higher level\n", lib, dep; status = 1 }
  why = rulesOf(a, b)
  if (why != "") { printf "CMakeLists.txt: %s links %s: %s\n", lib, dep, substr(why, 1, length(why) - 2); status = 1 }
}
{
  s = $0; sub(/^rz_(subsystem|library)\(/, "", s); sub(/\)$/, "", s); gsub(/"/, "", s); gsub(/;/, " ", s)
  n = split(s, w, /[ \t]+/)
  if ($0 ~ /^rz_library/) {
    for (i = 3; i <= n; i++) if (w[i] != "") check(w[1], w[i])
  } else {
    for (i = 2; i <= n; i++) if (w[i] != "") {
      check("rz_" w[1] "_rules", w[i])
      ui = w[i]; sub(/_rules$/, "_ui", ui)
      check("rz_" w[1] "_ui", ui)
    }
  }
}
END { exit status }' || status=1

# Numbers and dates are read and written in the program's own formats (platform/core/formats.h),
# never through the machine's locale: no locale-following number validator, no system or default
# locale used for a figure.
# shellcheck disable=SC2086
if grep -HnE 'QDoubleValidator|QLocale::system|QLocale\(\)\.|QLocale::c\(\)\.toDouble' $files | grep -v '^platform/core/formats\.'; then
  echo "numbers and dates go through rz::formatValor / rz::parseNumber / rz::parseMoney / rz::formatData (platform/core), never a locale"
  status=1
fi
# Typed money never passes through a double: an amount typed is read by rz::parseMoney (a field's by
# rz::ui::moneyOf), no reader's double value is taken outside platform/core, and the double readers
# and rounders of amounts are gone (parseValor, ui::amountOf, RoundValor). Comment lines are not read.
# shellcheck disable=SC2086
# A reader's value is refused however it is taken: on the call, across lines, or from the variable
# that holds the reading.
read -r -d '' NUMBER_VALUE_CHECK <<'PERL'
use strict; use warnings;
my $bad = 0;
for my $file (@ARGV) {
  open(my $fh, '<', $file) or next; local $/; my $src = <$fh>; close $fh;
  $src =~ s{//[^\n]*}{}g;
  $src =~ s{/\*.*?\*/}{my $c = $&; "\n" x ($c =~ tr/\n//)}gse;
  my @held = $src =~ /\b([A-Za-z_]\w*)\s*(?:=|\{|\()\s*(?:rz::)?readNumber\s*\(/g;
  my $taken = qr/\breadNumber\s*\([^;]*?\)\s*\.\s*value\b/s;
  for my $v (@held) { $taken = qr/$taken|\b\Q$v\E\s*\.\s*value\b/s; }
  while ($src =~ /$taken/g) {
    my $line = 1 + (substr($src, 0, $-[0]) =~ tr/\n//);
    print "$file:$line: a typed number's value\n"; $bad = 1;
  }
}
exit $bad;
PERL
# shellcheck disable=SC2086
if grep -HnE '\b(parseValor|amountOf|RoundValor)[[:space:]]*\(' $files \
   | grep -vE '^[^:]+:[0-9]+:[[:space:]]*//' | grep -v '^platform/core/' \
   || ! printf '%s\n' $files | grep -v '^platform/core/' | xargs -r perl -e "$NUMBER_VALUE_CHECK"; then
  echo "typed money goes through rz::parseMoney / rz::ui::moneyOf, never a double (rates, percentages, quantities: rz::parseNumber)"
  status=1
fi
# A statement's row is read by column name past its sixth column (rz::db::Columns,
# platform/core/sql_values.h: the names looked up once per statement): no value(N) with N of 6 or
# more, however it is spaced. Comment lines are not read.
# shellcheck disable=SC2086
if grep -HnE '(\.|->)[[:space:]]*value[[:space:]]*\([[:space:]]*([6-9]|[1-9][0-9]+)[[:space:]]*\)' $files \
   | grep -vE '^[^:]+:[0-9]+:[[:space:]]*//'; then
  echo "a row is read by column name past its sixth column: rz::db::Columns (platform/core/sql_values.h), never value(N) with N >= 6"
  status=1
fi
# Dates are typed one way, in rz::ui::DateField (platform/ui/fields.h: rz::ui::makeDateField), on
# every screen and in the tests that drive them: no QDateEdit or QDateTimeEdit.
tests_src=$(printf '%s\n' "$sources" | grep -E '^(tests|bench)/')
# shellcheck disable=SC2086
if grep -HnwE 'QDateEdit|QDateTimeEdit' $files $tests_src; then
  echo "dates are typed in rz::ui::DateField (rz::ui::makeDateField), never a QDateEdit"
  status=1
fi
# Screens hold no SQL: what a screen reads it names from its area's rules, what it writes is a rule's
# operation. The database API is looked for in the code, statements in the literals: every literal of
# one statement (between ; { and }) is read as one text, joined as the compiler joins side by side
# pieces and with a blank as + joins them, escapes (\n, \t) read as blanks; comments are dropped.
read -r -d '' SQL_CHECK <<'PERL'
# Reads the files named; prints file:line: and what it found for each database call or statement.
use strict; use warnings;
my $bad = 0;
my $api = qr/\b(?:QSql(?:Query|QueryModel|TableModel|RelationalTableModel)\b|db::(?:exec|scalar|rowMaps?|execScript|rows|dialect::\w+)\s*\()/;
my @shapes = (
  qr/\bselect\b.*?\bfrom\b/is, qr/\binsert\s+into\b/is, qr/\bupdate\s+[\w.]+\s+set\b/is, qr/\bdelete\s+from\b/is,
  qr/\bwith\s+(?:recursive\s+)?\w+\s+as\s*\(/is, qr/\b(?:create|drop|alter)\s+(?:table|index|view)\b/is,
);
my $starts = qr/^[\s(]*(?:select\s+\S|insert\s+into\b|update\s+[\w.]+\s+set\b|delete\s+from\b)/is;
for my $file (@ARGV) {
  open(my $fh, '<', $file) or next; local $/; my $src = <$fh>; close $fh;
  # Tokens: comments (dropped), literals (kept with their line), the code between them.
  my (@code, @lits);   # code: text with literals as \x01 and comments as a blank
  my $out = ''; my $line = 1;
  while ($src =~ m{\G(?:
      (//[^\n]*) |                                            # 1 line comment
      (/\*.*?\*/) |                                           # 2 block comment
      (?:u8|u|U|L)?R"([^()\\\s]{0,16})\((.*?)\)\3" |          # 3,4 raw string
      (?:u8|u|U|L)?"((?:\\.|[^"\\\n])*)" |                    # 5 string
      (?:u8|u|U|L)?'(?:\\.|[^'\\\n])*' |                      # character
      ([^/"'uULR]+|.)                                         # 6 anything else
    )}gsx) {
    my $m = $&;
    if (defined $1 || defined $2) { $out .= ' '; }
    elsif (defined $4 || defined $5) {
      my $t = defined $4 ? $4 : $5;
      $t =~ s/\\[ntrvf]/ /g unless defined $4;
      push @lits, [$t, $line]; $out .= "\x01";
    } else { $out .= $m; }
    $line += ($m =~ tr/\n//);
  }
  # The database API in the code itself.
  my $ln = 1;
  for my $row (split /\n/, $out) {
    if ($row =~ $api) { print "$file:$ln: $&\n"; $bad = 1; }
    $ln++;
  }
  # Literals of one statement (between ; { }) read as one text: pieces joined by the compiler
  # (side by side), by + or by a wrapper, and each literal on its own.
  my $i = 0;
  for my $stmt (split /[;{}]/, $out) {
    my @parts = split /\x01/, $stmt, -1;
    next if @parts < 2;
    my ($joined, $spaced) = ('', '');
    my ($first, $said);
    for my $p (1 .. $#parts) {
      my ($t, $at) = @{$lits[$i++]};
      $first //= $at;
      my $glue = $parts[$p - 1];
      $joined .= ($p > 1 && $glue =~ /^\s*$/) ? $t : " $t";
      (my $code = $glue) =~ s/\b(?:QStringLiteral|QString|QLatin1String|QLatin1StringView|QStringView|fromUtf8|fromLatin1|tr)\b//g;
      $spaced .= ($p > 1 && $code =~ /\w/ ? " _ " : " ") . $t;   # a name between pieces stands for a word
      if ($t =~ $starts) { print "$file:$at: \"$t\"\n"; $bad = $said = 1; }
    }
    next if $said;
    for my $re (@shapes) {
      if ($joined =~ $re || $spaced =~ $re) { my $s = substr($&, 0, 60); print "$file:$first: \"$s\"\n"; $bad = 1; last; }
    }
  }
}
exit $bad;
PERL
# shellcheck disable=SC2086
if ! printf '%s\n' $files | grep -E '/screens/' | xargs -r perl -e "$SQL_CHECK"; then
  echo "a screen holds SQL: move the statement into its area's rules (a named read, or a rule's operation)"
  status=1
fi
# A screen's focus move left for later goes through rz::ui::afterCurrentEvent (or rz::ui::focusLater),
# which holds the keys typed meanwhile and hands them out in the order typed; a zero-delay timer
# (QTimer::singleShot(0, ...)) whose call moves the focus lets them go astray.
read -r -d '' FOCUS_CHECK <<'PERL'
use strict; use warnings;
my $bad = 0;
for my $file (@ARGV) {
  open(my $fh, '<', $file) or next; local $/; my $src = <$fh>; close $fh;
  $src =~ s{//[^\n]*}{}g; $src =~ s{/\*.*?\*/}{my $c = $&; $c =~ tr/\n//cd; $c}gse;
  while ($src =~ /\bsingleShot\s*\(\s*0\s*,/g) {
    my $at = $-[0]; my $depth = 1; my $i = pos($src);
    while ($i < length($src) && $depth > 0) {
      my $ch = substr($src, $i++, 1);
      $depth++ if $ch eq '('; $depth-- if $ch eq ')';
    }
    my $call = substr($src, $at, $i - $at);
    if ($call =~ /\bsetFocus\b/) {
      my $line = 1 + (substr($src, 0, $at) =~ tr/\n//);
      print "$file:$line: singleShot(0, ...) moving the focus\n"; $bad = 1;
    }
  }
}
exit $bad;
PERL
# shellcheck disable=SC2086
if ! printf '%s\n' $files | grep -E '/screens/' | xargs -r perl -e "$FOCUS_CHECK"; then
  echo "a focus move left for later goes through rz::ui::afterCurrentEvent or rz::ui::focusLater (keys typed meanwhile wait for it)"
  status=1
fi
# Form names are written once, in shell/rules/form_codes.h (rz::forms), and every other source names
# them through its constants: no literal or name in the code elsewhere is one of the names that header
# defines, or has the shape of one (T, letters, F and a number: "TGTSF099"), translation contexts
# included (a literal one, or a class or Q_DECLARE_TR_FUNCTIONS name). Comments are not read; tests and
# benchmarks may write the names they check.
FORMS_HEADER=shell/rules/form_codes.h
read -r -d '' FORM_CHECK <<'PERL'
use strict; use warnings;
my %code = map { $_ => 1 } split ' ', ($ENV{RZ_FORM_CODES} // '');
my $shape = qr/^T[A-Z]{2,6}F[0-9]{3,4}[A-Z]*$/;
my $bad = 0;
for my $file (@ARGV) {
  open(my $fh, '<', $file) or next; local $/; my $src = <$fh>; close $fh;
  my $line = 1;
  my $bare = '';   # the source without its comments and literals, line for line
  while ($src =~ m{\G(?:
      (//[^\n]*) | (/\*.*?\*/) |
      (?:u8|u|U|L)?R"([^()\\\s]{0,16})\((.*?)\)\3" |
      (?:u8|u|U|L)?"((?:\\.|[^"\\\n])*)" |
      (?:u8|u|U|L)?'(?:\\.|[^'\\\n])*' |
      ([^/"'uULR]+|.)
    )}gsx) {
    my $m = $&;
    my $t = defined $4 ? $4 : $5;
    if (defined $t && ($code{$t} || $t =~ $shape)) { print "$file:$line: \"$t\"\n"; $bad = 1; }
    $bare .= defined $6 ? $m : (' ' . ("\n" x ($m =~ tr/\n//)));
    $line += ($m =~ tr/\n//);
  }
  # A form name as a name in the code: a class, or the context of Q_DECLARE_TR_FUNCTIONS.
  my $n = 0;
  for my $text (split /\n/, $bare, -1) {
    ++$n;
    for my $id ($text =~ /\b([A-Za-z_][A-Za-z0-9_]*)\b/g) {
      if ($code{$id} || $id =~ $shape) { print "$file:$n: $id\n"; $bad = 1; }
    }
  }
}
exit $bad;
PERL
form_codes=""
[ -f "$FORMS_HEADER" ] && form_codes=$(sed -nE 's/^inline constexpr const char \*[A-Za-z0-9_]+ = "([^"]+)";.*/\1/p' "$FORMS_HEADER")
# shellcheck disable=SC2086
if ! printf '%s\n' $files | grep -vxF "$FORMS_HEADER" | RZ_FORM_CODES="$form_codes" xargs -r perl -e "$FORM_CHECK"; then
  echo "a form name is written once, in $FORMS_HEADER: name it through its constant (rz::forms::...)"
  status=1
fi
[ $status -eq 0 ] && echo "layout ok"
exit $status
