#pragma once
// The VAT of an advance, customer or supplier: the value received or paid includes it, and the
// advance keeps the VAT code, the VAT amount and the value without it.
#include <QSqlDatabase>
#include <QString>

#include "platform/core/money.h"

namespace rz::treasury::advances {

// An amount with its VAT included, split by a rate in percent. Both parts are kept unrounded, as
// they are stored: 123 at 23 % gives 100 and 23.
struct VatSplit {
    Money8 net;
    Money8 vat;
};
VatSplit splitVat(double value, double rate);
// The VAT of an advance as a rule receives it: no code, or a code of the VAT table with a rate
// from 0 to 100. Empty when it may be saved, else the screen's message.
QString advanceVatRefusal(const QSqlDatabase &db, int codiva, double rate);

} // namespace rz::treasury::advances
