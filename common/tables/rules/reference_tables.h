#pragma once
// Rules shared by the small code tables: code ranges, next-code proposals, uniqueness and
// existence counts, and the codes other rows still keep. Table and column names
// passed here are fixed upper-case words written in code; values always go in bound.
#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QVariant>
#include <optional>

namespace rz::tables::reftables {

// Largest code a smallint column can hold (PostgreSQL refuses more; so do we, on both).
inline constexpr int SmallintMax = 32767;

enum class CodeStatus { Ok, Empty, NotNumber, OutOfRange };

// A typed code: whole number within min..max and within what the column can hold.
CodeStatus parseCode(const QString &text, int min, int max, int *code);

// Highest code of the table (optionally within min..max) plus 1; `first` when there is none.
int nextCode(const QString &table, const QString &keyColumn, int first = 1,
             std::optional<int> min = {}, std::optional<int> max = {});

bool keyExists(const QString &table, const QString &keyColumn, const QVariant &key);

// Rows whose `column` equals `value`, leaving out the row whose key is `excludeKey`
// (pass an invalid QVariant to count every row).
int countOthers(const QString &table, const QString &column, const QString &value, const QString &keyColumn,
                const QVariant &excludeKey);

// ---- codes still in use --------------------------------------------------------------------
// Other rows keep a code table's values (a member its category's sigla, a bank account its
// account kind, a movement its bank). A value still kept somewhere may be neither deleted nor
// changed. The checks run inside the transaction that writes the change.

// The columns of `table` whose values other tables keep (empty for a table nobody refers to).
QStringList referencedColumns(const QString &table);
// What still uses the value `value` of `column` of `table` (the row's other values in `row`, by
// column name, for uses that need them): the message to show, naming the first such use and
// how many rows it has; empty when nothing uses it. `deleting`: the row goes (else the value
// changes). Runs on `db` (the caller's transaction).
QString usedBy(const QSqlDatabase &db, const QString &table, const QString &column, const QVariant &value,
               const QVariantMap &row, bool deleting);

// ---- reads the shared screens name ----------------------------------------------------------
// The read `select` (a table's statement with no ORDER BY, from its area's rules) in the order of
// `column` (a fixed column name): a print order of the code-table screens.
QString orderedBy(const QString &select, const QString &column);
// The designation of a treasury movement type (TESTIPOMOV), trimmed; empty when there is none.
QString movementTypeName(const QString &code);
// Code look-ups: the settlement document types (CODIGO, CNTDESCRI) of the customer receipts
// (LIQDOCPARAM) or of the supplier payments (FLIQDOCPARAM), and the banks (CODIGO, NOME); by code.
QString settlementTypeLookupSql(bool suppliers);
QString bankLookupSql();
// The deposit slips of the bank bound as :WBANCO (BANCO, DATDEP, DEPNRO, BANCONOME, VALOR), by
// date and number.
QString depositSlipLookupSql();
// The date of the bank's deposit slip numbered `depnro` (the latest, when the number recurs on
// several dates); invalid when there is none.
QDate depositSlipDate(int bank, int depnro);

} // namespace rz::tables::reftables
