/*
 * Types a screen's values against the schema catalogue and builds bound INSERT and UPDATE
 * statements from them. For an update, changedColumns compares typed values with the row as read
 * and yields the SET parts, the conditions and their parameters, which updateIfUnchanged joins
 * into one statement whose affected row count tells whether the read values still stood. The class
 * keeps no state: the caller carries the three lists between the two calls, and they belong
 * together because the parameter names link them.
 */
#include "member_row_writer.h"
#include "member_file_parts.h"

#include "member_history.h"
#include "shell/rules/schema/catalog.h"

namespace rz::members {

using namespace fileparts;

namespace {
// Tells an absent column from one present with a null value, which columnValue cannot, as it
// returns an invalid value for the absent one.
bool hasKey(const QVariantMap &m, const QString &k)
{
    for (auto i = m.constBegin(); i != m.constEnd(); ++i)
        if (i.key().compare(k, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Text of a value for deciding whether a column changed.
QString compareText(const QVariant &v, bool date)
{
    if (date)
        return MemberHistory::dateText(v);
    // Null and blank both end as empty text, so going from NULL to "" is not a change and writes
    // nothing.
    if (isEmptyValue(v))
        return {};
    return v.toString().trimmed();
}

// Null for an unknown table or column: typed then passes the value through untyped, and
// changedColumns compares it as plain text.
const schema::Column *findColumn(const QString &table, const QString &column)
{
    const schema::Table *t = schema::findTable(table.toLatin1().constData());
    if (!t)
        return nullptr;
    for (const schema::Column &c : t->columns)
        if (column.compare(QLatin1String(c.name), Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

// "col = :Ox" or "col IS NULL" matching the value as it was read.
QString matchOld(const QString &col, const QVariant &old, const QString &param, db::Params &p)
{
    // In SQL "col = NULL" is never true, so an old null needs IS NULL, and no parameter is added
    // because the text names none.
    if (!old.isValid() || old.isNull())
        return col + QStringLiteral(" IS NULL");
    p.push_back({param, old});
    return col + QStringLiteral(" = ") + param;
}
} // namespace

// A bad value gives a null of the column's type, the same result as an empty value, so only *error
// tells the two apart; `error` may be null.
QVariant MemberRowWriter::typed(const QString &table, const QString &column, const QVariant &value, QString *error)
{
    const schema::Column *c = findColumn(table, column);
    if (!c)
        return value;
    const auto bad = [&] {
        if (error)
            *error = tr("FOI INSERIDO UM DADO INVÁLIDO NESTE CAMPO  ....");
    };
    if (isEmptyValue(value)) {
        switch (c->type) {
        case schema::ColType::SmallInt:
        case schema::ColType::Int: return QVariant(QMetaType(QMetaType::Int));
        case schema::ColType::DateTime: return QVariant(QMetaType(QMetaType::QDate));
        case schema::ColType::Float:
        case schema::ColType::Numeric: return QVariant(QMetaType(QMetaType::Double));
        default: return QVariant(QMetaType(QMetaType::QString));
        }
    }
    switch (c->type) {
    case schema::ColType::SmallInt:
    case schema::ColType::Int: {
        bool ok = false;
        // Parsed in 64 bits and then held to the column's range: "40000" parses but is refused for
        // a SmallInt (above 32767), and "12.5" fails to parse.
        const qlonglong n = value.toString().trimmed().toLongLong(&ok);
        const qlonglong limit = c->type == schema::ColType::SmallInt ? 32767 : 2147483647;
        if (!ok || n > limit || n < -limit) {
            bad();
            return QVariant(QMetaType(QMetaType::Int));
        }
        return int(n);
    }
    case schema::ColType::DateTime: {
        const QDate d = asDate(value);
        if (!d.isValid() || d.year() < 1900 || d.year() > 2999) {
            bad();
            return QVariant(QMetaType(QMetaType::QDate));
        }
        return d;
    }
    // Trimmed before the cut, so leading blanks do not use up the length: "  ABCDEF" in a column
    // of 4 gives "ABCD".
    case schema::ColType::Varchar: return value.toString().trimmed().left(c->length);
    default: return value;
    }
}

bool MemberRowWriter::typedValues(const QString &table, const QStringList &columns, const QVariantMap &values,
                                  QVariantMap *out, QString *error)
{
    // Stops at the first bad value, with the columns typed before it already in *out, so *out is
    // to be used only on true.
    for (const QString &c : columns) {
        if (!hasKey(values, c))
            continue;
        QString e;
        const QVariant v = typed(table, c, columnValue(values, c), &e);
        if (!e.isEmpty()) {
            *error = e;
            return false;
        }
        out->insert(c, v);
    }
    return true;
}

QVariant MemberRowWriter::columnValue(const QVariantMap &row, const QString &column)
{
    auto it = row.constFind(column);
    if (it != row.constEnd())
        return it.value();
    for (auto i = row.constBegin(); i != row.constEnd(); ++i)
        if (i.key().compare(column, Qt::CaseInsensitive) == 0)
            return i.value();
    return {};
}

void MemberRowWriter::insert(const QSqlDatabase &db, const QString &table, QStringList cols, db::Params p,
                             const QVariantMap &v)
{
    // The loop adds both name and parameter for the entries of `v`; for names already in `cols`
    // the caller must have put ":NAME" in `p`.
    for (auto i = v.constBegin(); i != v.constEnd(); ++i) {
        cols << i.key();
        p.push_back({QLatin1Char(':') + i.key(), i.value()});
    }
    QStringList params;
    for (const QString &c : cols)
        params << QLatin1Char(':') + c;
    db::exec(db, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                     .arg(table, cols.join(QStringLiteral(", ")), params.join(QStringLiteral(", "))),
             p);
}

void MemberRowWriter::changedColumns(const QString &table, const QVariantMap &before, const QVariantMap &v,
                                     QStringList &sets, QStringList &conds, db::Params &p)
{
    // Numbering restarts at 0 on each call, so the lists of two calls cannot share one statement.
    int n = 0;
    for (auto i = v.constBegin(); i != v.constEnd(); ++i) {
        const schema::Column *c = findColumn(table, i.key());
        const bool date = c && c->type == schema::ColType::DateTime;
        const QVariant old = columnValue(before, i.key());
        if (compareText(old, date) == compareText(i.value(), date))
            continue;
        const QString np = QStringLiteral(":N%1").arg(n), op = QStringLiteral(":O%1").arg(n);
        ++n;
        sets << i.key() + QStringLiteral(" = ") + np;
        p.push_back({np, i.value()});
        // For the first change, from null to 5, `sets` gets "COL = :N0" and `conds` "COL IS NULL",
        // without an :O0; from 3 to 5 the condition is "COL = :O0".
        if (!c || c->type != schema::ColType::Text)
            conds << matchOld(i.key(), old, op, p);
    }
}

bool MemberRowWriter::updateIfUnchanged(const QSqlDatabase &db, const QString &table, const QString &where,
                                        const QStringList &sets, const QStringList &conds, const db::Params &p)
{
    QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(table, sets.join(QStringLiteral(", ")), where);
    for (const QString &c : conds)
        sql += QStringLiteral(" AND ") + c;
    // `where` must find the row by its key and `p` must hold its parameters too; 0 rows means that
    // the row is gone or a condition no longer holds.
    return db::exec(db, sql, p).numRowsAffected() == 1;
}

QString MemberRowWriter::staleMessage()
{
    return QCoreApplication::translate("rz::Dataset", "O registo foi alterado ou eliminado noutro posto de trabalho.");
}

} // namespace rz::members
