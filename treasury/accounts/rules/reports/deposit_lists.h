#pragma once
// Deposit slips of a range of banks and deposit dates: the slips with their documents, the
// deposit list grouped by bank (a bank without slips in the period leaves no trace; its total is
// the sum of its slips' own totals) and the slips as taken to the bank, with the bank's name and
// the number of its demand-deposit account (kind "0"). Nothing is written.
#include <QCoreApplication>
#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QVector>

#include "platform/core/db.h"
#include "platform/core/money.h"

namespace rz::treasury::accounts {

struct DepositSelection {
    int bank1 = 0, bank2 = 999999;
    QDate date1, date2;
};

class DepositLists {
    Q_DECLARE_TR_FUNCTIONS(DepositLists)
public:
    // The checks of the selection: an empty message when it may be listed or printed.
    static QString checkBanks(const QString &first, const QString &last);   // "Código do Banco Inválido"
    static QString checkDates(const QDate &first, const QDate &last);       // "Limite de Datas Inválido"
    // The banks of the "Localizar" lookup: CODIGO, NOME by name (code within a name).
    static QString bankLookupSql();
};

// The slips of the selection by bank, date and number (every column of TESDEPOSITOSMAS).
QString depositSlipsSql();
db::Params depositSlipsParams(const DepositSelection &s);
// A slip's documents by receipt; parameters :WBANCO, :WDATDEP, :WDEPNRO.
QString depositDocumentsSql();

struct DepositDocument {
    int recibo = 0, clinro = 0;
    QString tipo, numero;
    Money4 valor;
};

struct DepositSlip {
    int banco = 0;
    QString bancoNome;   // the slip's own name of the bank
    QDate datdep;
    int depnro = 0;
    Money4 valor;
    QString tesouraria;
    QString nome, nib;   // from the bank file: its name and its account of kind "0"
    QVector<DepositDocument> documents;
};

struct DepositBank {
    int codigo = 0;
    QString nome;
    QVector<DepositSlip> slips;
    Money4 total;
};

struct DepositList {
    QVector<DepositBank> banks;
    Money4 grandTotal;
};

// The slips of the selection with their documents, the bank's name and account number.
QVector<DepositSlip> depositSlips(const QSqlDatabase &db, const DepositSelection &s);
// The deposit list: the banks of the file in the range that have slips in the period.
DepositList depositList(const QSqlDatabase &db, const DepositSelection &s);

} // namespace rz::treasury::accounts
