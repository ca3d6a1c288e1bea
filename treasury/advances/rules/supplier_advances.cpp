/*
 * Checks the typed fields of a supplier advance and stores the advance as a payment advice that
 * pays no document. The save repeats the bank, supplier and parameter checks itself, so it does
 * not depend on the screen having called them. accounts::Advices closes the advice, and the VAT
 * figures are then added to its row and to the advance document before the single commit.
 */
#include "treasury/advances/rules/supplier_advances.h"

#include <QSqlQuery>
#include <QVariant>

#include "platform/core/sql_values.h"
#include "platform/core/amounts.h"
#include "platform/core/db.h"
#include "platform/core/money.h"
#include "platform/core/typed_text.h"
#include "treasury/accounts/rules/advices/irs.h"
#include "treasury/accounts/rules/settlement/settlement.h"
#include "treasury/banks/rules/bank_tables.h"

namespace rz::treasury::advances {

using accounts::SettlementError;
using accounts::SupplierSettlementType;


SupplierAdvances::SupplierAdvances(const QSqlDatabase &db, const QDate &workingDate, bool banks) : db_(db), working_(workingDate), banks_(banks) {}

// A null DESCADIANT reads as 0 and gets the same refusal as a stored 0. The save calls this again
// for the year of the working date, so the type it uses is the one in force at that moment.
std::optional<AdvanceParameters> SupplierAdvances::parameters(const QSqlDatabase &db, const QString &ano, QString *refusal)
{
    AdvanceParameters p;
    p.advanceType = db::scalar(db, QStringLiteral("SELECT DESCADIANT FROM GTSFRNPARGER WHERE ANO = :WANO"), {{QStringLiteral(":WANO"), ano}}).toInt();
    if (p.advanceType == 0) {
        *refusal = tr("Parâmetros Gerais (Adiantamentos) não estão definidos !!!");
        return std::nullopt;
    }
    if (!AdvanceChecks::advanceTypeUsable(db, ano, p.advanceType, accounts::Side::Supplier,
                                          tr("Parâmetros Gerais (Facturação) não estão definidos !!!"), &p.banks, refusal))
        return std::nullopt;
    return p;
}

// The code must be a whole number above 0 before the supplier is read. Both outputs are left
// untouched on a refusal; nome may be null when only the code is wanted.
QString SupplierAdvances::checkSupplier(const QString &text, int *fornecedor, QString *nome) const
{
    bool ok = false;
    const int code = text.trimmed().toInt(&ok);
    if (!ok || code <= 0)
        return tr("Fornecedor Inválido ...");
    const auto s = accounts::readSupplier(db_, code);
    if (!s)
        return tr("Fornecedor Inexistente ...");
    if (nome)
        *nome = s->nome;
    *fornecedor = code;
    return {};
}

// Accepts 1 to 999 and tests the range before reading, so 0 or 1000 costs no query. The kind of
// payment is not judged here; it matters in checkBank, which words its refusal by it.
QString SupplierAdvances::checkSettlementType(const QString &text, SupplierSettlementType *out) const
{
    bool ok = false;
    const int codigo = text.trimmed().toInt(&ok);
    if (!ok || codigo < 1 || codigo > 999)
        return tr("DIGITE DE [1] a [999]");
    const auto t = accounts::readSupplierSettlementType(db_, codigo);
    if (!t)
        return tr("CÓDIGO DE MOVIMENTO INEXISTENTE ... <ENTER>");
    *out = *t;
    return {};
}

// A bank is required for every kind of payment: blank and 0 are refused in each case, and tipopag
// only chooses the message. banco is cleared first, so after any refusal it is 0 and not an
// earlier code.
QString SupplierAdvances::checkBank(const QString &tipopag, const QString &text, int *banco, QString *nome) const
{
    *banco = 0;
    const QString t = text.trimmed();
    if (t.isEmpty() || t == QLatin1String("0")) {
        if (tipopag == QLatin1String("T"))
            return tr("Tem de inserir o Banco de onde vai fazer a transferência ...");
        if (tipopag == QLatin1String("F"))
            return tr("Tem de inserir o Banco para Factoring ...");
        return tr("Código do Banco Inválido ...");
    }
    bool ok = false;
    const int code = t.toInt(&ok);
    // The table is read only when the text is a number; otherwise the empty optional leads to the
    // same refusal as an unknown code.
    const auto bank = ok ? banktables::readBank(db_, code) : std::nullopt;
    if (!bank)
        return tr("Banco Inexistente ...");
    if (nome)
        *nome = bank->nome;
    *banco = code;
    return {};
}

// Every refusal is thrown as a SettlementError, either before the transaction opens or before its
// commit. The caller supplies the advice number in the argument; it keys the advice row and also
// serves as the number of the advance document.
SupplierAdvanceSaved SupplierAdvances::save(const SupplierAdvance &a)
{
    if (const QString m = AdvanceChecks::saveRefusal(db_, a.valtot, a.codiva, a.rate, a.observ1, a.observ2); !m.isEmpty())
        throw SettlementError(SettlementError::Refused, m);
    int banco = 0;
    // An unset bank arrives here as the text 0 and is refused by the same rule as on the screen.
    if (const QString m = checkBank(a.tipo.tipopag, QString::number(a.banco), &banco); !m.isEmpty())
        throw SettlementError(SettlementError::Refused, m);
    const Money4 value = toMoney4(a.valtot, Rounding::cents());
    const VatSplit split = advanceVatSplit(value, a.codiva, a.rate);

    db::Transaction tx(db_);
    // Read again inside the transaction, since the supplier may have been removed after the field
    // was checked.
    if (!accounts::readSupplier(db_, a.fornecedor))
        throw SettlementError(SettlementError::NotFound, tr("Fornecedor Inexistente ..."));
    QString refusal;
    const auto params = parameters(db_, QString::number(working_.year()), &refusal);
    if (!params)
        throw SettlementError(SettlementError::Refused, refusal);
    accounts::AdviceHeader h;
    h.avisopag = a.avisopag;
    h.datemi = a.datemi;
    h.fornecedor = a.fornecedor;
    h.tipo = a.tipo;
    h.nrochq = a.nrochq;
    h.liqdocdat = a.liqdocdat;
    h.datvencliq = a.datvencliq;
    h.banco = banco;
    h.observ1 = a.observ1;
    h.observ2 = a.observ2;
    // No payment line is added to this settlement. The value reaches the closing through
    // AdviceAdvance, together with the advance type just read.
    const accounts::Liquidacao nothingPaid(accounts::SettlementPolicy::supplier(0));
    const accounts::AdviceCloseResult closed = accounts::Advices(db_, working_).close(h, nothingPaid, banks_, accounts::AdviceAdvance{params->advanceType, value});

    // The VAT of the advance: its code and amount on the advice, the value without it as the
    // advance document's merchandise.
    db::exec(db_, QStringLiteral("UPDATE FRNAVISOPAG SET CODIVA = :WCODIVA, VALIVA = :WVALIVA WHERE AVISOPAG = :WAVISOPAG"),
             {{QStringLiteral(":WCODIVA"), a.codiva}, {QStringLiteral(":WVALIVA"), db::param(split.vat)}, {QStringLiteral(":WAVISOPAG"), a.avisopag}});
    // The document is found by supplier, type, number and date together, because the number alone
    // is only the advice's number. These must be the same values given to the closing above, or
    // the update would match no row and the merchandise would keep what the closing wrote.
    db::exec(db_,
             QStringLiteral("UPDATE FRNCOBMAS SET VALMER = :WVALMER WHERE FORNECEDOR = :WFORNECEDOR AND TIPDOC = :WTIPDOC AND DOCNRO = :WDOCNRO "
                            "AND DATEMI = :WDATEMI"),
             {{QStringLiteral(":WVALMER"), db::param(split.net)},
              {QStringLiteral(":WFORNECEDOR"), a.fornecedor},
              {QStringLiteral(":WTIPDOC"), params->advanceType},
              {QStringLiteral(":WDOCNRO"), a.avisopag},
              {QStringLiteral(":WDATEMI"), a.datemi}});
    SupplierAdvanceSaved res;
    res.tesdocnro = closed.tesdocnro;
    // The result is returned only after the commit, so a caller that receives a tesdocnro knows
    // the advance is stored.
    tx.commit();
    return res;
}

} // namespace rz::treasury::advances
