/*
 * Reads and writes the tables behind the banks: banks and their accounts, account kinds, postal
 * codes, movement types and settlement types. Some functions return a Dataset or only its SQL for
 * a screen to open, others run a query at once and return plain values. Saving a bank is the one
 * path through several parts: saveBank hangs a step on the dataset's commit that creates the first
 * account and writes the changed account particulars. Functions that take a database work on the
 * caller's connection, and so within its transaction; the others use the club database.
 */
#include "treasury/banks/rules/bank_tables.h"

#include "common/tables/rules/reference_tables.h"
#include "platform/core/db.h"
#include "platform/core/sql_values.h"

#include <QCoreApplication>
#include <QSqlQuery>

namespace rz::treasury::banktables {

namespace {
// Shared by the read-only and the editable accounts dataset; WCODIGO must hold a bank code before
// the rows mean anything.
const QString AccountsSql = QStringLiteral("SELECT * FROM BANCOSSALDOS WHERE CODIGO = :WCODIGO ORDER BY CODIGO, CLASSIF");

// The account particulars the banks screen edits; the balances belong to the postings.
const QStringList AccountParticulars = {QStringLiteral("GESTORCONTA"), QStringLiteral("CARGO"),   QStringLiteral("TELEMOVEL"),
                                        QStringLiteral("EMAIL"),       QStringLiteral("NIB"),     QStringLiteral("SWIFT"),
                                        QStringLiteral("SALDO_INICIAL")};

// Null equals only null, so an initial balance changed from null to 0 counts as a change and is
// written.
bool sameValue(const QVariant &a, const QVariant &b)
{
    return a.isNull() == b.isNull() && (a.isNull() || a == b);
}

// Writes the particulars changed in row `r` of `accounts`, and only those, where each still
// holds the value read (texts as read, trailing blanks aside). An account changed or deleted
// meanwhile at another workstation is refused (DbError Changed); runs in the caller's
// transaction on `db`.
void writeAccountParticulars(const QSqlDatabase &db, const Dataset &accounts, int r)
{
    // The row is found by the key as it was read, not by the values now in the dataset.
    QStringList sets, where{QStringLiteral("CODIGO = :OLD_CODIGO"), QStringLiteral("CLASSIF = :OLD_CLASSIF")};
    db::Params p{{QStringLiteral(":OLD_CODIGO"), accounts.oldValue(r, QStringLiteral("CODIGO"))},
                 {QStringLiteral(":OLD_CLASSIF"), accounts.oldValue(r, QStringLiteral("CLASSIF"))}};
    for (const QString &f : AccountParticulars) {
        const QVariant now = accounts.value(r, f), old = accounts.oldValue(r, f);
        if (sameValue(now, old))
            continue;
        // Each changed field adds one assignment and one condition on its old value. A new EMAIL
        // gives "EMAIL = :EMAIL" and "RTRIM(EMAIL) IS NOT DISTINCT FROM :OLD_EMAIL". That
        // comparison also matches null with null, which a plain = would not. Fields left alone add
        // no condition, so a change made elsewhere to another field does not block this one.
        sets << QStringLiteral("%1 = :%1").arg(f);
        where << (old.typeId() == QMetaType::QString ? QStringLiteral("RTRIM(%1) IS NOT DISTINCT FROM :OLD_%1")
                                                      : QStringLiteral("%1 IS NOT DISTINCT FROM :OLD_%1"))
                     .arg(f);
        p.push_back({QLatin1Char(':') + f, now});
        p.push_back({QStringLiteral(":OLD_") + f, old});
    }
    // Without a changed particular there is nothing to assign, and the UPDATE would not be valid
    // SQL.
    if (sets.isEmpty())
        return;
    QSqlQuery q = db::exec(db, QStringLiteral("UPDATE BANCOSSALDOS SET %1 WHERE %2").arg(sets.join(QStringLiteral(", ")),
                                                                                       where.join(QStringLiteral(" AND "))),
                           p);
    // No row matched: the account is gone or one of the old values no longer holds. Throwing stops
    // the caller before its commit.
    if (q.numRowsAffected() == 0)
        throw db::DbError(db::DbError::Changed,
                          QCoreApplication::translate("rz::Dataset", "O registo foi alterado ou eliminado noutro posto de trabalho."));
}

Dataset *dataset(QObject *parent, const QString &sql)
{
    auto *ds = new Dataset(db::Club, parent);
    ds->setSql(sql);
    return ds;
}

QString trimmed(const QVariant &v)
{
    return v.toString().trimmed();
}
} // namespace

// ---- banks -------------------------------------------------------------------------------

Dataset *banksDataset(QObject *parent)
{
    // CODIGO is the key by which changed banks are written back to BANCOS.
    Dataset *ds = dataset(parent, QStringLiteral("SELECT * FROM BANCOS ORDER BY CODIGO"));
    ds->setUpdateTable(QStringLiteral("BANCOS"), {QStringLiteral("CODIGO")});
    return ds;
}

// Leaves out the codes from 900 up: 899 is listed, 900 is not. No update table is set, so the
// dataset serves for reading.
Dataset *realBanksDataset(QObject *parent)
{
    return dataset(parent, QStringLiteral("SELECT * FROM BANCOS WHERE CODIGO < 900 ORDER BY CODIGO"));
}

Dataset *accountsDataset(QObject *parent)
{
    return dataset(parent, AccountsSql);
}

// An account is keyed by bank and classification together. The bank parameter starts at 0 until
// the screen sets the one it shows.
Dataset *editableAccountsDataset(QObject *parent)
{
    Dataset *ds = dataset(parent, AccountsSql);
    ds->setUpdateTable(QStringLiteral("BANCOSSALDOS"), {QStringLiteral("CODIGO"), QStringLiteral("CLASSIF")});
    ds->setParam(QStringLiteral("WCODIGO"), 0);
    return ds;
}

// Kinds are matched exactly: B banks, C customers, F suppliers, E entities. Any other text gives a
// null string, which the caller must not run as a query.
QString partyLookupSql(const QString &kind)
{
    if (kind == QLatin1String("B"))
        return QStringLiteral("SELECT CODIGO, NOME FROM BANCOS ORDER BY NOME");
    if (kind == QLatin1String("C"))
        return QStringLiteral("SELECT CODIGO, NOME FROM CLIENTES ORDER BY NOME");
    if (kind == QLatin1String("F"))
        return QStringLiteral("SELECT CODIGO, NOME FROM FORNECEDORES ORDER BY NOME");
    if (kind == QLatin1String("E"))
        return QStringLiteral("SELECT CODIGO, NOME FROM ENTIDADES ORDER BY NOME");
    return {};
}

// No value means that the bank does not exist; texts come back without surrounding blanks.
std::optional<BankParticulars> readBank(const QSqlDatabase &db, int bank)
{
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT NOME, SIGLA, TELEFONE1, SALDO_RECON FROM BANCOS WHERE CODIGO = :WCODIGO"),
                           {{QStringLiteral(":WCODIGO"), bank}});
    if (!q.next())
        return std::nullopt;
    return BankParticulars{trimmed(q.value(0)), trimmed(q.value(1)), trimmed(q.value(2)), db::money4(q.value(3))};
}

