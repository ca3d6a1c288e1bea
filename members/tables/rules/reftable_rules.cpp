/*
 * Holds the checks and database steps behind the small code tables: reading a typed code,
 * proposing the next one, counting duplicates, finding what still uses a code, and creating or
 * deleting bank accounts. Table and column names pass through name() before they are put into SQL
 * text, or are written out in the statement; values are bound. usedBy() walks a fixed list of
 * references and returns a message, which deleteBank() turns into an exception before it deletes
 * anything. Functions that take a connection can run inside the caller's transaction, while the
 * others use the club connection.
 */
#include "reftable_rules.h"

#include "platform/core/db.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <stdexcept>

namespace rz::members::reftables {

namespace {
// Names that go into SQL must be plain upper-case identifiers written in code.
const QString &name(const QString &n)
{
    // Static, so the pattern is compiled once. "CLB_PAISES" passes; a lower-case name or one with
    // a blank or quote throws before any SQL is built. The argument itself is returned, so the
    // reference lives only as long as the caller's string.
    static const QRegularExpression ok(QStringLiteral("^[A-Z][A-Z0-9_]*$"));
    if (!ok.match(n).hasMatch())
        throw std::invalid_argument("not a table or column name");
    return n;
}
} // namespace

// The tests run from empty to number to range, and *code is written only on Ok, so the caller's
// variable keeps its old value otherwise. `code` may be null when only the status matters.
CodeStatus parseCode(const QString &text, int min, int max, int *code)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return CodeStatus::Empty;
    bool ok = false;
    // Parsed as 64 bits so that "3000000000" is reported as OutOfRange and not as NotNumber. The
    // later cast to int loses nothing, because v then lies between two ints.
    const qlonglong v = t.toLongLong(&ok);
    if (!ok)
        return CodeStatus::NotNumber;
    if (v < min || v > max)
        return CodeStatus::OutOfRange;
    if (code)
        *code = int(v);
    return CodeStatus::Ok;
}

// Gaps are not filled: codes 1, 2 and 7 give 8. The result is only a proposal: nothing reserves
// it, so two callers can get the same number, and with 99 taken in a range up to 99 it is 100,
// which parseCode() would refuse for that range.
int nextCode(const QString &table, const QString &keyColumn, int first, std::optional<int> min, std::optional<int> max)
{
    QString sql = QStringLiteral("SELECT MAX(%1) FROM %2").arg(name(keyColumn), name(table));
    db::Params p;
    // The window applies only when both bounds are given; a single bound is ignored. keyColumn
    // goes in unchecked here because name() has already accepted it above.
    if (min && max) {
        sql += QStringLiteral(" WHERE %1 >= :WMIN AND %1 <= :WMAX").arg(keyColumn);
        p = {{QStringLiteral(":WMIN"), *min}, {QStringLiteral(":WMAX"), *max}};
    }
    const QVariant v = db::scalar(db::club(), sql, p);
    // MAX over no rows is null rather than 0, and that is what selects `first`.
    return v.isNull() || !v.isValid() ? first : v.toInt() + 1;
}

bool keyExists(const QString &table, const QString &keyColumn, const QVariant &key)
{
    return db::scalar(db::club(), QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = :WCODIGO").arg(name(table), name(keyColumn)),
                      {{QStringLiteral(":WCODIGO"), key}})
               .toInt()
        > 0;
}

// Lets a form test uniqueness while editing: if row 5 is the only one with the value, excluding
// key 5 gives 0, while an invalid or null key gives 1.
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

// A district row holds only its area's code, so the country is reached through the join on
// CLB_ZONGEO. The same sigla in another country is not counted, and neither is the district
// `excludeCode` itself.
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

// Keeps two cases apart: no row for the year gives nothing, while a row with a null or blank
// BANCOS gives an empty text. The flag is upper-cased, so callers compare with capitals.
std::optional<QString> integraBancos(const QString &ano)
{
    QSqlQuery q = db::exec(db::club(), QStringLiteral("SELECT BANCOS FROM PARGER WHERE ANO = :WANO"),
                           {{QStringLiteral(":WANO"), ano}});
    if (!q.next())
        return std::nullopt;
    return q.value(0).toString().trimmed().toUpper();
}

