/*
 * Reads what a member's receipt needs and carries the receipt through its life in CLB_CLICOBREC.
 * Receipts::start reserves an open row, the checkPayment overloads test amounts against a Receipt
 * held in memory, and close, abandon or remove ends it. What tells an open row from a closed one
 * here is TIPDOCLIQ, null until closeOnce fills it. close and remove each run their work as one
 * transaction that may be repeated whole, with documents, receipt row and bank side changed
 * together. The free functions above the class are plain reads, save proposeOverdue, which flags
 * documents.
 */
#include "receipts.h"

#include <QSqlQuery>
#include <QVariant>

#include "common/accounts/rules/settlement_line.h"
#include "members/accounts/rules/documents/numbering.h"
#include "platform/core/sql_values.h"
#include "platform/core/amounts.h"
#include "platform/core/db.h"
#include "platform/core/retry.h"
#include "treasury/banks/rules/deposits.h"
#include "treasury/banks/rules/posting.h"

namespace rz::members::accounts {


// An existing member with a blank name gives an empty string, while a missing member gives no
// value. closeOnce relies on that difference to refuse a receipt, so test the optional and not the
// text.
std::optional<QString> memberName(const QSqlDatabase &db, int socio)
{
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT NOMESOCIO FROM CLB_SOCIOS WHERE CODIGO = :WCODIGO"), {{QStringLiteral(":WCODIGO"), socio}});
    if (!q.next())
        return std::nullopt;
    return q.value(0).toString().trimmed();
}

// As with memberName, only a missing row gives no value; closeOnce uses this as its test that the
// bank exists.
std::optional<QString> bankName(const QSqlDatabase &db, int banco)
{
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT NOME FROM BANCOS WHERE CODIGO = :WCODIGO"), {{QStringLiteral(":WCODIGO"), banco}});
    if (!q.next())
        return std::nullopt;
    return q.value(0).toString().trimmed();
}

// The values are taken by position, so the order of the selected columns and of the assignments
// must change together.
std::optional<MemberParticulars> readMemberParticulars(const QSqlDatabase &db, int socio)
{
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT NOMESOCIO, APELIDOFAMILIAR, TELEFONE, TELEMOVEL, FAX, EMAIL FROM CLB_SOCIOS "
                                              "WHERE CODIGO = :WCODIGO"),
                           {{QStringLiteral(":WCODIGO"), socio}});
    if (!q.next())
        return std::nullopt;
    MemberParticulars m;
    m.nome = q.value(0).toString();
    m.apelidoFamiliar = q.value(1).toString();
    m.telefone = q.value(2).toString();
    m.telemovel = q.value(3).toString();
    m.fax = q.value(4).toString();
    m.email = q.value(5).toString();
    return m;
}

QString memberLookupSql(bool byName)
{
    return byName ? QStringLiteral("SELECT CODIGO, NOMESOCIO FROM CLB_SOCIOS ORDER BY NOMESOCIO")
                  : QStringLiteral("SELECT CODIGO, NOMESOCIO FROM CLB_SOCIOS ORDER BY CODIGO");
}

// The column searched on comes first, so the position of each column depends on byName.
QString memberFamilyLookupSql(bool byName)
{
    return byName ? QStringLiteral("SELECT NOMESOCIO, CODIGO, APELIDOFAMILIAR FROM CLB_SOCIOS ORDER BY NOMESOCIO, CODIGO")
                  : QStringLiteral("SELECT CODIGO, APELIDOFAMILIAR, NOMESOCIO FROM CLB_SOCIOS ORDER BY CODIGO");
}

// closedReceipt() is appended as a bare condition after the AND. The row's mere presence is the
// answer: scalar gives a valid value only when the number exists and the receipt is closed.
bool receiptClosed(const QSqlDatabase &db, int recibo)
{
    return db::scalar(db, QStringLiteral("SELECT 1 FROM CLB_CLICOBREC WHERE RECIBO = :WRECIBO AND ") + closedReceipt(),
                      {{QStringLiteral(":WRECIBO"), recibo}})
        .isValid();
}

