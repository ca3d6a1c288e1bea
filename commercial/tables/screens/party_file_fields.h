#pragma once
// The fields and checks that customers, suppliers and entities share.
#include "master_list.h"

namespace rz::commercial::party_file_fields {

// A text field as wide as its column.
RefField text(const QString &field, const char *label, int width, bool upper = false);
// Required text: empty refused (a message, or a beep alone when message is null).
RefField required(const QString &field, const char *label, int width, const char *message);
// "S" / "N" flag (upper case).
RefField flag(const QString &field, const char *label, const char *message, const char *hint);
// The postal code (on every address screen): must exist; copies country and area.
RefField postalCode();
// The tax number: required; another record with it is reported and the focus moves on.
RefField taxNumber(PartyKind kind, const char *duplicateMessage);
// The read-only tax-number prefix.
RefField taxPrefix();
// A classification code of `table` (CLASCLI, CLASFRN): required, not 0, existing.
RefField classification(const QString &field, const QString &table, const char *label);
// A payment condition (required, existing; empty counts as 0).
RefField paymentCondition();
// A bank (optional; when filled it must exist).
RefField bank();
// A shipping method (optional; when filled it must exist, else the field is emptied).
RefField shippingMethod();

// Descriptions shown beside the coded fields.
Description classificationDescription(const QString &field, const QString &table);
Description paymentConditionDescription();
Description bankDescription();

// Insert-key look-ups of the coded fields and the postal code.
void attachLookups(RefTableScreen *s, const QString &classField, const QString &classTable);

// The number check of a new record, its messages in the screen's context.
void numberKey(RefTableConfig &c, const char *invalid, const char *exists);

} // namespace rz::commercial::party_file_fields
