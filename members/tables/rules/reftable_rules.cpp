#include "reftable_rules.h"

#include "platform/core/db.h"

#include <QRegularExpression>
#include <stdexcept>

namespace rz::members::reftables {

namespace {
// Names that go into SQL must be plain upper-case identifiers written in code.
const QString &name(const QString &n)
{
    static const QRegularExpression ok(QStringLiteral("^[A-Z][A-Z0-9_]*$"));
    if (!ok.match(n).hasMatch())
        throw std::invalid_argument("not a table or column name");
    return n;
}
} // namespace

CodeStatus parseCode(const QString &text, int min, int max, int *code)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return CodeStatus::Empty;
    bool ok = false;
    const qlonglong v = t.toLongLong(&ok);
    if (!ok)
        return CodeStatus::NotNumber;
    if (v < min || v > max)
        return CodeStatus::OutOfRange;
    if (code)
        *code = int(v);
    return CodeStatus::Ok;
}

int nextCode(const QString &table, const QString &keyColumn, int first, std::optional<int> min, std::optional<int> max)
{
    QString sql = QStringLiteral("SELECT MAX(%1) FROM %2").arg(name(keyColumn), name(table));
    db::Params p;
    if (min && max) {
        sql += QStringLiteral(" WHERE %1 >= :WMIN AND %1 <= :WMAX").arg(keyColumn);
        p = {{QStringLiteral(":WMIN"), *min}, {QStringLiteral(":WMAX"), *max}};
    }
    const QVariant v = db::scalar(db::club(), sql, p);
    return v.isNull() || !v.isValid() ? first : v.toInt() + 1;
}

bool keyExists(const QString &table, const QString &keyColumn, const QVariant &key)
{
    return db::scalar(db::club(), QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = :WCODIGO").arg(name(table), name(keyColumn)),
                      {{QStringLiteral(":WCODIGO"), key}})
               .toInt()
        > 0;
}

int countOthers(const QString &table, const QString &column, const QString &value, const QString &keyColumn,
                const QVariant &excludeKey)
{
    QString sql = QStringLiteral("SELECT COUNT(*) AS CONTADOR FROM %1 WHERE %2 = :WVALOR").arg(name(table), name(column));
    db::Params p{{QStringLiteral(":WVALOR"), value}};
    if (excludeKey.isValid() && !excludeKey.isNull()) {
        sql += QStringLiteral(" AND %1 <> :WCODIGO").arg(name(keyColumn));
        p.push_back({QStringLiteral(":WCODIGO"), excludeKey});
    }
    return db::scalar(db::club(), sql, p).toInt();
}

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
    tx.commit();
    return AccountResult::Created;
}

void deleteBank(int bank)
{
    QSqlDatabase db = db::club();
    db::Transaction tx(db);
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
