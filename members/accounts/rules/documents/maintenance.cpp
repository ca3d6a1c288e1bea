/*
 * Inserts, alters and deletes a member's documents by hand, and lists those with no payment. Each
 * write runs in one transaction: alter and remove first read the document again under the
 * dialect's row lock and refuse it if it has gone or been paid, and the member's balances are
 * rebuilt through Accounts before the commit. A refusal thrown on the way leaves nothing written.
 */
#include "maintenance.h"

#include "document_key.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QVariant>
#include <cmath>

#include "platform/core/sql_values.h"
#include "platform/core/amounts.h"
#include "platform/core/db.h"
#include "platform/core/money.h"

namespace rz::members::accounts {

namespace {

// One refusal for three causes: the callers test for a missing row and for a payment or change in
// a single condition, so the text names them together.
AccountError changedMeanwhile(const DocumentKey &k)
{
    return AccountError(AccountError::NotFound,
                        QCoreApplication::translate("AccountMaintenance",
                                                    "O documento %1 nº %2 foi pago, alterado ou eliminado noutro posto. Nada foi gravado ... <Enter>")
                            .arg(k.tipdoc)
                            .arg(k.docnro));
}

AccountError settlesDocuments(const DocumentKey &k)
{
    return AccountError(AccountError::Settled,
                        QCoreApplication::translate("AccountMaintenance",
                                                    "A %1 nº %2 liquidou outros documentos e não pode ser alterada: só pode ser eliminada ... <Enter>")
                            .arg(k.tipdoc)
                            .arg(k.docnro));
}

} // namespace

// The penalty shares the numbers of its charge. With "Quota" at 202400012 and "Penal. Quota" at
// 202400015, the next of either kind is 202400016.
QStringList maintenanceFamily(Kind k)
{
    switch (k) {
    case Kind::Joia:
    case Kind::PenalJoia:
        return familyContaining(QStringLiteral("Joia"));
    case Kind::Quota:
    case Kind::PenalQuota:
        return familyContaining(QStringLiteral("Quota"));
    case Kind::NotaCredito:
        break;
    }
    return familyContaining(QStringLiteral("N/Crédito"));
}

Maintenance::Maintenance(const QSqlDatabase &db, const QDate &workingDate) : db_(db), working_(workingDate) {}

// The name is filled in for an inactive member too, but left untouched when the member is missing.
// Only "N" counts as inactive; an empty ACTIVO reads as active.
Maintenance::MemberState Maintenance::member(int socio, QString *name) const
{
    QSqlQuery q = db::exec(db_, QStringLiteral("SELECT NOMESOCIO, ACTIVO FROM CLB_SOCIOS WHERE CODIGO = :WCODIGO"),
                           {{QStringLiteral(":WCODIGO"), socio}});
    if (!q.next())
        return MemberState::Missing;
    if (name)
        *name = q.value(0).toString();
    return q.value(1).toString() == QLatin1String("N") ? MemberState::Inactive : MemberState::Active;
}

// Reserves nothing: insert() reads the number again inside its transaction, so the one finally
// given may be higher than the one shown.
int Maintenance::proposeNumber(Kind k, int year) const
{
    return nextDocumentNumber(db_, maintenanceFamily(k), year);
}

int Maintenance::insert(const ManualDocument &m)
{
    const bool credit = m.kind == Kind::NotaCredito;
    // On a number clash the transaction is left uncommitted before the handler runs, and the next
    // pass opens a new one and numbers afresh. Attempts 0 to 20 make 21 tries; the last clash, or
    // any other refusal, goes to the caller.
    for (int attempt = 0;; ++attempt) {
        try {
            db::Transaction tx(db_);
            Accounts accounts(db_, working_);
            NewDocument d;
            d.socio = m.socio;
            d.kind = m.kind;
            d.datemi = m.datemi;
            d.datvenc = credit ? m.datemi : m.datvenc;
            d.valdoc = m.valdoc;
            d.observ = m.observ;
            d.prest1 = credit ? QString() : m.prest1;
            d.prest2 = credit ? QString() : m.prest2;
            // Family and year are both given because addDocument would otherwise number the kind
            // alone, in the working year. A document emitted in 2023 and typed while working in
            // 2024 takes a 2023 number.
            d.family = maintenanceFamily(m.kind);
            d.year = m.datemi.year();
            // A credit typed here stays open on the account until a receipt uses it.
            const int nro = accounts.addDocument(d);
            accounts.rebuild(m.socio);
            tx.commit();
            return nro;
        } catch (const AccountError &e) {
            if (e.kind != AccountError::NumberTaken || attempt >= 20)
                throw;
        }
    }
}

void Maintenance::alter(const DocumentKey &key, const DocumentSeen &seen, const ManualDocument &m)
{
    // The range is tested on the amount as typed, the zero test after rounding: 0.004 becomes 0.00
    // and is refused as no amount.
    if (!valorInRange(m.valdoc))
        throw AccountError(AccountError::OutOfRange, valorRangeMessage());
    const Money4 v = m.valdoc.rounded(Rounding::cents());
    if (v <= Money4())
        throw AccountError(AccountError::NoAmount, QCoreApplication::translate("AccountMaintenance", "O Valor do Documento não pode ser = 0"));
    db::Transaction tx(db_);
    db::Params read = documentKeyParams(key);
    read.emplace_back(QStringLiteral(":WNOTAS"), creditNotePattern());
    QSqlQuery q = db::exec(db_,
                           QStringLiteral("SELECT NROPAG, DATVENC, VALDOC, DEBCRE, CASE WHEN %1 THEN 1 ELSE 0 END FROM CLB_CLICOBMAS WHERE ")
                                   .arg(settlingNoteSql(QStringLiteral("CLB_CLICOBMAS"), QStringLiteral(":WNOTAS"))) +
                               kDocumentKeyWhere + db::dialect::forUpdate(db_),
                           read);
    // The missing row is tested first, as there are no values to read without one. The rest
    // compares the row with what the user saw: a value shown as 50.00 and since changed to 60.00
    // is refused, not overwritten.
    if (!q.next() || q.value(0).toInt() != 0 || q.value(1).toDate() != seen.datvenc ||
        db::money4(q.value(2)) != seen.valdoc)
        throw changedMeanwhile(key);
    // A credit note that settled documents holds nothing open: altered, it would stand open as a
    // credit the member does not have while the documents stay settled.
    if (q.value(4).toInt() != 0)
        throw settlesDocuments(key);
    // The side comes from the stored row, not from m.kind, because altering does not change the
    // kind. A credit of 30.00 is written with VALAPAGAR 30.00 and SVALAPAGAR -30.00.
    const bool credit = q.value(3).toString() == QLatin1String("C");
    q.finish();
    db::Params p = documentKeyParams(key);
    p.insert(p.end(), {{QStringLiteral(":WDATVENC"), m.datvenc},
                       {QStringLiteral(":WVALDOC"), db::param(v)},
                       {QStringLiteral(":WVALAPAGAR"), db::param(v)},
                       {QStringLiteral(":WSVALAPAGAR"), db::param(credit ? -v : v)},
                       {QStringLiteral(":WOBSERV"), db::textOrNull(m.observ.left(25))},
                       {QStringLiteral(":WPREST1"), db::textOrNull(m.prest1)},
                       {QStringLiteral(":WPREST2"), db::textOrNull(m.prest2)}});
    // With no payment line the open amount equals the value, so the new value goes into both
    // columns. NROPAG = 0 is repeated here so that the statement itself cannot touch a paid
    // document.
    db::exec(db_,
             QStringLiteral("UPDATE CLB_CLICOBMAS SET DATVENC = :WDATVENC, VALDOC = :WVALDOC, VALAPAGAR = :WVALAPAGAR, "
                            "SVALAPAGAR = :WSVALAPAGAR, TOTPAG = 'N', OBSERV = :WOBSERV, PREST1 = :WPREST1, PREST2 = :WPREST2 "
                            "WHERE NROPAG = 0 AND ") + kDocumentKeyWhere,
             p);
    Accounts(db_, working_).rebuild(key.socio);
    tx.commit();
}

void Maintenance::remove(const DocumentKey &key)
{
    db::Transaction tx(db_);
    QSqlQuery q = db::exec(db_, QStringLiteral("SELECT NROPAG FROM CLB_CLICOBMAS WHERE ") + kDocumentKeyWhere + db::dialect::forUpdate(db_),
                           documentKeyParams(key));
    // A credit note that settled documents passes this test, since it is stored with no payment
    // counted; that is what lets it be deleted although it cannot be altered.
    if (!q.next() || q.value(0).toInt() != 0)
        throw changedMeanwhile(key);
    q.finish();
    Accounts accounts(db_, working_);
    // deleteCreditNote reopens the cancelled documents, removes the note and rebuilds the ageing
    // row, all within this transaction. The plain delete does none of that, so its branch calls
    // rebuild itself.
    if (key.tipdoc == kindText(Kind::NotaCredito)) {
        accounts.deleteCreditNote(key.socio, key.docnro);
    } else {
        db::exec(db_, QStringLiteral("DELETE FROM CLB_CLICOBMAS WHERE NROPAG = 0 AND ") + kDocumentKeyWhere, documentKeyParams(key));
        accounts.rebuild(key.socio);
    }
    tx.commit();
}

QList<UnpaidDocument> unpaidDocuments(const QSqlDatabase &db, int socio)
{
    QList<UnpaidDocument> out;
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT TIPDOC, DOCNRO, DATEMI, DATVENC, VALDOC, PREST1, PREST2, OBSERV, CASE WHEN %1 THEN 1 ELSE 0 END "
                                          "AS NOTA_LIQUIDOU FROM CLB_CLICOBMAS M WHERE SOCIONRO = :WSOCIONRO AND NROPAG = 0 "
                                          "ORDER BY DATEMI, DATVENC, TIPDOC, DOCNRO")
                               .arg(settlingNoteSql(QStringLiteral("M"), QStringLiteral(":WNOTAS"))),
                           {{QStringLiteral(":WSOCIONRO"), socio}, {QStringLiteral(":WNOTAS"), creditNotePattern()}});
    const db::Columns c(q);
    while (q.next()) {
        UnpaidDocument r;
        // Positions 0 to 5 follow the SELECT list, so a column inserted among them shifts these
        // reads; the later ones go by name.
        r.key = {socio, q.value(0).toString(), q.value(1).toInt()};
        r.datemi = q.value(2).toDate();
        r.datvenc = q.value(3).toDate();
        r.valdoc = db::money4(q.value(4));
        r.prest1 = q.value(5).toString();
        r.prest2 = c["PREST2"].toString();
        r.observ = c["OBSERV"].toString();
        r.settlesDocuments = c["NOTA_LIQUIDOU"].toInt() != 0;
        out.push_back(r);
    }
    return out;
}

} // namespace rz::members::accounts
