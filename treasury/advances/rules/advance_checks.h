#pragma once
// What a customer's and a supplier's advance check alike: the value, the VAT and the observations.
// The value received or paid includes the VAT, and the advance keeps the VAT code, the VAT amount
// and the value without it.
#include <QCoreApplication>
#include <QSqlDatabase>
#include <QString>

#include "platform/core/money.h"
#include "treasury/accounts/rules/settlement/documents.h"

namespace rz::treasury::advances {

// An amount with its VAT included, split by a rate in percent. Both parts are kept unrounded, as
// they are stored: 123 at 23 % gives 100 and 23.
struct VatSplit {
    Money8 net;
    Money8 vat;
};
VatSplit splitVat(Money8 value, double rate);
// The split an advance of `value` stores: by its rate under a VAT code, all of it net without one.
VatSplit advanceVatSplit(Money8 value, int codiva, double rate);
// The VAT of an advance as a rule receives it: no code, or a code of the VAT table with a rate
// from 0 to 100. Empty when it may be saved, else the screen's message.
QString advanceVatRefusal(const QSqlDatabase &db, int codiva, double rate);

// The field checks of both advance screens; each returns the message that refuses the value,
// empty when accepted.
class AdvanceChecks {
    Q_DECLARE_TR_FUNCTIONS(AdvanceChecks)
public:
    // The value typed, rounded to cents.
    static QString checkValue(const QString &text, Money4 *value);
    // A value below 0 typed or saved.
    static QString negativeValueMessage();
    // Empty: no VAT (code 0, rate 0).
    static QString checkVat(const QSqlDatabase &db, const QString &text, int *codiva, double *rate);
    // An observation line longer than 80 characters is refused.
    static bool observationFits(const QString &text);
    // What a save checks before it writes: the value (above 0 and in range), the VAT and the two
    // observation lines. Empty when it may be saved, else the message to show.
    static QString saveRefusal(const QSqlDatabase &db, const Money8 &value, int codiva, double rate, const QString &observ1,
                               const QString &observ2);
    // The year's advance document type, once read from the side's parameters: refused when 0 or
    // missing from the side's document types (CCDOCPARAM or FCDOCPARAM). Sets
    // *banks from the commercial parameters; false with *refusal set when either is missing.
    static bool advanceTypeUsable(const QSqlDatabase &db, const QString &ano, int advanceType, accounts::Side side,
                                  const QString &noCommercialParameters, bool *banks, QString *refusal);
};

} // namespace rz::treasury::advances
