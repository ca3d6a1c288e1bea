/*
 * Closes a reserved customer receipt: settlement lines, documents, ageing, a possible advance
 * document, the receipt row and the bank side are written in one transaction. The check methods
 * return a message, empty when the input is accepted; closeOnce repeats several of them and throws
 * ReceiptError instead, since the data may have changed meanwhile. The settlement started by
 * newSettlement carries the amounts, and what it has left at closing decides whether an advance is
 * written. A row counts as reserved while its TIPDOCLIQ is null: closing fills that column, and
 * abandon releases the number instead.
 */
#include "treasury/accounts/rules/receipts/receipts.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QVariant>

#include "platform/core/sql_values.h"
#include "platform/core/amounts.h"
#include "platform/core/dates.h"
#include "platform/core/db.h"
#include "platform/core/typed_text.h"
#include "platform/core/retry.h"
#include "treasury/accounts/rules/ageing/ageing.h"
#include "treasury/banks/rules/bank_tables.h"
#include "treasury/banks/rules/deposits.h"
#include "treasury/banks/rules/posting.h"

namespace rz::treasury::accounts {


// banks holds for the life of the object: when it is false, closing writes neither a slip line nor
// a bank movement. The year of the working date picks the parameter row for advances.
CustomerReceipts::CustomerReceipts(const QSqlDatabase &db, const QDate &workingDate, bool banks) : db_(db), working_(workingDate), banks_(banks) {}

std::optional<bool> CustomerReceipts::banksInUse(const QSqlDatabase &db, const QString &ano)
{
    return banktables::banksInUse(db, ano);
}

bool CustomerReceipts::treasuryParametersExist(const QSqlDatabase &db)
{
    // The query selects a constant, so a valid result means the row exists, whatever its columns
    // hold.
    return db::scalar(db, QStringLiteral("SELECT 1 FROM TESPARGER WHERE CODIGO = 1")).isValid();
}

QString CustomerReceipts::checkCustomer(int cliente, QString *sigla) const
{
    QSqlQuery q = db::exec(db_, QStringLiteral("SELECT SIGLA FROM CLIENTES WHERE CODIGO = :WCODIGO"), {{QStringLiteral(":WCODIGO"), cliente}});
    if (!q.next())
        return tr("Cliente Inexistente ...");
    // Filled as soon as the customer is found, so the caller has the short name even when the next
    // test refuses.
    if (sigla)
        *sigla = q.value(0).toString().trimmed();
    db::drain(q);
    // One document with TOTPAG = 'N' is enough. closeOnce does not repeat this test, so a receipt
    // that is purely an advance does not depend on open documents there.
    if (!db::scalar(db_, QStringLiteral("SELECT 1 FROM CLICOBMAS WHERE CLIENTE = :WCLIENTE AND TOTPAG = 'N'"),
                    {{QStringLiteral(":WCLIENTE"), cliente}})
             .isValid())
        return tr("Cliente não tem C/ Corrente ...");
    return {};
}

QString CustomerReceipts::checkSettlementType(const QString &text, ReceiptSettlementType *out) const
{
    bool ok = false;
    const int codigo = text.trimmed().toInt(&ok);
    // Text that is not a whole number gets the same message as 0 or 1000.
    if (!ok || codigo < 1 || codigo > 999)
        return tr("DIGITE DE [1] a [999]");
    const std::optional<ReceiptSettlementType> found = readReceiptSettlementType(db_, codigo);
    if (!found)
        return tr("CÓDIGO DE MOVIMENTO INEXISTENTE ... <ENTER>");
    const ReceiptSettlementType &t = *found;
    if (t.recibo == QLatin1String("N"))
        return tr("TIPO DE DOCUMENTO DE LIQUIDAÇÃO MAL PARAMETRIZADO... <ENTER>");
    // The movement type matters only for the bank side, so it is not looked up with banks off or
    // for tipopag L, which posts nothing.
    if (banks_ && t.tipopag != QLatin1String("L") && !readMovementType(db_, t.tipomov))
        return tr("Tipo de Movimento de Tesouraria Inexistente : %1 Veja a Parametrização de Documentos de Liquidação !!").arg(t.tipomov);
    // Written after the last test, so a refusal leaves the caller's earlier type untouched.
    if (out)
        *out = t;
    return {};
}

QString CustomerReceipts::checkDocumentNumber(const QString &text, bool advanceReceipt)
{
    if (text::hasControlCharacter(text))
        return text::controlCharacterMessage();
    // closeOnce passes whether the settlement is empty: a number of 12 characters is accepted on a
    // pure advance and refused once a document is settled.
    if (advanceReceipt)
        return text.size() > 15 ? tr("Insira até 15 Caracteres ...") : QString();
    return text.size() > 10 ? tr("Insira até 10 Caracteres ...") : QString();
}

QString CustomerReceipts::checkValue(Money8 valtot)
{
    if (!valorInRange(valtot))
        return valorRangeMessage();
    // Compared after rounding to cents, as closeOnce rounds the value it stores: 0.004 counts as
    // zero and is refused.
    if (valtot.rounded(Rounding::cents()) <= Money8())
        return tr("O Valor da Liquidação não pode ser =(0) ...");
    return {};
}

QString CustomerReceipts::checkBank(const CustomerReceipt &r, const QString &text, int *banco, QString *nome) const
{
    *banco = 0;
    const QString t = text.trimmed();
    // Blank is accepted for tipopag L alone, and the bank is then 0. The output was zeroed above
    // and gets the code at the very end, so after a refusal the caller holds 0, not an unchecked
    // code.
    if (t.isEmpty())
        return r.tipo.tipopag == QLatin1String("L") ? QString() : tr("Indique o Banco da Operação ...");
    bool ok = false;
    const int code = t.toInt(&ok);
    // The table is read only when the text is a number; "abc" ends in the same message as an
    // unknown code.
    const auto bank = ok ? banktables::readBank(db_, code) : std::nullopt;
    if (!bank)
        return tr("Banco Inexistente ... <Enter> ");
    if (nome)
        *nome = bank->nome;
    // With banks in use the receipt posts to the account of its movement type's class.
    if (banks_ && r.tipo.tipopag != QLatin1String("L")) {
        // A movement type that is not found is passed over here; refusing it is the job of
        // checkSettlementType.
        if (const auto type = readMovementType(db_, r.tipo.tipomov); type && !readAccount(db_, code, type->classif))
            return tr("O Movimento não vai ser executado, Conta Banco ou Caixa Inex");
    }
    *banco = code;
    return {};
}

int CustomerReceipts::proposedBank(const ReceiptSettlementType &t)
{
    // 0 means that no bank is proposed. slipAllowed wants a bank below kCashBox, so a receipt left
    // on the cash box cannot go on a deposit slip.
    return t.tipopag == QLatin1String("D") ? kCashBox : 0;
}

bool CustomerReceipts::slipAllowed(const CustomerReceipt &r) const
{
    // A cheque due a day after its own date fails the last comparison and cannot join a slip. Two
    // unset dates compare equal, so they do not exclude the receipt.
    return banks_ && r.banco > 0 && r.banco < kCashBox && r.tipo.tipopag != QLatin1String("T") && r.tipo.tipopag != QLatin1String("P")
           && r.tipo.tipopag != QLatin1String("L") && r.datdocliq == r.datvencliq;
}

Liquidacao CustomerReceipts::newSettlement(const CustomerReceipt &r)
{
    Liquidacao l(SettlementPolicy::customer());
    // Rounded exactly as in closeOnce, which compares the two amounts for equality; another
    // rounding here would make it refuse the receipt.
    l.begin(toMoney4(r.valtot, Rounding::cents()));
    return l;
}

int CustomerReceipts::advanceType(const QString &ano) const
{
    // A missing year row and an unset type both come out as 0.
    const int tipo = db::scalar(db_, QStringLiteral("SELECT DESCADIANT FROM GTSPARGER WHERE ANO = :WANO"), {{QStringLiteral(":WANO"), ano}}).toInt();
    if (tipo == 0)
        return 0;
    // A configured code that no longer exists in CCDOCPARAM counts as none. closeOnce answers 0 by
    // refusing a receipt with money left over.
    return db::scalar(db_, QStringLiteral("SELECT 1 FROM CCDOCPARAM WHERE CODIGO = :WCODIGO"), {{QStringLiteral(":WCODIGO"), tipo}}).isValid() ? tipo
                                                                                                                                                 : 0;
}

ReceiptCloseResult CustomerReceipts::close(const CustomerReceipt &r, const Liquidacao &settlement, bool advance)
{
    // One transaction, run again whole when it crosses another workstation's (a deadlock).
    return db::retryOnConflict(db_, [&] { return closeOnce(r, settlement, advance); });
}

// The inputs are const and the result is local, so a repeated run starts from the same state.
// Refusals are thrown, not returned, so they leave before the commit wherever they occur.
ReceiptCloseResult CustomerReceipts::closeOnce(const CustomerReceipt &r, const Liquidacao &settlement, bool advance)
{
    // Everything that can be refused is refused before anything is written.
    if (const QString refused = checkValue(r.valtot); !refused.isEmpty())
        throw ReceiptError(refused);
    // The issue date is required; the paying document's two dates may be unset and are then stored
    // as null.
    if (!dateInRange(r.datemi) || (r.datdocliq.isValid() && !dateInRange(r.datdocliq)) || (r.datvencliq.isValid() && !dateInRange(r.datvencliq)))
        throw ReceiptError(dateRangeMessage());
    const Money4 value = toMoney4(r.valtot, Rounding::cents());
    // Catches a total changed after newSettlement: the lines were shared out over a different
    // amount.
    if (settlement.value() != value)
        throw ReceiptError(tr("Não pode ultrapassar o Valor da Liquidação ... <ENTER> ") + formatValor(r.valtot));
    const Money4 remainder = settlement.remainder();
    if (remainder < Money4())
        throw ReceiptError(tr("Não pode ultrapassar o Valor da Liquidação ... <ENTER> ") + formatValor(remainder));
    // With a total of 500.00 and 450.00 settled, 50.00 remains. It becomes an advance document
    // when the caller passed advance, otherwise the receipt is refused.
    if (remainder > Money4() && !advance)
        throw ReceiptError(tr("Não pode terminar sem efectuar recebimentos ..."));
    if (settlement.empty() && !advance)
        throw ReceiptError(tr("Não pode terminar sem efectuar recebimentos ..."));
    // An advance receipt (nothing settled) keeps the paying document's number at its full width.
    if (const QString refused = checkDocumentNumber(r.nrochq, settlement.empty()); !refused.isEmpty())
        throw ReceiptError(refused);
    // A settlement built for another customer, or for the supplier side, must not reach writeLines
    // under this receipt's number.
    for (const SettlementLine &l : settlement.lines())
        if (l.doc.key.entity != r.cliente || l.doc.key.side != Side::Customer)
            throw ReceiptError(tr("Cliente Inexistente ..."));

    const bool posts = banks_ && r.tipo.tipopag != QLatin1String("L");
    // A slip number on a receipt that slipAllowed turns down is not refused: onSlip is false and
    // the receipt gets a movement of its own.
    const bool onSlip = posts && r.nrodeposito != 0 && slipAllowed(r);
    const QString ano = QString::number(working_.year());

    // Joins the caller's transaction: an advance receipt completes its row inside the same one.
    db::JoinedTransaction tx(db_);
    const db::Params who = {{QStringLiteral(":WRECIBO"), r.recibo}};
    // The reserved row: still ours and unfinished.
    QSqlQuery q = db::exec(db_, QStringLiteral("SELECT TIPDOCLIQ FROM CLICOBREC WHERE RECIBO = :WRECIBO") + db::dialect::forUpdate(db_), who);
    // The row is read with the dialect's locking clause, and the later UPDATE repeats the null
    // condition on TIPDOCLIQ, so a receipt closed elsewhere is not overwritten.
    if (!q.next() || !q.value(0).isNull())
        throw ReceiptError(tr("O Recibo nº %1 já não está reservado: foi fechado ou eliminado noutro posto.").arg(r.recibo));
    db::drain(q);
    QSqlQuery c = db::exec(db_, QStringLiteral("SELECT NOME, CNDPGT FROM CLIENTES WHERE CODIGO = :WCODIGO"), {{QStringLiteral(":WCODIGO"), r.cliente}});
    if (!c.next())
        throw ReceiptError(tr("Cliente Inexistente ..."));
    const QString nome = c.value(0).toString().trimmed();
    // Goes to the advance document. The receipt row takes its payment condition from an open
    // document instead.
    const int clienteCndpgt = c.value(1).toInt();
    db::drain(c);
    ReceiptSettlementType tipo;
    // Read again by its code, so the lines, the receipt row and the movement carry the type as the
    // table holds it at closing.
    if (const QString refused = checkSettlementType(QString::number(r.tipo.codigo), &tipo); !refused.isEmpty())
        throw ReceiptError(refused);
    if (posts) {
        int banco = 0;
        // Stopped here with its own message, since checkBank would look up the text "0" as a bank
        // code.
        if (r.banco == 0)
            throw ReceiptError(tr("Indique o Banco da Operação ..."));
        if (const QString refused = checkBank(r, QString::number(r.banco), &banco); !refused.isEmpty())
            throw ReceiptError(refused);
    } else if (r.banco != 0 && !bankExists(db_, r.banco)) {
        // Nothing is posted on this path, but a bank given with the receipt must still exist; 0
        // stands for none.
        throw ReceiptError(tr("Banco Inexistente ... <Enter> "));
    }
    int advanceTipo = 0;
    // Settled before the first write, so a year without an advance type refuses early. A receipt
    // used up to the last cent does not need the type.
    if (remainder > Money4()) {
        advanceTipo = advanceType(ano);
        if (advanceTipo == 0)
            throw ReceiptError(tr("NÃO FOI PARAMETRIZADO O TIPO DE DOCUMENTO PARA ADIANTAMENTOS"));
    }

    // The lines, the documents and the ageing row.
    LineHeader h;
    h.number = r.recibo;
    h.docliq = r.nrochq;
    h.tipdocliq = tipo.codigo;
    h.cntliqsigla = tipo.descricao;
    h.tipopag = tipo.tipopag;
    // The lines are dated with the receipt's issue date, not with the date of the paying document.
    h.datpag = r.datemi;
    // Has to precede the query below, which looks for documents still open after this settlement.
    // The advance document comes later still, so it cannot supply the payment condition. With
    // nothing left open the condition is 0.
    writeLines(db_, settlement.policy(), settlement.lines(), h);

    // The payment condition of the first document still open in the grid's order.
    const int cndpgt = db::scalar(db_,
                                  QStringLiteral("SELECT CNDPGT FROM CLICOBMAS WHERE CLIENTE = :WCLIENTE AND TOTPAG = 'N' "
                                                 "ORDER BY DEBCRE, DATVENC, TIPDOC, DOCNRO LIMIT 1"),
                                  {{QStringLiteral(":WCLIENTE"), r.cliente}})
                           .toInt();

    ReceiptCloseResult res;
    // The lines are already written at this point; an advance with the same number makes the call
    // return false, and the exception undoes them too.
    if (remainder > Money4()) {
        // The money left becomes an advance document numbered like the receipt.
        if (!writeAdvanceDocument(db_, Side::Customer, r.cliente, advanceTipo, r.recibo, r.datemi, working_, nome, clienteCndpgt, remainder))
            throw ReceiptError(tr("Já existe um Adiantamento nº %1 deste Cliente ... <Enter>").arg(r.recibo));
        res.advance = true;
    }

    // The receipt row.
    db::exec(db_,
             QStringLiteral("UPDATE CLICOBREC SET CLIENTE = :WCLIENTE, DATEMI = :WDATEMI, NROCHQ = :WNROCHQ, TIPDOCLIQ = :WTIPDOCLIQ, "
                            "DATDOCLIQ = :WDATDOCLIQ, TIPOPAG = :WTIPOPAG, DATVENCLIQ = :WDATVENCLIQ, CNDPGT = :WCNDPGT, BANCO = :WBANCO, "
                            "NRODEPOSITO = 0, DATDEPOSITO = NULL, PRINTE = 'N', VALTOT = :WVALTOT, VALDESC = :WVALDESC, "
                            "PLANOOPER = :WPLANO, TESDOCNRO = :WTESDOC, TIPOREC = 'N' WHERE RECIBO = :WRECIBO AND TIPDOCLIQ IS NULL"),
             {{QStringLiteral(":WCLIENTE"), r.cliente},
              {QStringLiteral(":WDATEMI"), r.datemi},
              {QStringLiteral(":WNROCHQ"), db::textOrNull(r.nrochq.left(15))},
              {QStringLiteral(":WTIPDOCLIQ"), tipo.codigo},
              {QStringLiteral(":WDATDOCLIQ"), db::dateOrNull(r.datdocliq)},
              {QStringLiteral(":WTIPOPAG"), db::textOrNull(tipo.tipopag)},
              {QStringLiteral(":WDATVENCLIQ"), db::dateOrNull(r.datvencliq)},
              {QStringLiteral(":WCNDPGT"), cndpgt},
              {QStringLiteral(":WBANCO"), r.banco},
              {QStringLiteral(":WVALTOT"), db::param(value)},
              {QStringLiteral(":WVALDESC"), db::param(settlement.totalDiscount())},
              {QStringLiteral(":WPLANO"), tipo.tipopag == QLatin1String("L") ? QVariant(QMetaType::fromType<QString>()) : QVariant(QString())},
              {QStringLiteral(":WTESDOC"), tipo.tipopag == QLatin1String("L") ? QVariant(QMetaType::fromType<int>()) : QVariant(0)},
              {QStringLiteral(":WRECIBO"), r.recibo}});
    // Gets the full receipt value, advance part included, with the due date and the working date.
    settlementPostDated(db_, Side::Customer, r.cliente, tipo.tipopag, r.datvencliq, value, working_, 1, r.advanceReceipt);

    // The bank side: a failure here rolls the whole receipt back.
    postBankSide(r, tipo, nome, value, onSlip, posts, res);
    // Reached only when no step has thrown, so lines, documents, receipt row and bank side are
    // committed together.
    tx.commit();
    return res;
}

// The receipt on its deposit slip, or its bank movement, inside the close's transaction.
void CustomerReceipts::postBankSide(const CustomerReceipt &r, const ReceiptSettlementType &tipo, const QString &nome, const Money4 &value,
                                    bool onSlip, bool posts, ReceiptCloseResult &res)
{
    // The slip takes precedence over a separate movement. When neither applies, the row keeps the
    // TESDOCNRO of the main update: null for tipopag L, otherwise 0.
    if (onSlip) {
        DepositLine line;
        line.slip = {r.banco, r.datdeposito, r.nrodeposito};
        line.kind = ReceiptKind::Customer;
        line.recibo = r.recibo;
        line.tipdocliq = tipo.codigo;
        line.chequenro = r.nrochq;
        line.tipdocliqdesc = tipo.descricao;
        line.clinro = r.cliente;
        line.valor = value;
        const PostResult posted = Deposits(db_).add(line);
        // Any message counts as a refusal, even on a result that reports ok; the fixed text serves
        // when there is none. The movement below is judged the same way.
        if (!posted.ok() || !posted.messages.isEmpty())
            throw ReceiptError(posted.messages.isEmpty() ? tr("O talão de depósito não foi actualizado ... <Enter>")
                                                         : posted.messages.join(QLatin1Char('\n')));
        res.nrodeposito = r.nrodeposito;
        res.tesdocnro = posted.first;
        // The main update wrote slip 0 and a null slip date. The real values follow here, once the
        // slip has taken the line and the movement number is known.
        db::exec(db_, QStringLiteral("UPDATE CLICOBREC SET NRODEPOSITO = :WDEPNRO, DATDEPOSITO = :WDATDEP, TESDOCNRO = :WTESDOC WHERE RECIBO = :WRECIBO"),
                 {{QStringLiteral(":WDEPNRO"), r.nrodeposito},
                  {QStringLiteral(":WDATDEP"), r.datdeposito},
                  {QStringLiteral(":WTESDOC"), posted.first},
                  {QStringLiteral(":WRECIBO"), r.recibo}});
    } else if (posts) {
        DocumentInput d;
        d.banco = r.banco;
        d.tipomov = tipo.tipomov;
        d.debcre = QStringLiteral("R");
        // The movement carries the receipt's issue date; the paying document's own date and due
        // date travel in dataux and vencaux.
        d.datdoc = r.datemi;
        d.tipoent = QStringLiteral("C");
        d.entidade = r.cliente;
        // The name is cut to 35 characters before it is handed to the posting.
        d.entnome = nome.left(35);
        d.docaux = r.nrochq;
        d.dataux = r.datdocliq;
        d.vencaux = r.datvencliq;
        d.valor = value;
        const PostResult posted = Posting(db_).postDocument(d);
        if (!posted.ok() || !posted.messages.isEmpty())
            throw ReceiptError(posted.messages.isEmpty() ? tr("O Movimento não vai ser executado ... <Enter>") : posted.messages.join(QLatin1Char('\n')));
        res.tesdocnro = posted.first;
        // NRODEPOSITO stays 0 and DATDEPOSITO null, which tells this receipt from one on a slip.
        db::exec(db_, QStringLiteral("UPDATE CLICOBREC SET TESDOCNRO = :WTESDOC WHERE RECIBO = :WRECIBO"),
                 {{QStringLiteral(":WTESDOC"), posted.first}, {QStringLiteral(":WRECIBO"), r.recibo}});
    }
}

void CustomerReceipts::abandon(int recibo)
{
    // For a number that was reserved but not closed; it goes back through the numbering of the
    // receipts series.
    SettlementNumbering(db_, NumberSeries::Receipts).release(recibo);
}

QString customersLookupSql(bool byName)
{
    return byName ? QStringLiteral("SELECT CODIGO, NOME, SIGLAPAIS FROM CLIENTES ORDER BY NOME")
                  : QStringLiteral("SELECT CODIGO, NOME, SIGLA FROM CLIENTES ORDER BY CODIGO");
}

} // namespace rz::treasury::accounts