// The left join keeps a receipt whose bank code matches no bank, with SIGLA null. The join to the
// members is an inner one, so a row is listed only while its member exists.
QString receiptsForDeletionSql()
{
    return QStringLiteral("SELECT R.RECIBO, R.DATEMI, R.SOCIONRO, S.NOMESOCIO, R.VALTOT, R.DATDEPOSITO, R.NRODEPOSITO, B.SIGLA, "
                          "R.TESDOCNRO FROM CLB_CLICOBREC R JOIN CLB_SOCIOS S ON S.CODIGO = R.SOCIONRO "
                          "LEFT JOIN BANCOS B ON B.CODIGO = R.BANCO WHERE R.SOCIONRO >= :WSOCIO1 AND R.SOCIONRO <= :WSOCIO2 "
                          "AND R.DATEMI >= :WDATA1 AND R.DATEMI <= :WDATA2 ORDER BY R.RECIBO");
}

// TIPDOC, DOCNRO and the member form the key that later ties payments to the document, so the type
// is kept exactly as stored, untrimmed, while OBSERV is trimmed for display.
QList<OpenDocument> openDocuments(const QSqlDatabase &db, int socio)
{
    QList<OpenDocument> out;
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT TIPDOC, DOCNRO, OBSERV, DATEMI, DATVENC, VALDOC, VALAPAGAR, SVALAPAGAR, NRDIAS, FLAG_PAGMTO "
                                          "FROM CLB_CLICOBMAS WHERE SOCIONRO = :WSOCIONRO AND TOTPAG = 'N' ORDER BY DATVENC, TIPDOC, DOCNRO"),
                           {{QStringLiteral(":WSOCIONRO"), socio}});
    const db::Columns c(q);
    while (q.next()) {
        OpenDocument d;
        d.key = {socio, q.value(0).toString(), q.value(1).toInt()};
        d.observ = q.value(2).toString().trimmed();
        d.datemi = q.value(3).toDate();
        d.datvenc = q.value(4).toDate();
        d.valdoc = db::money4(q.value(5));
        d.valapagar = db::money4(c["VALAPAGAR"]);
        d.svalapagar = db::money4(c["SVALAPAGAR"]);
        d.nrdias = c["NRDIAS"].toDouble();
        d.proposed = c["FLAG_PAGMTO"].toString().trimmed() == QLatin1String("*");
        out << d;
    }
    return out;
}

// Rounds once, after adding. Two buckets of 0.0040 give 0.0080 and so 0.01, where rounding each
// one first would give 0.00.
Money4 MemberAgeingRow::total() const
{
    Money4 t;
    for (Money4 b : buckets)
        t += b;
    return t.rounded(Rounding::cents());
}

// Bucket i is column i of the select, so the seven DEB columns must stay first and in this order;
// PREDAT is read by name and stays out of the buckets.
std::optional<MemberAgeingRow> readAgeingRow(const QSqlDatabase &db, int socio)
{
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT DEB0, DEB30, DEB3060, DEB6090, DEB90120, DEB120180, DEB180, PREDAT FROM CLB_CLIVALCOB "
                                          "WHERE CODIGO = :WCODIGO"),
                           {{QStringLiteral(":WCODIGO"), socio}});
    const db::Columns c(q);
    if (!q.next())
        return std::nullopt;
    MemberAgeingRow r;
    for (int i = 0; i < 7; ++i)
        r.buckets[i] = db::money4(q.value(i));
    r.predat = db::money4(c["PREDAT"]);
    return r;
}

// The null test is needed because in SQL a comparison of null with '*' is not true, so documents
// never flagged would be passed over. Documents already flagged are not written again.
void proposeOverdue(const QSqlDatabase &db, int socio)
{
    db::Transaction tx(db);
    db::exec(db,
             QStringLiteral("UPDATE CLB_CLICOBMAS SET FLAG_PAGMTO = '*' WHERE SOCIONRO = :WSOCIONRO AND TOTPAG = 'N' AND NRDIAS > 0 "
                            "AND (FLAG_PAGMTO IS NULL OR FLAG_PAGMTO <> '*')"),
             {{QStringLiteral(":WSOCIONRO"), socio}});
    tx.commit();
}

namespace {

// Without a key it gives the amounts of all payments; with one, only those whose member, type and
// number all match. The same document may occur in several payments, and each amount is then
// listed.
QList<Money4> amountsOf(const QList<ReceiptPayment> &payments, const DocumentKey *on = nullptr)
{
    QList<Money4> out;
    for (const ReceiptPayment &p : payments)
        if (!on || (p.doc.socio == on->socio && p.doc.tipdoc == on->tipdoc && p.doc.docnro == on->docnro))
            out << p.valpag;
    return out;
}

} // namespace

