#pragma once
// The sales entry's events in the activity log: changes of a document's discount code, fixed
// discount and payment condition when it is closed again after an alteration, a line's price
// changed, a line deleted and a document deleted. Each is written only while the session's log
// switch is on and the event's option of the year's parameters is not "N".
#include <QList>
#include <QString>

#include "commercial/tables/rules/activity_log.h"
#include "commercial/sales/rules/documents/documents.h"
#include "platform/core/money.h"

namespace rz::commercial::sales {

struct SalesLogEvent {
    rz::commercial::LogSwitch sw = rz::commercial::LogSwitch::None;
    rz::commercial::LogEvent event;
};

struct LoggedDocument {
    QString tipdoc;
    int docnro = 0;
    int clinro = 0;
};

SalesLogEvent discountCodeChanged(const LoggedDocument &d, int oldCode, int newCode);
SalesLogEvent fixedDiscountChanged(const LoggedDocument &d, double oldPercent, double newPercent);
SalesLogEvent conditionChanged(const LoggedDocument &d, int oldCode, int newCode);
SalesLogEvent priceChanged(const LoggedDocument &d, const QString &artigo, Money8 oldPrice, Money8 newPrice);
SalesLogEvent documentDeleted(const LoggedDocument &d, Money4 valtot);
SalesLogEvent lineDeleted(const LoggedDocument &d, const QString &artigo, double quantid, Money8 valliquido);

// The header changes of an altered document, in the order code, fixed discount, condition.
struct HeaderValues {
    int coddes = 0;
    double desfix = 0;   // the fixed discount, a percentage
    int cndpgt = 0;
};
QList<SalesLogEvent> headerChanges(const LoggedDocument &d, const HeaderValues &opened, const HeaderValues &closed);

// Writes the events the switches allow; returns how many rows were written. Throws db::DbError.
int writeSalesLog(const QList<SalesLogEvent> &events, const rz::commercial::LogOptions &options);

} // namespace rz::commercial::sales
