/*
 * Checks the typed fields of a customer advance and stores the advance as a receipt that settles
 * no document. The field checks return a message, empty on success, which the caller must test
 * before using the values they fill. The save leaves the receipt, its document and the bank side
 * to accounts::CustomerReceipts, then rewrites in the same transaction the columns where an
 * advance differs from an ordinary receipt.
 */
#include "treasury/advances/rules/customer_advances.h"

#include <QSqlQuery>
#include <QVariant>

#include "platform/core/sql_values.h"
#include "platform/core/amounts.h"
#include "platform/core/db.h"
#include "platform/core/money.h"
#include "platform/core/typed_text.h"
#include "treasury/banks/rules/posting.h"

namespace rz::treasury::advances {

using accounts::CustomerReceipt;
using accounts::ReceiptError;
using accounts::ReceiptSettlementType;


CustomerAdvances::CustomerAdvances(const QSqlDatabase &db, const QDate &workingDate, bool banks) : db_(db), working_(workingDate), banks_(banks) {}

// Both refusals come back as an empty optional with the text in refusal, which is written without
// a null test, so the caller must pass a real pointer. The banks flag is filled by
// advanceTypeUsable, so it has meaning only in a returned value.
std::optional<AdvanceParameters> CustomerAdvances::parameters(const QSqlDatabase &db, const QString &ano, QString *refusal)
{
    AdvanceParameters p;
    QSqlQuery g = db::exec(db, QStringLiteral("SELECT DESCADIANT FROM GTSPARGER WHERE ANO = :WANO"), {{QStringLiteral(":WANO"), ano}});
    if (!g.next()) {
        *refusal = tr("PARAMETROS GERAIS (TESOURARIA) NÃO ESTÃO DEFINIDOS !!!");
        return std::nullopt;
    }
    p.advanceType = g.value(0).toInt();
    db::drain(g);
    if (!AdvanceChecks::advanceTypeUsable(db, ano, p.advanceType, accounts::Side::Customer,
                                          tr("PARAMETROS GERAIS (FACTURAÇÃO) NÃO ESTÃO DEFINIDOS !!!"), &p.banks, refusal))
        return std::nullopt;
    return p;
}

// Blank text, letters, 0 and negative numbers are refused before the database is asked. The
// outputs are written only on acceptance, so after a refusal cliente still holds what the caller
// had there.
QString CustomerAdvances::checkCustomer(const QString &text, int *cliente, QString *nome) const
{
    bool ok = false;
    const int code = text.trimmed().toInt(&ok);
    if (!ok || code <= 0)
        return tr("Cliente Inválido ...");
    QSqlQuery q = db::exec(db_, QStringLiteral("SELECT NOME FROM CLIENTES WHERE CODIGO = :WCODIGO"), {{QStringLiteral(":WCODIGO"), code}});
    if (!q.next())
        return tr("Cliente Inexistente ...");
    if (nome)
        *nome = q.value(0).toString().trimmed();
    db::drain(q);
    *cliente = code;
    return {};
}

// The range is tested before the lookup: 1000 is refused without a query, while 999 goes on to be
// read. The type is copied to out only after the last test, so a refused type never replaces the
// one already chosen.
QString CustomerAdvances::checkSettlementType(const QString &text, ReceiptSettlementType *out) const
{
    bool ok = false;
    const int codigo = text.trimmed().toInt(&ok);
    if (!ok || codigo < 1 || codigo > 999)
        return tr("Digite de (1..999)");
    const std::optional<ReceiptSettlementType> found = accounts::readReceiptSettlementType(db_, codigo);
    if (!found)
        return tr("Tipo de Liquidação Inexistente ...");
    const ReceiptSettlementType &t = *found;
    if (t.recibo == QLatin1String("N"))
        return tr("Tipo de Liquidação mal Parametrizado ...");
    // The movement type is needed only where a bank movement may follow: with banks_ off, or with
    // a type of kind "L", a missing movement type does not stop the advance.
    if (banks_ && t.tipopag != QLatin1String("L") && !readMovementType(db_, t.tipomov))
        return tr("Tipo de Movimento de Tesouraria Inexistente : %1 Veja a Parametrização de Documentos de Liquidação !!").arg(t.tipomov);
    *out = t;
    return {};
}

QString CustomerAdvances::checkBank(const CustomerReceipt &r, const QString &text, int *banco, QString *nome) const
{
    // An unknown bank is worded here without the receipt screen's key prompt; the rest is the
    // receipt's check.
    bool ok = false;
    const int code = text.trimmed().toInt(&ok);
    // Blank text skips this test and is left to the receipt's own check. Text that is not a
    // number, such as 12x, is refused here without a lookup, and banco is set to 0 so that no
    // earlier bank stays selected.
    if (!text.trimmed().isEmpty() && (!ok || !bankExists(db_, code))) {
        *banco = 0;
        return tr("Banco Inexistente ...");
    }
    return accounts::CustomerReceipts(db_, working_, banks_).checkBank(r, text, banco, nome);
}

// Adds one condition to the receipt's rule: a type of kind "L" never goes on a slip. The save asks
// this same method, so the screen and the stored row follow one rule.
bool CustomerAdvances::slipAllowed(const CustomerReceipt &r) const
{
    return accounts::CustomerReceipts(db_, working_, banks_).slipAllowed(r) && r.tipo.tipopag != QLatin1String("L");
}

// The amounts and remarks are tested before the transaction opens. The document update at the end
// looks up the advance type by the year of the working date, and finds the document by customer,
// receipt number and issue date.
accounts::ReceiptCloseResult CustomerAdvances::save(const CustomerAdvance &a)
{
    const CustomerReceipt &r = a.receipt;
    if (const QString m = AdvanceChecks::saveRefusal(db_, r.valtot, a.codiva, a.rate, a.observ1, a.observ2); !m.isEmpty())
        throw ReceiptError(m);
    // Works on a copy because the argument is const: the advance mark and a cleared slip number go
    // to the closing and leave the caller's receipt as it was.
    CustomerReceipt own = r;
    own.advanceReceipt = true;
    // A slip only where one may be used; otherwise the advance posts on its own.
    if (own.nrodeposito != 0 && !slipAllowed(own))
        own.nrodeposito = 0;

    db::Transaction tx(db_);
    // The closing expects a settlement, so it gets a new one to which no line is added here; the
    // money of the advance comes from the receipt's own total.
    accounts::Liquidacao nothingSettled = accounts::CustomerReceipts::newSettlement(own);
    const accounts::ReceiptCloseResult res = accounts::CustomerReceipts(db_, working_, banks_).close(own, nothingSettled, true);
    // This is known only after the closing has run, so the throw must come before the commit for
    // its writes to be dropped.
    if (!res.advance)
        throw ReceiptError(tr("Parametrização de Adiantamentos Inexistente !!!"));

    const Money4 value = toMoney4(own.valtot, Rounding::cents());
    const VatSplit split = advanceVatSplit(value, a.codiva, a.rate);
    // VALPAG starts at the whole value because conciliation reads it as the free amount: an
    // advance of 500.00 starts with 500.00 free, and after 200.00 is used it holds 300.00. The
    // receipt keeps the full value in VALMER too, unlike the advance document below.
    db::exec(db_,
             QStringLiteral("UPDATE CLICOBREC SET TIPOREC = 'A', CONCILIADO = 'N', CNDPGT = 0, VALPAG = :WVALPAG, VALMER = :WVALMER, VALDESC = 0, "
                            "CODIVA = :WCODIVA, VALIVA = :WVALIVA, OBSERV1 = :WOBS1, OBSERV2 = :WOBS2 WHERE RECIBO = :WRECIBO"),
             {{QStringLiteral(":WVALPAG"), db::param(value)},
              {QStringLiteral(":WVALMER"), db::param(value)},
              {QStringLiteral(":WCODIVA"), a.codiva},
              {QStringLiteral(":WVALIVA"), db::param(split.vat)},
              {QStringLiteral(":WOBS1"), db::textOrNull(a.observ1)},
              {QStringLiteral(":WOBS2"), db::textOrNull(a.observ2)},
              {QStringLiteral(":WRECIBO"), own.recibo}});
    // The advance document carries the value without its VAT as its merchandise.
    db::exec(db_,
             QStringLiteral("UPDATE CLICOBMAS SET VALMER = :WVALMER WHERE CLIENTE = :WCLIENTE AND DOCNRO = :WDOCNRO AND DATEMI = :WDATEMI AND "
                            "TIPDOC = (SELECT DESCADIANT FROM GTSPARGER WHERE ANO = :WANO)"),
             {{QStringLiteral(":WVALMER"), db::param(split.net)},
              {QStringLiteral(":WCLIENTE"), own.cliente},
              {QStringLiteral(":WDOCNRO"), own.recibo},
              {QStringLiteral(":WDATEMI"), own.datemi},
              {QStringLiteral(":WANO"), QString::number(working_.year())}});
    tx.commit();
    return res;
}

} // namespace rz::treasury::advances
