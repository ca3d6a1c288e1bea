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
# One process reads the tree once and runs every check (a guard run costs a few milliseconds, not a
# process per check: the guard's own cases run it on a hundred small trees).
exec perl -x "$0" "$@"
#!perl
use strict;
use warnings;
use File::Find ();

chdir($ARGV[0] // do { my $d = $0; $d =~ s{/[^/]*$}{} or $d = '.'; "$d/.." }) or die "no such folder: $ARGV[0]\n";

my $TOPS = qr{^(?:platform|shell|tools|common|members|commercial|treasury)/};
my $KNOWN = qr{^(?:platform|shell|tools|common|members|commercial|treasury|tests|bench|cmake|build)/};
my $SRC = qr/\.(?:h|hh|hpp|hxx|c|cc|cpp|cxx|inc|ipp|tpp|ixx)$/;

# The tree's files: what git knows of (ignored files left out), or every file outside .git/.
my @tree;
if (-e '.git') {
  local $/ = "\0";
  open(my $git, '-|', 'git', 'ls-files', '-z', '-co', '--exclude-standard') or die "git: $!\n";
  while (my $f = <$git>) { chomp $f; push @tree, $f if $f ne ''; }
  close $git;
}
if (!@tree) {
  File::Find::find({ no_chdir => 1, wanted => sub {
    if ($_ eq './.git') { $File::Find::prune = 1; return; }
    return unless -f $_;
    (my $f = $_) =~ s{^\./}{};
    push @tree, $f;
  } }, '.');
}
my @sources = grep { /$SRC/ } @tree;
my @files = grep { /$TOPS/ } @sources;
if (!@files) { print "no sources found\n"; exit 1; }
my %intree = map { $_ => 1 } @tree;
my %known = map { $_ => 1 } @files;
my %topdir = map { (split m{/})[0] => 1 } grep { m{/} } @tree;
my $status = 0;

sub slurp { my ($f) = @_; open(my $fh, '<', $f) or return undef; local $/; my $s = <$fh>; close $fh; return $s; }
my %lines;
sub lines_of { my ($f) = @_; $lines{$f} //= [split /\n/, (slurp($f) // ''), -1]; return @{$lines{$f}}; }
# Prints file:line:text for each line of the files matching the pattern (as grep -Hn does) and
# answers whether any did; lines whose first non-blank is // are left out when asked.
sub grep_lines {
  my ($re, $skip_comments, @in) = @_;
  my $found = 0;
  for my $f (@in) {
    my @l = lines_of($f);
    pop @l if @l && $l[-1] eq '';
    for my $n (0 .. $#l) {
      next unless $l[$n] =~ $re;
      next if $skip_comments && $l[$n] =~ m{^\s*//};
      print "$f:", $n + 1, ":$l[$n]\n"; $found = 1;
    }
  }
  return $found;
}

# A source outside the known folders (a new top-level folder, or the root) has no level.
my @nolevel = grep { !/$KNOWN/ } @sources;
if (@nolevel) {
  print "$_\n" for @nolevel;
  print "sources in a folder of no known level (docs/architecture.md, Layout)\n";
  $status = 1;
}

# The level of a project path, shared by the include and the link checks.
sub level {
  my ($p) = @_;
  return 0 if $p =~ m{^platform/core/};
  return 1 if $p =~ m{^platform/(?:ui|report)/};
  return 2 if $p =~ m{^(?:shell|tools)/};
  return 3 if $p =~ m{^common/(?:tables|accounts)/};
  return 4 if $p =~ m{^(?:members|commercial)/tables/};
  return 5 if $p =~ m{^treasury/banks/};
  return 6 if $p =~ m{^(?:members|treasury)/accounts/};
  return 7 if $p =~ m{^(?:members/records|commercial/sales|treasury/advances)/};
  return -1;
}
sub rules_of {
  my ($f, $inc) = @_;
  my @bad;
  push @bad, 'only members/ includes members/' if $f !~ m{^members/} && $inc =~ m{^members/} && $f ne 'shell/main.cpp';
  push @bad, 'nothing includes tools/' if $f !~ m{^tools/} && $inc =~ m{^tools/};
  push @bad, 'tools/ sits on shell/ and platform/ only' if $f =~ m{^tools/} && $inc !~ m{^(?:platform|shell|tools)/};
  push @bad, 'rules never include screens' if $f =~ m{/rules/} && $inc =~ m{/screens/};
  push @bad, 'platform/core includes no widgets' if $f =~ m{^platform/core/} && $inc =~ m{^platform/(?:ui|report)/};
  return join('; ', @bad);
}

# Includes: every spelling resolved to the file it names.
sub normalize {
  my ($p) = @_;
  my @out;
  for my $part (split m{/}, $p) {
    next if $part eq '' || $part eq '.';
    if ($part eq '..') { return "../$p" unless @out; pop @out; next; }
    push @out, $part;
  }
  return join('/', @out);
}
for my $f (@files) {
  if (level($f) < 0) { print "$f: in a folder of no known level (docs/architecture.md, Layout)\n"; $status = 1; }
}
for my $f (@files) {
  my @l = lines_of($f);
  (my $dir = $f) =~ s{/[^/]*$}{};
  for my $i (0 .. $#l) {
    next unless $l[$i] =~ /^\s*#\s*include\s*([<"])([^>"]+)[>"]/;
    my ($q, $spelled, $n) = ($1, $2, $i + 1);
    my $bad = sub { print "$f:$n: includes $spelled: $_[0]\n"; $status = 1; };
    my $beside = normalize("$dir/$spelled");
    my $plain = normalize($spelled);
    my $inc = '';
    if ($q eq '"' && $known{$beside}) { $inc = $beside; }
    elsif ($plain =~ $TOPS) { $inc = $plain; }
    elsif ($q eq '"' && $spelled =~ m{\.\./}) { $inc = $beside; }
    elsif ($plain =~ m{/} && $topdir{(split m{/}, $plain)[0]}) { $inc = $plain; }
    elsif ($q eq '"' && $intree{$spelled}) { $inc = $spelled; }
    elsif ($q eq '"' && $spelled !~ /\.moc$/) { $bad->('no such file in the tree (system and library headers take <...>)'); next; }
    next if $inc eq '';                       # a system or Qt header
    if ($inc =~ m{^\.\./}) { $bad->('outside the source tree'); next; }
    if ($inc !~ $TOPS) { $bad->('a folder of no known level (docs/architecture.md, Layout)'); next; }
    if (!$known{$inc}) { $bad->('no such project file'); next; }
    my ($from, $to) = (level($f), level($inc));
    if ($to < 0) { $bad->('a folder of no known level'); next; }
    $bad->('a higher level') if $f ne 'shell/main.cpp' && $to > $from;
    my $why = rules_of($f, $inc);
    $bad->($why) if $why ne '';
  }
}

# Link dependencies: rz_subsystem(name deps) and rz_library(name folder deps...) in CMakeLists.txt.
# A library stands for its folder (rz_members_tables_rules -> members/tables/rules/).
sub folder_of {
  my ($lib) = @_;
  return 'platform/core/' if $lib eq 'rz_platform';
  return 'platform/ui/' if $lib eq 'rz_platform_ui';
  return 'platform/report/' if $lib eq 'rz_report';
  return '' unless $lib =~ /^rz_/;              # Qt and system libraries
  (my $d = $lib) =~ s/^rz_//;
  my $side = '';
  if ($d =~ s/_rules$//) { $side = 'rules/'; }
  elsif ($d =~ s/_ui$//) { $side = 'screens/'; }
  return "shell/$side" if $d eq 'shell';
  $d =~ s{_}{/}g;
  return "$d/$side";
}
sub check_link {
  my ($lib, $dep) = @_;
  my ($a, $b) = (folder_of($lib), folder_of($dep));
  return if $b eq '';
  if (level($a) < 0 || level($b) < 0) { print "CMakeLists.txt: $lib links $dep: a folder of no known level\n"; $status = 1; return; }
  if (level($b) > level($a)) { print "CMakeLists.txt: $lib links $dep: a higher level\n"; $status = 1; }
  my $why = rules_of($a, $b);
  if ($why ne '') { print "CMakeLists.txt: $lib links $dep: $why\n"; $status = 1; }
}
my $cmake = slurp('CMakeLists.txt');
my @calls = defined $cmake ? ($cmake =~ /rz_(?:subsystem|library)\([^)]*\)/g) : ();
if (!@calls) { print "CMakeLists.txt: no libraries declared\n"; $status = 1; }
for my $call (@calls) {
  (my $s = $call) =~ s/^rz_(?:subsystem|library)\(//;
  $s =~ s/\)$//; $s =~ tr/"//d; $s =~ tr/;\n/  /;
  my @w = split /[ \t]+/, $s;
  if ($call =~ /^rz_library/) {
    check_link($w[0], $_) for grep { $_ ne '' } @w[2 .. $#w];
  } else {
    for my $dep (grep { $_ ne '' } @w[1 .. $#w]) {
      check_link("rz_$w[0]_rules", $dep);
      (my $ui = $dep) =~ s/_rules$/_ui/;
      check_link("rz_$w[0]_ui", $ui);
    }
  }
}

# Numbers and dates are read and written in the program's own formats (platform/core/formats.h),
# never through the machine's locale: no locale-following number validator, no system or default
# locale used for a figure.
if (grep_lines(qr/QDoubleValidator|QLocale::system|QLocale\(\)\.|QLocale::c\(\)\.toDouble/, 0,
               grep { !m{^platform/core/formats\.} } @files)) {
  print "numbers and dates go through rz::formatValor / rz::parseNumber / rz::parseMoney / rz::formatData (platform/core), never a locale\n";
  $status = 1;
}

# Typed money never passes through a double: an amount typed is read by rz::parseMoney (a field's by
# rz::ui::moneyOf), no reader's double value is taken outside platform/core, and the double readers
# and rounders of amounts are gone (parseValor, ui::amountOf, RoundValor). Comment lines are not read.
# A reader's value is refused however it is taken: on the call, across lines, or from the variable
# that holds the reading.
sub number_value_check {
  my $bad = 0;
  for my $file (@_) {
    my $src = slurp($file) // next;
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
  return $bad;
}
my @outside_core = grep { !m{^platform/core/} } @files;
if (grep_lines(qr/\b(?:parseValor|amountOf|RoundValor)\s*\(/, 1, @outside_core) || number_value_check(@outside_core)) {
  print "typed money goes through rz::parseMoney / rz::ui::moneyOf, never a double (rates, percentages, quantities: rz::parseNumber)\n";
  $status = 1;
}

# A statement's row is read by column name past its sixth column (rz::db::Columns,
# platform/core/sql_values.h: the names looked up once per statement): no value(N) with N of 6 or
# more, however it is spaced. Comment lines are not read.
if (grep_lines(qr/(?:\.|->)\s*value\s*\(\s*(?:[6-9]|[1-9][0-9]+)\s*\)/, 1, @files)) {
  print "a row is read by column name past its sixth column: rz::db::Columns (platform/core/sql_values.h), never value(N) with N >= 6\n";
  $status = 1;
}

# Dates are typed one way, in rz::ui::DateField (platform/ui/fields.h: rz::ui::makeDateField), on
# every screen and in the tests that drive them: no QDateEdit or QDateTimeEdit.
if (grep_lines(qr/(?<!\w)(?:QDateEdit|QDateTimeEdit)(?!\w)/, 0, @files, grep { m{^(?:tests|bench)/} } @sources)) {
  print "dates are typed in rz::ui::DateField (rz::ui::makeDateField), never a QDateEdit\n";
  $status = 1;
}

my @screens = grep { m{/screens/} } @files;

# C++ source in its pieces, in order: comments, string literals (a raw one's text as written, an
# ordinary one's with its escapes), character literals and the code between them; `each` is called
# with the piece's kind (comment, raw, string, char, code), its text as written, a literal's text
# and the line it starts on.
sub each_token {
  my ($src, $each) = @_;
  my $line = 1;
  while ($src =~ m{\G(?:
      (//[^\n]*) |                                            # 1 line comment
      (/\*.*?\*/) |                                           # 2 block comment
      (?:u8|u|U|L)?R"([^()\\\s]{0,16})\((.*?)\)\3" |          # 3,4 raw string
      (?:u8|u|U|L)?"((?:\\.|[^"\\\n])*)" |                    # 5 string
      (?:u8|u|U|L)?'(?:\\.|[^'\\\n])*' |                      # character
      ([^/"'uULR]+|.)                                         # 6 anything else
    )}gsx) {
    my $m = $&;
    my $kind = defined $1 || defined $2 ? 'comment' : defined $4 ? 'raw' : defined $5 ? 'string' : defined $6 ? 'code' : 'char';
    $each->($kind, $m, defined $4 ? $4 : $5, $line);
    $line += ($m =~ tr/\n//);
  }
}

# Screens hold no SQL: what a screen reads it names from its area's rules, what it writes is a rule's
# operation. The database API is looked for in the code, statements in the literals: every literal of
# one statement (between ; { and }) is read as one text, joined as the compiler joins side by side
# pieces and with a blank as + joins them, escapes (\n, \t) read as blanks; comments are dropped.
# Prints file:line: and what it found for each database call or statement.
sub sql_check {
  my $bad = 0;
  my $api = qr/\b(?:QSql(?:Query|QueryModel|TableModel|RelationalTableModel)\b|db::(?:exec|scalar|rowMaps?|execScript|rows|dialect::\w+)\s*\()/;
  my @shapes = (
    qr/\bselect\b.*?\bfrom\b/is, qr/\binsert\s+into\b/is, qr/\bupdate\s+[\w.]+\s+set\b/is, qr/\bdelete\s+from\b/is,
    qr/\bwith\s+(?:recursive\s+)?\w+\s+as\s*\(/is, qr/\b(?:create|drop|alter)\s+(?:table|index|view)\b/is,
  );
  my $starts = qr/^[\s(]*(?:select\s+\S|insert\s+into\b|update\s+[\w.]+\s+set\b|delete\s+from\b)/is;
  for my $file (@_) {
    my $src = slurp($file) // next;
    # Comments dropped, literals kept with their line, the code between them.
    my @lits;
    my $out = '';   # code: text with literals as \x01 and comments as a blank
    each_token($src, sub {
      my ($kind, $m, $t, $line) = @_;
      if ($kind eq 'comment') { $out .= ' '; }
      elsif (defined $t) {
        $t =~ s/\\[ntrvf]/ /g if $kind eq 'string';
        push @lits, [$t, $line]; $out .= "\x01";
      } else { $out .= $m; }
    });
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
  return $bad;
}
if (sql_check(@screens)) {
  print "a screen holds SQL: move the statement into its area's rules (a named read, or a rule's operation)\n";
  $status = 1;
}

# A screen's focus move left for later goes through rz::ui::afterCurrentEvent (or rz::ui::focusLater),
# which holds the keys typed meanwhile and hands them out in the order typed; a zero-delay timer
# (QTimer::singleShot(0, ...)) whose call moves the focus lets them go astray.
sub focus_check {
  my $bad = 0;
  for my $file (@_) {
    my $src = slurp($file) // next;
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
  return $bad;
}
if (focus_check(@screens)) {
  print "a focus move left for later goes through rz::ui::afterCurrentEvent or rz::ui::focusLater (keys typed meanwhile wait for it)\n";
  $status = 1;
}

# Form names are written once, in shell/rules/form_codes.h (rz::forms), and every other source names
# them through its constants: no literal or name in the code elsewhere is one of the names that header
# defines, or has the shape of one (T, letters, F and a number: "TGTSF099"), translation contexts
# included (a literal one, or a class or Q_DECLARE_TR_FUNCTIONS name). Comments are not read; tests and
# benchmarks may write the names they check.
my $FORMS_HEADER = 'shell/rules/form_codes.h';
sub form_check {
  my ($codes, @in) = @_;
  my %code = map { $_ => 1 } @$codes;
  my $shape = qr/^T[A-Z]{2,6}F[0-9]{3,4}[A-Z]*$/;
  my $bad = 0;
  for my $file (@in) {
    my $src = slurp($file) // next;
    my $bare = '';   # the source without its comments and literals, line for line
    each_token($src, sub {
      my ($kind, $m, $t, $line) = @_;
      if (defined $t && ($code{$t} || $t =~ $shape)) { print "$file:$line: \"$t\"\n"; $bad = 1; }
      $bare .= $kind eq 'code' ? $m : (' ' . ("\n" x ($m =~ tr/\n//)));
    });
    # A form name as a name in the code: a class, or the context of Q_DECLARE_TR_FUNCTIONS.
    my $n = 0;
    for my $text (split /\n/, $bare, -1) {
      ++$n;
      for my $id ($text =~ /\b([A-Za-z_][A-Za-z0-9_]*)\b/g) {
        if ($code{$id} || $id =~ $shape) { print "$file:$n: $id\n"; $bad = 1; }
      }
    }
  }
  return $bad;
}
my @form_codes = map { /^inline constexpr const char \*[A-Za-z0-9_]+ = "([^"]+)";/ ? ($1) : () }
                 (-f $FORMS_HEADER ? lines_of($FORMS_HEADER) : ());
if (form_check(\@form_codes, grep { $_ ne $FORMS_HEADER } @files)) {
  print "a form name is written once, in $FORMS_HEADER: name it through its constant (rz::forms::...)\n";
  $status = 1;
}
print "layout ok\n" if $status == 0;
exit $status;
