#pragma once
// Rules shared by the small code tables: code ranges, next-code proposals, uniqueness and
// existence counts, and the bank accounts that every bank carries. Table and column names
// passed here are fixed upper-case words written in code; values always go in bound.
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <optional>

namespace rz::members::reftables {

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

// Districts whose sigla is `sigla` and whose area belongs to the country `countrySigla`.
int countDistrictSigla(const QString &sigla, const QString &countrySigla, int excludeCode);

// Country name of a SIGLA_NIF (empty when none).
QString countryName(const QString &siglaNif);

// Commercial parameters of a working year: the banks-integration flag, or nothing when the
// year has no parameter row.
std::optional<QString> integraBancos(const QString &ano);

// ---- banks -------------------------------------------------------------------------------
enum class AccountResult { Existed, Created, NoKind };

// Ensures the account of kind `classif` of a bank: when the kind exists and the bank has no
// such account, creates it (opening moment `now`, the kind's description). One transaction.
AccountResult ensureAccount(int bank, const QString &classif, const QDateTime &now);

// Deletes a bank with all its accounts, in one transaction.
void deleteBank(int bank);

// Deletes one account of a bank; the demand-deposit account "0" is never deleted (false).
bool deleteAccount(int bank, const QString &classif);

} // namespace rz::members::reftables