namespace {
// One place where a code is kept. referencedColumns() reads the list to tell which columns matter,
// and usedBy() runs the counts.
struct Use {
    const char *table;     // the code table
    const char *column;    // its column whose value is kept elsewhere
    // Any placeholder besides :WVALOR must be :W plus a key of the row map in the same case, and
    // must be followed by a blank or end the text; otherwise usedBy() does not bind it.
    const char *count;     // counts the rows keeping :WVALOR (other values of the row as :W<COLUMN>)
    const char *what;      // what keeps it, for the message
};

// Order matters, since usedBy() reports the first entry with rows and stops. A district's sigla is
// kept together with its area, so that count also needs :WCODIGOAREA. A TESTIPOMOV row may name
// itself in REFLEX, and `CODIGO <> :WVALOR` keeps that from counting as use. QT_TRANSLATE_NOOP
// only marks the text for translation; its context must match the one usedBy() passes to
// translate().
const Use uses[] = {
    {"CLB_CATEGORIAS", "SIGLA", "SELECT COUNT(*) FROM CLB_SOCIOS WHERE CATEGORIA = :WVALOR", QT_TRANSLATE_NOOP("rz::members::reftables", "Sócios")},
    {"CLB_CATEGORIAS", "SIGLA", "SELECT COUNT(*) FROM CLB_PARAMTABLES WHERE FILHOS_CATEGORIA = :WVALOR",
     QT_TRANSLATE_NOOP("rz::members::reftables", "Parâmetros dos sócios")},
    {"CLB_MODOSADMISSAO", "SIGLA", "SELECT COUNT(*) FROM CLB_SOCIOS WHERE MODOADMISSAO = :WVALOR",
     QT_TRANSLATE_NOOP("rz::members::reftables", "Sócios")},
    {"CLB_SITUACAO", "SIGLA", "SELECT COUNT(*) FROM CLB_SOCIOS_SIT WHERE SITUACAO = :WVALOR",
     QT_TRANSLATE_NOOP("rz::members::reftables", "Situações dos sócios")},
    {"CLB_ORGAOSSOCIAIS", "SIGLA", "SELECT COUNT(*) FROM CLB_SOCIOS_OS WHERE ORGAOSSOCIAIS = :WVALOR",
     QT_TRANSLATE_NOOP("rz::members::reftables", "Órgãos sociais dos sócios")},
    {"CLB_PAISES", "SIGLA_NIF", "SELECT COUNT(*) FROM CLB_ZONGEO WHERE SIGLA = :WVALOR",
     QT_TRANSLATE_NOOP("rz::members::reftables", "Áreas geográficas")},
    {"CLB_PAISES", "SIGLA_NIF", "SELECT COUNT(*) FROM CLB_SOCIOS WHERE SIGLAPAIS = :WVALOR",
     QT_TRANSLATE_NOOP("rz::members::reftables", "Sócios")},
    {"CLB_PAISES", "CODIGO", "SELECT COUNT(*) FROM CLB_ZONGEO WHERE CODPAIS = :WVALOR",
     QT_TRANSLATE_NOOP("rz::members::reftables", "Áreas geográficas")},
    {"CLB_PAISES", "CODIGO", "SELECT COUNT(*) FROM CLB_CODPOSTAL WHERE CODPAIS = :WVALOR",
     QT_TRANSLATE_NOOP("rz::members::reftables", "Códigos postais")},
    {"CLB_PAISES", "CODIGO", "SELECT COUNT(*) FROM BANCOS WHERE PAIS = :WVALOR", QT_TRANSLATE_NOOP("rz::members::reftables", "Bancos")},
    {"CLB_ZONGEO", "CODIGO", "SELECT COUNT(*) FROM CLB_DIST_PROV_EST WHERE CODIGOAREA = :WVALOR",
     QT_TRANSLATE_NOOP("rz::members::reftables", "Distritos")},
    {"CLB_ZONGEO", "CODIGO", "SELECT COUNT(*) FROM CLB_CODPOSTAL WHERE CODIGOAREA = :WVALOR",
     QT_TRANSLATE_NOOP("rz::members::reftables", "Códigos postais")},
    {"CLB_ZONGEO", "CODIGO", "SELECT COUNT(*) FROM CLB_SOCIOS WHERE CODIGOAREA = :WVALOR", QT_TRANSLATE_NOOP("rz::members::reftables", "Sócios")},
    {"CLB_DIST_PROV_EST", "SIGLA", "SELECT COUNT(*) FROM CLB_CODPOSTAL WHERE DIST_PROV_ESTADO = :WVALOR AND CODIGOAREA = :WCODIGOAREA",
     QT_TRANSLATE_NOOP("rz::members::reftables", "Códigos postais")},
    {"CLB_CODPOSTAL", "CODPOSTAL", "SELECT COUNT(*) FROM CLB_SOCIOS WHERE CODPOSTAL = :WVALOR", QT_TRANSLATE_NOOP("rz::members::reftables", "Sócios")},
    {"CLB_CODPOSTAL", "CODPOSTAL", "SELECT COUNT(*) FROM BANCOS WHERE CODPOSTAL = :WVALOR", QT_TRANSLATE_NOOP("rz::members::reftables", "Bancos")},
    {"BANCOSTABSALDOS", "CLASSIF", "SELECT COUNT(*) FROM BANCOSSALDOS WHERE CLASSIF = :WVALOR",
     QT_TRANSLATE_NOOP("rz::members::reftables", "Contas dos bancos")},
    {"BANCOSTABSALDOS", "CLASSIF", "SELECT COUNT(*) FROM TESTIPOMOV WHERE CLASSIF = :WVALOR",
     QT_TRANSLATE_NOOP("rz::members::reftables", "Tipos de movimento de tesouraria")},
    {"TESTIPOMOV", "CODIGO", "SELECT COUNT(*) FROM TESMOVIM WHERE TIPOMOV = :WVALOR",
     QT_TRANSLATE_NOOP("rz::members::reftables", "Movimentos de tesouraria")},
    {"TESTIPOMOV", "CODIGO", "SELECT COUNT(*) FROM TESTIPOMOV WHERE REFLEX = :WVALOR AND CODIGO <> :WVALOR",
     QT_TRANSLATE_NOOP("rz::members::reftables", "Tipos de movimento de tesouraria")},
    {"TESTIPOMOV", "CODIGO", "SELECT COUNT(*) FROM LIQDOCPARAM WHERE TIPOMOV = :WVALOR",
     QT_TRANSLATE_NOOP("rz::members::reftables", "Tipos de documento de liquidação")},
    {"TESTIPOMOV", "CODIGO", "SELECT COUNT(*) FROM FLIQDOCPARAM WHERE TIPOMOV = :WVALOR",
     QT_TRANSLATE_NOOP("rz::members::reftables", "Tipos de documento de liquidação")},
    // Settlement document types: receipts of customers and members (LIQDOCPARAM), supplier
    // payments (FLIQDOCPARAM); current-account document types (CCDOCPARAM).
    {"LIQDOCPARAM", "CODIGO", "SELECT COUNT(*) FROM CLICOBDET WHERE TIPDOCLIQ = :WVALOR",
     QT_TRANSLATE_NOOP("rz::members::reftables", "Liquidações de clientes")},
    {"LIQDOCPARAM", "CODIGO", "SELECT COUNT(*) FROM CLICOBREC WHERE TIPDOCLIQ = :WVALOR",
     QT_TRANSLATE_NOOP("rz::members::reftables", "Recibos de clientes")},
    {"LIQDOCPARAM", "CODIGO", "SELECT COUNT(*) FROM CLB_CLICOBDET WHERE TIPDOCLIQ = :WVALOR",
     QT_TRANSLATE_NOOP("rz::members::reftables", "Liquidações de sócios")},
    {"LIQDOCPARAM", "CODIGO", "SELECT COUNT(*) FROM CLB_CLICOBREC WHERE TIPDOCLIQ = :WVALOR",
     QT_TRANSLATE_NOOP("rz::members::reftables", "Recibos de sócios")},
    {"LIQDOCPARAM", "CODIGO", "SELECT COUNT(*) FROM TESDEPOSITOSDET WHERE TIPDOCLIQ = :WVALOR",
     QT_TRANSLATE_NOOP("rz::members::reftables", "Depósitos")},
    {"FLIQDOCPARAM", "CODIGO", "SELECT COUNT(*) FROM FRNCOBDET WHERE TIPDOCLIQ = :WVALOR",
     QT_TRANSLATE_NOOP("rz::members::reftables", "Liquidações de fornecedores")},
    {"FLIQDOCPARAM", "CODIGO", "SELECT COUNT(*) FROM FRNAVISOPAG WHERE TIPDOCLIQ = :WVALOR",
     QT_TRANSLATE_NOOP("rz::members::reftables", "Avisos de pagamento")},
    {"CCDOCPARAM", "CODIGO", "SELECT COUNT(*) FROM CLICOBMAS WHERE TIPDOC = :WVALOR",
     QT_TRANSLATE_NOOP("rz::members::reftables", "Documentos de clientes")},
    {"CCDOCPARAM", "CODIGO", "SELECT COUNT(*) FROM FRNCOBMAS WHERE TIPDOC = :WVALOR",
     QT_TRANSLATE_NOOP("rz::members::reftables", "Documentos de fornecedores")},
    {"BANCOS", "CODIGO", "SELECT COUNT(*) FROM TESMOVIM WHERE BANCO = :WVALOR", QT_TRANSLATE_NOOP("rz::members::reftables", "Movimentos de tesouraria")},
    {"BANCOS", "CODIGO", "SELECT COUNT(*) FROM TESDEPOSITOSMAS WHERE BANCO = :WVALOR",
     QT_TRANSLATE_NOOP("rz::members::reftables", "Depósitos")},
};
} // namespace

