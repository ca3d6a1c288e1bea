/*
 * Walks the catalogue's scaled columns for each database, gathers the ones that exist table by
 * table, and reads each table with a single SELECT. Values that schema::offScale rejects become
 * text lines in one list, club first and general after it, which the report joins for a message.
 */
#include "amounts_off_scale.h"

#include <QSqlQuery>

#include "platform/core/db.h"
#include "shell/rules/schema/amount_scales.h"

namespace rz::test {

namespace {

void scan(const QSqlDatabase &db, schema::Db which, QStringList &out)
{
    QString table;
    QStringList columns;
    QList<int> scales;
    // Queries the table gathered so far and empties both lists, which run in parallel: scales[i]
    // belongs to columns[i].
    const auto flush = [&]() {
        if (columns.isEmpty())
            return;
        const schema::Table *t = schema::findTable(table.toLatin1().constData());
        QStringList key;
        for (const char *k : t->primaryKey)
            key << QString::fromLatin1(k);
        QSqlQuery q = db::exec(db, QStringLiteral("SELECT %1 FROM %2").arg((key + columns).join(QStringLiteral(", ")), table));
        while (q.next()) {
            for (int i = 0; i < columns.size(); ++i) {
                // The key columns are selected first, so with a two-column key the second amount
                // is at index 3.
                const QVariant v = q.value(int(key.size()) + i);
                if (v.isNull() || !schema::offScale(v.toDouble(), scales[i]))
                    continue;
                QStringList where;
                for (int k = 0; k < key.size(); ++k)
                    where << QStringLiteral("%1=%2").arg(key[k], q.value(k).toString());
                out << QStringLiteral("%1.%2 [%3]: %4").arg(table, columns[i], where.join(QStringLiteral(", ")))
                           .arg(v.toDouble(), 0, 'g', 15);
            }
        }
        columns.clear();
        scales.clear();
    };
    QStringList present;
    for (const schema::ScaledColumn &c : schema::scaledColumns(which)) {
        const QString name = QString::fromLatin1(c.table);
        if (name != table) {
            // Must run before table changes, as the query uses the old name.
            flush();
            table = name;
            present = db::dialect::tableExists(db, table) ? db::dialect::columnNames(db, table) : QStringList();
        }
        // A column this database lacks is left out, or the SELECT would fail; a missing table
        // leaves none.
        if (present.contains(QString::fromLatin1(c.column).toUpper())) {
            columns << QString::fromLatin1(c.column);
            scales << c.scale;
        }
    }
    // No change of name follows the last table, so it is flushed here.
    flush();
}

} // namespace

QStringList amountsOffScale()
{
    QStringList out;
    scan(db::club(), schema::Db::Club, out);
    scan(db::general(), schema::Db::General, out);
    return out;
}

QByteArray offScaleReport(const QStringList &lines)
{
    return QStringLiteral("amounts off their column's scale:\n%1").arg(lines.join(QLatin1Char('\n'))).toUtf8();
}

} // namespace rz::test
