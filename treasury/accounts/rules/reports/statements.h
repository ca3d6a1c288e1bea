#pragma once
// Current-account statements of a range of customers or suppliers.
//
// The document statement: per party, its documents in an issue-date and a due-date range (open
// ones only, or every one with its settlement lines), each with its days past due and the running
// balance of their open amounts, and the party's ageing row. A party is printed when documents
// are selected for it: the statement shows what the list on the screen shows.
//
// The accounting statement: per party, the balance of everything dated before the first issue
// date (documents and the settlements of its receipts or payment advices), then its documents
// and settlements in issue-date order as debits and credits with the running balance, and the
// totals. A receipt or an advice counts what it settled on this party's account (paid plus
// discount, signed by the settled document's side), once however many documents it settled; an
// advice's withheld tax is part of what it settled. The documents' descriptions are composed for
// the print; nothing is written.
//
// Days past due are counted from the date given (the printing day).
#include <QCoreApplication>
#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QVector>

#include "platform/core/db.h"
#include "platform/core/money.h"
#include "treasury/accounts/rules/reports/consultation.h"
#include "treasury/accounts/rules/settlement/documents.h"

namespace rz::treasury::accounts {

struct StatementSelection {
    Side side = Side::Customer;
    int first = 1, last = 99999999;
    QDate emi1, emi2, venc1, venc2;
    bool history = false;         // settled documents too (the document statement)
    bool accounting = false;      // the accounting statement
};

class Statements {
    Q_DECLARE_TR_FUNCTIONS(Statements)
public:
    static int lastParty(Side side);               // 99999999 / 999999999
    static QString emptyMessage(Side side);        // "Digite de (1...99999999)"
    static QString rangeMessage(Side side);        // "Selecção Inválida"
    static QString datesMessage(Side side);        // "Erro na introdução de Datas ..."
    // The whole selection checked as "Imprimir" checks it: empty when it may print.
    static QString check(const StatementSelection &s);
};

// The parties the statement will hold (CODIGO, NOME, in number order): the screen's list.
QString statementPartiesSql(const StatementSelection &s);
db::Params statementParams(const StatementSelection &s);

struct StatementParty {
    int codigo = 0;
    QString nome, morada1, morada2, codpostal, localidade, contacto, telemovel, email;
    QString condicao;   // NRDIAS TIPDOC VENCDOC DESCRI PRCDESC% of the payment condition, blank when none
    PartyAgeingRow ageing;
    bool overdue() const { return ageing.found && ageing.overdue(); }
};

struct StatementSettlement {
    QString cntliqsigla, docliq;
    QDate datpag;
    int numero = 0;   // receipt or payment advice
    Money4 valpag;
};

struct StatementLine {
    QString cntsigla;
    int docnro = 0;
    QDate datemi, datvenc;
    int days = 0;        // the day given minus the due date
    Money4 valdoc;
    Money4 open;         // 0 for a settled document
    Money4 saldo;        // running balance
    QVector<StatementSettlement> settlements;   // history only, with a receipt or advice number
};

struct DocumentStatement {
    StatementParty party;
    QVector<StatementLine> lines;
};

QVector<DocumentStatement> documentStatements(const QSqlDatabase &db, const StatementSelection &s, const QDate &today);

struct LedgerLine {
    QString kind;   // "D", "C", "R" receipt, "P" payment advice
    QString observ;
    int numero = 0;
    QDate datemi, datvenc;   // no due date for a receipt or an advice
    int days = 0;
    Money4 debito, credito, saldo;
};

struct AccountingStatement {
    StatementParty party;
    Money4 previous;       // "Saldo anterior ...."
    Money4 prevDebits, prevCredits;
    QVector<LedgerLine> lines;
    Money4 totalDebits, totalCredits;   // with the previous debits and credits
    Money4 balance() const { return totalDebits - totalCredits; }
};

QVector<AccountingStatement> accountingStatements(const QSqlDatabase &db, const StatementSelection &s, const QDate &today);

} // namespace rz::treasury::accounts