Money4 Receipt::spread() const
{
    return rz::accounts::spreadOf(amountsOf(payments));
}

// Goes below zero when the payments exceed the total, which is what closeOnce tests for.
Money4 Receipt::remainder() const
{
    return rz::accounts::leftToSpread(valtot, amountsOf(payments));
}

// Looks for a payment line on the document, whatever its amount.
bool Receipt::paysOn(const DocumentKey &k) const
{
    return !amountsOf(payments, &k).isEmpty();
}

// The open value comes from the caller as it was read earlier, so the result knows only this
// receipt's payments and nothing paid elsewhere since.
Money4 Receipt::openOn(const DocumentKey &k, Money4 valapagar) const
{
    return rz::accounts::openAfter(valapagar, amountsOf(payments, &k));
}

// Bank 899 can pass and 900 cannot, and 0, no bank chosen, is refused too. A document dated the
// 10th and due the 11th fails on the last condition, whatever its type.
bool Receipt::slipAllowed(bool banks) const
{
    return banks && banco > 0 && banco < kFirstCashBox && tipo.tipopag != QLatin1String("T") && tipo.tipopag != QLatin1String("P")
           && tipo.tipopag != QLatin1String("M") && datdocliq == datvencliq;
}

Receipts::Receipts(const QSqlDatabase &db, const QDate &workingDate, bool banks) : db_(db), working_(workingDate), banks_(banks) {}

// The total is checked before anything is written, so a refused amount leaves no reserved row
// behind. The claim is taken under the same kind and number that removeOnce looks up.
db::EntryClaim Receipts::start(int recibo, int socio, const QDate &date, Money4 total)
{
    if (!valorInRange(total))
        throw ReceiptError(valorRangeMessage());
    reserveReceipt(db_, recibo, socio, date);
    // The number is this workstation's now: nobody else holds a claim on it.
    return db::EntryClaim::take(db_, claimKind(), recibo);
}

QString Receipts::inEntryMessage(int recibo)
{
    return tr("O Recibo nº %1 está a ser introduzido noutro posto: só pode ser eliminado depois de terminado ou cancelado lá ... <Enter>")
        .arg(recibo);
}

// The range is tested first, so the conversion and the subtraction work only on amounts within the
// ceiling. The amount is rounded to cents before the zero test: 0.004 becomes 0.00 and is refused.
// With a total of 100.00 and 70.00 already spread, 40.00 leaves -10.00, and the message ends with
// that negative figure.
QString Receipts::checkPayment(const Receipt &r, Money8 valpag)
{
    if (!valorInRange(valpag) || !valorInRange(r.valtot))
        return valorRangeMessage();
    const Money4 p = toMoney4(valpag, Rounding::cents());
    if (p <= Money4())
        return tr("O valor tem de ser superior a zero ... <Enter>");
    const Money4 left = r.remainder() - p;
    if (left < Money4())
        return tr("Não pode ultrapassar o Valor da Liquidação ... <ENTER> ") + formatValor(left.toDouble());
    return {};
}

// Both limits apply, the receipt's first and then the document's. If 50.00 is open and the receipt
// already pays 30.00 on it, 25.00 exceeds the 20.00 left and the message ends with -5.00.
QString Receipts::checkPayment(const Receipt &r, const OpenDocument &d, Money8 valpag)
{
    if (!valorInRange(d.valapagar))
        return valorRangeMessage();
    if (const QString refused = checkPayment(r, valpag); !refused.isEmpty())
        return refused;
    const Money4 p = toMoney4(valpag, Rounding::cents());
    const Money4 open = r.openOn(d.key, d.valapagar);
    if (p > open)
        return tr("Não pode ultrapassar o Valor da Liquidação ... <ENTER> ") + formatValor((open - p).toDouble());
    return {};
}

// A repeat starts from the same state: closeOnce takes the receipt as const and builds its
// payments and result anew on each run.
CloseResult Receipts::close(const Receipt &r)
{
    // One transaction, run again whole when it crosses another workstation's (a deadlock).
    return db::retryOnConflict(db_, [&] { return closeOnce(r); });
}