// Each column appears once, in list order: CLB_PAISES gives SIGLA_NIF, then CODIGO, although it
// has several entries for both. The comparison is case-sensitive, so names must come in upper
// case.
QStringList referencedColumns(const QString &table)
{
    QStringList out;
    for (const Use &u : uses)
        if (table == QLatin1String(u.table) && !out.contains(QLatin1String(u.column)))
            out << QString::fromLatin1(u.column);
    return out;
}

// Returns an empty text when the value may be changed or deleted, otherwise the message to show.
// `value` should be the stored one, since that is what other tables hold. A table or column
// without an entry in the list also gives an empty text.
QString usedBy(const QSqlDatabase &db, const QString &table, const QString &column, const QVariant &value,
               const QVariantMap &row, bool deleting)
{
    // A blank value is treated as unreferenced, so no count is run for it.
    if (value.isNull() || !value.isValid() || value.toString().trimmed().isEmpty())
        return {};
    for (const Use &u : uses) {
        if (table != QLatin1String(u.table) || column != QLatin1String(u.column))
            continue;
        const QString sql = QString::fromLatin1(u.count);
        db::Params p{{QStringLiteral(":WVALOR"), value}};
        for (auto it = row.constBegin(); it != row.constEnd(); ++it) {
            const QString name = QStringLiteral(":W") + it.key();
            // Binds only what the statement names. For a district with CODIGO 3 and CODIGOAREA 7,
            // ":WCODIGO" is followed by "A" and not by a blank or the end, so it is skipped, while
            // ":WCODIGOAREA" ends the text and is bound to 7. A column called VALOR cannot replace
            // the value being checked.
            if (name != QLatin1String(":WVALOR") && (sql.contains(name + QLatin1Char(' ')) || sql.endsWith(name)))
                p.push_back({name, it.value()});
        }
        const int n = db::scalar(db, sql, p).toInt();
        // No rows here says nothing about the other tables, so the search goes on to the next
        // entry.
        if (n == 0)
            continue;
        const QString what = QCoreApplication::translate("rz::members::reftables", u.what);
        // The count covers only the first place found, not all uses. In the change message the
        // two-argument arg() fills %1 and %2 together, which leaves %3 for the count.
        return deleting ? QCoreApplication::translate("rz::members::reftables",
                                                      "Código em uso em %1 (%2 registos): não pode ser eliminado ... <Enter>")
                              .arg(what)
                              .arg(n)
                        : QCoreApplication::translate("rz::members::reftables",
                                                      "%1 em uso em %2 (%3 registos): não pode ser alterado ... <Enter>")
                              .arg(value.toString().trimmed(), what)
                              .arg(n);
    }
    return {};
}

