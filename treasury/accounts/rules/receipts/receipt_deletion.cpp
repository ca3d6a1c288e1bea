/*
 * Lists, finds and deletes customer receipts, comparing the receipt on the database with the one
 * the user picked. A deletion locks the receipt first and its documents next in a fixed order,
 * removes the lines, reopens the documents and collects the changes to the customer's ageing row.
 * The bank side and the receipt row come last. Messages stop the work before the commit, so
 * nothing is kept; an empty list means success. A conflict with another workstation runs the whole
 * transaction again.
 */
#include "treasury/accounts/rules/receipts/receipt_deletion.h"

#include <QMap>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <tuple>

#include "platform/core/db.h"
#include "platform/core/money.h"
#include "platform/core/retry.h"
#include "platform/core/sql_values.h"
#include "treasury/accounts/rules/ageing/ageing.h"
#include "treasury/accounts/rules/settlement/documents.h"
#include "treasury/banks/rules/deposits.h"
#include "treasury/banks/rules/posting.h"

namespace rz::treasury::accounts {

ReceiptDeletion::ReceiptDeletion(const QSqlDatabase &db, const QDate &workingDate, bool banks) : db_(db), working_(workingDate), banks_(banks) {}

namespace {

// The list's columns, up to its condition.
QString receiptListSelect()
{
    // Ends at WHERE, so a caller has to add a condition. The full list and the single lookup share
    // it, which keeps the column positions the reader relies on the same for both.
    return QStringLiteral("SELECT R.RECIBO, R.DATEMI, R.CLIENTE, C.SIGLA, R.VALTOT, R.DATDEPOSITO, R.NRODEPOSITO, R.BANCO, B.SIGLA AS BANCOSIGLA, "
                          "R.TESDOCNRO, R.TIPDOCLIQ FROM CLICOBREC R LEFT JOIN CLIENTES C ON C.CODIGO = R.CLIENTE "
                          "LEFT JOIN BANCOS B ON B.CODIGO = R.BANCO WHERE ");
}

} // namespace

// The null test on TIPOREC keeps receipts without a type in the ordinary list, as a null is never
// <> 'A' in SQL. Conciliated advances are left out here, yet removal tests them again because the
// list may be old by then.
QString ReceiptDeletion::listSql(bool advances)
{
    return receiptListSelect()
           + (advances ? QStringLiteral("R.TIPOREC = 'A' AND COALESCE(R.CONCILIADO, 'N') = 'N'") : QStringLiteral("R.TIPOREC IS NULL OR R.TIPOREC <> 'A'"))
           + QStringLiteral(" ORDER BY R.RECIBO");
}

namespace {

// The first six values are read by position and the rest by name, so the start of the select must
// keep its order. The bank's short name has its own alias because the customer's column is also
// called SIGLA.
DeletableReceipt readListedReceipt(const QSqlQuery &q, const db::Columns &c)
{
    DeletableReceipt r;
    r.recibo = q.value(0).toInt();
    r.datemi = q.value(1).toDate();
    r.cliente = q.value(2).toInt();
    r.sigla = q.value(3).toString().trimmed();
    // Kept as a Money4 so that removal can compare this total with the stored one, read the same
    // way.
    r.valtot = db::money4(q.value(4));
    r.datdeposito = q.value(5).toDate();
    r.nrodeposito = c["NRODEPOSITO"].toInt();
    r.banco = c["BANCO"].toInt();
    r.bancoSigla = c["BANCOSIGLA"].toString().trimmed();
    r.tesdocnro = c["TESDOCNRO"].toInt();
    r.unfinished = c["TIPDOCLIQ"].isNull();
    return r;
}

} // namespace

QList<DeletableReceipt> ReceiptDeletion::list(bool advances) const
{
    QList<DeletableReceipt> out;
    QSqlQuery q = db::exec(db_, listSql(advances));
    const db::Columns c(q);
    while (q.next())
        out << readListedReceipt(q, c);
    return out;
}

// Applies neither condition of the two lists: a receipt of either kind is found, conciliated or
// not. Nothing comes back when the number does not exist.
std::optional<DeletableReceipt> ReceiptDeletion::find(int recibo) const
{
    QSqlQuery q = db::exec(db_, receiptListSelect() + QStringLiteral("R.RECIBO = :WRECIBO"), {{QStringLiteral(":WRECIBO"), recibo}});
    if (!q.next())
        return std::nullopt;
    return readListedReceipt(q, db::Columns(q));
}

QString ReceiptDeletion::changedMessage(int recibo)
{
    return tr("O Recibo nº %1 foi alterado ou substituído noutro posto de trabalho: não foi eliminado. Veja a lista de novo ...").arg(recibo);
}

// A refusal is an ordinary result and comes back as messages; the repeat is for conflicts between
// transactions.
QStringList ReceiptDeletion::remove(const DeletableReceipt &picked, bool advance)
{
    // One transaction, run again whole when it crosses another workstation's (a deadlock).
    return db::retryOnConflict(db_, [&] { return removeOnce(picked, advance); });
}

// Keeps its whole state in local variables and reads the receipt anew, so a second run does not
// build on values from the one rolled back. The picked receipt serves for the number and for the
// comparison, while the work itself uses what the locked row says.
QStringList ReceiptDeletion::removeOnce(const DeletableReceipt &picked, bool advance)
{
    const int recibo = picked.recibo;
    db::Transaction tx(db_);
    const db::Params who = {{QStringLiteral(":WRECIBO"), recibo}};
    QSqlQuery q = db::exec(db_,
                           QStringLiteral("SELECT CLIENTE, BANCO, DATDEPOSITO, NRODEPOSITO, TESDOCNRO, TIPDOCLIQ, NROCHQ, VALTOT, TIPOREC, DATEMI, "
                                          "CONCILIADO, TIPOPAG, DATVENCLIQ FROM CLICOBREC WHERE RECIBO = :WRECIBO") +
                               db::dialect::forUpdate(db_),
                           who);
    const db::Columns c(q);
    if (!q.next())
        return {tr("O Recibo nº %1 já não existe ...").arg(recibo)};
    const int cliente = q.value(0).toInt();
    const SlipKey slip{q.value(1).toInt(), q.value(2).toDate(), q.value(3).toInt()};
    const int tesdocnro = q.value(4).toInt();
    // Read apart from the type code below, since toInt() makes 0 of a null and the difference
    // would be lost.
    const bool unfinished = q.value(5).isNull();
    PostedDocument posted;
    posted.docnro = tesdocnro;
    posted.debcre = QStringLiteral("R");
    posted.tipdocliq = q.value(5).toInt();
    posted.banco = slip.banco;
    posted.tipoent = QStringLiteral("C");
    posted.entidade = cliente;
    posted.docaux = c["NROCHQ"].toString();
    const Money4 postedTotal = db::money4(c["VALTOT"]);
    posted.valor = postedTotal;
    const bool advanceReceipt = c["TIPOREC"].toString().trimmed() == QLatin1String("A");
    const QDate datemi = c["DATEMI"].toDate();
    const bool conciliated = c["CONCILIADO"].toString().trimmed() == QLatin1String("S");
    const QString tipopag = c["TIPOPAG"].toString();
    const QDate datvencliq = c["DATVENCLIQ"].toDate();
    // Finishes the locking select before other statements run. The fields were copied first
    // because the query leaves its row here.
    while (q.next()) {
    }
    // Still the receipt the user picked: a number deleted and given again meanwhile is another one.
    if (cliente != picked.cliente || datemi != picked.datemi || unfinished != picked.unfinished
        || postedTotal != picked.valtot)
        return {changedMessage(recibo)};
    if (advanceReceipt && !advance)
        return {tr("Os Recibos de Adiantamento não se eliminam aqui ...")};
    if (advance && !advanceReceipt)
        return {tr("O Recibo nº %1 não é um Adiantamento ...").arg(recibo)};
    if (advance && conciliated)
        return {tr("O Adiantamento nº %1 já foi conciliado, não pode ser eliminado ...").arg(recibo)};

    // The advance document written for the receipt's remainder goes with it, unless another
    // receipt has settled part of it already.
    const db::Params adv = {{QStringLiteral(":WCLIENTE"), cliente}, {QStringLiteral(":WDOCNRO"), recibo}, {QStringLiteral(":WDATEMI"), datemi}};
    const QString advWhere = QStringLiteral("CLIENTE = :WCLIENTE AND DOCNRO = :WDOCNRO AND DATEMI = :WDATEMI AND "
                                            "TIPDOC IN (SELECT DESCADIANT FROM GTSPARGER WHERE DESCADIANT IS NOT NULL AND DESCADIANT <> 0)");
    // Any payment count or a paid mark on the advance document means another receipt has drawn on
    // it, and deleting it would leave that receipt settling a document that is gone. An unfinished
    // receipt skips the test, as it does the deletion of the advance.
    if (!unfinished
        && db::scalar(db_, QStringLiteral("SELECT 1 FROM CLICOBMAS WHERE %1 AND (COALESCE(NROPAG, 0) <> 0 OR TOTPAG = 'S')").arg(advWhere), adv)
               .isValid())
        return {tr("O Adiantamento deste Recibo já foi utilizado noutro Recibo, não pode eliminá-lo ...")};

    // The documents it settled and its advance document, all locked in one pass in key order
    // (the order a receipt's close locks its documents in); only they move in the customer's
    // ageing row, by increments.
    QList<DocumentKey> settled, advances;
    // Read before the lines are deleted, as they are the link between receipt and documents.
    // DISTINCT matters: a document settled by two lines of the receipt must be reopened once, not
    // twice.
    QSqlQuery d = db::exec(db_,
                           QStringLiteral("SELECT DISTINCT M.CLIENTE, M.TIPDOC, M.SERIE, M.DOCNRO FROM CLICOBDET L JOIN CLICOBMAS M ON M.CLIENTE = L.CLIENTE "
                                          "AND M.TIPDOC = L.TIPDOC AND M.DOCNRO = L.DOCNRO WHERE L.RECIBONRO = :WRECIBO"),
                           who);
    while (d.next())
        settled << DocumentKey{Side::Customer, d.value(0).toInt(), d.value(1).toInt(), d.value(3).toInt(), d.value(2).toInt(), QDate()};
    if (!unfinished) {
        QSqlQuery a = db::exec(db_, QStringLiteral("SELECT CLIENTE, TIPDOC, SERIE, DOCNRO FROM CLICOBMAS WHERE ") + advWhere, adv);
        while (a.next())
            advances << DocumentKey{Side::Customer, a.value(0).toInt(), a.value(1).toInt(), a.value(3).toInt(), a.value(2).toInt(), QDate()};
    }
    // Side and date are left out of the comparison: the keys here are all customer documents with
    // an empty date.
    const auto keyOrder = [](const DocumentKey &x, const DocumentKey &y) {
        return std::tie(x.entity, x.tipdoc, x.serie, x.docnro) < std::tie(y.entity, y.tipdoc, y.serie, y.docnro);
    };
    // Two transactions that lock the same documents in the same order wait for each other instead
    // of each holding what the other needs. Locking the settled documents first and the advances
    // after would break that order.
    QList<DocumentKey> locking = settled + advances;
    std::sort(locking.begin(), locking.end(), keyOrder);
    QList<AgeingShare> shares;
    // One share is stored per key, so shares[i] belongs to locking[i]; the lookup below rests on
    // the two lists staying parallel.
    for (const DocumentKey &k : std::as_const(locking))
        shares << lockDocumentShare(db_, k);
    // Binary search for the key's place in the sorted list, then the share at that place. It must
    // be called only with keys that are in the list, as it does not test for a missing one.
    const auto shareOf = [&](const DocumentKey &k) {
        return shares[std::lower_bound(locking.cbegin(), locking.cend(), k, keyOrder) - locking.cbegin()];
    };
    db::exec(db_, QStringLiteral("DELETE FROM CLICOBDET WHERE RECIBONRO = :WRECIBO"), who);
    // Collects the changes per customer, so that several documents of one customer end in a single
    // update of the ageing row. With three settled documents the row is written once, not three
    // times.
    QMap<int, AgeingChange> ageing;
    for (const DocumentKey &k : std::as_const(settled))
        reopenDocument(db_, k, working_, shareOf(k), ageing[k.entity]);
    // An advance whose document the receipt netted gets that money back.
    for (const DocumentKey &k : std::as_const(settled))
        followAdvance(db_, k);
    if (!advances.isEmpty()) {
        // Uses the share read under the lock, before the document is deleted in the next step.
        for (const DocumentKey &k : std::as_const(advances))
            ageing[k.entity].take(shareOf(k));
        db::exec(db_, QStringLiteral("DELETE FROM CLICOBMAS WHERE ") + advWhere, adv);
    }
    // Skipped for an unfinished receipt. The values come from the locked row, not from the picked
    // one.
    if (!unfinished)
        settlementPostDated(db_, Side::Customer, cliente, tipopag, datvencliq, postedTotal, working_, -1, advanceReceipt);
    // Applied after both the reopened documents and the removed advances have added their part;
    // applying earlier would miss the later ones.
    for (auto it = ageing.cbegin(); it != ageing.cend(); ++it)
        it.value().apply(db_, Side::Customer, it.key());

    // The bank side: when it cannot be undone nothing of the receipt is (the transaction rolls
    // back). It comes after the documents and the ageing row, as in a receipt's close.
    QStringList messages;
    if (slip.depnro != 0) {
        if (banks_) {
            messages = Deposits(db_).removeReceipt(ReceiptKind::Customer, recibo, slip);
        } else {
            // Banks not in use: the slip only loses the line; no movement is touched.
            const db::Params sp = {{QStringLiteral(":WBANCO"), slip.banco}, {QStringLiteral(":WDATDEP"), slip.datdep},
                                   {QStringLiteral(":WDEPNRO"), slip.depnro}, {QStringLiteral(":WRECIBO"), recibo}};
            const QString where = QStringLiteral("BANCO = :WBANCO AND DATDEP = :WDATDEP AND DEPNRO = :WDEPNRO");
            // The line is removed first so that the sum below runs over the remaining lines.
            // ORIGEM is part of the condition because a receipt number alone does not tell whose
            // receipt the line is.
            db::exec(db_, QStringLiteral("DELETE FROM TESDEPOSITOSDET WHERE %1 AND ORIGEM = 'C' AND RECIBO = :WRECIBO").arg(where), sp);
            // %1 is the slip's condition and %2 the rounded sum, so the arguments follow the
            // numbers and not their place in the text. The sum is rounded to the scale of amounts
            // before it is stored, and a slip with no lines left gets 0.
            db::exec(db_,
                     QStringLiteral("UPDATE TESDEPOSITOSMAS SET VALOR = %2 WHERE %1")
                         .arg(where, db::dialect::roundedTo(db_, QStringLiteral("COALESCE((SELECT SUM(D.VALOR) FROM TESDEPOSITOSDET D "
                                                                                "WHERE D.BANCO = :WBANCO AND D.DATDEP = :WDATDEP "
                                                                                "AND D.DEPNRO = :WDEPNRO), 0)"),
                                                            treasury::kAmountScale)),
                     {sp[0], sp[1], sp[2]});
        }
    } else if (banks_ && tesdocnro > 0
               && db::scalar(db_, QStringLiteral("SELECT 1 FROM TESMOVIM WHERE DOCNRO = :WDOCNRO"), {{QStringLiteral(":WDOCNRO"), tesdocnro}})
                      .isValid()) {
        // For a receipt that is on no slip but has its own bank movement. The type, bank,
        // customer, cheque number and value passed are those of the locked receipt.
        messages = Posting(db_).reversePosting(posted);
    }
    if (!messages.isEmpty())
        return messages;   // rolled back by the transaction's end

    // Comes after the last point that can refuse, so a receipt the bank side holds back keeps its
    // row, its lines and its documents.
    db::exec(db_, QStringLiteral("DELETE FROM CLICOBREC WHERE RECIBO = :WRECIBO"), who);
    tx.commit();
    return {};
}

} // namespace rz::treasury::accounts