CloseResult Receipts::closeOnce(const Receipt &r)
{
    // Amounts beyond the ceiling are refused before any fixed-point sum of them.
    bool inRange = valorInRange(r.valtot);
    for (const ReceiptPayment &p : r.payments)
        inRange = inRange && valorInRange(p.valpag);
    if (!inRange)
        throw ReceiptError(valorRangeMessage());
    const Money4 total = r.valtot.rounded(Rounding::cents());
    if (total <= Money4())
        throw ReceiptError(tr("O Valor da Liquidação não pode ser =(0) ..."));
    if (r.remainder() < Money4())
        throw ReceiptError(tr("Não pode ultrapassar o Valor da Liquidação ... <ENTER> ") + formatValor(r.remainder().toDouble()));
    for (const ReceiptPayment &p : r.payments)
        if (p.valpag.rounded(Rounding::cents()) <= Money4())
            throw ReceiptError(tr("O valor tem de ser superior a zero ... <Enter>"));

    // The checks above need only the receipt in memory and run before the transaction; those below
    // read the database and belong inside it.
    db::Transaction tx(db_);
    const db::Params who = {{QStringLiteral(":WRECIBO"), r.recibo}};
    QSqlQuery q = db::exec(db_, QStringLiteral("SELECT SOCIONRO, TIPDOCLIQ FROM CLB_CLICOBREC WHERE RECIBO = :WRECIBO") + db::dialect::forUpdate(db_),
                           who);
    if (!q.next())
        throw ReceiptError(tr("O Recibo nº %1 já não existe: foi eliminado noutro posto.").arg(r.recibo));
    // A settlement type already present means the receipt was closed, so closing the same one
    // twice is refused here before any payment is written.
    if (q.value(0).toInt() != r.socio || !q.value(1).isNull())
        throw ReceiptError(tr("O Recibo nº %1 Já existe !!!").arg(r.recibo));
    // Reads the select to its end, so that no half-read result stays open while further statements
    // run on the connection.
    while (q.next()) {
    }
    const auto name = memberName(db_, r.socio);
    if (!name)
        throw ReceiptError(tr("SOCIO INEXISTENTE !!"));
    if (r.banco == 0)
        throw ReceiptError(tr("Indique o Banco da Operação ..."));
    if (!bankName(db_, r.banco))
        throw ReceiptError(tr("BANCO INEXISTENTE !!! ... <ENTER> "));

    // Each payment line carries the receipt's own settlement data, with the receipt's issue date
    // as payment date and the settlement document's due date as the date it matures.
    QList<DocumentPayment> payments;
    for (const ReceiptPayment &p : r.payments) {
        Payment pay;
        pay.valpag = p.valpag;
        pay.recibo = r.recibo;
        pay.datpag = r.datemi;
        pay.docliq = r.nrochq;
        pay.tipdocliq = r.tipo.codigo;
        pay.tipopag = r.tipo.tipopag;
        pay.matures = r.datvencliq;
        payments << DocumentPayment{p.doc, pay};
    }
    Accounts(db_, working_).pay(payments);

    CloseResult res;
    // A slip number on a receipt that may not go on a slip is ignored: with banks in use it gets
    // its own treasury movement instead.
    const bool onSlip = r.nrodeposito != 0 && r.slipAllowed(banks_);
    // Completes the row with slip and movement still at zero, since their final values are known
    // only after the bank side has run. Setting TIPDOCLIQ is what closes the receipt, and PRINTE
    // 'N' leaves it waiting to be printed.
    db::exec(db_,
             QStringLiteral("UPDATE CLB_CLICOBREC SET NROCHQ = :WNROCHQ, TIPDOCLIQ = :WTIPDOCLIQ, DATDOCLIQ = :WDATDOCLIQ, "
                            "DATVENCLIQ = :WDATVENCLIQ, TIPOPAG = :WTIPOPAG, BANCO = :WBANCO, NRODEPOSITO = 0, DATDEPOSITO = NULL, "
                            "PRINTE = 'N', VALTOT = :WVALTOT, TESDOCNRO = 0 WHERE RECIBO = :WRECIBO"),
             {{QStringLiteral(":WNROCHQ"), db::textOrNull(r.nrochq.left(15))},
              {QStringLiteral(":WTIPDOCLIQ"), r.tipo.codigo},
              {QStringLiteral(":WDATDOCLIQ"), db::dateOrNull(r.datdocliq)},
              {QStringLiteral(":WDATVENCLIQ"), db::dateOrNull(r.datvencliq)},
              {QStringLiteral(":WTIPOPAG"), db::textOrNull(r.tipo.tipopag)},
              {QStringLiteral(":WBANCO"), r.banco},
              {QStringLiteral(":WVALTOT"), db::param(total)},
              {QStringLiteral(":WRECIBO"), r.recibo}});

    if (banks_ && onSlip) {
        treasury::DepositLine line;
        line.slip = {r.banco, r.datdeposito, r.nrodeposito};
        line.kind = treasury::ReceiptKind::Member;
        line.recibo = r.recibo;
        line.tipdocliq = r.tipo.codigo;
        line.chequenro = r.nrochq.isEmpty() ? QStringLiteral("") : r.nrochq;   // the slip line needs a text, maybe empty
        line.tipdocliqdesc = r.tipo.descricao;
        line.clinro = r.socio;
        line.valor = total;
        const treasury::PostResult posted = treasury::Deposits(db_).add(line);
        res.messages = posted.messages;
        // Looks for the slip line itself instead of inferring it from the messages. If it is not
        // there, the receipt still closes, with slip and movement at 0 and the messages handed
        // back.
        const bool lineThere =
            db::scalar(db_,
                       QStringLiteral("SELECT COUNT(*) FROM TESDEPOSITOSDET WHERE BANCO = :WBANCO AND DATDEP = :WDATDEP AND DEPNRO = :WDEPNRO "
                                      "AND ORIGEM = 'S' AND RECIBO = :WRECIBO"),
                       {{QStringLiteral(":WBANCO"), r.banco},
                        {QStringLiteral(":WDATDEP"), r.datdeposito},
                        {QStringLiteral(":WDEPNRO"), r.nrodeposito},
                        {QStringLiteral(":WRECIBO"), r.recibo}})
                .toInt() > 0;
        if (lineThere) {
            res.nrodeposito = r.nrodeposito;
            res.tesdocnro = posted.first;
        }
    } else if (banks_) {
        // The receipt's own movement is posted for the whole total, not for the sum of its
        // payments, so an amount not spread on documents is included.
        treasury::DocumentInput d;
        d.banco = r.banco;
        d.tipomov = r.tipo.tipomov;
        d.debcre = QStringLiteral("R");
        d.datdoc = r.datemi;
        d.tipoent = QStringLiteral("S");
        d.entidade = r.socio;
        d.entnome = name->left(35);
        d.docaux = r.nrochq;
        d.dataux = r.datdocliq;
        d.vencaux = r.datvencliq;
        d.valor = total;
        const treasury::PostResult posted = treasury::Posting(db_).postDocument(d);
        res.messages = posted.messages;
        res.tesdocnro = posted.first;
    }
    // Records what the bank side really did. The slip date is written only along with a slip
    // number, and without banks both numbers stay 0.
    db::exec(db_,
             QStringLiteral("UPDATE CLB_CLICOBREC SET NRODEPOSITO = :WDEPNRO, DATDEPOSITO = :WDATDEP, TESDOCNRO = :WTESDOCNRO "
                            "WHERE RECIBO = :WRECIBO"),
             {{QStringLiteral(":WDEPNRO"), res.nrodeposito},
              {QStringLiteral(":WDATDEP"), res.nrodeposito ? db::dateOrNull(r.datdeposito) : db::dateOrNull(QDate())},
              {QStringLiteral(":WTESDOCNRO"), res.tesdocnro},
              {QStringLiteral(":WRECIBO"), r.recibo}});
    tx.commit();
    return res;
}

