/*
 * Makes writes to one club table fail by installing triggers that raise an error, and removes them
 * when the object is destroyed. The chosen events are kept so that the destructor can rebuild the
 * trigger names the constructor used.
 */
#include "club_sql.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include "test_db.h"

namespace rz::test {

namespace {
void runAll(const QStringList &sql)
{
    QSqlQuery q(db::club());
    for (const QString &s : sql)
        if (!q.exec(s))
            qFatal("%s", qPrintable(q.lastError().text()));
}
} // namespace

RefusedRows::RefusedRows(const QString &table, int writes) : table_(table)
{
    if (writes & Inserts)
        events_ << QStringLiteral("INSERT");
    if (writes & Deletes)
        events_ << QStringLiteral("DELETE");
    QStringList sql;
    if (wantPostgres()) {
        // PostgreSQL needs a function for the trigger to call, and one trigger can cover both
        // events.
        sql << QStringLiteral("CREATE FUNCTION rz_refuse() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'injected'; END $$ LANGUAGE plpgsql")
            << QStringLiteral("CREATE TRIGGER rz_refuse BEFORE %1 ON %2 FOR EACH ROW EXECUTE FUNCTION rz_refuse()")
                   .arg(events_.join(QStringLiteral(" OR ")), table_);
    } else {
        // An SQLite trigger takes a single event, so Inserts | Deletes creates rz_refuse_insert
        // and rz_refuse_delete.
        for (const QString &e : events_)
            sql << QStringLiteral("CREATE TRIGGER rz_refuse_%1 BEFORE %2 ON %3 BEGIN SELECT RAISE(ABORT, 'injected'); END")
                       .arg(e.toLower(), e, table_);
    }
    runAll(sql);
}

RefusedRows::~RefusedRows()
{
    QStringList sql;
    if (wantPostgres()) {
        // The trigger goes first, because PostgreSQL will not drop a function a trigger still
        // depends on.
        sql << QStringLiteral("DROP TRIGGER rz_refuse ON %1").arg(table_) << QStringLiteral("DROP FUNCTION rz_refuse()");
    } else {
        for (const QString &e : events_)
            sql << QStringLiteral("DROP TRIGGER rz_refuse_%1").arg(e.toLower());
    }
    runAll(sql);
}

} // namespace rz::test
