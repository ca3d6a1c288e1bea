/*
 * Reads what the advice screen needs for the year and closes an advice, either one that pays
 * documents or an advance with no document behind it. close runs closeOnce, which checks the typed
 * values before it opens the transaction, then locks the reserved row and checks that it is still
 * reserved. After that it writes the lines or the advance document, the advice row, the post-dated
 * amount and the bank posting, in that order. A refusal is thrown as SettlementError, so the
 * commit is skipped and the earlier writes are undone.
 */
#include "advices.h"

#include <stdexcept>

#include "platform/core/sql_values.h"
#include "platform/core/amounts.h"
#include "platform/core/db.h"
#include "platform/core/money.h"
#include "platform/core/typed_text.h"
#include "platform/core/retry.h"
#include "treasury/accounts/rules/ageing/ageing.h"
#include "treasury/accounts/rules/advices/irs.h"
#include "treasury/accounts/rules/parameters/parameters.h"
#include "treasury/accounts/rules/receipts/receipts.h"
#include "treasury/banks/rules/posting.h"

namespace rz::treasury::accounts {


// A copied QSqlDatabase refers to the same connection, so this object works inside whatever
// transaction the caller has open there.
Advices::Advices(const QSqlDatabase &db, const QDate &workingDate) : db_(db), working_(workingDate) {}

// Stops at the first missing row. When only the commercial row is missing, the line limit and
// advice kind are already filled in, so callers must ask ok() and not judge by the values.
AdviceParameters Advices::readParameters(const QSqlDatabase &db, const QString &ano)
{
    AdviceParameters p;
    const auto frn = CurrentAccountParameters::supplier(db, ano);
    if (!frn) {
        p.message = tr("Parâmetros Gerais de Tesouraria, não estão definidos ...");
        return p;
    }
    p.lineLimit = frn->linhasAvisoPag;
    p.tipoaviso = frn->tipoAviso;
    const std::optional<bool> banks = banktables::banksInUse(db, ano);
    if (!banks) {
        p.message = tr("Parâmetros Gerais (Facturação) não definidos ...");
        return p;
    }
    p.banks = *banks;
    return p;
}

bool Advices::posts(bool banks, Money4 total, Money8 irs)
{
    // The tax is rounded before it is subtracted, as the close does. With a total of 10.00 and a
    // tax of 9.996, the tax becomes 10.00, the net is 0 and nothing is posted; unrounded, 0.004
    // would be left and would count as a payment.
    return banks && Money8(total) - irs.rounded(Rounding::cents()) > Money8();
}

// The order matters: the account is looked up by bank and by the class of the movement type, so
// the type must be known first. The close calls this only when it is going to post, so an advice
// that posts nothing may have no bank.
QString Advices::checkBankSide(const AdviceHeader &h) const
{
    if (h.banco == 0)
        return tr("Não Digitou o Banco, o movimento não vai ser executado ..");
    if (!bankExists(db_, h.banco))
        return tr("Banco Inexistente ... <Enter> ");
    const auto type = readMovementType(db_, h.tipo.tipomov);
    if (h.tipo.tipomov.isEmpty() || !type)
        return tr("Tipo de Movimento de Tesouraria Inexistente : ") + h.tipo.tipomov;
    if (!readAccount(db_, h.banco, type->classif))
        return tr("O Movimento não vai ser executado, Conta Inexistente");
    if (!db::scalar(db_, QStringLiteral("SELECT COUNT(*) FROM TESPARGER WHERE CODIGO = 1")).toInt())
        return tr("Parâmetros gerais de tesouraria Inexistente");
    return {};
}

AdviceCloseResult Advices::close(const AdviceHeader &h, const Liquidacao &liq, bool banks, const std::optional<AdviceAdvance> &advance)
{
    // One transaction, run again whole when it crosses another workstation's (a deadlock).
    return db::retryOnConflict(db_, [&] { return closeOnce(h, liq, banks, advance); });
}

AdviceCloseResult Advices::closeOnce(const AdviceHeader &h, const Liquidacao &liq, bool banks, const std::optional<AdviceAdvance> &advance)
{
    // A caller that passes both an advance and lines has a programming error, hence logic_error.
    // The other refusals here carry a message for the user.
    if (advance && !liq.empty())
        throw std::logic_error("an advance advice pays no document");
    if (liq.empty() && !advance)
        throw SettlementError(SettlementError::Refused, tr("O Aviso de Pagamento não tem documentos pagos ..."));
    // The range is checked before toMoney4, because the typed value has the wider type and must
    // fit the narrower one.
    if (advance && !valorInRange(advance->value))
        throw SettlementError(SettlementError::Refused, valorRangeMessage());
    // The gross amount, before tax: the advance's value rounded to cents, or the sum the lines
    // pay.
    const Money4 total = advance ? toMoney4(advance->value, Rounding::cents()) : liq.total();
    if (total < Money4())
        throw SettlementError(SettlementError::Refused, tr("O Valor Liquidado não pode ser negativo: anule o pagamento ou pague mais documentos ..."));
    if (!valorInRange(h.irs))
        throw SettlementError(SettlementError::Refused, valorRangeMessage());
    const Money4 irs = toMoney4(h.irs, Rounding::cents());
    if (const QString m = AdviceIrs::check(irs, total); !m.isEmpty())
        throw SettlementError(SettlementError::Refused, m);
    // Decided once from the gross total and the rounded tax; both the bank check and the posting
    // below depend on it.
    const bool posting = posts(banks, total, irs);
    // What the screens refuse as typed: an observation longer than its line, a control character.
    const int observationWidth = advance ? 80 : 50;
    if (h.observ1.size() > observationWidth || h.observ2.size() > observationWidth)
        throw SettlementError(SettlementError::Refused, advance ? tr("As Observações têm no máximo 80 caracteres ...")
                                                                : tr("As Observações têm no máximo 50 caracteres ..."));
    if (text::hasControlCharacter(h.observ1) || text::hasControlCharacter(h.observ2))
        throw SettlementError(SettlementError::Refused, text::controlCharacterMessage());
    // The paying document's number as a receipt checks it: 10 characters, 15 on an advance.
    if (const QString refused = CustomerReceipts::checkDocumentNumber(h.nrochq, advance.has_value()); !refused.isEmpty())
        throw SettlementError(SettlementError::Refused, refused);

    db::JoinedTransaction tx(db_);
    const db::Params who = {{QStringLiteral(":WAVISOPAG"), h.avisopag}};
    // The update changes no value and is there for its lock. When two workstations close the same
    // number, the second waits here and then finds it no longer reserved. Checking before locking
    // would let both go on.
    db::exec(db_, QStringLiteral("UPDATE FRNAVISOPAG SET AVISOPAG = AVISOPAG WHERE AVISOPAG = :WAVISOPAG"), who);   // row lock
    if (!SettlementNumbering(db_, NumberSeries::Advices).reserved(h.avisopag))
        throw SettlementError(SettlementError::NotFound,
                              tr("O Aviso de Pagamento nº %1 já não está reservado: foi fechado ou eliminado noutro posto.").arg(h.avisopag));
    const auto supplier = readSupplier(db_, h.fornecedor);
    if (!supplier)
        throw SettlementError(SettlementError::NotFound, tr("Fornecedor Inexistente ... "));
    if (posting)
        if (const QString m = checkBankSide(h); !m.isEmpty())
            throw SettlementError(SettlementError::Refused, m);

    // What every settlement line repeats from the header. The paying number is cut to 10
    // characters and the type's description to 5. An advance has no lines, so writeLines gets an
    // empty list.
    LineHeader lh;
    lh.number = h.avisopag;
    lh.docliq = h.nrochq.left(10);
    lh.tipdocliq = h.tipo.codigo;
    lh.cntliqsigla = h.tipo.descricao.left(5);
    lh.tipopag = h.tipo.tipopag;
    lh.datpag = h.datemi;
    writeLines(db_, liq.policy(), liq.lines(), lh);

    AdviceCloseResult res;
    // The net amount: with a total of 1000.00 and a tax of 250.00, 750.00 is stored in VALTOT,
    // counted as post-dated and posted to the bank. The deletion later reads that same figure back
    // from the row.
    res.valtot = (total - irs).rounded(Rounding::cents());
    // An advance keeps the paying document's number at its full width.
    const int docWidth = advance ? 15 : 10;
    if (advance) {
        // The document takes its number and date from the advice, and the deletion finds it again
        // by those two values and the supplier. TIPOAVISO 'A' in the update below is what marks
        // the row as an advance for the lists and for the deletion.
        writeAdvance(h, *advance, supplier->nome);
        db::exec(db_,
                 QStringLiteral("UPDATE FRNAVISOPAG SET FORNECEDOR = :WFORNECEDOR, DATEMI = :WDATEMI, CNDPGT = :WCNDPGT, TIPDOCLIQ = :WTIPDOCLIQ, "
                                "TIPOPAG = :WTIPOPAG, NROCHQ = :WNROCHQ, LIQDOCDAT = :WLIQDOCDAT, DATVENCLIQ = :WDATVENCLIQ, BANCO = :WBANCO, "
                                "VALTOT = :WV1, VALMER = :WV2, VALPAG = :WV3, VALDESC = 0, PRINTE = 'N', TIPOAVISO = 'A', CONCILIADO = 'N', "
                                "OBSERV1 = :WOBS1, OBSERV2 = :WOBS2, TESDOCNRO = 0 WHERE AVISOPAG = :WAVISOPAG"),
                 {{QStringLiteral(":WFORNECEDOR"), h.fornecedor},
                  {QStringLiteral(":WDATEMI"), h.datemi},
                  {QStringLiteral(":WCNDPGT"), h.cndpgt},
                  {QStringLiteral(":WTIPDOCLIQ"), h.tipo.codigo},
                  {QStringLiteral(":WTIPOPAG"), db::textOrNull(h.tipo.tipopag)},
                  {QStringLiteral(":WNROCHQ"), db::textOrNull(h.nrochq.left(docWidth))},
                  {QStringLiteral(":WLIQDOCDAT"), db::dateOrNull(h.liqdocdat)},
                  {QStringLiteral(":WDATVENCLIQ"), db::dateOrNull(h.datvencliq)},
                  {QStringLiteral(":WBANCO"), h.banco},
                  {QStringLiteral(":WV1"), db::param(res.valtot)},
                  {QStringLiteral(":WV2"), db::param(res.valtot)},
                  {QStringLiteral(":WV3"), db::param(res.valtot)},
                  {QStringLiteral(":WOBS1"), db::textOrNull(h.observ1.left(80))},
                  {QStringLiteral(":WOBS2"), db::textOrNull(h.observ2.left(80))},
                  {QStringLiteral(":WAVISOPAG"), h.avisopag}});
    } else {
        // Filling TIPDOCLIQ is what turns the reserved number into a finished advice for the
        // deletion and its list. VALTOT holds the net amount, while VALMER and VALDESC keep the
        // documents' total and the discount. ACTCNT starts at 'N'; the deletion refuses the advice
        // once it is 'S'.
        db::exec(db_,
                 QStringLiteral("UPDATE FRNAVISOPAG SET FORNECEDOR = :WFORNECEDOR, DATEMI = :WDATEMI, RETENSAO_IRS = :WIRS, OBSERV1 = :WOBS1, "
                                "OBSERV2 = :WOBS2, VALTOT = :WVALTOT, VALDESC = :WVALDESC, VALMER = :WVALMER, CNDPGT = :WCNDPGT, "
                                "BANCO = :WBANCO, TIPDOCLIQ = :WTIPDOCLIQ, NROCHQ = :WNROCHQ, PRINTE = 'N', TIPOPAG = :WTIPOPAG, "
                                "LIQDOCDAT = :WLIQDOCDAT, DATVENCLIQ = :WDATVENCLIQ, ACTCNT = 'N', CHQPRINT = 'N', TESDOCNRO = 0, "
                                "TIPOAVISO = 'N' WHERE AVISOPAG = :WAVISOPAG"),
                 {{QStringLiteral(":WFORNECEDOR"), h.fornecedor},
                  {QStringLiteral(":WDATEMI"), h.datemi},
                  {QStringLiteral(":WIRS"), db::param(irs)},
                  {QStringLiteral(":WOBS1"), db::textOrNull(h.observ1.left(50))},
                  {QStringLiteral(":WOBS2"), db::textOrNull(h.observ2.left(50))},
                  {QStringLiteral(":WVALTOT"), db::param(res.valtot)},
                  {QStringLiteral(":WVALDESC"), db::param(liq.totalDiscount().rounded(Rounding::cents()))},
                  {QStringLiteral(":WVALMER"), db::param(liq.totalDocuments().rounded(Rounding::cents()))},
                  {QStringLiteral(":WCNDPGT"), h.cndpgt},
                  {QStringLiteral(":WBANCO"), h.banco},
                  {QStringLiteral(":WTIPDOCLIQ"), h.tipo.codigo},
                  {QStringLiteral(":WNROCHQ"), db::textOrNull(h.nrochq.left(10))},
                  {QStringLiteral(":WTIPOPAG"), db::textOrNull(h.tipo.tipopag)},
                  {QStringLiteral(":WLIQDOCDAT"), db::dateOrNull(h.liqdocdat)},
                  {QStringLiteral(":WDATVENCLIQ"), db::dateOrNull(h.datvencliq)},
                  {QStringLiteral(":WAVISOPAG"), h.avisopag}});
    }
    // The 1 adds the net amount; the deletion makes the same call with -1. The settlement type,
    // due date and amount must be those stored in the row, or the two would not cancel out.
    settlementPostDated(db_, Side::Supplier, h.fornecedor, h.tipo.tipopag, h.datvencliq, res.valtot, working_, 1,
                        advance.has_value());

    if (posting) {
        DocumentInput d;
        d.banco = h.banco;
        d.tipomov = h.tipo.tipomov;
        d.debcre = QStringLiteral("P");
        d.datdoc = h.datemi;
        d.tipoent = QStringLiteral("F");
        d.entidade = h.fornecedor;
        d.entnome = supplier->nome.left(35);
        d.docaux = h.nrochq.left(docWidth);
        d.dataux = h.liqdocdat;
        d.vencaux = h.datvencliq;
        d.valor = res.valtot;
        const PostResult posted = Posting(db_).postDocument(d);
        // Stricter than ok(): a posting that succeeds but returns a message is refused too, and
        // the whole close is undone.
        if (!posted.ok() || !posted.messages.isEmpty())
            throw SettlementError(SettlementError::Refused,
                                  posted.messages.isEmpty() ? tr("O pagamento não foi lançado na Tesouraria ...") : posted.messages.join(QLatin1Char('\n')));
        res.tesdocnro = posted.first;
        res.movements = posted.numbers;
        // The movement number is known only after the posting, so it needs an update of its own.
        // Without it TESDOCNRO would stay 0 and the deletion would leave the bank movement in
        // place.
        db::exec(db_, QStringLiteral("UPDATE FRNAVISOPAG SET TESDOCNRO = :WTESDOCNRO WHERE AVISOPAG = :WAVISOPAG"),
                 {{QStringLiteral(":WTESDOCNRO"), res.tesdocnro}, {QStringLiteral(":WAVISOPAG"), h.avisopag}});
    }
    tx.commit();
    return res;
}

// Rounds the value the same way as closeOnce, so the document and the advice's gross total agree.
// The payment condition comes from the supplier's row and not from the header, which takes its own
// from a document in the grid; a NULL condition gives 0.
void Advices::writeAdvance(const AdviceHeader &h, const AdviceAdvance &a, const QString &nome)
{
    const Money4 value = toMoney4(a.value, Rounding::cents());
    const int cndpgt =
        db::scalar(db_, QStringLiteral("SELECT CNDPGT FROM FORNECEDORES WHERE CODIGO = :WCODIGO"), {{QStringLiteral(":WCODIGO"), h.fornecedor}}).toInt();
    // A false result means the supplier already has an advance document with this number. The
    // throw also undoes the row lock and everything else written in this close.
    if (!writeAdvanceDocument(db_, Side::Supplier, h.fornecedor, a.tipdoc, h.avisopag, h.datemi, working_, nome, cndpgt, value))
        throw SettlementError(SettlementError::Refused, tr("Já existe um Adiantamento nº %1 deste Fornecedor ...").arg(h.avisopag));
}

QString suppliersByNameLookupSql()
{
    return QStringLiteral("SELECT NOME, TELEFONE, CODIGO FROM FORNECEDORES ORDER BY NOME");
}

// A number that is only reserved counts as taken too, because its row is written at the
// reservation. The query selects a constant, so a valid result means that a row exists, whatever
// its columns hold.
bool adviceNumberTaken(const QSqlDatabase &db, int number)
{
    return db::scalar(db, QStringLiteral("SELECT 1 FROM FRNAVISOPAG WHERE AVISOPAG = :WAVISOPAG"), {{QStringLiteral(":WAVISOPAG"), number}}).isValid();
}

} // namespace rz::treasury::accounts