// Wraps ensureAccountIn() in a transaction of its own. The commit also runs for Existed and
// NoKind, where nothing was written.
AccountResult ensureAccount(int bank, const QString &classif, const QDateTime &now)
{
    QSqlDatabase db = db::club();
    db::Transaction tx(db);
    const AccountResult r = ensureAccountIn(db, bank, classif, now);
    tx.commit();
    return r;
}

// Neither opens nor commits a transaction, so the caller decides what the new account is saved
// together with. The kind is looked up first: an unknown `classif` gives NoKind even if the bank
// already has such an account.
AccountResult ensureAccountIn(const QSqlDatabase &db, int bank, const QString &classif, const QDateTime &now)
{
    QSqlQuery kind = db::exec(db, QStringLiteral("SELECT SALDO_DESCRI FROM BANCOSTABSALDOS WHERE CLASSIF = :WCLASSIF"),
                              {{QStringLiteral(":WCLASSIF"), classif}});
    if (!kind.next())
        return AccountResult::NoKind;
    const QString descri = kind.value(0).toString().trimmed();
    // The description is copied out above, so the result set can be released before further
    // statements run on the same connection.
    kind.finish();
    // An existing account is left as it is, so its balances and description are not reset.
    if (db::scalar(db, QStringLiteral("SELECT COUNT(*) FROM BANCOSSALDOS WHERE CODIGO = :WCODIGO AND CLASSIF = :WCLASSIF"),
                   {{QStringLiteral(":WCODIGO"), bank}, {QStringLiteral(":WCLASSIF"), classif}})
            .toInt()
        > 0)
        return AccountResult::Existed;
    // All three amounts start at zero. DATABE is rebuilt from hour, minute and second, which drops
    // the milliseconds: 10:15:30.250 is stored as 10:15:30.
    db::exec(db,
             QStringLiteral("INSERT INTO BANCOSSALDOS (CODIGO, CLASSIF, SALDO_DESCRI, SALDO_INICIAL, SALDO_ACTUAL, "
                            "SALDO_PLAFOND, DATABE) VALUES (:WCODIGO, :WCLASSIF, :WDESCRI, 0, 0, 0, :WDATABE)"),
             {{QStringLiteral(":WCODIGO"), bank},
              {QStringLiteral(":WCLASSIF"), classif},
              {QStringLiteral(":WDESCRI"), descri},
              {QStringLiteral(":WDATABE"), QDateTime(now.date(), QTime(now.time().hour(), now.time().minute(), now.time().second()))}});
    return AccountResult::Created;
}