// A null TIPDOCLIQ on the locked row shows that the receipt is still open; one already closed is
// not touched. Payments found under the number are undone before the row goes, and the usual case
// has none, as they are written only at closing.
void Receipts::abandon(int recibo)
{
    db::Transaction tx(db_);
    const db::Params who = {{QStringLiteral(":WRECIBO"), recibo}};
    QSqlQuery q = db::exec(db_, QStringLiteral("SELECT TIPDOCLIQ FROM CLB_CLICOBREC WHERE RECIBO = :WRECIBO") + db::dialect::forUpdate(db_), who);
    if (!q.next() || !q.value(0).isNull())
        return;   // gone already, or closed: not ours to remove
    while (q.next()) {
    }
    if (db::scalar(db_, QStringLiteral("SELECT COUNT(*) FROM CLB_CLICOBDET WHERE RECIBONRO = :WRECIBO"), who).toInt() > 0)
        Accounts(db_, working_).undoReceiptPayments(recibo);
    db::exec(db_, QStringLiteral("DELETE FROM CLB_CLICOBREC WHERE RECIBO = :WRECIBO"), who);
    tx.commit();
}

QStringList Receipts::remove(int recibo)
{
    // One transaction, run again whole when it crosses another workstation's (a deadlock).
    return db::retryOnConflict(db_, [&] { return removeOnce(recibo); });
}