// Wraps ensureAccountIn in a transaction of its own. Code that already runs in one calls
// ensureAccountIn directly, so that the account stands or falls with the rest of its work.
AccountResult ensureAccount(int bank, const QString &classif, const QDateTime &now)
{
    QSqlDatabase db = db::club();
    db::Transaction tx(db);
    const AccountResult r = ensureAccountIn(db, bank, classif, now);
    tx.commit();
    return r;
}

// Creates the account of a bank for one classification unless it is there already. The kind must
// exist in BANCOSTABSALDOS, since its description is copied into the new row; otherwise NoKind is
// returned and nothing is written. Calling it again for the same pair gives Existed and leaves the
// balances untouched.
AccountResult ensureAccountIn(const QSqlDatabase &db, int bank, const QString &classif, const QDateTime &now)
{
    QSqlQuery kind = db::exec(db, QStringLiteral("SELECT SALDO_DESCRI FROM BANCOSTABSALDOS WHERE CLASSIF = :WCLASSIF"),
                              {{QStringLiteral(":WCLASSIF"), classif}});
    if (!kind.next())
        return AccountResult::NoKind;
    const QString descri = kind.value(0).toString().trimmed();
    // The kind's query is finished before further statements run on the same connection.
    kind.finish();
    if (db::scalar(db, QStringLiteral("SELECT COUNT(*) FROM BANCOSSALDOS WHERE CODIGO = :WCODIGO AND CLASSIF = :WCLASSIF"),
                   {{QStringLiteral(":WCODIGO"), bank}, {QStringLiteral(":WCLASSIF"), classif}})
            .toInt()
        > 0)
        return AccountResult::Existed;
    // The three balances start at 0 and the opening time is cut to whole seconds: 14:05:09.750 is
    // stored as 14:05:09.
    db::exec(db,
             QStringLiteral("INSERT INTO BANCOSSALDOS (CODIGO, CLASSIF, SALDO_DESCRI, SALDO_INICIAL, SALDO_ACTUAL, "
                            "SALDO_PLAFOND, DATABE) VALUES (:WCODIGO, :WCLASSIF, :WDESCRI, 0, 0, 0, :WDATABE)"),
             {{QStringLiteral(":WCODIGO"), bank},
              {QStringLiteral(":WCLASSIF"), classif},
              {QStringLiteral(":WDESCRI"), descri},
              {QStringLiteral(":WDATABE"), QDateTime(now.date(), QTime(now.time().hour(), now.time().minute(), now.time().second()))}});
    return AccountResult::Created;
}

