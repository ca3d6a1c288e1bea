/*
 * Closes a supplier advance after its conciliation by writing the IRS withheld on the advice. The
 * base Conciliation holds the chosen advance, the amount used and the supplier's number; the
 * methods here read the supplier by that number, decide whether to ask for IRS and propose an
 * amount. close() then checks the amount typed and writes it in one transaction.
 */
#include "treasury/advances/rules/supplier_conciliation.h"

#include <QSqlQuery>
#include <QVariant>

#include "platform/core/db.h"
#include "platform/core/amounts.h"
#include "platform/core/sql_values.h"

namespace rz::treasury::advances {

SupplierConciliation::SupplierConciliation(const QSqlDatabase &db, const QDate &workingDate)
    : Conciliation(db, accounts::Side::Supplier, workingDate)
{
}

std::optional<accounts::SupplierInfo> SupplierConciliation::supplier() const
{
    return accounts::readSupplier(db_, entity_);
}

bool SupplierConciliation::asksIrs() const
{
    const auto s = supplier();
    return s && accounts::asksIrs(s->nif);
}

QString SupplierConciliation::irsQuestion() const
{
    const auto s = supplier();
    return accounts::AdviceIrs::question(s ? s->nif.trimmed() : QString());
}

Money4 SupplierConciliation::proposedIrs(int year) const
{
    const double rate = db::scalar(db_, QStringLiteral("SELECT IRS_PERC FROM PARGER WHERE ANO = :WANO"), {{QStringLiteral(":WANO"), QString::number(year)}})
                            .toDouble();
    if (rate <= 0 || !chosen_)
        return Money4();
    return toMoney4(percentOf(used(), rate, Rounding::cents()), Rounding::cents());
}

QString SupplierConciliation::close(Money8 irs)
{
    if (!chosen_)
        return {};
    const QString refused = accounts::AdviceIrs::check(irs, advance_.valtot);
    if (!refused.isEmpty())
        return refused;
    db::Transaction tx(db_);
    QSqlQuery u = db::exec(db_,
                           QStringLiteral("UPDATE FRNAVISOPAG SET RETENSAO_IRS = :WIRS, PRINTE = 'N', ACTCNT = 'N', CHQPRINT = 'N' "
                                          "WHERE AVISOPAG = :WAVISO AND FORNECEDOR = :WFRN AND TIPOAVISO = 'A'"),
                           {{QStringLiteral(":WIRS"), db::param(toMoney4(irs, Rounding::cents()))}, {QStringLiteral(":WAVISO"), advance_.number}, {QStringLiteral(":WFRN"), entity_}});
    // Exactly one row must match number, supplier and kind "A"; otherwise the return comes before
    // the commit.
    if (u.numRowsAffected() != 1)
        return QCoreApplication::translate("Conciliation", "O Adiantamento nº %1 foi alterado noutro posto. Nada foi gravado ... <Enter>")
            .arg(advance_.number);
    // Runs after the row is confirmed and before the commit, so an exception here keeps the commit
    // from happening.
    runBeforeCommit();
    tx.commit();
    return {};
}

} // namespace rz::treasury::advances
