#include "members/tables/rules/table_rules.h"

#include "platform/core/db.h"

namespace rz::members::reftables {

int countDistrictSigla(const QString &sigla, const QString &countrySigla, int excludeCode)
{
    return db::scalar(db::club(),
                      QStringLiteral("SELECT COUNT(*) AS CONTADOR FROM CLB_DIST_PROV_EST DIST "
                                     "JOIN CLB_ZONGEO AREA ON AREA.CODIGO = DIST.CODIGOAREA "
                                     "WHERE DIST.SIGLA = :WSIGLA AND AREA.SIGLA = :WSIGLAPAIS AND DIST.CODIGO <> :WCODIGO"),
                      {{QStringLiteral(":WSIGLA"), sigla},
                       {QStringLiteral(":WSIGLAPAIS"), countrySigla},
                       {QStringLiteral(":WCODIGO"), excludeCode}})
        .toInt();
}

QString countryName(const QString &siglaNif)
{
    return db::scalar(db::club(), QStringLiteral("SELECT DESIGNACAO FROM CLB_PAISES WHERE SIGLA_NIF = :WSIGLA"),
                      {{QStringLiteral(":WSIGLA"), siglaNif}})
        .toString()
        .trimmed();
}

std::optional<QString> integraBancos(const QString &ano)
{
    QSqlQuery q = db::exec(db::club(), QStringLiteral("SELECT BANCOS FROM PARGER WHERE ANO = :WANO"),
                           {{QStringLiteral(":WANO"), ano}});
    if (!q.next())
        return std::nullopt;
    return q.value(0).toString().trimmed().toUpper();
}

AccountResult ensureAccount(int bank, const QString &classif, const QDateTime &now)
{
    QSqlDatabase db = db::club();
    db::Transaction tx(db);
    const AccountResult r = ensureAccountIn(db, bank, classif, now);
    tx.commit();
    return r;
}

AccountResult ensureAccountIn(const QSqlDatabase &db, int bank, const QString &classif, const QDateTime &now)
{
    QSqlQuery kind = db::exec(db, QStringLiteral("SELECT SALDO_DESCRI FROM BANCOSTABSALDOS WHERE CLASSIF = :WCLASSIF"),
                              {{QStringLiteral(":WCLASSIF"), classif}});
    if (!kind.next())
        return AccountResult::NoKind;
    const QString descri = kind.value(0).toString().trimmed();
    kind.finish();
    if (db::scalar(db, QStringLiteral("SELECT COUNT(*) FROM BANCOSSALDOS WHERE CODIGO = :WCODIGO AND CLASSIF = :WCLASSIF"),
                   {{QStringLiteral(":WCODIGO"), bank}, {QStringLiteral(":WCLASSIF"), classif}})
            .toInt()
        > 0)
        return AccountResult::Existed;
    db::exec(db,
             QStringLiteral("INSERT INTO BANCOSSALDOS (CODIGO, CLASSIF, SALDO_DESCRI, SALDO_INICIAL, SALDO_ACTUAL, "
                            "SALDO_PLAFOND, DATABE) VALUES (:WCODIGO, :WCLASSIF, :WDESCRI, 0, 0, 0, :WDATABE)"),
             {{QStringLiteral(":WCODIGO"), bank},
              {QStringLiteral(":WCLASSIF"), classif},
              {QStringLiteral(":WDESCRI"), descri},
              {QStringLiteral(":WDATABE"), QDateTime(now.date(), QTime(now.time().hour(), now.time().minute(), now.time().second()))}});
    return AccountResult::Created;
}

void deleteBank(int bank)
{
    QSqlDatabase db = db::club();
    db::Transaction tx(db);
    const QString used = rz::tables::reftables::usedBy(db, QStringLiteral("BANCOS"), QStringLiteral("CODIGO"), bank, {}, true);
    if (!used.isEmpty())
        throw db::DbError(db::DbError::Other, used);
    db::exec(db, QStringLiteral("DELETE FROM BANCOSSALDOS WHERE CODIGO = :WCODIGO"), {{QStringLiteral(":WCODIGO"), bank}});
    db::exec(db, QStringLiteral("DELETE FROM BANCOS WHERE CODIGO = :WCODIGO"), {{QStringLiteral(":WCODIGO"), bank}});
    tx.commit();
}

bool deleteAccount(int bank, const QString &classif)
{
    if (classif.trimmed() == QLatin1String("0") || classif.trimmed().isEmpty())
        return false;
    QSqlDatabase db = db::club();
    db::Transaction tx(db);
    db::exec(db, QStringLiteral("DELETE FROM BANCOSSALDOS WHERE CODIGO = :WCODIGO AND CLASSIF = :WCLASSIF"),
             {{QStringLiteral(":WCODIGO"), bank}, {QStringLiteral(":WCLASSIF"), classif.trimmed()}});
    tx.commit();
    return true;
}

} // namespace rz::members::reftables
