#pragma once
// Rules of the member tables that go beyond the generic code-table ones: district siglas within a
// country, country names, the banks-integration flag of a year, and the bank accounts that every
// bank carries. The generic code-table rules (common/tables/rules/reference_tables.h) are
// reachable under the same reftables:: name.
#include "common/tables/rules/reference_tables.h"

namespace rz::members::reftables {

using namespace rz::tables::reftables;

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
// The same inside the caller's transaction on `db` (a new bank and its demand-deposit account
// are written together).
AccountResult ensureAccountIn(const QSqlDatabase &db, int bank, const QString &classif, const QDateTime &now);

// Deletes a bank with all its accounts, in one transaction. Throws db::DbError (the message of
// usedBy) while movements or deposits of the bank exist.
void deleteBank(int bank);

// Deletes one account of a bank; the demand-deposit account "0" is never deleted (false).
bool deleteAccount(int bank, const QString &classif);

} // namespace rz::members::reftables
