#pragma once
// Member account statements: the document statement (one line per document with its open amount
// and the running account balance, optionally with its payment lines, closed by the member's
// ageing balances) and the accounting statement (documents as debits, credit documents and
// receipts as credits, with the balance brought forward, a running balance and totals). The rows
// come out ready for the print forms, one per line, each carrying its member's particulars.
#include <QDate>
#include <QSqlDatabase>
#include <QVariantMap>
#include <QVector>
#include <functional>

#include "consultation.h"
#include "platform/core/progress.h"

namespace rz::members::accounts {

struct StatementSelection {
    int socioFrom = 1;
    int socioTo = 999999999;
    QDate emiFirst, emiLast;     // issue dates (the member file's statement has none)
    QDate vencFirst, vencLast;   // due dates
    bool history = false;        // document statement: every document and its payment lines
    // The statements read their members a slice of this many at a time, in their order, each
    // slice's documents and receipts with it: no statement runs long or reads much, and a stop
    // lets go of one slice. 0: the backend's own (db::dialect::partiesPerSlice: SQLite 500,
    // PostgreSQL the whole selection in one slice).
    int membersPerSlice = 0;
};

// Defaults of the statement screen: the due dates of the account window, the issue dates from
// 90 days before its first due date to the working date.
StatementSelection statementDefaults(const QSqlDatabase &db, const QDate &workingDate);

// The members with a document in the windows (an open one for the document statement without
// history), by number: CODIGO, NOMESOCIO, MORADA, MORADA1, CODPOSTAL, TELEFONE, FAX, TELEMOVEL,
// EMAIL.
Statement statementMembers(const StatementSelection &sel, bool openOnly);

// Where a statement's rows go as they are made, one at a time and in their order (each taken over).
// Every member's statement makes hundreds of thousands of rows: a screen takes them straight into
// its print form's rows rather than holding them all twice.
using StatementRowSink = std::function<void(QVariantMap &&row)>;

// Document statement. Each row: the member's particulars (CODIGO, NOMESOCIO, MORADA, MORADA1,
// CODPOSTAL, LOCALIDADE, TELEMOVEL, EMAIL), the document (TIPDOC, DOCNRO, OBSERV, DATEMI,
// DATVENC, VALDOC, SVALAPAGAR), DIAS (days from the due date to `today`), SALDOCC (the member's
// running balance) and his ageing row (DEB0 .. DEB180, TOTAL, PREDAT, RESPTOTAL). Without history
// a member whose ageing row is missing or all zeros (post-dated receipts included) is left out.
// `stop` (for both statements) is asked as the rows are read and while each statement runs (it is
// broken off): a stop throws Stopped.
void documentStatementInto(const QSqlDatabase &db, const StatementSelection &sel, const QDate &today, const StatementRowSink &sink,
                           const StopAsked &stop = {});

// Accounting statement. Each row: the member's particulars, OBSERV, DOCNRO, DATEMI, DATVENC, DIAS
// (both empty for receipts), VALDEB, VALCRE, TIPO ("D", "C" or "R"), SALDOCC (running balance from
// the balance brought forward, as RunningBalance keeps it), and the member's SALDOANT (brought forward), TOTDEB and TOTCRE
// (brought forward included). Documents qualify by due date and, unless `dueDatesOnly`, issue
// date; the period is the issue window (the due window with `dueDatesOnly`). A receipt is listed
// when it paid a listed document or is dated in the period; the balance brought forward is the
// debit documents less the credit documents before the period, less the receipts dated before it
// that are not listed. Members without lines are left out.
QVector<QVariantMap> accountingStatementRows(const QSqlDatabase &db, const StatementSelection &sel, const QDate &today,
                                             bool dueDatesOnly = false, const StopAsked &stop = {});
void accountingStatementInto(const QSqlDatabase &db, const StatementSelection &sel, const QDate &today, bool dueDatesOnly,
                             const StatementRowSink &sink, const StopAsked &stop = {});

// Payment lines of a document for the history statement (RECIBONRO above 0), by line:
// CNTDESCRI, DOCLIQ, DATPAG, RECIBONRO, VALPAG. Parameters :WSOCIONRO, :WTIPDOC, :WDOCNRO.
QString statementPaymentLinesSql();
// Those lines of one document, read at once (column names in upper case).
QVector<QVariantMap> statementPaymentLines(const QSqlDatabase &db, const QVariant &socio, const QVariant &tipdoc, const QVariant &docnro);

} // namespace rz::members::accounts