// An empty list means the receipt was deleted; any message means it was refused and still stands,
// or was already gone. The refusals come before the commit.
QStringList Receipts::removeOnce(int recibo)
{
    db::Transaction tx(db_);
    const db::Params who = {{QStringLiteral(":WRECIBO"), recibo}};
    QSqlQuery q = db::exec(db_,
                           QStringLiteral("SELECT SOCIONRO, BANCO, DATDEPOSITO, NRODEPOSITO, TESDOCNRO, TIPDOCLIQ, NROCHQ, VALTOT "
                                          "FROM CLB_CLICOBREC WHERE RECIBO = :WRECIBO") +
                               db::dialect::forUpdate(db_),
                           who);
    const db::Columns c(q);
    if (!q.next())
        return {tr("O Recibo nº %1 já não existe ...").arg(recibo)};
    const int socio = q.value(0).toInt();
    // This key comes from the row as stored, and its number decides below which bank side is
    // undone: the slip line or the receipt's own movement.
    const treasury::SlipKey slip{q.value(1).toInt(), q.value(2).toDate(), q.value(3).toInt()};
    const int tesdocnro = q.value(4).toInt();
    treasury::PostedDocument posted;
    posted.docnro = tesdocnro;
    posted.tipdocliq = q.value(5).toInt();
    posted.banco = slip.banco;
    posted.tipoent = QStringLiteral("S");
    posted.entidade = socio;
    posted.docaux = c["NROCHQ"].toString();
    posted.valor = db::money8(c["VALTOT"]);
    // Null must be tested apart, because toInt above turns a null type into 0. Like the other
    // columns, it has to be read before the loop below moves past the row.
    const bool unfinished = q.value(5).isNull();
    while (q.next()) {
    }
    // Releases the finished select before the bank side works on the connection; the columns
    // needed were copied out above.
    q = QSqlQuery();
    // A receipt left unfinished by a workstation that still runs is being entered there.
    if (unfinished && db::entryClaimed(db_, claimKind(), recibo))
        return {inEntryMessage(recibo)};

    // The bank side first: when it cannot be undone nothing of the receipt is.
    QStringList messages;
    // A receipt on a slip leaves it even when banks are no longer in use. Otherwise a movement is
    // reversed only if banks are in use and its row still exists in TESMOVIM; when it is gone,
    // there is nothing to undo and the deletion goes on.
    if (slip.depnro != 0) {
        messages = treasury::Deposits(db_).removeReceipt(treasury::ReceiptKind::Member, recibo, slip);
    } else if (banks_ && tesdocnro > 0
               && db::scalar(db_, QStringLiteral("SELECT COUNT(*) FROM TESMOVIM WHERE DOCNRO = :WDOCNRO"), {{QStringLiteral(":WDOCNRO"), tesdocnro}})
                          .toInt() > 0) {
        messages = treasury::Posting(db_).reversePosting(posted);
    }
    // Here messages mean refusal, unlike in closeOnce, where the receipt closes in spite of them.
    if (!messages.isEmpty()) {
        tx.rollback();
        return messages;
    }

    db::exec(db_, QStringLiteral("DELETE FROM CLB_CLICOBREC WHERE RECIBO = :WRECIBO"), who);
    Accounts accounts(db_, working_);
    accounts.undoReceiptPayments(recibo);
    // The ageing row depends on the open documents, so it is rebuilt only after the payments are
    // undone, and within the same transaction, so that both change together.
    accounts.rebuild(socio, RebuildOrder::SideThenDueDate);
    tx.commit();
    return {};
}

} // namespace rz::members::accounts
