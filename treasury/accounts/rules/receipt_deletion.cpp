/*
 * Lists the receipts a user may delete and deletes one of them with what it left behind. The
 * deletion locks the receipt row, refuses what must stay, undoes the bank side, reopens the
 * settled documents, removes the receipt's lines, its advance document and the receipt itself,
 * then has the customer rebuilt. These steps share one transaction, committed at the very end. An
 * empty list of messages means the receipt is gone; a message means that nothing was changed.
 */
#include "treasury/accounts/rules/receipt_deletion.h"

#include <QSqlQuery>
#include <QVariant>
#include <algorithm>

#include "platform/core/db.h"
#include "treasury/accounts/rules/ageing.h"
#include "treasury/accounts/rules/documents.h"
#include "treasury/banks/rules/deposits.h"
#include "treasury/banks/rules/posting.h"

namespace rz::treasury::accounts {

ReceiptDeletion::ReceiptDeletion(const QSqlDatabase &db, const QDate &workingDate, bool banks) : db_(db), working_(workingDate), banks_(banks) {}

// The two lists split the receipts by TIPOREC. The null test is needed because in SQL a null
// compared with <> 'A' is not true, and ordinary receipts without a type would vanish from the
// list. A null CONCILIADO counts as 'N'.
QString ReceiptDeletion::listSql(bool advances)
{
    return QStringLiteral("SELECT R.RECIBO, R.DATEMI, R.CLIENTE, C.SIGLA, R.VALTOT, R.DATDEPOSITO, R.NRODEPOSITO, R.BANCO, B.SIGLA AS BANCOSIGLA, "
                          "R.TESDOCNRO, R.TIPDOCLIQ FROM CLICOBREC R LEFT JOIN CLIENTES C ON C.CODIGO = R.CLIENTE "
                          "LEFT JOIN BANCOS B ON B.CODIGO = R.BANCO WHERE ")
           + (advances ? QStringLiteral("R.TIPOREC = 'A' AND COALESCE(R.CONCILIADO, 'N') = 'N'") : QStringLiteral("R.TIPOREC IS NULL OR R.TIPOREC <> 'A'"))
           + QStringLiteral(" ORDER BY R.RECIBO");
}

// Values are read by position, so the order of the columns in listSql and the indexes here must
// change together. The left joins keep receipts whose customer or bank is gone; their short names
// come out empty.
QList<DeletableReceipt> ReceiptDeletion::list(bool advances) const
{
    QList<DeletableReceipt> out;
    QSqlQuery q = db::exec(db_, listSql(advances));
    while (q.next()) {
        DeletableReceipt r;
        r.recibo = q.value(0).toInt();
        r.datemi = q.value(1).toDate();
        r.cliente = q.value(2).toInt();
        r.sigla = q.value(3).toString().trimmed();
        r.valtot = q.value(4).toDouble();
        r.datdeposito = q.value(5).toDate();
        r.nrodeposito = q.value(6).toInt();
        r.banco = q.value(7).toInt();
        r.bancoSigla = q.value(8).toString().trimmed();
        r.tesdocnro = q.value(9).toInt();
        // A null TIPDOCLIQ marks a receipt that was not finished; a stored 0 would not count as
        // such.
        r.unfinished = q.value(10).isNull();
        out << r;
    }
    return out;
}

QStringList ReceiptDeletion::remove(int recibo, bool advance)
{
    // Each return before the commit ends the transaction without it, which is why the refusals
    // below need no undoing of their own.
    db::Transaction tx(db_);
    const db::Params who = {{QStringLiteral(":WRECIBO"), recibo}};
    QSqlQuery q = db::exec(db_,
                           QStringLiteral("SELECT CLIENTE, BANCO, DATDEPOSITO, NRODEPOSITO, TESDOCNRO, TIPDOCLIQ, NROCHQ, VALTOT, TIPOREC, DATEMI, CONCILIADO "
                                          "FROM CLICOBREC WHERE RECIBO = :WRECIBO") +
                               db::dialect::forUpdate(db_),
                           who);
    if (!q.next())
        return {tr("O Recibo nº %1 já não existe ...").arg(recibo)};
    const int cliente = q.value(0).toInt();
    // Bank, date and slip number together name the deposit slip. A slip number of 0 or null means
    // that the receipt is on none.
    const SlipKey slip{q.value(1).toInt(), q.value(2).toDate(), q.value(3).toInt()};
    const int tesdocnro = q.value(4).toInt();
    const bool unfinished = q.value(5).isNull();
    PostedDocument posted;
    posted.docnro = tesdocnro;
    posted.debcre = QStringLiteral("R");
    posted.tipdocliq = q.value(5).toInt();
    posted.banco = slip.banco;
    posted.tipoent = QStringLiteral("C");
    posted.entidade = cliente;
    posted.docaux = q.value(6).toString();
    posted.valor = q.value(7).toDouble();
    const bool advanceReceipt = q.value(8).toString().trimmed() == QLatin1String("A");
    const QDate datemi = q.value(9).toDate();
    const bool conciliated = q.value(10).toString().trimmed() == QLatin1String("S");
    // Runs the locking select to its end before other statements use the connection. The values
    // needed were copied above, since the query no longer stands on the row afterwards.
    while (q.next()) {
    }
    // The caller states which kind it is deleting, and a mismatch is refused both ways. This keeps
    // a number typed or picked in one screen from deleting a receipt of the other kind.
    if (advanceReceipt && !advance)
        return {tr("Os Recibos de Adiantamento não se eliminam aqui ...")};
    if (advance && !advanceReceipt)
        return {tr("O Recibo nº %1 não é um Adiantamento ...").arg(recibo)};
    if (advance && conciliated)
        return {tr("O Adiantamento nº %1 já foi conciliado, não pode ser eliminado ...").arg(recibo)};

    // The advance document written for the receipt's remainder goes with it, unless another
    // receipt has settled part of it already.
    const db::Params adv = {{QStringLiteral(":WCLIENTE"), cliente}, {QStringLiteral(":WDOCNRO"), recibo}, {QStringLiteral(":WDATEMI"), datemi}};
    // The advance document carries the receipt's own number, date and customer. Its type may be
    // the advance type of any year's parameter row, so a receipt of an earlier year is matched
    // even if the code was changed since.
    const QString advWhere = QStringLiteral("CLIENTE = :WCLIENTE AND DOCNRO = :WDOCNRO AND DATEMI = :WDATEMI AND "
                                            "TIPDOC IN (SELECT DESCADIANT FROM GTSPARGER WHERE DESCADIANT IS NOT NULL AND DESCADIANT <> 0)");
    if (!unfinished
        && db::scalar(db_, QStringLiteral("SELECT 1 FROM CLICOBMAS WHERE %1 AND (COALESCE(NROPAG, 0) <> 0 OR TOTPAG = 'S')").arg(advWhere), adv)
               .isValid())
        return {tr("O Adiantamento deste Recibo já foi utilizado noutro Recibo, não pode eliminá-lo ...")};

    // The bank side first: when it cannot be undone nothing of the receipt is.
    QStringList messages;
    if (slip.depnro != 0) {
        if (banks_) {
            messages = Deposits(db_).removeReceipt(ReceiptKind::Customer, recibo, slip);
        } else {
            // Banks not in use: the slip only loses the line; no movement is touched.
            const db::Params sp = {{QStringLiteral(":WBANCO"), slip.banco}, {QStringLiteral(":WDATDEP"), slip.datdep},
                                   {QStringLiteral(":WDEPNRO"), slip.depnro}, {QStringLiteral(":WRECIBO"), recibo}};
            const QString where = QStringLiteral("BANCO = :WBANCO AND DATDEP = :WDATDEP AND DEPNRO = :WDEPNRO");
            // The line goes before the sum is taken, so the slip's new value covers what is left:
            // lines of 100 and 40 without the 40 give 100, and a slip left with no lines gives 0.
            db::exec(db_, QStringLiteral("DELETE FROM TESDEPOSITOSDET WHERE %1 AND ORIGEM = 'C' AND RECIBO = :WRECIBO").arg(where), sp);
            db::exec(db_,
                     QStringLiteral("UPDATE TESDEPOSITOSMAS SET VALOR = COALESCE((SELECT SUM(D.VALOR) FROM TESDEPOSITOSDET D WHERE D.BANCO = :WBANCO "
                                    "AND D.DATDEP = :WDATDEP AND D.DEPNRO = :WDEPNRO), 0) WHERE %1")
                         .arg(where),
                     {sp[0], sp[1], sp[2]});
        }
    } else if (banks_ && tesdocnro > 0
               && db::scalar(db_, QStringLiteral("SELECT 1 FROM TESMOVIM WHERE DOCNRO = :WDOCNRO"), {{QStringLiteral(":WDOCNRO"), tesdocnro}})
                      .isValid()) {
        // Reached only for a receipt on no slip, with the banks in use and its movement still
        // present. Without a movement there is nothing to reverse and the deletion goes on.
        messages = Posting(db_).reversePosting(posted);
    }
    if (!messages.isEmpty())
        return messages;   // rolled back by the transaction's end

    // The documents it settled open again, their payment count from the lines of other receipts
    // (one statement for all of them); their open amounts are recomputed from the lines left by
    // the customer's rebuild below.
    db::exec(db_,
             QStringLiteral("UPDATE CLICOBMAS SET TOTPAG = 'N', NROPAG = (SELECT COALESCE(MAX(L.DETAIL), 0) FROM CLICOBDET L "
                            "WHERE L.CLIENTE = CLICOBMAS.CLIENTE AND L.TIPDOC = CLICOBMAS.TIPDOC AND L.DOCNRO = CLICOBMAS.DOCNRO "
                            "AND (L.RECIBONRO IS NULL OR L.RECIBONRO <> :WRECIBO1)) WHERE CLIENTE = :WCLIENTE AND EXISTS (SELECT 1 "
                            "FROM CLICOBDET L WHERE L.RECIBONRO = :WRECIBO2 AND L.CLIENTE = CLICOBMAS.CLIENTE AND L.TIPDOC = CLICOBMAS.TIPDOC "
                            "AND L.DOCNRO = CLICOBMAS.DOCNRO)"),
             {{QStringLiteral(":WCLIENTE"), cliente}, {QStringLiteral(":WRECIBO1"), recibo}, {QStringLiteral(":WRECIBO2"), recibo}});
    db::exec(db_, QStringLiteral("DELETE FROM CLICOBDET WHERE RECIBONRO = :WRECIBO"), who);
    // The same condition as in the check above, so what is deleted is what was found unused.
    if (!unfinished)
        db::exec(db_, QStringLiteral("DELETE FROM CLICOBMAS WHERE ") + advWhere, adv);
    db::exec(db_, QStringLiteral("DELETE FROM CLICOBREC WHERE RECIBO = :WRECIBO"), who);

    if (cliente != 0) {
        const RebuildResult rebuilt = rebuildEntity(db_, Side::Customer, cliente, working_, RebuildVariant::receiptDeletion());
        // The deletes have already run at this point; returning without the commit takes them back
        // together with the bank changes. The message names the document that stopped the rebuild.
        if (!rebuilt.ok())
            return {(rebuilt.status == RebuildResult::Status::MissingType ? tr("Tipo de Documento Eliminado, Documento: ")
                                                                          : tr("Registo sem Cond. Pagamento, Documento: "))
                    + rebuilt.cntsigla + QLatin1Char(' ') + QString::number(rebuilt.docnro)};
    }
    tx.commit();
    return {};
}

} // namespace rz::treasury::accounts
