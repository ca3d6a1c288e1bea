#pragma once
// Customers, suppliers and treasury entities: numbers, tax-number duplicates, the per-user
// snapshot taken when an edit starts and the change audit written when it is saved, and the
// small lookups other areas use (treasury names a customer, supplier or entity by number).
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

namespace rz {
class Dataset;
}

namespace rz::commercial {

enum class PartyKind { Customer, Supplier, Entity };

QString partyTable(PartyKind k);          // CLIENTES, FORNECEDORES, ENTIDADES
QString partyMirror(PartyKind k);         // MIRROR_CLI, MIRROR_FRN (empty for entities)
QString partyAuditType(PartyKind k);      // "C", "F" (empty for entities)

inline constexpr int PartyNumberMax = 999999999;

// Another record of the same table with this tax number: its number, or 0. "." and an empty
// tax number are never duplicates.
int nifOwner(PartyKind k, const QString &nif, int exceptNumber);

// ---- change audit (customers and suppliers) -------------------------------------------------

struct AuditedField {
    QString column;
    QString caption;     // stored in ALTCLIFRN.CAMPO, exactly as written
    bool integer = false;
};
// In the order they are compared: 17 for customers, 14 for suppliers.
QList<AuditedField> auditedFields(PartyKind k);

struct FieldChange {
    QString caption;
    QString oldValue, newValue;
};

// Edit start: the user's snapshot of the record is replaced by the stored row (one transaction).
void takeSnapshot(PartyKind k, const QString &util, int number);
// Cancel of an edit: the user's snapshot of the record goes.
void dropSnapshot(PartyKind k, const QString &util, int number);

// The audited fields whose value (given by `current`) differs from the user's snapshot;
// nothing when there is no snapshot. Text compared exactly (empty equals missing), integers
// as numbers (missing counts 0).
QList<FieldChange> compareWithSnapshot(PartyKind k, const QString &util, int number,
                                       const std::function<QVariant(const QString &column)> &current);

// The text that keys one save's audit rows: date, time and milliseconds.
QString auditMomentText(const QDateTime &moment);

// Writes one ALTCLIFRN row per change, all with the same moment, in one transaction. A moment
// already used by the record (a second save within the same millisecond) moves on by one
// millisecond, so every save is recorded. Returns the moment written. Values longer than the
// column are cut to its width. Throws db::DbError.
QDateTime writeAudit(PartyKind k, int number, const QList<FieldChange> &changes, const QString &util,
                     QDateTime moment = QDateTime::currentDateTime());

// ---- lists of openings and changes -------------------------------------------------------------
// The order of the lists: by number, by name, by opening date (number within each).
enum class AuditListOrder { Number, Name, OpeningDate };
// Sets `ds` (closed) to the records numbered from..to opened from `first` to `last`, whole days:
// CODIGO, NOME, SIGLA, DATAABERTURA, UTIL_ABERTURA.
void selectOpenedParties(Dataset &ds, PartyKind k, qint64 from, qint64 to, const QDate &first, const QDate &last,
                         AuditListOrder order);
// Sets `ds` (closed) to the saves of the records numbered from..to changed from `first` to `last`,
// one row per record and save: the record's columns as above, DATA_ACT and UTIL; each order
// then by DATA_ACT.
void selectChangedParties(Dataset &ds, PartyKind k, qint64 from, qint64 to, const QDate &first, const QDate &last,
                          AuditListOrder order);
// Sets `ds` (closed) to the audit rows of one record, newest first: DATA_ACT, DATAHORA, CAMPO,
// OLD_VALOR, NEW_VALOR.
void selectAuditRows(Dataset &ds, PartyKind k, const QVariant &number);

// ---- lookups for other areas ---------------------------------------------------------------

struct PartyInfo {
    int number = 0;
    QString nome, sigla, nif, siglaNif, morada1, morada2, codPostal;
    int cndPgt = 0;      // 0 for entities
    int banco = 0;
};
std::optional<PartyInfo> findParty(PartyKind k, int number);

} // namespace rz::commercial
