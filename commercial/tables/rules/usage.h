#pragma once
// Which rows still use a record that is about to be deleted. A delete of a customer, supplier,
// entity or table code that other rows name is refused with a message saying what uses it.
#include <QList>
#include <QString>
#include <QVariant>

namespace rz::commercial {

struct Use {
    const char *table;      // fixed upper-case names
    const char *column;
    const char *condition;  // extra fixed condition ("TIPOENT = 'C'"), or null
    const char *what;       // what the rows are, translated in context "CommercialUse"
};

// The uses of each kind of record.
QList<Use> customerUses();
QList<Use> supplierUses();
QList<Use> entityUses();
QList<Use> paymentConditionUses();
QList<Use> vatUses();
QList<Use> shippingMethodUses();
QList<Use> customerClassUses();
QList<Use> supplierClassUses();
QList<Use> articleClassUses();

// "what (n), what (n)" of the uses that have rows with `key`; empty when nothing uses it.
// Tables that do not exist (yet) in the database count as no use. Throws db::DbError.
QString usedBy(const QList<Use> &uses, const QVariant &key);

// The refusal shown for a delete: names what uses the record.
QString deleteRefusedMessage(const QString &uses);

} // namespace rz::commercial
