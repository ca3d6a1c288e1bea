#pragma once
// Ageing analysis of the customers or suppliers of a range: how many have an amount in each
// ageing bucket and PREDAT and the bucket sums, the parties of one bucket (largest
// responsibility first), and one party's account with its running balance and days overdue.
//
// Only ageing rows of parties on file count. Nothing here writes: the running balance and the
// days overdue are computed for the screen, on the working date.
#include <QCoreApplication>
#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVector>
#include <array>

#include "platform/core/db.h"
#include "platform/core/money.h"
#include "platform/core/progress.h"
#include "treasury/accounts/rules/reports/consultation.h"
#include "treasury/accounts/rules/settlement/documents.h"

namespace rz::treasury::accounts {

// The seven buckets in column order, then PREDAT.
inline constexpr int kAnalysisColumns = 8;
QString analysisColumn(int index);   // 0 .. 7: DEB0 .. DEB180, PREDAT
// The number a bucket goes by on the screen: 1 .. 8; a supplier's PREDAT is 9.
int bucketNumber(Side side, int index);
// The index of a bucket number; any number not in use is the first bucket.
int bucketIndex(Side side, int number);

inline constexpr int kAllPartiesFirst = 1;
inline constexpr int kAllPartiesLast = 99999999;

struct AnalysisTotals {
    std::array<int, kAnalysisColumns> counts{};     // rows whose column is neither 0 nor NULL
    std::array<Money4, kAnalysisColumns> sums{};    // NULL counts as 0
    Money4 total() const;       // "Total": the seven buckets
    Money4 respTotal() const;   // "Resp. Total": the seven buckets and PREDAT
    // A bucket's button opens its list only when its sum is not zero.
    bool enabled(int index) const { return !sums[index].isZero(); }
};
AnalysisTotals analysisTotals(const QSqlDatabase &db, Side side, int first, int last);

// The list of one bucket: CODIGO, SIGLA, RESPTOT (the eight columns added, NULL as 0; the
// supplier's over-180 list adds TITULOS), largest first. Parameters :WPRIMEIRO, :WULTIMO.
QString bucketListSql(Side side, int index);

// The points of the range's chart: customers the eight columns; suppliers nine, with "Titul"
// (always 0) before "PréDat".
QStringList analysisChartLabels(Side side);
QVector<double> analysisChartValues(Side side, const AnalysisTotals &t);

// One document of a party's account as the screens show it.
struct AccountViewLine {
    DocumentKey key;
    QString cntsigla, debcre;
    QDate datemi, datvenc;
    Money4 valdoc, open;
    int nrdias = 0;     // working date minus due date
    Money4 saldo;        // running balance in the listing's order, two decimals after each document
};

struct AccountView {
    enum class Status { Done, MissingType, MissingCondition } status = Status::Done;
    QVector<AccountViewLine> lines;   // up to the document that stopped it
    QString stoppedAt;                // CNTSIGLA + " " + DOCNRO
    bool complete() const { return status == Status::Done; }
};

class AccountViews {
    Q_DECLARE_TR_FUNCTIONS(AccountViews)
public:
    // Open documents by due date; with history every document, latest due date first. A due-date
    // range narrows it when given. A customer "C" (supplier "D") document takes its open amount
    // off the balance, any other adds it. A document whose type or payment condition is gone
    // stops the computation there.
    static AccountView read(const QSqlDatabase &db, Side side, int entity, bool history, const QDate &workingDate,
                            const QDate &firstDue = {}, const QDate &lastDue = {});
    // "Tipo de documento eliminado,  Documento: FT 12" / "Registo sem cond. de pagamento, ...".
    static QString stopMessage(const AccountView &v);
};

// A party's account as the consultation screens show it: its documents (AccountViews::read) and its
// ageing row. Read under a screen's gauge, `stop` is asked while each statement runs (the screen
// keeps its turns while the database works, PostgreSQL's server included): a stop breaks the read
// off and throws Stopped.
struct PartyAccount {
    AccountView view;
    PartyAgeingRow ageing;
};
PartyAccount readPartyAccount(const QSqlDatabase &db, Side side, int entity, bool history, const QDate &workingDate, const QDate &firstDue,
                              const QDate &lastDue, const StopAsked &stop);

} // namespace rz::treasury::accounts
