/*
 * Compares the tables a backup should hold with those it does hold. The expected set comes from
 * replaying the schema ladder up to a version; the found set comes from an open SQLite copy or
 * from the text pg_restore prints. Both sides are upper-cased, so plain string comparison decides.
 * The version is read apart, from a SQLite row or a COPY block, and handed as text to
 * tablesProblem, whose empty answer means the sets agree.
 */
#include "backup_contents.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>
#include <QVariant>

#include "platform/core/db.h"
#include "shell/rules/schema/ladder.h"
#include "shell/rules/schema/steps.h"

namespace rz::tenbrisk {

namespace {

// One field of a row of a COPY block in text form: \N is null; a backslash starts an escape.
QVariant copyField(const QString &field)
{
    // The raw field is tested before any unescaping: a stored text of backslash and N is written
    // with its backslash doubled, so it is not taken for null and comes out below as ordinary
    // text.
    if (field == QLatin1String("\\N"))
        return QVariant(QMetaType(QMetaType::QString));
    QString out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        const QChar c = field.at(i);
        // A backslash that ends the field has nothing after it to escape and is kept; this test
        // also keeps the read of the next character inside the field.
        if (c != QLatin1Char('\\') || i + 1 == field.size()) {
            out += c;
            continue;
        }
        const QChar e = field.at(++i);
        switch (e.unicode()) {
        case 'b': out += QLatin1Char('\b'); break;
        case 'f': out += QLatin1Char('\f'); break;
        case 'n': out += QLatin1Char('\n'); break;
        case 'r': out += QLatin1Char('\r'); break;
        case 't': out += QLatin1Char('\t'); break;
        case 'v': out += QLatin1Char('\v'); break;
        default: out += e; break;   // a backslash, or any other character, stands for itself
        }
    }
    return out;
}

QString upper(const char *name)
{
    return QString::fromLatin1(name).toUpper();
}

// At most a few names, then how many more.
QString someOf(const QStringList &names)
{
    const qsizetype shown = 6;
    const QString some = names.mid(0, shown).join(QStringLiteral(", "));
    if (names.size() <= shown)
        return some;
    // Eight names give the first six followed by "e mais 2".
    return QCoreApplication::translate("Tenbrisk", "%1 e mais %2").arg(some).arg(names.size() - shown);
}

} // namespace

schema::Db catalogueDb(const BackupFile &f)
{
    // Whatever is not the club's alias counts as the general database.
    return db::Connections::canonical(f.alias) == db::Club ? schema::Db::Club : schema::Db::General;
}

QStringList tablesAtVersion(schema::Db which, int version)
{
    // A set, since a table may be created, dropped and created again along the ladder and must
    // count once.
    QSet<QString> tables;
    for (const schema::Table *t : schema::firstReleaseTables())
        if (t->db == which)
            tables.insert(upper(t->name));
    if (which == schema::Db::General)
        tables.insert(QStringLiteral("ACTUAL_VERSAO"));
    for (const schema::Step &step : schema::ladderSteps()) {
        // Stopping here relies on the steps standing in ascending order of their target version. A
        // step that leads exactly to `version` is still applied.
        if (step.to > version)
            break;
        for (const schema::Script &sc : step.scripts) {
            if (sc.db != which)
                continue;
            // Operations are replayed in their own order: a drop followed by a create leaves the
            // table in, the reverse leaves it out.
            for (const schema::Op &op : sc.ops) {
                if (op.kind == schema::OpKind::Create)
                    tables.insert(upper(op.table));
                else if (op.kind == schema::OpKind::DropTable)
                    tables.remove(upper(op.table));
            }
        }
    }
    // A set has no fixed order; sorting makes the names in the user's message come out the same
    // each time.
    QStringList out(tables.cbegin(), tables.cend());
    out.sort();
    return out;
}

QStringList heldAsideAtVersion(schema::Db which, int version)
{
    // A table dropped by one step and made again by a later one keeps its rows meanwhile in a
    // table of its name and "_RZANT" (the ladder's holding table), there only when it had rows.
    QSet<QString> dropped, out;
    // The walk goes on past `version`, because only a later create shows that a dropped table was
    // to come back. For a table dropped by step 5 and made again by step 9, version 7 gives its
    // holding name; version 4 does not count the drop, and version 9 has already taken the table
    // out of `dropped`.
    for (const schema::Step &step : schema::ladderSteps())
        for (const schema::Script &sc : step.scripts) {
            if (sc.db != which)
                continue;
            for (const schema::Op &op : sc.ops) {
                if (op.kind == schema::OpKind::DropTable && step.to <= version)
                    dropped.insert(upper(op.table));
                else if (op.kind == schema::OpKind::Create && step.to <= version)
                    dropped.remove(upper(op.table));
                else if (op.kind == schema::OpKind::Create && dropped.contains(upper(op.table)))
                    out.insert(upper(op.table) + QStringLiteral("_RZANT"));
            }
        }
    return QStringList(out.cbegin(), out.cend());
}