// Saves the banks dataset together with the account particulars edited beside it. The account work
// is set as the dataset's before-commit step, so an error there, such as an account changed at
// another workstation, is raised before the bank is committed. The accounts dataset is only read;
// its changes are written by writeAccountParticulars.
void saveBank(Dataset &banks, const Dataset &accounts, const QDateTime &now)
{
    // A new bank starts with its balances at zero: the postings add to them.
    for (int r = 0; r < banks.rowCount(); ++r) {
        if (banks.rowState(r) != Dataset::RowState::Inserted)
            continue;
        // Only null balances are filled; a value already present is kept.
        for (const QString &f : {QStringLiteral("SALDO_DISPONIVEL"), QStringLiteral("SALDO_PLAFOND")})
            if (banks.value(r, f).isNull())
                banks.setValue(r, f, 0.0);
    }
    banks.setBeforeCommit([&banks, &accounts, now](const QSqlDatabase &db) {
        const int b = banks.current();
        // For a bank being inserted, the current row gets account "0", the one deleteAccount
        // refuses to remove.
        if (b >= 0 && banks.rowState(b) == Dataset::RowState::Inserted)
            ensureAccountIn(db, banks.value(b, QStringLiteral("CODIGO")).toInt(), QStringLiteral("0"), now);
        // The accounts may never have been opened, and then the bank is saved alone.
        if (!accounts.isOpen())
            return;
        // Only modified rows are written here; inserted or deleted account rows are passed over.
        for (int r = 0; r < accounts.rowCount(); ++r)
            if (accounts.rowState(r) == Dataset::RowState::Modified)
                writeAccountParticulars(db, accounts, r);
    });
    // Removes the step on every way out, also when applyUpdates throws. It holds references to
    // both datasets, so left in place it would run again at a later save, perhaps after the
    // accounts dataset is gone.
    struct Clear {
        Dataset &ds;
        ~Clear() { ds.setBeforeCommit({}); }
    } clear{banks};
    banks.applyUpdates();
}

// Deletes a bank with its accounts in one transaction. When usedBy reports a use, its text is
// thrown as the error before anything is deleted.
void deleteBank(int bank)
{
    QSqlDatabase db = db::club();
    db::Transaction tx(db);
    const QString used = rz::tables::reftables::usedBy(db, QStringLiteral("BANCOS"), QStringLiteral("CODIGO"), bank, {}, true);
    if (!used.isEmpty())
        throw db::DbError(db::DbError::Other, used);
    // The accounts go first, so that no account row is ever left without its bank.
    db::exec(db, QStringLiteral("DELETE FROM BANCOSSALDOS WHERE CODIGO = :WCODIGO"), {{QStringLiteral(":WCODIGO"), bank}});
    db::exec(db, QStringLiteral("DELETE FROM BANCOS WHERE CODIGO = :WCODIGO"), {{QStringLiteral(":WCODIGO"), bank}});
    tx.commit();
}

// False means refused: account "0" and a blank classification cannot be deleted. True means that
// the delete was run, not that a row was found.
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

// ---- account kinds -----------------------------------------------------------------------

