/*
 * Reads, saves and counts up the single treasury parameter row; the series number moves by one
 * relative UPDATE, so two transactions cannot be handed the same value.
 */
#include "params.h"

#include "platform/core/db.h"

#include <QSqlQuery>

namespace rz::treasury {

TreasuryParams TreasuryParameters::read(const QSqlDatabase &db)
{
    TreasuryParams p;
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT NDIAS, TIPOMOV, OPERACAO, OPERTESOUR, CATIVONRO FROM TESPARGER WHERE CODIGO = 1"));
    // Without row 1 the struct keeps its defaults and found stays false, which lets a caller tell
    // a missing row from an empty one.
    if (q.next()) {
        p.found = true;
        p.ndias = q.value(0).toInt();
        p.tipomov = q.value(1).toString().trimmed().toUpper();
        p.operacao = q.value(2).toString().trimmed();
        p.opertesour = q.value(3).toString().trimmed().toUpper();
        if (p.opertesour.isEmpty())
            p.opertesour = QStringLiteral("N");
        p.cativonro = q.value(4).toInt();
    }
    while (q.next()) {
    }
    return p;
}

void TreasuryParameters::save(const QSqlDatabase &db, int ndias, const QString &tipomov)
{
    db::Transaction tx(db);
    // The conflict branch sets just these two columns, so the operation text and the series number
    // survive a save; a type given as " dep1 " is stored as DEP.
    db::exec(db,
             QStringLiteral("INSERT INTO TESPARGER (CODIGO, NDIAS, TIPOMOV) VALUES (1, :WNDIAS, :WTIPOMOV) "
                            "ON CONFLICT (CODIGO) DO UPDATE SET NDIAS = :WNDIAS, TIPOMOV = :WTIPOMOV"),
             {{QStringLiteral(":WNDIAS"), ndias}, {QStringLiteral(":WTIPOMOV"), tipomov.trimmed().toUpper().left(3)}});
    tx.commit();
}

int TreasuryParameters::takeSeriesNumber(const QSqlDatabase &db)
{
    QSqlQuery q = db::exec(db, QStringLiteral("UPDATE TESPARGER SET CATIVONRO = COALESCE(CATIVONRO, 0) + 1 WHERE CODIGO = 1 "
                                              "RETURNING CATIVONRO"));
    int n = 0;
    if (q.next())
        n = q.value(0).toInt();
    while (q.next()) {
    }
    return n;
}

} // namespace rz::treasury
