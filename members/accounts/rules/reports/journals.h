#pragma once
// The receipts journal (each receipt of a period split by what it paid) and the billing journal
// (the documents issued in a period, each amount in the column of its kind), with the limits of
// their selection screens. They only read.
#include <QDate>
#include <QSqlDatabase>
#include <QString>

#include "platform/core/db.h"
#include "platform/core/money.h"

namespace rz::members::accounts {

// Member range and date range of a journal screen (all bounds inclusive).
struct JournalLimits {
    int socio1 = 1;
    int socio2 = 999999999;
    QDate data1, data2;
    db::Params params() const;   // :WSOCIO1, :WSOCIO2, :WDATA1, :WDATA2
};

// The checks of the limit fields, as the screens run them when a field is left.
enum class LimitCheck {
    Ok,
    Empty,          // empty or 0 where a member number is needed: beep, focus stays
    MemberRange,    // last member below the first: "Limite de Sócios Inválido ..."
    DateRange,      // last date before the first: "Limite de datas inválido ..."
};
// A member-number field's text: the number, 0 when empty or not a number.
int memberNumber(const QString &text);
LimitCheck checkLastMember(const QString &text, int first);
LimitCheck checkFirstMember(const QString &text);
LimitCheck checkDates(const QDate &first, const QDate &last);

class ReceiptsJournal {
public:
    // Receipts of the limits joined to their member: RECIBO, DATEMI, SOCIONRO, NOMESOCIO, VALTOT,
    // PRINTE; by DATEMI, RECIBO.
    static QString listSql();
    // One row per receipt of the limits with at least one payment line: RECIBO, SERIE ("A"),
    // DATEMI, SOCIONRO, NOMESOCIO, VALJOIA, VALQUOTA (0 when none), VALPENAL_JOIA,
    // VALPENAL_QUOTA, VALDESCTO (the sums of VALPAG of the lines of each kind, the kind compared
    // without regard to case; empty when none), VALTOT; by RECIBO.
    static QString journalSql();
};

class BillingJournal {
public:
    // Documents issued within the limits, joined to their member, duplicates removed: joining
    // fees (VALJOIA), dues (VALQUOTA), penalties and discount documents (VALPEN), each with
    // TIPDOC, OBSERV, DOCNRO, SOCIONRO, DATEMI, NOMESOCIO, DATVENC, VALDOC, DEBCRE; by DATEMI,
    // DOCNRO. Credit notes are not in it.
    static QString sql();
};

// The summary of the billing journal's print: gross, discounts and net of each kind.
struct BillingSummary {
    Money4 joias, quotas;
    Money4 penDebito;        // VALPEN of lines whose DEBCRE is "D"
    Money4 penOutros;        // VALPEN of the other lines
    Money4 penTodos() const;
    Money4 brutoTotal() const;     // joining fees + dues + debit penalties
    Money4 liquidoTotal() const;   // joining fees + dues + every penalty line
};

} // namespace rz::members::accounts
