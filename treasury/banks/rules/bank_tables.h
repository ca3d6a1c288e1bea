#pragma once
// Rules of the treasury's own tables: the banks and their accounts (one per account kind, "0" the
// demand-deposit account every bank has), the account kinds, the movement types and the
// settlement document types that name the movement type they post. The reads the screens show
// (datasets over these tables, lookups) are given here, so that the screens hold no SQL.
#include "platform/core/dataset.h"
#include "platform/core/money.h"

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

namespace rz::treasury::banktables {

// ---- banks -------------------------------------------------------------------------------
// The banks in code order. A change writes only the columns typed, each matched on the value
// read: the balances belong to the postings (a posting made meanwhile is never overwritten with
// the value read), and a particular another workstation changed meanwhile is never overwritten
// unseen (the write is refused: db::DbError Changed).
Dataset *banksDataset(QObject *parent);
// The banks below 900 (cash boxes are 900 and above), in code order; read only.
Dataset *realBanksDataset(QObject *parent);
// The accounts of the bank bound as :WCODIGO, in kind order; read only.
Dataset *accountsDataset(QObject *parent);
// The same, written as the banks are: only the columns typed (the account's particulars and its
// opening balance), each matched on the value read.
Dataset *editableAccountsDataset(QObject *parent);

// The parties of a kind (B banks, C customers, F suppliers, E treasury entities) by name, for
// the lookup (CODIGO, NOME); empty for any other kind.
QString partyLookupSql(const QString &kind);

// One bank's particulars (empty name when the bank does not exist).
struct BankParticulars {
    QString nome, sigla, telefone;
    Money4 saldoRecon;
};
std::optional<BankParticulars> readBank(const QSqlDatabase &db, int bank);

enum class AccountResult { Existed, Created, NoKind };

// Ensures the account of kind `classif` of a bank: when the kind exists and the bank has no
// such account, creates it (opening moment `now`, the kind's description). One transaction.
AccountResult ensureAccount(int bank, const QString &classif, const QDateTime &now);
// The same inside the caller's transaction on `db` (a new bank and its demand-deposit account
// are written together).
AccountResult ensureAccountIn(const QSqlDatabase &db, int bank, const QString &classif, const QDateTime &now);

// Writes the pending change of `banks` (its current row: a new or changed bank) together with
// the particulars typed in `accounts` (rows of that bank), in one transaction: a new bank gets its
// demand-deposit account "0" (opened at `now`) and its balances at zero. Only what was typed is
// written, each value where the row still holds the value read; a bank or account changed or
// deleted meanwhile at another workstation refuses the whole save (db::DbError Changed). All or
// nothing; throws db::DbError. The written account rows stay pending in `accounts` (the caller
// discards them).
void saveBank(Dataset &banks, const Dataset &accounts, const QDateTime &now);

// Deletes a bank with all its accounts, in one transaction. Throws db::DbError (the message of
// usedBy) while movements or deposits of the bank exist.
void deleteBank(int bank);

// Deletes one account of a bank; the demand-deposit account "0" is never deleted (false).
bool deleteAccount(int bank, const QString &classif);

// ---- account kinds -----------------------------------------------------------------------
// Every account kind "0".."9" (CLASSIF, SALDO_DESCRI) in kind order: the read of its screen and
// lookup.
QString accountKindsSql();
QList<QPair<QString, QString>> accountKinds();
// The description of a kind (empty when none), the number of kinds, the first kind (empty).
QString accountKindName(const QString &classif);
int accountKindCount();
QString firstAccountKind();

// ---- postal codes shown with a bank --------------------------------------------------------
// Postal codes with their country, for the "Localizar" lookup (CODPOSTAL, LOCALIDADE,
// CODIGOAREA, DIST_PROV_ESTADO, PAIS): by code, or by locality (the alphabetical search).
QString postalCodeLookupSql(bool byLocality = false);
// The place of a postal code: locality, district, area and country lines ("sigla  name");
// empty when the code is not known.
QStringList postalCodePlace(const QString &code);
bool postalCodeExists(const QString &code);

// ---- movement types ----------------------------------------------------------------------
QString movementTypesSql();              // every type, in code order
// CODIGO, DESIGNACAO, TIPMOV by designation: every type, or those of one direction ("R", "P").
QString movementTypeLookupSql(const QString &direction = {});
// The types of one direction (bound :WTIPMOV, "P" or "R"), in code order; read only.
Dataset *movementTypesOfDataset(QObject *parent, const QString &tipmov);

// ---- settlement document types -------------------------------------------------------------
// Receipts (LIQDOCPARAM, codes 1..200) and supplier payments (FLIQDOCPARAM, 201..400).
QString settlementTypesSql(bool suppliers);
// Commercial parameters of a working year: the banks-integration flag, or nothing when the
// year has no parameter row.
std::optional<QString> integraBancos(const QString &ano);
// The same flag as a yes or no ("S..." posts to the banks), read on `db`; nothing without the row.
std::optional<bool> banksInUse(const QSqlDatabase &db, const QString &ano);

// A settlement document type as its table holds it: of receipts (LIQDOCPARAM, customers and
// members) or of supplier payments (FLIQDOCPARAM, which has no RECIBO: `recibo` stays empty).
struct SettlementType {
    int codigo = 0;
    QString descricao;   // CNTDESCRI
    QString debcre;
    QString recibo;      // receipts: "N", not usable on receipts
    QString tipopag;     // C cheque, P post-dated cheque, D cash, L bill, T transfer, M cash machine or debit card, F factoring
    QString tipomov;     // treasury movement type
};
// The type `codigo` of receipts or (`suppliers`) of supplier payments; nothing when there is none.
std::optional<SettlementType> readSettlementType(const QSqlDatabase &db, bool suppliers, int codigo);

} // namespace rz::treasury::banktables