QString accountKindsSql()
{
    return QStringLiteral("SELECT * FROM BANCOSTABSALDOS ORDER BY CLASSIF");
}

// Pairs of classification and description, in classification order.
QList<QPair<QString, QString>> accountKinds()
{
    QList<QPair<QString, QString>> kinds;
    QSqlQuery q = db::exec(db::club(), QStringLiteral("SELECT CLASSIF, SALDO_DESCRI FROM BANCOSTABSALDOS ORDER BY CLASSIF"));
    while (q.next())
        kinds.append({trimmed(q.value(0)), trimmed(q.value(1))});
    return kinds;
}

QString accountKindName(const QString &classif)
{
    return trimmed(db::scalar(db::club(), QStringLiteral("SELECT SALDO_DESCRI FROM BANCOSTABSALDOS WHERE CLASSIF = :WCLASSIF"),
                              {{QStringLiteral(":WCLASSIF"), classif}}));
}

int accountKindCount()
{
    return db::scalar(db::club(), QStringLiteral("SELECT COUNT(*) FROM BANCOSTABSALDOS")).toInt();
}

// MIN over an empty table is null, which comes back as an empty string.
QString firstAccountKind()
{
    return trimmed(db::scalar(db::club(), QStringLiteral("SELECT MIN(CLASSIF) FROM BANCOSTABSALDOS")));
}

// ---- postal codes ------------------------------------------------------------------------

QString postalCodeLookupSql(bool byLocality)
{
    // The outer join keeps postal codes whose country is not in CLB_PAISES. Ordering by locality
    // uses the code to settle equal names.
    return QStringLiteral("SELECT CPOS.CODPOSTAL, CPOS.LOCALIDADE, CPOS.CODIGOAREA, CPOS.DIST_PROV_ESTADO, "
                          "PAIS.DESIGNACAO AS PAIS FROM CLB_CODPOSTAL CPOS LEFT JOIN CLB_PAISES PAIS "
                          "ON PAIS.CODIGO = CPOS.CODPAIS ORDER BY ")
        + (byLocality ? QStringLiteral("CPOS.LOCALIDADE, CPOS.CODPOSTAL") : QStringLiteral("CPOS.CODPOSTAL"));
}

// Returns four texts: locality, district, area and country, the last three as code, two blanks and
// name. Area 3 named Norte gives "3  Norte"; if the area has no row, the outer join keeps the code
// and the text is "3  ". An unknown postal code gives an empty list, so check the size before
// indexing.
QStringList postalCodePlace(const QString &code)
{
    QSqlQuery q = db::exec(
        db::club(),
        QStringLiteral("SELECT CPOS.LOCALIDADE, CPOS.DIST_PROV_ESTADO, DIST.DESIGNACAO AS DISTDESIGN, CPOS.CODIGOAREA, "
                       "AREA.DESIGNACAO AS AREADESIGN, CPOS.CODPAIS, PAIS.DESIGNACAO AS PAISDESIGN "
                       "FROM CLB_CODPOSTAL CPOS "
                       "LEFT JOIN CLB_ZONGEO AREA ON AREA.CODIGO = CPOS.CODIGOAREA "
                       "LEFT JOIN CLB_DIST_PROV_EST DIST ON DIST.SIGLA = CPOS.DIST_PROV_ESTADO AND DIST.CODIGOAREA = CPOS.CODIGOAREA "
                       "LEFT JOIN CLB_PAISES PAIS ON PAIS.CODIGO = CPOS.CODPAIS "
                       "WHERE CPOS.CODPOSTAL = :WCODPOSTAL"),
        {{QStringLiteral(":WCODPOSTAL"), code.trimmed().left(8)}});
    // The code was trimmed and cut to its first 8 characters for this search.
    if (!q.next())
        return {};
    auto v = [&q](int i) { return trimmed(q.value(i)); };
    const QString gap = QStringLiteral("  ");
    return {v(0), v(1) + gap + v(2), v(3) + gap + v(4), v(5) + gap + v(6)};
}

bool postalCodeExists(const QString &code)
{
    return rz::tables::reftables::keyExists(QStringLiteral("CLB_CODPOSTAL"), QStringLiteral("CODPOSTAL"), code);
}

// ---- movement types ----------------------------------------------------------------------

QString movementTypesSql()
{
    return QStringLiteral("SELECT * FROM TESTIPOMOV ORDER BY CODIGO");
}