QStringList sqliteTables(const QSqlDatabase &d)
{
    QStringList out;
    // An underscore is a wildcard in LIKE, so it is escaped: only names that begin with "sqlite"
    // and a real underscore are left out.
    QSqlQuery q = db::exec(d, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'"));
    while (q.next())
        out << q.value(0).toString().toUpper();
    out.sort();
    return out;
}

QStringList archiveTables(const QString &contents)
{
    // "215; 1259 16390 TABLE public clb_socios owner": a table's own entry (not its data's).
    static const QRegularExpression entry(QStringLiteral("^\\s*\\d+;\\s+\\d+\\s+\\d+\\s+TABLE\\s+(?!DATA\\s)\\S+\\s+(\\S+)"));
    // Comment lines of the listing start with a semicolon and do not match, as an entry starts
    // with its number. Without the check for DATA, "TABLE DATA public clb_socios" would be read as
    // a table named PUBLIC in a schema named DATA.
    QStringList out;
    for (const QString &line : contents.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch m = entry.match(line);
        if (m.hasMatch())
            out << m.captured(1).remove(QLatin1Char('"')).toUpper();
    }
    out.sort();
    return out;
}

QString sqliteVersionRow(const QSqlDatabase &d)
{
    // A table that is not there raises DbError; it becomes the same empty answer as an unknown
    // version, so callers have one case to handle.
    try {
        return db::scalar(d, QStringLiteral("SELECT VERSAO FROM ACTUAL_VERSAO WHERE PROGRAMA = 'RUDEZO'")).toString().trimmed();
    } catch (const db::DbError &) {
        return {};
    }
}

QString archiveVersionRow(const QString &script)
{
    const std::optional<CopyBlock> block = copyBlock(script, QStringLiteral("actual_versao"));
    if (!block)
        return {};
    // copyBlock gives column names in upper case, whatever the script's own case, so they are
    // looked up that way.
    const qsizetype program = block->columns.indexOf(QStringLiteral("PROGRAMA"));
    const qsizetype version = block->columns.indexOf(QStringLiteral("VERSAO"));
    if (program < 0 || version < 0)
        return {};
    // The indexes hold for each row: copyBlock refuses a block in which a row has another number
    // of fields than the header.
    for (const QVariantList &row : block->rows)
        if (row.at(program).toString().trimmed() == QLatin1String("RUDEZO"))
            return row.at(version).toString().trimmed();
    return {};
}

QString tablesProblem(const QStringList &found, const BackupFile &f, const QString &version)
{
    const QStringList expected = tablesAtVersion(catalogueDb(f), schema::versionNumber(version));
    QStringList missing, extra;
    for (const QString &t : expected)
        if (!found.contains(t))
            missing << t;
    // Held-aside tables are accepted when found but not asked for, so they take part in the search
    // for extra tables and not in the one for missing ones.
    const QStringList held = heldAsideAtVersion(catalogueDb(f), schema::versionNumber(version));
    for (const QString &t : found)
        if (!expected.contains(t) && !held.contains(t))
            extra << t;
    if (missing.isEmpty() && extra.isEmpty())
        return {};
    // The three values go in by one call, so a "%2" inside the path is not taken for a place to
    // fill.
    QStringList out{QCoreApplication::translate("Tenbrisk", "O ficheiro %1 não é uma cópia de segurança completa da base de dados %2 da versão %3.")
                        .arg(QDir::toNativeSeparators(f.path), f.name, version)};
    if (!missing.isEmpty())
        out << QCoreApplication::translate("Tenbrisk", "Faltam as tabelas %1.").arg(someOf(missing));
    if (!extra.isEmpty())
        out << QCoreApplication::translate("Tenbrisk", "Tem tabelas que esta versão não tem: %1.").arg(someOf(extra));
    out << QCoreApplication::translate("Tenbrisk", "O restauro não foi feito.");
    return out.join(QLatin1Char(' '));
}

std::optional<CopyBlock> copyBlock(const QString &script, const QString &table)
{
    // For actual_versao this matches "COPY public.actual_versao (programa, versao) FROM stdin;"
    // and captures the column list; the schema and the quotes are optional.
    const QRegularExpression header(QStringLiteral("^COPY (?:\\S+\\.)?\"?%1\"? \\(([^)]*)\\) FROM stdin;$").arg(table),
                                    QRegularExpression::CaseInsensitiveOption);
    const QStringList lines = script.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QRegularExpressionMatch m = header.match(lines.at(i));
        if (!m.hasMatch())
            continue;
        CopyBlock block;
        for (const QString &c : m.captured(1).split(QLatin1Char(',')))
            block.columns << c.trimmed().remove(QLatin1Char('"')).toUpper();
        // Starts on the line after the header and stops at the line holding only a backslash and a
        // dot. Cutting at raw newlines and tabs is sound because COPY writes those inside a value
        // as escapes, which copyField turns back afterwards.
        for (++i; i < lines.size() && lines.at(i) != QLatin1String("\\."); ++i) {
            const QStringList fields = lines.at(i).split(QLatin1Char('\t'));
            if (fields.size() != block.columns.size())
                return std::nullopt;
            QVariantList row;
            for (const QString &f : fields)
                row << copyField(f);
            block.rows.push_back(row);
        }
        // Running out of lines before the end mark means the data was cut short, and nothing is
        // returned. A table without rows still gives a block, with its columns and no rows.
        return i < lines.size() ? std::optional<CopyBlock>(block) : std::nullopt;
    }
    return std::nullopt;
}


} // namespace rz::tenbrisk
