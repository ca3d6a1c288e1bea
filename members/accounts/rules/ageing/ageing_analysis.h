#pragma once
// Ageing analysis: for a range of members, how many have an amount in each of the seven ageing
// buckets and in PREDAT, and the bucket totals; the members of one bucket, largest
// responsibility first; one member's account with its running balance and days overdue.
//
// Only ageing rows of members that exist count (joined to CLB_SOCIOS). Nothing here writes: the
// running balance and days of a member's documents are computed for the screen.
#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <QVector>
#include <array>

#include "ageing.h"
#include "platform/core/money.h"

namespace rz::members::accounts {

// The seven buckets in column order, then PREDAT.
inline constexpr int kAnalysisBuckets = kBucketCount + 1;
QString analysisColumn(int index);   // 0 .. 7: DEB0 .. DEB180, PREDAT

inline constexpr int kAllMembersFirst = 1;
inline constexpr int kAllMembersLast = 999999999;

struct AgeingTotals {
    std::array<int, kAnalysisBuckets> counts{};        // rows whose column is neither 0 nor NULL
    std::array<Money4, kAnalysisBuckets> sums{};       // NULL counts as 0
    Money4 total() const;        // "Total ...": the seven buckets, PREDAT left out
    Money4 respTotal() const;    // "Resp. Total": the seven buckets and PREDAT
};

AgeingTotals ageingTotals(const QSqlDatabase &db, int first, int last);

// The list of one bucket (0 .. 7): CODIGO, APELIDOFAMILIAR, NOMESOCIO, RESPTOT (the eight columns
// of the row added, NULL as 0), largest RESPTOT first. Parameters :WSOCIONRO1, :WSOCIONRO2.
QString bucketListSql(int index);

// One document of a member's account as the screen shows it, with the running balance (SALDO)
// and days overdue (NRDIAS) computed on the working date.
struct AccountLine {
    int socio = 0;
    QString tipdoc;
    int docnro = 0;
    QString observ;
    QDate datemi, datvenc;
    Money4 valdoc, valapagar, svalapagar;
    int nrdias = 0;
    Money4 saldo;      // running sum of SVALAPAGAR in the listing's order, rounded at each step
};

// Open documents by due date (history false), or every document, latest due date first.
QVector<AccountLine> memberAccount(const QSqlDatabase &db, int socio, bool history, const QDate &workingDate);

// The payment lines of one document with the settlement type's description (CNTDESCRI), by receipt.
QString paymentLinesSql();   // parameters :WSOCIONRO, :WTIPDOC, :WDOCNRO
// Those lines read: RECIBONRO, CNTDESCRI, DOCLIQ and TIPOPAG as stored, the payment and due dates,
// the amount paid.
struct DocumentPaymentLine {
    QVariant recibonro, cntdescri, docliq, tipopag;
    QDate datpag, datvenc;
    Money4 valpag;
};
QVector<DocumentPaymentLine> documentPaymentLines(const QSqlDatabase &db, int socio, const QString &tipdoc, int docnro);

} // namespace rz::members::accounts