// "R" and "P" limit the list to that direction; any other value lists both.
QString movementTypeLookupSql(const QString &direction)
{
    if (direction == QLatin1String("R"))
        return QStringLiteral("SELECT CODIGO, DESIGNACAO, TIPMOV FROM TESTIPOMOV WHERE TIPMOV = 'R' ORDER BY DESIGNACAO");
    if (direction == QLatin1String("P"))
        return QStringLiteral("SELECT CODIGO, DESIGNACAO, TIPMOV FROM TESTIPOMOV WHERE TIPMOV = 'P' ORDER BY DESIGNACAO");
    return QStringLiteral("SELECT CODIGO, DESIGNACAO, TIPMOV FROM TESTIPOMOV ORDER BY DESIGNACAO");
}

// The direction is bound as a parameter at creation, so the dataset can be opened as returned.
Dataset *movementTypesOfDataset(QObject *parent, const QString &tipmov)
{
    Dataset *ds = dataset(parent, QStringLiteral("SELECT * FROM TESTIPOMOV WHERE TIPMOV = :WTIPMOV ORDER BY CODIGO"));
    ds->setParam(QStringLiteral("WTIPMOV"), tipmov);
    return ds;
}

// ---- settlement document types -------------------------------------------------------------

QString settlementTypesSql(bool suppliers)
{
    // The sides keep their types in separate tables and separate ranges: customers 1 to 200,
    // suppliers 201 to 400. Code 200 is listed only for customers, 201 only for suppliers.
    return suppliers ? QStringLiteral("SELECT * FROM FLIQDOCPARAM WHERE CODIGO >= 201 AND CODIGO <= 400 ORDER BY CODIGO")
                     : QStringLiteral("SELECT * FROM LIQDOCPARAM WHERE CODIGO >= 1 AND CODIGO <= 200 ORDER BY CODIGO");
}

// No value means that the year has no parameters row, which differs from a row with a blank
// setting. The whole setting is returned, trimmed and in capitals.
std::optional<QString> integraBancos(const QString &ano)
{
    QSqlQuery q = db::exec(db::club(), QStringLiteral("SELECT BANCOS FROM PARGER WHERE ANO = :WANO"),
                           {{QStringLiteral(":WANO"), ano}});
    if (!q.next())
        return std::nullopt;
    return q.value(0).toString().trimmed().toUpper();
}

// Looks at the first character only: "S" and "SIM" give true, "N" or a blank false. A year without
// a row gives no value, so callers can tell it from a year with banks switched off.
std::optional<bool> banksInUse(const QSqlDatabase &db, const QString &ano)
{
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT BANCOS FROM PARGER WHERE ANO = :WANO"), {{QStringLiteral(":WANO"), ano}});
    if (!q.next())
        return std::nullopt;
    const bool banks = q.value(0).toString().trimmed().left(1) == QLatin1String("S");
    db::drain(q);
    return banks;
}

// Reads one type from the table of its side, with no check of the code range. The supplier query
// fills the RECIBO position too, so columns 0 to 5 can be read the same way for both sides; a
// change to one column list must be made in the other.
std::optional<SettlementType> readSettlementType(const QSqlDatabase &db, bool suppliers, int codigo)
{
    QSqlQuery q = db::exec(db,
                           suppliers ? QStringLiteral("SELECT CODIGO, CNTDESCRI, DEBCRE, '' AS RECIBO, TIPOPAG, TIPOMOV FROM FLIQDOCPARAM WHERE CODIGO = :WCODIGO")
                                     : QStringLiteral("SELECT CODIGO, CNTDESCRI, DEBCRE, RECIBO, TIPOPAG, TIPOMOV FROM LIQDOCPARAM WHERE CODIGO = :WCODIGO"),
                           {{QStringLiteral(":WCODIGO"), codigo}});
    if (!q.next())
        return std::nullopt;
    SettlementType t;
    t.codigo = q.value(0).toInt();
    t.descricao = q.value(1).toString().trimmed();
    t.debcre = q.value(2).toString().trimmed();
    t.recibo = q.value(3).toString().trimmed();
    t.tipopag = q.value(4).toString().trimmed();
    t.tipomov = q.value(5).toString().trimmed();
    db::drain(q);
    return t;
}

} // namespace rz::treasury::banktables