// The bank's own accounts do not block the deletion, because the reference list names only
// treasury movements and deposits for BANCOS.
void deleteBank(int bank)
{
    QSqlDatabase db = db::club();
    db::Transaction tx(db);
    // Checked inside the same transaction as the deletes. An empty row map is enough, as the
    // statements for BANCOS use only :WVALOR. The throw carries the message for the user and
    // leaves before the commit.
    const QString used = usedBy(db, QStringLiteral("BANCOS"), QStringLiteral("CODIGO"), bank, {}, true);
    if (!used.isEmpty())
        throw db::DbError(db::DbError::Other, used);
    // Accounts go before the bank they belong to, so no account is left pointing at a deleted
    // bank.
    db::exec(db, QStringLiteral("DELETE FROM BANCOSSALDOS WHERE CODIGO = :WCODIGO"), {{QStringLiteral(":WCODIGO"), bank}});
    db::exec(db, QStringLiteral("DELETE FROM BANCOS WHERE CODIGO = :WCODIGO"), {{QStringLiteral(":WCODIGO"), bank}});
    tx.commit();
}

// True means the delete was carried out, not that an account was found. The refusal of "0" holds
// only here: deleteBank() removes that account along with the rest.
bool deleteAccount(int bank, const QString &classif)
{
    // Compared after trimming, so " 0 " is refused as well.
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
