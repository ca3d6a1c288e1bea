#pragma once
// Supplier advance payment advices: money paid to a supplier before any document exists.
//
// An advance is a payment advice of kind "A" numbered in the year's advice series. Its number is
// reserved when the header is accepted (as for every advice); the save then closes it through the
// advice close as an advance, in one transaction: the advice row, the advance document (of the
// year's supplier advance type, free until a conciliation uses it), the supplier's ageing row and,
// with banks in use, the payment movement with its mirrors; then the advance's VAT. Any failure
// leaves nothing written but the reserved number.
#include <QCoreApplication>
#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <optional>

#include "treasury/accounts/rules/advices/advices.h"
#include "treasury/advances/rules/customer_advances.h"

namespace rz::treasury::advances {

struct SupplierAdvance {
    int avisopag = 0;
    QDate datemi;
    int fornecedor = 0;
    accounts::SupplierSettlementType tipo;
    QString nrochq;                      // paying document number, up to 15 characters
    QDate liqdocdat, datvencliq;
    Money8 valtot;                       // VAT included, as typed (taken in cents)
    int codiva = 0;
    double rate = 0;
    int banco = 0;
    QString observ1, observ2;            // at most 80 characters each
};

struct SupplierAdvanceSaved {
    int tesdocnro = 0;                   // the payment movement; 0 when nothing was posted
};

class SupplierAdvances {
    Q_DECLARE_TR_FUNCTIONS(SupplierAdvances)
public:
    SupplierAdvances(const QSqlDatabase &db, const QDate &workingDate, bool banks);

    // The year's parameters, or the message that keeps the screen from opening.
    static std::optional<AdvanceParameters> parameters(const QSqlDatabase &db, const QString &ano, QString *refusal);

    QString checkSupplier(const QString &text, int *fornecedor, QString *nome = nullptr) const;
    QString checkSettlementType(const QString &text, accounts::SupplierSettlementType *out) const;
    // The bank is always required; its message depends on the payment kind.
    QString checkBank(const QString &tipopag, const QString &text, int *banco, QString *nome = nullptr) const;

    // Writes the advance in one transaction. Throws accounts::SettlementError with the message
    // to show; nothing is written then.
    SupplierAdvanceSaved save(const SupplierAdvance &a);

private:
    QSqlDatabase db_;
    QDate working_;
    bool banks_;
};

} // namespace rz::treasury::advances
